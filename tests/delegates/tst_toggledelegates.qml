import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro

// CheckDelegate, RadioDelegate and SwitchDelegate: paddings with the
// indicator's room, the indicator's place, display modes, label colours and
// the truncation tool tip.
Item {
    id: root
    width: 480
    height: 480

    readonly property int s: Tessaro.Units.smallSpacing
    readonly property int m: Tessaro.Units.mediumSpacing
    readonly property string iconUrl: Qt.resolvedUrl("square.png")

    Component { id: checkRow; CheckDelegate { width: 300; text: "Check" } }
    Component { id: radioRow; RadioDelegate { width: 300; text: "Radio" } }
    Component { id: switchRow; SwitchDelegate { width: 300; text: "Switch" } }

    // Section rows of a derived delegate keep the text colour.
    Component { id: checkSection; CheckDelegate { property bool sectionDelegate: true; width: 300; text: "Section" } }
    Component { id: radioSection; RadioDelegate { property bool sectionDelegate: true; width: 300; text: "Section" } }
    Component { id: switchSection; SwitchDelegate { property bool sectionDelegate: true; width: 300; text: "Section" } }

    component TallMark: Rectangle { implicitWidth: 14; implicitHeight: 200 }
    Component { id: checkTall; CheckDelegate { text: "Tall"; indicator: TallMark {} } }
    Component { id: radioTall; RadioDelegate { text: "Tall"; indicator: TallMark {} } }
    Component { id: switchTall; SwitchDelegate { text: "Tall"; indicator: TallMark {} } }

    Component { id: checkNoMark; CheckDelegate { text: "None"; indicator: null } }
    Component { id: radioNoMark; RadioDelegate { text: "None"; indicator: null } }
    Component { id: switchNoMark; SwitchDelegate { text: "None"; indicator: null } }

    Component {
        id: tableComponent
        TableView {
            property Component rowType
            width: 300
            height: 200
            model: 2
            delegate: rowType
        }
    }
    Component { id: checkCell; CheckDelegate { implicitWidth: 150; text: "Cell" } }
    Component { id: radioCell; RadioDelegate { implicitWidth: 150; text: "Cell" } }
    Component { id: switchCell; SwitchDelegate { implicitWidth: 150; text: "Cell" } }

    TestCase {
        id: testCase
        name: "ToggleDelegates"
        when: windowShown

        readonly property var kinds: [
            { kind: "CheckDelegate", row: checkRow, section: checkSection, tall: checkTall, noMark: checkNoMark, cell: checkCell,
              element: "checkbox", highlightEmphasis: true },
            { kind: "RadioDelegate", row: radioRow, section: radioSection, tall: radioTall, noMark: radioNoMark, cell: radioCell,
              element: "radiobutton", highlightEmphasis: false },
            { kind: "SwitchDelegate", row: switchRow, section: switchSection, tall: switchTall, noMark: switchNoMark, cell: switchCell,
              element: "", highlightEmphasis: false }
        ]

        property int toolTipDelay

        function initTestCase() {
            failOnWarning(/.*/)
            toolTipDelay = Tessaro.Units.toolTipDelay
        }

        function init() {
            failOnWarning(/.*/)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function cleanup() {
            Tessaro.Units.toolTipDelay = toolTipDelay
        }

        function perKind(rows) {
            const out = []
            for (const k of kinds) {
                for (const row of rows)
                    out.push(Object.assign({}, row, k, { tag: k.kind + ": " + row.tag }))
            }
            return out
        }

        function create(component, props, mirrored) {
            const row = createTemporaryObject(component, root, props)
            verify(row)
            if (mirrored) {
                row.LayoutMirroring.enabled = true
                verify(row.mirrored)
            }
            return row
        }

        // The indicator's room inside the leading padding, the indicator at the
        // horizontal padding, centred in the content area or at its top under
        // the icon; the background's edges stay put.
        function test_geometry_data() {
            return perKind([
                { tag: "left to right", mirrored: false, under: false },
                { tag: "mirrored", mirrored: true, under: false },
                { tag: "text under icon", mirrored: false, under: true },
                { tag: "text under icon, mirrored", mirrored: true, under: true }
            ])
        }

        function test_geometry(data) {
            const row = create(data.row, { display: data.under ? T.AbstractButton.TextUnderIcon : T.AbstractButton.TextBesideIcon },
                               data.mirrored)
            const mark = row.indicator
            const p = root.m + root.s
            verify(mark.width > 0)
            compare(mark.control, row)
            if (data.element !== "") {
                compare(mark.elementType, data.element)
                compare(mark.drawIcon, false)
            }
            compare(row.padding, p)
            compare(row.spacing, root.m)
            compare(row.topPadding, p)
            compare(row.bottomPadding, root.s)
            const room = row.spacing + (data.under ? 0 : row.implicitIndicatorWidth)
            compare(row.leftPadding, data.mirrored ? p : p + room)
            compare(row.rightPadding, data.mirrored ? p + room : p)
            compare(mark.x, data.mirrored ? row.width - mark.width - p : p)
            compare(mark.y, data.under ? p : p + (row.availableHeight - mark.height) / 2)
            compare(row.topInset, root.m)
            compare(row.leftInset, root.m)
            compare(row.rightInset, root.m)
            compare(row.bottomInset, 0)
            compare(row.implicitWidth, Math.max(row.implicitBackgroundWidth + 2 * root.m,
                                                row.implicitContentWidth + row.leftPadding + row.rightPadding))
            // An odd difference between the content area and the mark puts it
            // on a half pixel.
            row.height = row.topPadding + row.bottomPadding + mark.height + 3
            compare(mark.y, data.under ? p : p + 1.5)
            // The icon beside the label stands on the far side when mirrored.
            row.icon.name = "document-open"
            waitForRendering(row)
            const icon = row.contentItem.children[0]
            const label = row.contentItem.children[1]
            compare(icon.width, data.under ? Tessaro.Units.iconSizes.medium : Tessaro.Units.iconSizes.smallMedium)
            if (data.under)
                verify(icon.y + icon.height <= label.y)
            else if (data.mirrored)
                verify(icon.x >= label.x + label.width)
            else
                verify(icon.x + icon.width <= label.x)
        }

        function test_parts_data() {
            return perKind([
                { tag: "table cell" },
                { tag: "tall indicator" },
                { tag: "no indicator" }
            ])
        }

        function test_parts(data) {
            const p = root.m + root.s
            if (data.tag.endsWith("table cell")) {
                // All insets 0, paddings unchanged.
                const view = createTemporaryObject(tableComponent, root, { rowType: data.cell })
                view.forceLayout()
                const cell = view.itemAtCell(0, 1)
                verify(cell)
                compare([cell.topInset, cell.bottomInset, cell.leftInset, cell.rightInset], [0, 0, 0, 0])
                compare(cell.topPadding, p)
                compare(cell.bottomPadding, root.s)
                compare(cell.leftPadding, p + cell.spacing + cell.implicitIndicatorWidth)
            } else if (data.tag.endsWith("tall indicator")) {
                const row = create(data.tall)
                compare(row.implicitHeight, 200 + p + root.s)
            } else {
                const row = create(data.noMark)
                compare(row.leftPadding, p)
                compare(row.rightPadding, p)
                compare(row.implicitIndicatorHeight, 0)
                compare(row.implicitHeight, Math.max(row.implicitBackgroundHeight + root.m, row.implicitContentHeight + p + root.s))
            }
        }

        // What shows in each mode, with a text and an icon name and source.
        function test_display_data() {
            return perKind([
                { tag: "icon only", display: T.AbstractButton.IconOnly, text: "Text", icon: true, label: false },
                { tag: "text only", display: T.AbstractButton.TextOnly, text: "Text", icon: false, label: true },
                { tag: "text beside icon", display: T.AbstractButton.TextBesideIcon, text: "Text", icon: true, label: true },
                { tag: "text under icon", display: T.AbstractButton.TextUnderIcon, text: "Text", icon: true, label: true },
                { tag: "empty text", display: T.AbstractButton.TextBesideIcon, text: "", icon: true, label: false }
            ])
        }

        function test_display(data) {
            const row = create(data.row, { display: data.display, text: data.text,
                                           "icon.name": "document-open", "icon.source": root.iconUrl })
            const layout = row.contentItem
            const icon = layout.children[0]
            const label = layout.children[1]
            const under = data.display === T.AbstractButton.TextUnderIcon
            compare(layout.rows, under ? 2 : 1)
            compare(layout.columns, data.display === T.AbstractButton.TextBesideIcon ? 2 : 1)
            compare(icon.visible, data.icon)
            compare(label.visible, data.label)
            compare(String(icon.source), "document-open")
            compare(row.__iconSize, under ? Tessaro.Units.iconSizes.medium : Tessaro.Units.iconSizes.smallMedium)
            compare(icon.Layout.preferredWidth, row.__iconSize)
            compare(label.wrapMode, under ? Text.Wrap : Text.NoWrap)
            compare(label.horizontalAlignment, under ? Text.AlignHCenter : Text.AlignLeft)
            compare(label.verticalAlignment, under ? Text.AlignTop : Text.AlignVCenter)
            compare(label.Layout.fillHeight, data.kind !== "SwitchDelegate")
            verify(label.Accessible.ignored)
        }

        // The label's colour. Check rows: pressed while unchecked, or
        // highlighted; radio and switch rows: pressed while unchecked only.
        // Section rows of a derived delegate never take the highlighted
        // colour. A disabled row that is not emphasised shows the disabled
        // text colour.
        function test_labelColour_data() {
            const rows = []
            for (const k of kinds) {
                for (const isSection of [false, true]) {
                    for (const enabled of [true, false]) {
                        // A disabled row cannot be pressed.
                        for (const pressed of enabled ? [false, true] : [false]) {
                            for (const checked of [false, true]) {
                                for (const highlighted of [false, true]) {
                                    const emphasised = !isSection && ((pressed && !checked) || (k.highlightEmphasis && highlighted))
                                    rows.push(Object.assign({}, k, {
                                        tag: k.kind + ":" + (isSection ? " section" : "") + (enabled ? "" : " disabled")
                                             + (pressed ? " pressed" : "") + (checked ? " checked" : "")
                                             + (highlighted ? " highlighted" : "") + (isSection || !enabled || pressed || checked || highlighted ? "" : " plain"),
                                        isSection: isSection, enabled: enabled, pressed: pressed, checked: checked, highlighted: highlighted,
                                        expect: emphasised ? "highlightedTextColor" : enabled ? "textColor" : "disabledTextColor"
                                    }))
                                }
                            }
                        }
                    }
                }
            }
            return rows
        }

        function test_labelColour(data) {
            const row = create(data.isSection ? data.section : data.row,
                               { enabled: data.enabled, checked: data.checked, highlighted: data.highlighted })
            if (data.pressed) {
                mousePress(row, row.width / 2, row.height / 2)
                verify(row.pressed)
            }
            const label = row.contentItem.children[1]
            const expected = label.Tessaro.Theme[data.expect]
            verify(Qt.colorEqual(label.color, expected), label.color + " is not the " + data.expect + " " + expected)
            // The three colours tell the states apart.
            for (const other of ["highlightedTextColor", "textColor", "disabledTextColor"]) {
                if (other !== data.expect)
                    verify(!Qt.colorEqual(label.color, label.Tessaro.Theme[other]), other)
            }
            if (data.pressed)
                mouseRelease(row, row.width / 2, row.height / 2)
        }

        // The indicator shows the row's check state.
        function test_indicatorFollowsState_data() {
            return perKind([{ tag: "toggled" }])
        }

        function test_indicatorFollowsState(data) {
            const row = create(data.row)
            mouseClick(row, row.width / 2, row.height / 2)
            verify(row.checked)
            if (data.element !== "")
                verify(row.indicator.on)
            else
                tryCompare(row.indicator, "__position", 1)
        }

        // Shown after the delay while an elided row is hovered; the text is the row's.
        function test_toolTip_data() {
            return perKind([
                { tag: "elided", width: 120, expect: true },
                { tag: "fits", width: 400, expect: false }
            ])
        }

        function test_toolTip(data) {
            Tessaro.Units.toolTipDelay = data.expect ? 300 : 0
            const row = create(data.row, { width: data.width, text: "A text that is far too long for a narrow row" })
            waitForRendering(row)
            mouseMove(row, row.width - 10, row.height / 2)
            tryCompare(row, "hovered", true)
            compare(row.T.ToolTip.visible, false)
            if (data.expect) {
                tryCompare(row.T.ToolTip, "visible", true)
                compare(row.T.ToolTip.toolTip.text, row.text)
            } else {
                waitForRendering(row)
                compare(row.T.ToolTip.visible, false)
            }
        }
    }
}
