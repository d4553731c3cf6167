import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro

// ItemDelegate and SwipeDelegate: the rows' own spacing in lists, repeaters and
// tables, display modes and icons, an application's indicator, label colours,
// the truncation tool tip's inputs, replaced content items, and the swipe.
Item {
    id: root
    width: 480
    height: 480

    readonly property int s: Tessaro.Units.smallSpacing
    readonly property int m: Tessaro.Units.mediumSpacing
    readonly property string iconUrl: Qt.resolvedUrl("square.png")

    Component {
        id: listComponent
        ListView {
            property Component rowType
            width: 300
            height: 400
            model: 3
            delegate: rowType
        }
    }
    Component { id: itemRow; ItemDelegate { required property int index; width: 300; text: "Row " + index } }
    Component { id: swipeRow; SwipeDelegate { required property int index; width: 300; text: "Row " + index } }
    // A row without required properties reads the view's context index.
    Component { id: contextRow; ItemDelegate { width: 300; text: "Row" } }
    // Rows that lie inside the delegate, not at its root.
    Component { id: nestedRow; Item { width: 300; height: inner.height; property alias inner: inner; ItemDelegate { id: inner; width: 300; text: "Inner" } } }

    Component {
        id: repeaterComponent
        Column {
            Repeater {
                model: 2
                ItemDelegate { required property int index; text: "Row " + index }
            }
        }
    }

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
    Component { id: itemCell; ItemDelegate { implicitWidth: 100; text: "Cell" } }
    Component { id: swipeCell; SwipeDelegate { implicitWidth: 100; text: "Cell" } }

    Component { id: plainItem; ItemDelegate { text: "Plain" } }
    Component { id: plainSwipe; SwipeDelegate { text: "Plain"; hoverEnabled: true } }

    component OwnMark: Rectangle { implicitWidth: 30; implicitHeight: 12; color: "red" }
    Component { id: itemWithMark; ItemDelegate { text: "Marked"; width: 300; indicator: OwnMark {} } }
    Component { id: swipeWithMark; SwipeDelegate { text: "Marked"; width: 300; indicator: OwnMark {} } }

    Component { id: ownLabel; Label { text: "A text that is far too long for the row"; elide: Text.ElideRight } }

    Component { id: tessaroAction; Tessaro.Action { text: "Action text"; tooltip: "The action's tip" } }
    Component { id: plainAction; T.Action { text: "Plain action" } }

    Component {
        id: swipeList
        ListView {
            width: 300
            height: 200
            model: 2
            delegate: SwipeDelegate {
                required property int index
                width: 300
                text: "Swipe " + index
                swipe.right: Rectangle { width: 80; height: parent.height; color: "tomato" }
            }
        }
    }

    TestCase {
        id: testCase
        name: "ItemDelegate"
        when: windowShown

        property bool tabletMode
        property int toolTipDelay

        function initTestCase() {
            failOnWarning(/.*/)
            tabletMode = Tessaro.Settings.tabletMode
            toolTipDelay = Tessaro.Units.toolTipDelay
        }

        function init() {
            failOnWarning(/.*/)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function cleanup() {
            Tessaro.Settings.tabletMode = tabletMode
            Tessaro.Units.toolTipDelay = toolTipDelay
        }

        function list(rowType, props) {
            const view = createTemporaryObject(listComponent, root, Object.assign({ rowType: rowType }, props))
            verify(view)
            view.forceLayout()
            return view
        }

        function rowAt(view, i) {
            const row = view.itemAtIndex(i)
            verify(row, "row " + i)
            return row
        }

        function compareSpacing(row, expected) {
            compare(row.topPadding, expected.top, "top padding")
            compare(row.bottomPadding, expected.bottom, "bottom padding")
            compare(row.leftPadding, expected.side, "left padding")
            compare(row.rightPadding, expected.side, "right padding")
            compare(row.topInset, expected.topInset, "top inset")
            compare(row.bottomInset, expected.bottomInset, "bottom inset")
            compare(row.leftInset, expected.sideInset, "left inset")
            compare(row.rightInset, expected.sideInset, "right inset")
            // The background lies inside the insets.
            compare(row.background.y, expected.topInset)
            compare(row.background.height, row.height - expected.topInset - expected.bottomInset)
        }

        // Where a row stands and what its padding and insets are. The item
        // delegate closes a list view with a large bottom padding; the swipe
        // delegate has no insets and a small bottom padding everywhere.
        function test_spacing_data() {
            const p = root.m + root.s
            const middle = { top: p, bottom: root.s, side: p, topInset: root.m, bottomInset: 0, sideInset: root.m }
            const last = { top: p, bottom: p, side: p, topInset: root.m, bottomInset: root.m, sideInset: root.m }
            const table = { top: p, bottom: root.s, side: p, topInset: 0, bottomInset: 0, sideInset: 0 }
            const swipe = { top: p, bottom: root.s, side: p, topInset: 0, bottomInset: 0, sideInset: 0 }
            return [
                { tag: "first row of a list", make: () => rowAt(list(itemRow), 0), expected: middle },
                { tag: "middle row of a list", make: () => rowAt(list(itemRow), 1), expected: middle },
                { tag: "last row of a list", make: () => rowAt(list(itemRow), 2), expected: last },
                { tag: "only row of a one-row list", make: () => rowAt(list(itemRow, { model: 1 }), 0), expected: last },
                { tag: "last row, context index", make: () => rowAt(list(contextRow), 2), expected: last },
                { tag: "last item of a repeater", make: () => {
                    const column = createTemporaryObject(repeaterComponent, root)
                    return column.children[1]
                }, expected: middle },
                { tag: "row inside a list's delegate", make: () => rowAt(list(nestedRow), 2).inner, expected: middle },
                { tag: "row without index", make: () => createTemporaryObject(plainItem, root), expected: middle },
                { tag: "cell of a table", make: () => {
                    const view = createTemporaryObject(tableComponent, root, { rowType: itemCell })
                    view.forceLayout()
                    return view.itemAtCell(0, 1)
                }, expected: table },
                { tag: "swipe: last row of a list", make: () => rowAt(list(swipeRow), 2), expected: swipe },
                { tag: "swipe: cell of a table", make: () => {
                    const view = createTemporaryObject(tableComponent, root, { rowType: swipeCell })
                    view.forceLayout()
                    return view.itemAtCell(0, 1)
                }, expected: swipe },
                { tag: "swipe: plain", make: () => createTemporaryObject(plainSwipe, root), expected: swipe }
            ]
        }

        function test_spacing(data) {
            const row = data.make()
            verify(row)
            compareSpacing(row, data.expected)
        }

        function test_appendingMovesTheLastRow() {
            const model = createTemporaryQmlObject("import QtQml.Models; ListModel { ListElement { name: \"a\" } ListElement { name: \"b\" } }", root)
            const view = list(itemRow, { model: model })
            const p = root.m + root.s
            compare(rowAt(view, 1).bottomPadding, p)
            model.append({ name: "c" })
            view.forceLayout()
            compare(rowAt(view, 1).bottomPadding, root.s)
            compare(rowAt(view, 1).bottomInset, 0)
            compare(rowAt(view, 2).bottomPadding, p)
            compare(rowAt(view, 2).bottomInset, root.m)
            model.remove(2)
            view.forceLayout()
            compare(rowAt(view, 1).bottomPadding, p)
        }

        // The implicit size holds the content and the paddings.
        function test_implicitSize() {
            const row = createTemporaryObject(plainItem, root)
            const p = root.m + root.s
            compare(row.implicitWidth, Math.max(row.implicitBackgroundWidth + 2 * root.m, row.implicitContentWidth + 2 * p))
            compare(row.implicitHeight, Math.max(row.implicitBackgroundHeight + root.m, row.implicitContentHeight + p + root.s))
            verify(row.hoverEnabled)
        }

        // What the rows show in each display mode, with a text and an icon.
        function test_display_data() {
            const rows = []
            const modes = [
                { mode: T.AbstractButton.IconOnly, name: "icon only", iconSize: Tessaro.Units.iconSizes.smallMedium, rows: 1, columns: 1,
                  icon: true, label: false, wrap: Text.NoWrap, hAlign: Text.AlignLeft, vAlign: Text.AlignVCenter },
                { mode: T.AbstractButton.TextOnly, name: "text only", iconSize: Tessaro.Units.iconSizes.smallMedium, rows: 1, columns: 1,
                  icon: false, label: true, wrap: Text.NoWrap, hAlign: Text.AlignLeft, vAlign: Text.AlignVCenter },
                { mode: T.AbstractButton.TextBesideIcon, name: "text beside icon", iconSize: Tessaro.Units.iconSizes.smallMedium, rows: 1, columns: 2,
                  icon: true, label: true, wrap: Text.NoWrap, hAlign: Text.AlignLeft, vAlign: Text.AlignVCenter },
                { mode: T.AbstractButton.TextUnderIcon, name: "text under icon", iconSize: Tessaro.Units.iconSizes.medium, rows: 2, columns: 1,
                  icon: true, label: true, wrap: Text.Wrap, hAlign: Text.AlignHCenter, vAlign: Text.AlignTop }
            ]
            for (const mirrored of [false, true]) {
                for (const m of modes)
                    rows.push(Object.assign({ tag: m.name + (mirrored ? ", mirrored" : ""), mirrored: mirrored, swipe: false }, m))
            }
            // The swipe row ignores the display mode: a small-medium icon beside the text.
            for (const m of modes) {
                rows.push({ tag: "swipe: " + m.name, mirrored: false, swipe: true, mode: m.mode,
                            iconSize: Tessaro.Units.iconSizes.smallMedium, icon: true, label: true, wrap: Text.NoWrap,
                            hAlign: Text.AlignLeft, vAlign: Text.AlignVCenter })
            }
            return rows
        }

        function test_display(data) {
            const row = createTemporaryObject(data.swipe ? plainSwipe : plainItem, root,
                                              { width: 300, display: data.mode, text: "Label", "icon.name": "document-open" })
            if (data.mirrored) {
                row.LayoutMirroring.enabled = true
                verify(row.mirrored)
            }
            const layout = row.contentItem
            const icon = layout.children[0]
            const label = layout.children[1]
            if (!data.swipe) {
                compare(row.__iconSize, data.iconSize)
                compare(layout.rows, data.rows)
                compare(layout.columns, data.columns)
                compare(layout.LayoutMirroring.enabled, data.mirrored)
            }
            compare(row.icon.width, data.iconSize)
            compare(row.icon.height, data.iconSize)
            compare(icon.visible, data.icon)
            compare(label.visible, data.label)
            compare(label.wrapMode, data.wrap)
            compare(label.horizontalAlignment, data.hAlign)
            compare(label.verticalAlignment, data.vAlign)
            compare(label.elide, Text.ElideRight)
            verify(label.Accessible.ignored)
            waitForRendering(row)
            if (data.icon) {
                compare(icon.width, data.iconSize)
                compare(icon.height, data.iconSize)
            }
            if (data.icon && data.label) {
                if (data.mode === T.AbstractButton.TextUnderIcon && !data.swipe)
                    verify(icon.y + icon.height <= label.y, "the icon above the label")
                else if (data.mirrored)
                    verify(icon.x >= label.x + label.width, "the icon right of the label")
                else
                    verify(icon.x + icon.width <= label.x, "the icon left of the label")
            }
        }

        // Which icon shows: a name wins over a source; neither hides it; the
        // application's own icon size replaces the row's.
        function test_icon_data() {
            const rows = []
            for (const kind of [{ name: "", component: plainItem }, { name: "swipe: ", component: plainSwipe }]) {
                rows.push({ tag: kind.name + "name and source", component: kind.component, props: { "icon.name": "document-open", "icon.source": root.iconUrl }, visible: true, source: "document-open" })
                rows.push({ tag: kind.name + "source only", component: kind.component, props: { "icon.source": root.iconUrl }, visible: true, source: root.iconUrl })
                rows.push({ tag: kind.name + "neither", component: kind.component, props: {}, visible: false })
                rows.push({ tag: kind.name + "own size", component: kind.component, props: { "icon.name": "document-open", "icon.width": 40, "icon.height": 12 }, visible: true, source: "document-open", size: [40, 12] })
            }
            return rows
        }

        function test_icon(data) {
            const row = createTemporaryObject(data.component, root, Object.assign({ width: 300 }, data.props))
            const icon = row.contentItem.children[0]
            compare(icon.visible, data.visible)
            if (!data.visible)
                return
            compare(String(icon.source), data.source)
            const size = data.size ?? [Tessaro.Units.iconSizes.smallMedium, Tessaro.Units.iconSizes.smallMedium]
            compare(icon.Layout.preferredWidth, size[0])
            compare(icon.Layout.preferredHeight, size[1])
        }

        // An application's indicator: its room on the leading side, only the
        // spacing under the icon; the leading inset grows with it.
        function test_indicatorRoom_data() {
            const rows = []
            for (const kind of [{ name: "", component: itemWithMark }, { name: "swipe: ", component: swipeWithMark }]) {
                for (const mirrored of [false, true]) {
                    for (const under of [false, true])
                        rows.push({ tag: kind.name + (mirrored ? "mirrored" : "left to right") + (under ? ", text under icon" : ""),
                                    component: kind.component, mirrored: mirrored, under: under, swipe: kind.name !== "" })
                }
            }
            return rows
        }

        function test_indicatorRoom(data) {
            const row = createTemporaryObject(data.component, root,
                                              { display: data.under ? T.AbstractButton.TextUnderIcon : T.AbstractButton.TextBesideIcon })
            if (data.mirrored)
                row.LayoutMirroring.enabled = true
            const p = root.m + root.s
            const room = (data.under ? 0 : 30) + row.spacing
            compare(row.spacing, root.m)
            compare(row.leftPadding, data.mirrored ? p : p + room)
            compare(row.rightPadding, data.mirrored ? p + room : p)
            if (data.swipe) {
                compare(row.leftInset, 0)
                compare(row.rightInset, 0)
            } else {
                compare(row.leftInset, row.leftPadding - root.s)
                compare(row.rightInset, row.rightPadding - root.s)
            }
            // Taller than the content: the indicator's height enters the row's.
            row.indicator.implicitHeight = 200
            compare(row.implicitHeight, 200 + row.topPadding + row.bottomPadding)
        }

        // The label's colour: highlighted or down rows take the highlighted
        // text colour, even when disabled; other disabled rows the disabled one.
        function test_labelColour_data() {
            const rows = []
            for (const kind of [{ name: "", component: plainItem }, { name: "swipe: ", component: plainSwipe }]) {
                for (const highlighted of [false, true]) {
                    for (const down of [false, true]) {
                        for (const enabled of [true, false]) {
                            rows.push({ tag: kind.name + (highlighted ? "highlighted" : "plain") + (down ? ", down" : "") + (enabled ? "" : ", disabled"),
                                        component: kind.component, highlighted: highlighted, down: down, enabled: enabled,
                                        expect: highlighted || down ? "highlightedTextColor" : enabled ? "textColor" : "disabledTextColor" })
                        }
                    }
                }
            }
            return rows
        }

        function test_labelColour(data) {
            const row = createTemporaryObject(data.component, root,
                                              { highlighted: data.highlighted, down: data.down, enabled: data.enabled })
            const label = row.contentItem.children[1]
            verify(Qt.colorEqual(label.color, label.Tessaro.Theme[data.expect]),
                   label.color + " is not " + data.expect + " " + label.Tessaro.Theme[data.expect])
            // The icon is shown selected while the label is highlighted.
            compare(row.contentItem.children[0].selected, data.highlighted || data.down)
        }

        // The tool tip's text and delay.
        function test_toolTipInputs_data() {
            return [
                { tag: "no action", action: null, text: "Plain" },
                { tag: "framework action", action: tessaroAction, text: "The action's tip" },
                { tag: "other action", action: plainAction, text: "Plain" },
                { tag: "swipe: framework action", action: tessaroAction, text: "The action's tip", swipe: true }
            ]
        }

        function test_toolTipInputs(data) {
            const row = createTemporaryObject(data.swipe ? plainSwipe : plainItem, root)
            if (data.action)
                row.action = createTemporaryObject(data.action, root)
            compare(row.T.ToolTip.text, data.text)
            compare(row.T.ToolTip.delay, Tessaro.Units.toolTipDelay)
            Tessaro.Settings.tabletMode = true
            compare(row.T.ToolTip.delay, Application.styleHints.mousePressAndHoldInterval)
        }

        // Shown only while the label is elided, after the delay, on hover; in
        // tablet mode only while the row is down, after the press-and-hold
        // interval.
        function test_toolTipVisibility_data() {
            return [
                { tag: "elided, hovered", width: 60, tablet: false, press: false, expect: true },
                { tag: "fits, hovered", width: 400, tablet: false, press: false, expect: false },
                { tag: "fits, down", width: 400, tablet: false, press: true, expect: false },
                { tag: "elided, tablet, hovered", width: 60, tablet: true, press: false, expect: false },
                { tag: "elided, tablet, down", width: 60, tablet: true, press: true, expect: true },
                { tag: "swipe: elided, hovered", width: 60, tablet: false, press: false, expect: true, swipe: true },
                { tag: "swipe: fits, hovered", width: 400, tablet: false, press: false, expect: false, swipe: true }
            ]
        }

        // The style's tool tip shows the text: its surface is painted in the
        // window's overlay, in the tool-tip colours.
        function verifyShownToolTip(row, text) {
            const tip = row.T.ToolTip.toolTip
            compare(tip.text, text)
            tryCompare(tip, "opened", true)
            const surface = tip.background
            const window = root.Window.contentItem
            const image = grabImage(window)
            const inside = surface.mapToItem(window, 3, surface.height / 2)
            verify(Qt.colorEqual(image.pixel(inside.x, inside.y), surface.color),
                   image.pixel(inside.x, inside.y) + " is not the tool tip's " + surface.color)
            compare(surface.Tessaro.Theme.colorSet, Tessaro.Theme.Tooltip)
        }

        function test_toolTipVisibility(data) {
            Tessaro.Settings.tabletMode = data.tablet
            // Where nothing is to show, without delay: it would show at once.
            Tessaro.Units.toolTipDelay = data.expect ? 300 : 0
            const row = createTemporaryObject(data.swipe ? plainSwipe : plainItem, root,
                                              { width: data.width, text: "A text that is far too long for a narrow row" })
            waitForRendering(row)
            compare(row.contentItem.truncated, data.width < 100)
            mouseMove(row, 10, row.height / 2)
            tryCompare(row, "hovered", true)
            if (data.press)
                mousePress(row, 10, row.height / 2)
            // The attached visible property reports the tool tip actually shown.
            compare(row.T.ToolTip.visible, false)
            if (data.expect) {
                tryCompare(row.T.ToolTip, "visible", true)
                verifyShownToolTip(row, row.text)
            } else {
                waitForRendering(row)
                compare(row.T.ToolTip.visible, false)
            }
            if (data.press) {
                mouseRelease(row, 10, row.height / 2)
                tryCompare(row.T.ToolTip, "visible", false)
            }
        }

        // A replaced content item: with a truncated property of its own it
        // drives the tool tip, without one it keeps it off; declared or set
        // later, in every kind of row.
        function test_replacedContent_data() {
            const rows = []
            for (const kind of ["ItemDelegate", "SwipeDelegate", "CheckDelegate", "RadioDelegate", "SwitchDelegate", "TreeViewDelegate"]) {
                const extra = kind === "TreeViewDelegate"
                    ? "row: 0; column: 0; model: ({ display: 'x' }); treeView: null; isTreeNode: true; expanded: false; "
                      + "hasChildren: false; depth: 0; selected: false; current: false; editing: false; "
                    : "text: 'A text that is far too long for the row'; "
                rows.push({ tag: kind, kind: kind, extra: extra })
            }
            return rows
        }

        function test_replacedContent(data) {
            Tessaro.Units.toolTipDelay = 0
            const make = content => createTemporaryQmlObject(
                "import QtQuick; import org.zorvan.desktop; " + data.kind + " { width: 60; hoverEnabled: true; "
                + data.extra + content + " }", root)
            const hover = (row, x) => {
                mouseMove(row, x, row.height / 2)
                tryCompare(row, "hovered", true)
            }
            // Declared: an item without truncated, an elided label, none.
            let row = make("contentItem: Item { implicitHeight: 20 }")
            hover(row, 10)
            compare(row.T.ToolTip.visible, false)
            // Set later: a label that elides.
            row.contentItem = createTemporaryObject(ownLabel, row)
            waitForRendering(row)
            verify(row.contentItem.truncated)
            tryCompare(row.T.ToolTip, "visible", true)
            row.contentItem = null
            tryCompare(row.T.ToolTip, "visible", false)

            row = make("contentItem: Label { text: 'A text that is far too long'; elide: Text.ElideRight }")
            hover(row, 12)
            tryCompare(row.T.ToolTip, "visible", true)

            row = make("contentItem: null; implicitHeight: 20")
            hover(row, 14)
            compare(row.T.ToolTip.visible, false)
        }

        // A content item the application declares, on a wide row held down
        // from the start in tablet mode, so that nothing else changes after
        // creation: the tool tip follows what the declared item reports, not
        // the row's own label, which fits. (Content set later:
        // test_replacedContent.)
        function test_declaredContentOfARowHeldDown_data() {
            return ["ItemDelegate", "SwipeDelegate", "CheckDelegate", "RadioDelegate", "SwitchDelegate", "TreeViewDelegate"]
                .map(kind => ({ tag: kind, kind: kind }))
        }

        function test_declaredContentOfARowHeldDown(data) {
            Tessaro.Settings.tabletMode = true
            const extra = data.kind === "TreeViewDelegate"
                ? "row: 0; column: 0; model: ({ display: 'x' }); treeView: null; isTreeNode: true; expanded: false; "
                  + "hasChildren: false; depth: 0; selected: false; current: false; editing: false; "
                : "text: 'x'; "
            const row = createTemporaryQmlObject(
                "import QtQuick; import QtQuick.Templates as T; import org.zorvan.desktop; " + data.kind
                + " { width: 400; height: 40; down: true; T.ToolTip.delay: 0; " + extra
                + "contentItem: Item { readonly property bool truncated: true } }", root)
            verify(row.contentItem.truncated)
            tryCompare(row.T.ToolTip, "visible", true)
            compare(row.T.ToolTip.toolTip.text, "x")
        }

        // An elided row shows a tool tip with text in every kind of row: a
        // framework action without a tip of its own falls back to the row's
        // text; a row with no text to show opens none.
        function test_toolTipHasText_data() {
            const rows = []
            for (const kind of ["ItemDelegate", "SwipeDelegate", "CheckDelegate", "RadioDelegate", "SwitchDelegate", "TreeViewDelegate"]) {
                rows.push({ tag: kind + ", action without a tip", kind: kind, action: "", text: "Action text long long long long", expect: "Action text long long long long" })
                rows.push({ tag: kind + ", action with a tip", kind: kind, action: "The action's tip", text: "Action text long long long long", expect: "The action's tip" })
                rows.push({ tag: kind + ", no text", kind: kind, action: "", text: "", expect: "" })
            }
            return rows
        }

        function test_toolTipHasText(data) {
            Tessaro.Units.toolTipDelay = data.expect !== "" ? 300 : 0
            const tree = data.kind === "TreeViewDelegate"
            const text = JSON.stringify(data.text)
            // The row's text is the action's; the tree row's is the model's.
            const extra = tree
                ? "row: 0; column: 0; model: ({ display: " + text + " }); treeView: null; isTreeNode: true; expanded: false; "
                  + "hasChildren: false; depth: 0; selected: false; current: false; editing: false; "
                : ""
            // Without text the row's own label cannot elide: a content item
            // that says it is truncated stands in.
            const content = data.text === "" ? "contentItem: Item { implicitHeight: 20; readonly property bool truncated: true } " : ""
            const row = createTemporaryQmlObject(
                "import QtQuick; import org.zorvan.desktop; import org.zorvan.tessaro as Tessaro; " + data.kind
                + " { width: 80; hoverEnabled: true; " + extra + content
                + "action: Tessaro.Action { text: " + text + "; tooltip: " + JSON.stringify(data.action) + " } }", root)
            waitForRendering(row)
            verify(row.contentItem.truncated)
            mouseMove(row, row.width - 10, row.height / 2)
            tryCompare(row, "hovered", true)
            compare(row.T.ToolTip.text, data.expect)
            if (data.expect !== "") {
                tryCompare(row.T.ToolTip, "visible", true)
                verifyShownToolTip(row, data.expect)
                verify(row.T.ToolTip.toolTip.width > 50, "the bubble holds the text")
            } else {
                waitForRendering(row)
                compare(row.T.ToolTip.visible, false)
            }
        }

        // The background is hidden at any position away from rest and back
        // exactly at 0.
        function test_swipeBackground() {
            const view = createTemporaryObject(swipeList, root)
            view.forceLayout()
            const row = view.itemAtIndex(0)
            verify(row.background.visible)
            const y = row.height / 2
            // A short, slow drag springs back to rest.
            mousePress(row, 200, y)
            for (let x = 196; x >= 180; x -= 4)
                mouseMove(row, x, y, 50, Qt.LeftButton)
            verify(row.swipe.position < 0)
            verify(!row.background.visible)
            mouseRelease(row, 180, y, Qt.LeftButton, Qt.NoModifier, 50)
            tryCompare(row.swipe, "position", 0)
            verify(row.background.visible)

            row.swipe.open(T.SwipeDelegate.Right)
            tryCompare(row.swipe, "position", -1)
            verify(!row.background.visible)
            row.swipe.close()
            verify(!row.background.visible)
            tryCompare(row.swipe, "position", 0)
            verify(row.background.visible)
        }
    }
}
