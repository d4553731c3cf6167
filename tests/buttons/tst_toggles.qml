import QtQuick
import QtTest
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro

// CheckBox, RadioButton and Switch: indicator placement, the label's indent and
// paddings in both layout directions, fallbacks for replaced parts, the focus
// frame.
Item {
    id: root
    width: 480
    height: 320

    Component { id: checkBoxComponent; CheckBox {} }
    Component { id: radioButtonComponent; RadioButton {} }
    Component { id: switchComponent; Switch {} }

    // An application's own indicator, without pixelMetric, of fractional width.
    component OwnMark: Rectangle { implicitWidth: 17.5; implicitHeight: 12; color: "red" }
    Component { id: checkBoxOwnMark; CheckBox { indicator: OwnMark {} } }
    Component { id: radioButtonOwnMark; RadioButton { indicator: OwnMark {} } }
    Component { id: switchOwnMark; Switch { indicator: OwnMark {} } }

    Component { id: checkBoxNoMark; CheckBox { indicator: null } }
    Component { id: radioButtonNoMark; RadioButton { indicator: null } }
    Component { id: switchNoMark; Switch { indicator: null } }

    Component { id: checkBoxNoContent; CheckBox { contentItem: null } }
    Component { id: radioButtonNoContent; RadioButton { contentItem: null } }
    Component { id: switchNoContent; Switch { contentItem: null } }

    Component { id: checkBoxRectContent; CheckBox { contentItem: Rectangle { implicitWidth: 40; implicitHeight: 30 } } }

    // Measures the application's default font, as the labels' paddings do.
    FontMetrics { id: defaultFontMetrics }

    TestCase {
        id: testCase
        name: "Toggles"
        when: windowShown

        readonly property string iconUrl: Qt.resolvedUrl("square.png")

        readonly property var kinds: [
            { kind: "CheckBox", component: checkBoxComponent, ownMark: checkBoxOwnMark, noMark: checkBoxNoMark,
              noContent: checkBoxNoContent, spacingMetric: "checkboxlabelspacing", widthMetric: "indicatorwidth",
              wraps: true, focusFrame: true },
            { kind: "RadioButton", component: radioButtonComponent, ownMark: radioButtonOwnMark, noMark: radioButtonNoMark,
              noContent: radioButtonNoContent, spacingMetric: "radiobuttonlabelspacing", widthMetric: "exclusiveindicatorwidth",
              wraps: false, focusFrame: true },
            { kind: "Switch", component: switchComponent, ownMark: switchOwnMark, noMark: switchNoMark,
              noContent: switchNoContent, wraps: true, focusFrame: false }
        ]

        function initTestCase() {
            failOnWarning(/.*/)
        }

        // Applies to one test function at a time.
        function init() {
            failOnWarning(/.*/)
        }

        function perKind(rows) {
            const out = []
            for (const k of kinds) {
                for (const row of rows) {
                    const r = Object.assign({}, row, k)
                    r.tag = k.kind + ": " + row.tag
                    out.push(r)
                }
            }
            return out
        }

        function create(component, props, mirrored) {
            const control = createTemporaryObject(component, root, props)
            verify(control)
            if (mirrored) {
                control.LayoutMirroring.enabled = true
                control.LayoutMirroring.childrenInherit = true
                verify(control.mirrored)
            }
            return control
        }

        function focusFrameOf(label) {
            for (let i = 0; i < label.children.length; ++i) {
                if ("control" in label.children[i])
                    return label.children[i]
            }
            return null
        }

        // The indent that the module's own indicator gives the label.
        function expectedIndent(data, control) {
            if (data.kind === "Switch")
                return control.indicator.width + Tessaro.Units.smallSpacing
            return control.indicator.pixelMetric(data.widthMetric) + control.spacing
        }

        function test_layout_data() {
            return perKind([
                { tag: "left to right", mirrored: false },
                { tag: "mirrored", mirrored: true }
            ])
        }

        function test_layout(data) {
            const control = create(data.component, { text: "Label", width: 240 }, data.mirrored)
            const mark = control.indicator
            const label = control.contentItem
            verify(mark.width > 0)
            if (data.kind === "Switch") {
                compare(control.spacing, Tessaro.Units.smallSpacing)
                compare(control.padding, 1)
            } else {
                compare(typeof mark.pixelMetric, "function")
                compare(mark.control, control)
                compare(control.spacing, mark.pixelMetric(data.spacingMetric))
            }
            const indent = expectedIndent(data, control)
            verify(indent > mark.width - 1)
            if (data.mirrored) {
                compare(mark.x, control.width - mark.width - control.rightPadding)
                compare(label.rightPadding, indent)
                compare(label.leftPadding, 0)
            } else {
                compare(mark.x, control.leftPadding)
                compare(label.leftPadding, indent)
                compare(label.rightPadding, 0)
            }
            compare(mark.y, control.topPadding + Math.round((control.availableHeight - mark.height) / 2))
            compare(control.baselineOffset, label.y + label.baselineOffset)
            compare(control.implicitWidth, label.implicitWidth + control.leftPadding + control.rightPadding)
            verify(control.hoverEnabled)

            const frame = focusFrameOf(label)
            if (!data.focusFrame) {
                compare(frame, null)
                return
            }
            verify(frame)
            compare(frame.control, control)
            const s = Tessaro.Units.smallSpacing
            compare(frame.width, label.paintedWidth + s)
            compare(frame.y, label.topPadding - 1)
            compare(frame.height, label.height - label.topPadding - label.bottomPadding + 2)
            if (data.mirrored)
                compare(frame.x, label.width - (label.rightPadding - s / 2) - frame.width)
            else
                compare(frame.x, label.leftPadding - s / 2)
        }

        function test_labelBindings_data() {
            return perKind([{ tag: "label" }])
        }

        function test_labelBindings(data) {
            const control = create(data.component, { text: "Label", "font.pixelSize": 23 })
            const label = control.contentItem
            compare(label.text, control.Tessaro.MnemonicData.richTextLabel)
            compare(label.font.pixelSize, 23)
            compare(label.elide, Text.ElideRight)
            compare(label.wrapMode, data.wraps ? Text.Wrap : Text.NoWrap)
            compare(label.horizontalAlignment, Text.AlignLeft)
            compare(label.verticalAlignment, Text.AlignVCenter)
            verify(label.Accessible.ignored)
            verify(Qt.colorEqual(label.color, label.Tessaro.Theme.textColor))
            compare(label.opacity, 1)
            control.enabled = false
            compare(label.opacity, 0.6)
        }

        function test_emptyText_data() {
            return perKind([
                { tag: "left to right", mirrored: false },
                { tag: "mirrored", mirrored: true }
            ])
        }

        // The hidden label keeps the content area's width, so the indicator
        // stays at the leading edge rather than being centred.
        function test_emptyText(data) {
            const control = create(data.component, { text: "", width: 200 }, data.mirrored)
            const label = control.contentItem
            verify(!label.visible)
            verify(label.width > 0)
            const mark = control.indicator
            if (data.mirrored)
                compare(mark.x, control.width - mark.width - control.rightPadding)
            else
                compare(mark.x, control.leftPadding)
            if (data.focusFrame) {
                control.forceActiveFocus()
                verify(!focusFrameOf(label).visible)
            }
        }

        function test_noContent_data() {
            return perKind([
                { tag: "left to right", mirrored: false },
                { tag: "mirrored", mirrored: true }
            ])
        }

        // Without a content item the indicator is centred, horizontally
        // without rounding, and the baseline is 0.
        function test_noContent(data) {
            const declared = create(data.noContent, { text: "Label" })
            compare(declared.contentItem, null)
            compare(declared.baselineOffset, 0)

            const control = create(data.component, { text: "Label", height: 60 }, data.mirrored)
            control.width = control.indicator.width + control.leftPadding + control.rightPadding + 7
            const mark = control.indicator
            control.contentItem = null
            compare(mark.x, control.leftPadding + 3.5)
            compare(mark.y, control.topPadding + Math.round((control.availableHeight - mark.height) / 2))
            compare(control.baselineOffset, 0)
        }

        function test_replacedContent_data() {
            return perKind([
                { tag: "declared null", declared: true, content: "null" },
                { tag: "declared text", declared: true, content: "Text { text: \"One\\nTwo\\nThree\" }" },
                { tag: "null at run time", declared: false, content: "null" },
                { tag: "text at run time", declared: false, content: "Text { text: \"One\\nTwo\\nThree\" }" }
            ])
        }

        // The placement and baseline follow the content item the control ends
        // up with, whether the application declares it or sets it later, on a
        // control wide and tall enough that leading and centred placements differ.
        function test_replacedContent(data) {
            const props = "width: 200; height: 100; text: \"x\""
            let control
            if (data.declared) {
                control = createTemporaryQmlObject("import QtQuick; import org.zorvan.desktop; " + data.kind
                                             + " { " + props + "; contentItem: " + data.content + " }", root)
            } else {
                control = createTemporaryQmlObject("import QtQuick; import org.zorvan.desktop; " + data.kind
                                             + " { " + props + " }", root)
                control.contentItem = data.content === "null" ? null
                        : Qt.createQmlObject("import QtQuick; " + data.content, control)
            }
            const mark = control.indicator
            const content = control.contentItem
            if (data.content === "null") {
                compare(content, null)
                compare(mark.x, control.leftPadding + (control.availableWidth - mark.width) / 2)
                compare(mark.y, control.topPadding + Math.round((control.availableHeight - mark.height) / 2))
                compare(control.baselineOffset, 0)
            } else {
                compare(content.lineCount, 3)
                compare(mark.x, control.leftPadding)
                compare(mark.y, control.topPadding)
                compare(control.baselineOffset, content.y + content.baselineOffset)
            }
        }

        function test_zeroWidthContent_data() {
            return perKind([{ tag: "zero width" }])
        }

        function test_zeroWidthContent(data) {
            const control = create(data.component, { text: "Label", width: 120 })
            control.contentItem.width = 0
            const mark = control.indicator
            compare(mark.x, control.leftPadding + (control.availableWidth - mark.width) / 2)
        }

        function test_verticalPlacement_data() {
            return perKind([
                { tag: "one line", text: "One line", width: 300, top: false },
                { tag: "line break", text: "One\nTwo", width: 300, top: true },
                { tag: "long text", text: "A rather long text that does not fit on one line at all", width: 150, top: "wraps" }
            ])
        }

        function test_verticalPlacement(data) {
            const control = create(data.component, { text: data.text, width: data.width, height: 120 })
            const label = control.contentItem
            const mark = control.indicator
            const top = data.top === "wraps" ? data.wraps : data.top
            if (data.top === "wraps") {
                compare(label.lineCount > 1, data.wraps)
                // A label that does not wrap is elided instead.
                compare(label.truncated, !data.wraps)
            }
            if (top)
                compare(mark.y, control.topPadding)
            else
                compare(mark.y, control.topPadding + Math.round((control.availableHeight - mark.height) / 2))
        }

        // A content item that is no text is always centred vertically.
        function test_nonTextContent() {
            const control = create(checkBoxRectContent, { text: "Label", height: 100 })
            const mark = control.indicator
            compare(mark.y, control.topPadding + Math.round((control.availableHeight - mark.height) / 2))
        }

        function test_ownIndicator_data() {
            return perKind([
                { tag: "left to right", mirrored: false },
                { tag: "mirrored", mirrored: true }
            ])
        }

        // An indicator without pixelMetric: the small spacing, and an indent of
        // the indicator's width alone (whole pixels on the check box and radio
        // button, the exact width plus the spacing on the switch).
        function test_ownIndicator(data) {
            const control = create(data.ownMark, { text: "Label", width: 240 }, data.mirrored)
            const label = control.contentItem
            compare(control.spacing, Tessaro.Units.smallSpacing)
            const indent = data.kind === "Switch" ? 17.5 + Tessaro.Units.smallSpacing : 17
            compare(data.mirrored ? label.rightPadding : label.leftPadding, indent)
            compare(data.mirrored ? label.leftPadding : label.rightPadding, 0)
        }

        function test_iconIndent_data() {
            return [
                { tag: "CheckBox, icon name", component: checkBoxComponent, name: "document-open", source: "" },
                { tag: "CheckBox, icon source", component: checkBoxComponent, name: "", source: testCase.iconUrl },
                { tag: "RadioButton, icon name", component: radioButtonComponent, name: "document-open", source: "" }
            ]
        }

        // With an icon the indent is the indicator's width alone.
        function test_iconIndent(data) {
            const control = create(data.component, { text: "Label", "icon.name": data.name, "icon.source": data.source })
            compare(control.contentItem.leftPadding, Math.trunc(control.indicator.width))
        }

        function test_noIndicator_data() {
            return perKind([
                { tag: "left to right", mirrored: false },
                { tag: "mirrored", mirrored: true }
            ])
        }

        // Declared away, or taken out at run time.
        function test_noIndicator(data) {
            const removed = create(data.component, { text: "Label", width: 200 }, data.mirrored)
            removed.indicator = null
            compare(removed.spacing, Tessaro.Units.smallSpacing)
            compare(removed.contentItem.leftPadding, 0)
            compare(removed.contentItem.rightPadding, 0)
            compare(removed.contentItem.topPadding, 0)

            const control = create(data.noMark, { text: "Label", width: 200 }, data.mirrored)
            compare(control.indicator, null)
            compare(control.spacing, Tessaro.Units.smallSpacing)
            compare(control.contentItem.leftPadding, 0)
            compare(control.contentItem.rightPadding, 0)
            compare(control.contentItem.topPadding, 0)
            compare(control.implicitIndicatorWidth, 0)
            compare(control.implicitWidth, control.contentItem.implicitWidth + control.leftPadding + control.rightPadding)
        }

        function test_verticalPaddings_data() {
            return perKind([{ tag: "default font" }])
        }

        // The label's vertical paddings measure the application's default font,
        // not the control's, and keep half pixels.
        function test_verticalPaddings(data) {
            const control = create(data.component, { text: "Label" })
            const label = control.contentItem
            const expected = Math.max(0, (control.implicitIndicatorHeight - defaultFontMetrics.height) / 2)
            compare(label.topPadding, expected)
            compare(label.bottomPadding, expected)
            control.font.pixelSize = 60
            compare(label.topPadding, expected)

            const own = create(data.ownMark, { text: "Label" })
            own.indicator.implicitHeight = defaultFontMetrics.height + 5
            compare(own.contentItem.topPadding, 2.5)
            compare(own.contentItem.bottomPadding, 2.5)
            own.indicator.implicitHeight = defaultFontMetrics.height - 3
            compare(own.contentItem.topPadding, 0)
        }

        function test_focusFrame_data() {
            return [
                { tag: "CheckBox, mouse", component: checkBoxComponent, reason: "mouse" },
                { tag: "CheckBox, tab", component: checkBoxComponent, reason: "tab" },
                { tag: "RadioButton, mouse", component: radioButtonComponent, reason: "mouse" },
                { tag: "RadioButton, tab", component: radioButtonComponent, reason: "tab" }
            ]
        }

        // Shown whenever the control has active focus, whatever the reason.
        function test_focusFrame(data) {
            const control = create(data.component, { text: "Label" })
            const frame = focusFrameOf(control.contentItem)
            verify(!frame.visible)
            if (data.reason === "mouse")
                mouseClick(control)
            else
                control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.activeFocus)
            verify(frame.visible)
            control.focus = false
            verify(!frame.visible)
        }
    }
}
