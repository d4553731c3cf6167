import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro

// One row of a menu: its columns, lined up across a menu, its shortcut text,
// its height while hidden, mirroring, touch paddings, the highlight and the
// mnemonic.
Item {
    id: root
    width: 480
    height: 400

    Component {
        id: rowComponent
        MenuItem { text: "Row" }
    }

    Component {
        id: columnsMenu
        Menu {
            MenuItem { text: "Plain" }
            MenuItem { text: "Checkable"; checkable: true; checked: true }
            MenuItem { text: "Icon"; icon.name: "document-open" }
            MenuItem { text: "Source"; icon.source: "file:///nowhere.png" }
        }
    }

    Component {
        id: shortcutMenu
        Menu {
            MenuItem { objectName: "string"; action: T.Action { text: "String"; shortcut: "Ctrl+K" } }
            // Copy has several key bindings; the first is shown, without a warning.
            MenuItem { objectName: "standard"; action: T.Action { text: "Standard"; shortcut: StandardKey.Copy } }
            MenuItem { objectName: "none"; action: T.Action { text: "No shortcut" } }
            MenuItem { objectName: "noAction"; text: "No action" }
            MenuItem { objectName: "empty"; icon.name: "edit-copy"; action: T.Action { shortcut: "Ctrl+E" } }
        }
    }

    Component {
        id: subMenuComponent
        Menu {
            MenuItem { text: "Plain" }
            Menu { title: "Sub-menu"; MenuItem { text: "Inner" } }
        }
    }

    // Content items of the application's own, declared.
    Component {
        id: nullContentRow
        MenuItem { text: "Row"; contentItem: null }
    }

    Component {
        id: ownContentRow
        MenuItem { text: "Row"; contentItem: Text { topPadding: 20; text: "Own" } }
    }

    Component { id: spyComponent; SignalSpy {} }

    Rectangle {
        id: backdrop
        width: 300
        height: 60
        color: "#ffffff"
    }

    TestCase {
        id: testCase
        name: "MenuItem"
        when: windowShown

        function initTestCase() {
            failOnWarning(/.*/)
        }

        function init() {
            failOnWarning(/.*/)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function cleanup() {
            Tessaro.Settings.hasTransientTouchInput = false
        }

        function openMenu(component) {
            const menu = createTemporaryObject(component, root, { x: 10, y: 10 })
            menu.open()
            tryVerify(() => menu.opened)
            return menu
        }

        function rows(menu) {
            const out = []
            for (let i = 0; i < menu.count; ++i)
                out.push(menu.itemAt(i))
            return out
        }

        function checkColumn(row) { return row.contentItem.children[0] }
        function iconOf(row) { return row.contentItem.children[1] }
        function labelOf(row) { return row.contentItem.children[2] }
        function shortcutLabelOf(row) { return row.contentItem.children[3] }

        // One checkable row and one row with an icon give every row of the
        // menu the check column and the icon square: the texts line up.
        function test_columnsAlign() {
            const menu = openMenu(columnsMenu)
            const all = rows(menu)
            const indicatorWidth = all[1].indicator.width
            verify(indicatorWidth > Tessaro.Units.smallSpacing)
            const textX = labelOf(all[0]).mapToItem(menu.contentItem, 0, 0).x
            for (const row of all) {
                compare(checkColumn(row).width, indicatorWidth, row.text)
                verify(iconOf(row).visible, row.text)
                compare(iconOf(row).width, Tessaro.Units.iconSizes.small, row.text)
                compare(labelOf(row).mapToItem(menu.contentItem, 0, 0).x, textX, row.text)
                compare(row.indicator.visible, row.checkable, row.text)
            }
            // The row without an icon keeps an empty square.
            compare(String(iconOf(all[0]).source), "")
            compare(iconOf(all[2]).source, "document-open")
            compare(String(iconOf(all[3]).source), "file:///nowhere.png")
        }

        function test_columnsOutsideAMenu_data() {
            return [
                { tag: "plain", checkable: false, icon: false },
                { tag: "checkable", checkable: true, icon: false },
                { tag: "icon", checkable: false, icon: true },
            ]
        }

        // Without a menu's list view a row reserves the columns for itself only.
        function test_columnsOutsideAMenu(data) {
            const row = createTemporaryObject(rowComponent, root, { checkable: data.checkable,
                                                                    "icon.name": data.icon ? "edit-copy" : "" })
            verify(row.indicator.width > Tessaro.Units.smallSpacing)
            tryCompare(checkColumn(row), "width", data.checkable ? row.indicator.width : Tessaro.Units.smallSpacing)
            compare(iconOf(row).visible, data.icon)
            compare(row.indicator.visible, data.checkable)
        }

        function test_hiddenRowCollapses() {
            const menu = openMenu(columnsMenu)
            const row = menu.itemAt(0)
            const height = row.implicitHeight
            verify(height > 0)
            compare(row.height, height)
            row.visible = false
            compare(row.height, 0)
            compare(row.Tessaro.MnemonicData.enabled, false)
            row.visible = true
            compare(row.height, height)
            // Every row of a closed menu takes no height.
            menu.close()
            tryVerify(() => !menu.visible)
            compare(row.height, 0)
        }

        function test_shortcutText_data() {
            return [
                { tag: "key sequence", name: "string", text: "Ctrl+K" },
                { tag: "standard key", name: "standard", text: "Ctrl+C" },
                { tag: "action without shortcut", name: "none", text: null },
                { tag: "no action", name: "noAction", text: null },
                { tag: "empty text", name: "empty", text: "Ctrl+E" },
            ]
        }

        function test_shortcutText(data) {
            const menu = openMenu(shortcutMenu)
            const row = rows(menu).find(r => r.objectName === data.name)
            const shortcut = shortcutLabelOf(row)
            compare(shortcut.visible, data.text !== null)
            if (data.text === null)
                return
            compare(shortcut.text, data.text)
            verify(Qt.colorEqual(shortcut.color, labelOf(row).color))
            // A row with no text hides its label; icon and shortcut stay.
            compare(labelOf(row).visible, row.text.length > 0)
            if (data.name === "empty") {
                verify(iconOf(row).visible)
            } else {
                // The text fills the free width: the shortcut stands at the
                // trailing side, before the small gap.
                const layout = row.contentItem as RowLayout
                const end = shortcut.mapToItem(row, shortcut.width, 0).x
                compare(end, row.width - row.rightPadding - Tessaro.Units.smallSpacing - layout.spacing)
            }
            // Closed, the menu's rows show no shortcut text.
            menu.close()
            tryVerify(() => !menu.visible)
            compare(shortcut.text, "")
        }

        function test_touchPaddings_data() {
            return [
                { tag: "pointer", touch: false, padding: 4, icon: Tessaro.Units.iconSizes.small },
                { tag: "touch", touch: true, padding: 8, icon: Tessaro.Units.iconSizes.smallMedium },
            ]
        }

        function test_touchPaddings(data) {
            Tessaro.Settings.hasTransientTouchInput = data.touch
            const row = createTemporaryObject(rowComponent, root, { "icon.name": "edit-copy" })
            compare(row.topPadding, data.padding)
            compare(row.bottomPadding, data.padding)
            compare(row.leftPadding, Tessaro.Units.smallSpacing)
            compare(row.rightPadding, Tessaro.Units.smallSpacing)
            compare(iconOf(row).height, data.icon)
            compare(iconOf(row).width, data.icon)
        }

        function test_mirrored_data() {
            return [
                { tag: "left to right", mirroring: false, mirrored: false },
                { tag: "layout mirroring", mirroring: true, mirrored: true },
            ]
        }

        function test_mirrored(data) {
            const menu = createTemporaryObject(subMenuComponent, root, { x: 10, y: 10 })
            const row = menu.itemAt(1)
            row.LayoutMirroring.enabled = data.mirroring
            row.checkable = true
            menu.open()
            tryVerify(() => menu.opened)
            compare(row.mirrored, data.mirrored)
            verify(row.arrow.visible)
            compare(row.arrow.source, data.mirrored ? "go-next-symbolic-rtl" : "go-next-symbolic")
            compare(row.arrow.x, data.mirrored ? row.padding : row.width - row.arrow.width - row.padding)
            compare(row.arrow.y, row.topPadding + (row.availableHeight - row.arrow.height) / 2)
            compare(row.indicator.x, data.mirrored ? row.width - row.indicator.width - row.rightPadding
                                                   : row.leftPadding)
            // The plain row has no sub-menu: no arrow, yet the same room for one.
            const plain = menu.itemAt(0)
            verify(!plain.arrow.visible)
        }

        // The arrow's width counts on every row, so that rows with and
        // without a sub-menu are equally wide.
        function test_arrowWidth() {
            const row = createTemporaryObject(rowComponent, root, { text: "A text wider than the row's background" })
            const width = row.implicitWidth
            verify(width > row.implicitBackgroundWidth)
            const arrowWidth = row.arrow.implicitWidth
            verify(arrowWidth > 0)
            row.arrow = null
            compare(row.implicitWidth, width - arrowWidth)
        }

        function pixelAt(item, x, y) {
            const image = grabImage(root)
            const p = item.mapToItem(root, x, y)
            return image.pixel(Math.round(p.x), Math.round(p.y))
        }

        function blend(over, under, alpha) {
            return Qt.rgba(over.r * alpha + under.r * (1 - alpha), over.g * alpha + under.g * (1 - alpha),
                           over.b * alpha + under.b * (1 - alpha), 1)
        }

        function near(actual, expected) {
            const a = Qt.color(actual)
            return Math.abs(a.r - expected.r) < 0.02 && Math.abs(a.g - expected.g) < 0.02
                && Math.abs(a.b - expected.b) < 0.02
        }

        // A highlighted row shows the focus colour at 30 % inside a
        // focus-coloured border; pressed, the fill is opaque and the text
        // takes the highlighted text colour. Idle rows show nothing.
        function test_highlight() {
            const row = createTemporaryObject(rowComponent, backdrop, { width: 200, text: "" })
            const focus = row.Tessaro.Theme.focusColor
            const inside = () => pixelAt(row, Tessaro.Units.smallSpacing / 2 + 1, row.height / 2)
            verify(near(inside(), backdrop.color), "idle: " + inside())
            compare(row.background.radius, Tessaro.Units.cornerRadius)
            row.highlighted = true
            verify(near(inside(), blend(focus, backdrop.color, 0.3)), "highlighted: " + inside())
            verify(near(pixelAt(row, row.width / 2, 0), focus), "border: " + pixelAt(row, row.width / 2, 0))
            row.text = "Row"
            mousePress(row, row.width / 2, row.height / 2)
            verify(row.pressed)
            verify(near(inside(), focus), "pressed: " + inside())
            verify(Qt.colorEqual(labelOf(row).color, row.Tessaro.Theme.highlightedTextColor))
            mouseRelease(row, row.width / 2, row.height / 2)
            verify(Qt.colorEqual(labelOf(row).color, row.Tessaro.Theme.textColor))
            row.enabled = false
            verify(Qt.colorEqual(labelOf(row).color, row.Tessaro.Theme.disabledTextColor))
        }

        // The baseline follows a content item the application gives, null or
        // its own, declared or set at run time.
        function test_replacedContent_data() {
            return [
                { tag: "declared null", component: nullContentRow, empty: true },
                { tag: "declared item", component: ownContentRow, empty: false },
                { tag: "null at run time", component: rowComponent, replace: "null", empty: true },
                { tag: "item at run time", component: rowComponent, replace: "item", empty: false },
            ]
        }

        function test_replacedContent(data) {
            const row = createTemporaryObject(data.component, root, { width: 300 })
            if (data.replace === "null")
                row.contentItem = null
            else if (data.replace === "item")
                row.contentItem = Qt.createQmlObject("import QtQuick; Text { topPadding: 20; text: 'Own' }", row)
            const content = row.contentItem
            if (data.empty) {
                compare(content, null)
                compare(row.baselineOffset, 0)
                compare(row.implicitContentWidth, 0)
                return
            }
            verify(content instanceof Text)
            verify(content.baselineOffset > 20)
            compare(row.baselineOffset, content.y + content.baselineOffset)
            compare(row.implicitContentWidth, content.implicitWidth)
        }

        // In a shown window the automatic mnemonic toggles a checkable row
        // and clicks any other; an explicit "&" turns it off.
        function test_mnemonic_data() {
            return [
                { tag: "checkable", checkable: true },
                { tag: "plain", checkable: false },
            ]
        }

        function test_mnemonic(data) {
            const menu = openMenu(columnsMenu)
            const row = menu.itemAt(0)
            row.checkable = data.checkable
            tryVerify(() => String(row.Tessaro.MnemonicData.sequence).length > 0, 2000)
            const clicked = createTemporaryObject(spyComponent, testCase, { target: row, signalName: "clicked" })
            keySequence(row.Tessaro.MnemonicData.sequence)
            tryVerify(() => clicked.count > 0 || row.checked, 2000)
            compare(row.checked, data.checkable)
            compare(clicked.count, data.checkable ? 0 : 1)
            row.text = "&Explicit"
            const shortcut = row.data.find(o => o instanceof Shortcut)
            verify(shortcut)
            verify(!shortcut.enabled)
        }
    }
}
