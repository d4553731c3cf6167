import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtQml.Models
import QtTest
import Qt.labs.qmlmodels
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro

// TreeViewDelegate over a real TreeView: indentation and mirroring, the
// branch indicator's inputs, the highlight rule for each selection behaviour,
// colours, icons, the tool tip, and a delegate made outside any view.
Item {
    id: root
    width: 480
    height: 480

    readonly property int s: Tessaro.Units.smallSpacing
    readonly property string iconUrl: Qt.resolvedUrl("square.png")

    Component {
        id: modelComponent
        TreeModel {
            TableModelColumn { display: "name"; decoration: "icon" }
            // Every column of a tree model that the delegate shows needs a
            // decoration role, or the model complains when it is read.
            TableModelColumn { display: "size"; decoration: "sizeIcon" }
            rows: [
                { name: "A", size: "3", sizeIcon: root.iconUrl, icon: root.iconUrl, rows: [
                    { name: "A1", size: "1", sizeIcon: root.iconUrl },
                    { name: "A2", size: "1", sizeIcon: root.iconUrl, rows: [ { name: "A2a", size: "0", sizeIcon: root.iconUrl } ] },
                    { name: "A3", size: "1", sizeIcon: root.iconUrl } ] },
                { name: "B", size: "0", sizeIcon: root.iconUrl },
                { name: "C", size: "1", sizeIcon: root.iconUrl, rows: [ { name: "C1", size: "", sizeIcon: root.iconUrl } ] }
            ]
        }
    }

    Component {
        id: treeComponent
        TreeView {
            width: 400
            height: 400
            selectionModel: ItemSelectionModel {}
            // Hover follows the platform by default; offscreen it is off.
            delegate: TreeViewDelegate { hoverEnabled: true }
            columnWidthProvider: column => column === 0 ? 300 : 100
        }
    }

    // An application's own indicator, or none.
    Component { id: ownIndicatorCell; TreeViewDelegate { indicator: Rectangle { implicitWidth: 10; implicitHeight: 10; color: "red" } } }
    Component { id: noIndicatorCell; TreeViewDelegate { indicator: null } }

    // As tools and tests make it: outside any view.
    Component {
        id: loneComponent
        TreeViewDelegate {
            row: 0
            column: 0
            model: ({ display: "Lone" })
            treeView: null
            isTreeNode: true
            expanded: false
            hasChildren: false
            depth: 1
            selected: false
            current: false
            editing: false
        }
    }

    TestCase {
        id: testCase
        name: "TreeViewDelegate"
        when: windowShown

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

        function tree(props, mirrored) {
            const model = createTemporaryObject(modelComponent, root)
            const view = createTemporaryObject(treeComponent, root, Object.assign({ model: model }, props))
            verify(view)
            if (mirrored) {
                view.LayoutMirroring.enabled = true
                view.LayoutMirroring.childrenInherit = true
            }
            view.expandRecursively()
            view.forceLayout()
            // A, A1, A2, A2a, A3, B, C, C1
            compare(view.rows, 8)
            return view
        }

        function cell(view, row, column) {
            const item = view.itemAtCell(column ?? 0, row)
            verify(item, "cell " + row + "," + (column ?? 0))
            return item
        }

        function branchLinesOf(item) {
            for (let i = 0; i < item.children.length; ++i) {
                if ("rootIndex" in item.children[i])
                    return item.children[i]
            }
            return null
        }

        // Indentation by depth; mirrored, everything from the right edge.
        function test_indentation_data() {
            return [
                { tag: "depth 0", row: 0, depth: 0, mirrored: false },
                { tag: "depth 1", row: 1, depth: 1, mirrored: false },
                { tag: "depth 2", row: 3, depth: 2, mirrored: false },
                { tag: "depth 2, mirrored", row: 3, depth: 2, mirrored: true },
                { tag: "depth 0, mirrored", row: 5, depth: 0, mirrored: true }
            ]
        }

        function test_indentation(data) {
            const view = tree({}, data.mirrored)
            const item = cell(view, data.row)
            compare(item.depth, data.depth)
            compare(item.mirrored, data.mirrored)
            const mark = item.indicator
            verify(mark)
            const i = mark.pixelMetric("treeviewindentation")
            verify(i > 0)
            const m = root.s
            compare(item.leftMargin, m)
            compare(item.rightMargin, m)
            compare(item.spacing, m)
            compare(mark.width, i)
            compare(item.indentation, i)
            compare(mark.height, item.height)
            compare(mark.elementType, "itembranchindicator")
            compare(item.__contentIndent, data.depth * i + i + m)
            const lines = branchLinesOf(item)
            verify(lines.visible)
            compare(lines.height, item.height)
            compare(lines.width, data.depth * i)
            if (!data.mirrored) {
                compare(lines.x, m)
                compare(mark.x, m + data.depth * i)
                compare(item.leftPadding, m + item.__contentIndent)
                compare(item.rightPadding, 0)
                compare(item.contentItem.x, m + item.__contentIndent)
                compare(item.implicitWidth, m + item.__contentIndent + item.implicitContentWidth + m)
            } else {
                compare(lines.x + lines.width, item.width - m)
                compare(mark.x + mark.width, item.width - m - data.depth * i)
                compare(item.rightPadding, m + item.__contentIndent)
                compare(item.leftPadding, 0)
                // The padding on the far side, 0, counts once more.
                compare(item.implicitWidth, m + item.__contentIndent + item.implicitContentWidth + m)
                const icon = item.contentItem.children[0]
                const label = item.contentItem.children[1]
                if (icon.visible)
                    verify(icon.x >= label.x + label.width, "the icon right of the label")
            }
            compare(item.implicitHeight, Math.max(item.implicitBackgroundHeight, item.implicitContentHeight, item.implicitIndicatorHeight)
                                         + 2 * root.s)
            compare([item.leftInset, item.rightInset, item.topInset, item.bottomInset], [0, 0, 0, 0])
            // The background covers the whole cell.
            compare(item.background.x, 0)
            compare(item.background.width, item.width)
            compare(item.background.height, item.height)
        }

        // A row without children keeps its (hidden) indicator, so its content
        // lines up with its siblings'; a cell outside the tree column has no
        // indicator and no lines.
        function test_leafAndOtherColumns() {
            const view = tree({})
            const parentRow = cell(view, 2)
            const leaf = cell(view, 1)
            verify(parentRow.hasChildren)
            verify(!leaf.hasChildren)
            verify(leaf.indicator)
            verify(!leaf.indicator.visible)
            verify(parentRow.indicator.visible)
            compare(leaf.contentItem.x, parentRow.contentItem.x)
            verify(branchLinesOf(leaf).visible)

            const other = cell(view, 3, 1)
            verify(!other.isTreeNode)
            compare(other.indicator, null)
            compare(other.indentation, 20)
            compare(other.__contentIndent, 0)
            compare(other.leftPadding, root.s)
            compare(other.contentItem.x, root.s)
            verify(!branchLinesOf(other).visible)
        }

        // An application's indicator, or none, takes the native one's place:
        // no native arrow is left on any row, and the content follows the
        // indicator the row has.
        function test_ownIndicator_data() {
            return [
                { tag: "own indicator", delegate: ownIndicatorCell, width: 10 },
                { tag: "no indicator", delegate: noIndicatorCell, width: 0 }
            ]
        }

        function test_ownIndicator(data) {
            const view = tree({ delegate: data.delegate })
            for (let r = 0; r < view.rows; ++r) {
                const item = cell(view, r)
                compare(item.indicator?.width ?? 0, data.width)
                for (const child of item.children) {
                    const native = (child as Loader)?.item
                    verify(!native?.visible, "a native branch indicator shows on row " + r)
                }
                compare(item.contentItem.x, root.s + item.__contentIndent)
                verify(branchLinesOf(item).visible)
            }
        }

        // The line runs on below a row while it has a later sibling under its
        // parent, whatever the expanded rows above it.
        function test_hasSibling() {
            const view = tree({})
            const expected = [true, true, true, false, false, true, false, false]
            for (let r = 0; r < expected.length; ++r) {
                const props = cell(view, r).indicator.properties
                compare(props.hasSibling, expected[r], "row " + r + " " + cell(view, r).model.display)
                compare(props.isItem, true)
                compare(props.hasChildren, true)
            }
            // Nothing expanded: three top-level rows.
            view.collapseRecursively()
            view.forceLayout()
            compare(view.rows, 3)
            compare([0, 1, 2].map(r => cell(view, r).indicator.properties.hasSibling), [true, true, false])
            // A child added under an open parent gives the former last child a sibling.
            view.expand(2)
            view.forceLayout()
            compare(cell(view, 3).indicator.properties.hasSibling, false)
            view.model.appendRow(view.index(2, 0), { name: "C2", size: "1", sizeIcon: root.iconUrl, icon: root.iconUrl })
            view.forceLayout()
            compare(cell(view, 3).indicator.properties.hasSibling, true)
            compare(cell(view, 4).indicator.properties.hasSibling, false)
        }

        // The indicator shows the expanded state, and hover while the pointer
        // is over it alone; a click on it collapses the row.
        function test_indicatorState() {
            const view = tree({})
            const item = cell(view, 6) // C
            const mark = item.indicator
            verify(mark.on)
            mouseMove(item, item.width - 10, item.height / 2)
            tryCompare(item, "hovered", true)
            verify(!mark.hover)
            mouseMove(mark, mark.width / 2, mark.height / 2)
            tryCompare(mark, "hover", true)
            mouseClick(mark, mark.width / 2, mark.height / 2)
            verify(!item.expanded)
            verify(!mark.on)
        }

        // Highlighted: selected or current cells; under whole-row selection
        // (or none) every cell of the current row.
        function test_highlight_data() {
            return [
                { tag: "select rows", behavior: TableView.SelectRows, currentRowCells: [true, true], selectedCell: true, other: false },
                { tag: "selection disabled", behavior: TableView.SelectionDisabled, currentRowCells: [true, true], selectedCell: true, other: false },
                { tag: "select cells", behavior: TableView.SelectCells, currentRowCells: [true, false], selectedCell: true, other: false },
                { tag: "select columns", behavior: TableView.SelectColumns, currentRowCells: [true, false], selectedCell: true, other: false }
            ]
        }

        function test_highlight(data) {
            const view = tree({ selectionBehavior: data.behavior })
            view.selectionModel.setCurrentIndex(view.index(2, 0), ItemSelectionModel.NoUpdate)
            view.selectionModel.select(view.index(4, 1), ItemSelectionModel.Select)
            compare(view.currentRow, 2)
            compare([cell(view, 2, 0).highlighted, cell(view, 2, 1).highlighted], data.currentRowCells)
            compare(cell(view, 4, 1).highlighted, data.selectedCell)
            compare(cell(view, 5, 0).highlighted, data.other)
            // The colour set follows the highlight; the background keeps the view's.
            for (const [r, c] of [[2, 0], [2, 1], [4, 1], [5, 0]]) {
                const item = cell(view, r, c)
                compare(item.Tessaro.Theme.colorSet, item.highlighted ? Tessaro.Theme.Selection : Tessaro.Theme.View, r + "," + c)
                compare(item.background.Tessaro.Theme.colorSet, Tessaro.Theme.View)
            }
        }

        // Emphasised rows (highlighted, checked, or pressed while unchecked)
        // show the highlighted text colour and tell the indicator, the lines
        // and the icon; disabled ones otherwise the disabled colour.
        function test_emphasis_data() {
            return [
                { tag: "plain", props: {}, press: false, expect: "textColor", emphasised: false },
                { tag: "pressed", props: {}, press: true, expect: "highlightedTextColor", emphasised: true },
                { tag: "checked", props: { checkable: true, checked: true }, press: false, expect: "highlightedTextColor", emphasised: true },
                { tag: "checked, pressed", props: { checkable: true, checked: true }, press: true, expect: "highlightedTextColor", emphasised: true },
                { tag: "disabled", props: { enabled: false }, press: false, expect: "disabledTextColor", emphasised: false },
                { tag: "disabled, checked", props: { enabled: false, checkable: true, checked: true }, press: false, expect: "highlightedTextColor", emphasised: true }
            ]
        }

        function test_emphasis(data) {
            const view = tree({})
            const item = cell(view, 6) // C, expanded
            for (const key in data.props)
                item[key] = data.props[key]
            if (data.press) {
                mousePress(item, item.width - 20, item.height / 2)
                verify(item.pressed)
            }
            const label = item.contentItem.children[1]
            verify(Qt.colorEqual(label.color, label.Tessaro.Theme[data.expect]), label.color + " is not the " + data.expect)
            compare(item.indicator.selected, data.emphasised)
            compare(branchLinesOf(item).selected, data.emphasised)
            compare(item.contentItem.children[0].selected, data.emphasised)
            if (data.press)
                mouseRelease(item, item.width - 20, item.height / 2)
        }

        // The delegate's icon name, then its source, then the model's decoration.
        function test_icon_data() {
            return [
                { tag: "model decoration", row: 0, props: {}, visible: true, source: root.iconUrl },
                { tag: "no decoration", row: 5, props: {}, visible: false },
                { tag: "source over decoration", row: 0, props: { "icon.source": "qrc:/other.png" }, visible: true, source: "qrc:/other.png" },
                { tag: "name over source", row: 0, props: { "icon.name": "folder", "icon.source": "qrc:/other.png" }, visible: true, source: "folder" }
            ]
        }

        function test_icon(data) {
            const view = tree({})
            const item = cell(view, data.row)
            for (const key in data.props) {
                if (key === "icon.name")
                    item.icon.name = data.props[key]
                else
                    item.icon.source = data.props[key]
            }
            const icon = item.contentItem.children[0]
            compare(icon.visible, data.visible)
            compare(icon.Layout.preferredWidth, Tessaro.Units.iconSizes.smallMedium)
            compare(icon.Layout.preferredHeight, Tessaro.Units.iconSizes.smallMedium)
            if (data.visible)
                compare(String(icon.source), data.source)
        }

        function test_emptyDisplayHidesLabel() {
            const view = tree({})
            const item = cell(view, 7, 1) // C1's empty size
            compare(item.model.display, "")
            verify(!item.contentItem.children[1].visible)
            verify(cell(view, 7, 0).contentItem.children[1].visible)
        }

        function test_toolTip_data() {
            return [
                { tag: "elided", width: 120, expect: true },
                { tag: "fits", width: 400, expect: false }
            ]
        }

        function test_toolTip(data) {
            Tessaro.Units.toolTipDelay = data.expect ? 300 : 0
            // Only the tree column: a changed row refreshes every role of its cells.
            const view = tree({ columnWidthProvider: column => column === 0 ? data.width : 0 })
            const item = cell(view, 5) // B
            item.model.display = "A size that is far too long to fit"
            waitForRendering(item)
            compare(item.contentItem.truncated, data.expect)
            mouseMove(item, item.width / 2, item.height / 2)
            tryCompare(item, "hovered", true)
            compare(item.T.ToolTip.visible, false)
            if (data.expect) {
                tryCompare(item.T.ToolTip, "visible", true)
                compare(item.T.ToolTip.toolTip.text, "A size that is far too long to fit")
            } else {
                waitForRendering(item)
                compare(item.T.ToolTip.visible, false)
            }
        }

        // Outside a view: no error, insets from the paddings.
        function test_outsideAView() {
            const item = createTemporaryObject(loneComponent, root)
            verify(item)
            verify(!item.highlighted)
            compare(item.topInset, Math.ceil(root.s / 2))
            compare(item.bottomInset, Math.ceil(root.s / 2))
            compare(item.leftInset, item.horizontalPadding / 2)
            compare(item.indicator.properties.hasSibling, false)
            verify(item.implicitHeight > 0)
            item.depth = 2
            item.expanded = true
            waitForRendering(item)
        }
    }
}
