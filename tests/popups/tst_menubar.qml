import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtTest
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro

// The menu bar, its entries and the menu separator; the keyboard and the
// pointer moving from menu to menu in an application's window.
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: barComponent
        MenuBar {
            width: root.width
            Menu { title: "File"; MenuItem { text: "Open" } }
            Menu { title: "Edit"; MenuItem { text: "Copy" } }
        }
    }

    Component {
        id: entryComponent
        MenuBarItem { text: "Entry" }
    }

    Component {
        id: separatorMenu
        Menu {
            MenuItem { text: "Above" }
            MenuSeparator {}
            MenuItem { text: "Below" }
        }
    }

    Component {
        id: separatorComponent
        MenuSeparator {}
    }

    Component { id: spyComponent; SignalSpy {} }

    // A window as applications make it: a text field with the focus, a list,
    // a bar of three menus, a context menu on the right button, and a dialog
    // that the first menu's action opens.
    Component {
        id: windowComponent
        QQC2.ApplicationWindow {
            id: window
            width: 400
            height: 300
            visible: true
            property string chosen
            property string editTitle: "&Edit"
            property alias field: field
            property alias list: list
            property alias contextMenu: contextMenu
            property alias dialog: dialog
            property alias dialogField: dialogField

            menuBar: MenuBar {
                Menu {
                    title: "&File"
                    T.Action { text: "Open"; onTriggered: dialog.open() }
                }
                Menu {
                    title: window.editTitle
                    T.Action { text: "Copy"; onTriggered: window.chosen = text }
                    T.Action { text: "Paste"; onTriggered: window.chosen = text }
                }
                Menu {
                    title: "&View"
                    T.Action { text: "Zoom"; onTriggered: window.chosen = text }
                }
            }

            Column {
                TextField { id: field; focus: true }
                ListView {
                    id: list
                    width: 100
                    height: 100
                    model: 10
                    delegate: Item { width: 100; height: 10 }
                }
            }

            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: contextMenu.popup()
            }

            Menu {
                id: contextMenu
                T.Action { text: "Select All"; onTriggered: window.chosen = text }
            }

            Dialog {
                id: dialog
                TextField { id: dialogField; focus: true }
            }
        }
    }

    TestCase {
        id: testCase
        name: "MenuBar"
        when: windowShown

        property int shortDuration

        function initTestCase() {
            failOnWarning(/.*/)
            shortDuration = Tessaro.Units.shortDuration
        }

        function init() {
            failOnWarning(/.*/)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function cleanup() {
            Tessaro.Units.shortDuration = shortDuration
        }

        function test_bar() {
            const bar = createTemporaryObject(barComponent, root)
            compare(bar.Tessaro.Theme.colorSet, Tessaro.Theme.Header)
            verify(Qt.colorEqual(bar.background.color, bar.Tessaro.Theme.backgroundColor))
            compare(bar.count, 2)
            const first = bar.itemAt(0)
            const second = bar.itemAt(1)
            verify(first instanceof MenuBarItem)
            // The entries stand left to right and inherit the Header colours.
            compare(second.x, first.x + first.width + bar.spacing)
            compare(first.Tessaro.Theme.colorSet, Tessaro.Theme.Header)
            compare(bar.implicitHeight, first.implicitHeight)
        }

        function test_entrySize() {
            const entry = createTemporaryObject(entryComponent, root, { text: "" })
            compare(entry.implicitWidth, 40)
            compare(entry.implicitHeight, Tessaro.Units.gridUnit + 2 * Tessaro.Units.smallSpacing)
            verify(!entry.contentItem.visible)
            entry.text = "A longer title"
            compare(entry.implicitWidth, Math.max(40, entry.contentItem.implicitWidth + 2 * Tessaro.Units.largeSpacing))
            compare(entry.topPadding, Tessaro.Units.smallSpacing)
            compare(entry.leftPadding, Tessaro.Units.largeSpacing)
            compare(entry.contentItem.horizontalAlignment, Text.AlignHCenter)
        }

        // The label takes the highlighted text colour while hovered over its
        // highlight, and not while pressed; the highlight shows at 0.7 while
        // down or highlighted.
        function test_entryColours() {
            Tessaro.Units.shortDuration = 0
            const entry = createTemporaryObject(entryComponent, root, { x: 20, y: 20 })
            const label = entry.contentItem
            verify(Qt.colorEqual(label.color, label.Tessaro.Theme.textColor))
            compare(entry.background.opacity, 0)
            mouseMove(entry, entry.width / 2, entry.height / 2)
            tryVerify(() => entry.hovered)
            // Hovered, with no highlight behind it.
            verify(Qt.colorEqual(label.color, label.Tessaro.Theme.textColor))
            compare(entry.background.opacity, 0)
            entry.highlighted = true
            verify(Qt.colorEqual(label.color, label.Tessaro.Theme.highlightedTextColor))
            compare(entry.background.opacity, 0.7)
            entry.highlighted = false
            mousePress(entry, entry.width / 2, entry.height / 2)
            verify(Qt.colorEqual(label.color, label.Tessaro.Theme.textColor))
            // Animations off: the highlight jumps.
            compare(entry.background.opacity, 0.7)
            verify(Qt.colorEqual(entry.background.color, entry.background.Tessaro.Theme.highlightColor))
            mouseRelease(entry, entry.width / 2, entry.height / 2)
            compare(entry.background.opacity, 0)
        }

        function test_entryFade() {
            const entry = createTemporaryObject(entryComponent, root)
            entry.highlighted = true
            tryVerify(() => entry.background.opacity > 0 && entry.background.opacity < 0.7)
            tryCompare(entry.background, "opacity", 0.7)
        }

        // The mnemonic always clicks, also a checkable entry, which it leaves
        // unchecked.
        function test_entryMnemonic_data() {
            return [
                { tag: "plain", checkable: false },
                { tag: "checkable", checkable: true },
            ]
        }

        function test_entryMnemonic(data) {
            const entry = createTemporaryObject(entryComponent, root, { checkable: data.checkable })
            compare(entry.Tessaro.MnemonicData.controlType, Tessaro.MnemonicData.MenuItem)
            tryVerify(() => String(entry.Tessaro.MnemonicData.sequence).length > 0, 2000)
            const clicked = createTemporaryObject(spyComponent, testCase, { target: entry, signalName: "clicked" })
            keySequence(entry.Tessaro.MnemonicData.sequence)
            tryCompare(clicked, "count", 1)
            verify(!entry.checked)
        }

        function showWindow(props) {
            const window = createTemporaryObject(windowComponent, null, props ?? {})
            window.requestActivate()
            tryVerify(() => window.active)
            tryVerify(() => window.field.activeFocus)
            return window
        }

        // The menu that opens keeps the keyboard, while the one it replaces
        // still fades out: Right and a click on another title, once and
        // twice, also from a focused list, which keeps its row.
        function test_nextMenuKeepsFocus_data() {
            return [
                { tag: "Right", by: "key", to: 1, downs: 2, chosen: "Paste" },
                { tag: "Right, Right", by: "key", to: 2, downs: 1, chosen: "Zoom" },
                { tag: "click on the next title", by: "mouse", to: 1, downs: 2, chosen: "Paste" },
                { tag: "click on the next title and the one after", by: "mouse", to: 2, downs: 1, chosen: "Zoom" },
                { tag: "Right from a focused list", by: "key", list: true, to: 1, downs: 2, chosen: "Paste" },
            ]
        }

        function test_nextMenuKeepsFocus(data) {
            const window = showWindow()
            if (data.list) {
                window.list.forceActiveFocus()
                window.list.currentIndex = 3
            }
            const bar = window.menuBar
            if (data.by === "key")
                keyClick(Qt.Key_F, Qt.AltModifier)
            else
                mouseClick(bar.itemAt(0))
            tryVerify(() => bar.menuAt(0).opened)
            for (let i = 1; i <= data.to; ++i) {
                const previous = bar.menuAt(i - 1)
                if (data.by === "key")
                    keyClick(Qt.Key_Right)
                else
                    mouseClick(bar.itemAt(i))
                // The menu left behind fades out, and is gone only after the
                // next one opened.
                verify(previous.exit.running)
                tryVerify(() => bar.menuAt(i).opened)
                tryVerify(() => !previous.visible)
                verify(bar.menuAt(i).activeFocus, "menu " + i)
            }
            for (let i = 0; i < data.downs; ++i)
                keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryCompare(window, "chosen", data.chosen)
            compare(window.list.currentIndex, data.list ? 3 : 0)
            // The last menu closed, the keyboard goes back to where it was.
            tryVerify(() => (data.list ? window.list : window.field).activeFocus)
        }

        // A context menu opened by a right click, or a dialog opened by the
        // chosen action, while the menu fades out keeps the keyboard: Escape
        // closes it.
        function test_popupDuringFade_data() {
            return [
                { tag: "context menu after Escape", open: "context" },
                { tag: "dialog opened by the chosen action", open: "dialog" },
            ]
        }

        function test_popupDuringFade(data) {
            const window = showWindow()
            const file = window.menuBar.menuAt(0)
            keyClick(Qt.Key_F, Qt.AltModifier)
            tryVerify(() => file.opened)
            let popup
            if (data.open === "context") {
                keyClick(Qt.Key_Escape)
                verify(file.exit.running)
                mouseClick(window.contentItem, 200, 200, Qt.RightButton)
                popup = window.contextMenu
            } else {
                keyClick(Qt.Key_Down)
                keyClick(Qt.Key_Return)
                verify(file.exit.running)
                popup = window.dialog
            }
            verify(popup.visible)
            tryVerify(() => !file.visible)
            verify(popup.activeFocus)
            if (data.open === "dialog")
                verify(window.dialogField.activeFocus)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !popup.visible)
        }

        // A title's automatic mnemonic opens its menu as an explicit "&"
        // does: the entry clicks and triggers, its menu takes the keyboard.
        function test_titleMnemonic_data() {
            return [
                { tag: "explicit", title: "&Edit" },
                { tag: "automatic", title: "Edit" },
            ]
        }

        function test_titleMnemonic(data) {
            const window = showWindow({ editTitle: data.title })
            const entry = window.menuBar.itemAt(1)
            const menu = window.menuBar.menuAt(1)
            tryVerify(() => String(entry.Tessaro.MnemonicData.sequence) === "Alt+E", 2000)
            const clicked = createTemporaryObject(spyComponent, testCase, { target: entry, signalName: "clicked" })
            const triggered = createTemporaryObject(spyComponent, testCase, { target: entry, signalName: "triggered" })
            keyClick(Qt.Key_E, Qt.AltModifier)
            compare(clicked.count, 1)
            compare(triggered.count, 1)
            tryVerify(() => menu.opened)
            verify(entry.highlighted)
            verify(menu.activeFocus)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryCompare(window, "chosen", "Paste")
        }

        // A title under the pointer whose menu is not the open one has no
        // highlight behind it, and keeps the plain text colour.
        function test_hoveredTitleColour_data() {
            return [
                { tag: "Alt+E with the pointer on File", by: "mnemonic" },
                { tag: "File clicked, then Right", by: "Right" },
            ]
        }

        function test_hoveredTitleColour(data) {
            const window = showWindow()
            const file = window.menuBar.itemAt(0)
            const edit = window.menuBar.menuAt(1)
            if (data.by === "mnemonic")
                mouseMove(file)
            else
                mouseClick(file)
            tryVerify(() => file.hovered)
            keyClick(data.by === "mnemonic" ? Qt.Key_E : Qt.Key_Right, data.by === "mnemonic" ? Qt.AltModifier : Qt.NoModifier)
            tryVerify(() => edit.opened)
            verify(file.hovered)
            verify(!file.highlighted && !file.down)
            const label = file.contentItem
            verify(Qt.colorEqual(label.color, label.Tessaro.Theme.textColor), String(label.color))
            tryCompare(file.background, "opacity", 0)
        }

        function test_separator() {
            const menu = createTemporaryObject(separatorMenu, root)
            menu.open()
            tryVerify(() => menu.opened)
            const separator = menu.itemAt(1)
            const padding = Math.round(Tessaro.Units.smallSpacing / 2)
            compare(separator.topPadding, padding)
            compare(separator.bottomPadding, padding)
            compare(separator.implicitHeight, separator.contentItem.implicitHeight + 2 * padding)
            compare(separator.width, menu.contentItem.width)
            separator.visible = false
            compare(separator.implicitHeight, 0)
            compare(separator.height, 0)
            verify(!separator.hoverEnabled)
            compare(separator.focusPolicy, Qt.NoFocus)
        }

        // Without a parent it is as wide as its line and paddings; in a parent
        // it follows the parent's width.
        function test_separatorWidth() {
            const separator = createTemporaryObject(separatorComponent, null)
            compare(separator.width, Tessaro.Units.gridUnit * 8 + separator.leftPadding + separator.rightPadding)
            separator.parent = root
            compare(separator.width, root.width)
            root.width = 350
            compare(separator.width, 350)
            root.width = 400
        }
    }
}
