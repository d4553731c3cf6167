import QtQuick
import QtQuick.Templates as T
import QtTest
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro

// The popup menu: its size from its rows, the scroll bar and interactivity
// when it overflows the window, mirroring, the sticky column flags, the
// pointer-leave rule, keyboard navigation, the fades and shared shortcuts.
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: menuComponent
        Menu {}
    }

    Component {
        id: rowComponent
        MenuItem {}
    }

    // A block of a given height among the rows.
    Component {
        id: blockComponent
        Item {
            implicitWidth: 50
            height: implicitHeight
        }
    }

    // Rows that are not buttons, with or without what sets the columns.
    Component {
        id: checkableBlock
        Item { property bool checkable: true; implicitWidth: 50; implicitHeight: 10 }
    }

    Component {
        id: iconNameBlock
        Item { property var icon: ({ name: "edit-copy" }); implicitWidth: 50; implicitHeight: 10 }
    }

    Component {
        id: iconSourceBlock
        Item { property var icon: ({ name: "", source: "file:///nowhere.png" }); implicitWidth: 50; implicitHeight: 10 }
    }

    Component {
        id: namelessIconBlock
        Item { property string icon: "edit-copy"; implicitWidth: 50; implicitHeight: 10 }
    }

    Component {
        id: threeRowsMenu
        Menu {
            MenuItem { text: "First" }
            MenuItem { text: "Second" }
            MenuItem { text: "Third" }
            Menu { title: "Sub-menu"; MenuItem { text: "Inner" } }
        }
    }

    // Rows that cannot be chosen among those that can: a hidden row, a
    // separator, a disabled row and a trailing separator.
    Component {
        id: gapsMenu
        Menu {
            MenuItem { text: "Hidden"; visible: false }
            MenuItem { text: "New" }
            MenuSeparator {}
            MenuItem { text: "Disabled"; enabled: false }
            MenuItem { text: "Quit" }
            MenuSeparator {}
        }
    }

    Component { id: spyComponent; SignalSpy {} }

    Component {
        id: ownListMenu
        Menu {
            id: menu
            contentItem: ListView {
                implicitHeight: contentHeight
                model: menu.contentModel
                currentIndex: menu.currentIndex
            }
            MenuItem { text: "First" }
            MenuItem { text: "Second" }
        }
    }

    Component {
        id: sharedShortcut
        Item {
            id: holder
            property alias menu: menu
            property int triggers: 0
            T.Action { id: action; text: "Act"; shortcut: "Ctrl+K"; onTriggered: holder.triggers += 1 }
            Button { action: action }
            Menu {
                id: menu
                y: 40
                MenuItem { action: action }
                MenuItem { text: "Other" }
            }
        }
    }

    TestCase {
        id: testCase
        name: "Menu"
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
            const overlay = root.T.Overlay.overlay
            overlay.LayoutMirroring.enabled = false
            overlay.LayoutMirroring.childrenInherit = false
        }

        function openMenu(component, props) {
            const menu = createTemporaryObject(component, root, props ?? {})
            menu.open()
            tryVerify(() => menu.opened)
            return menu
        }

        function list(menu) {
            return menu.contentItem as ListView
        }

        function test_minimumSize() {
            const menu = openMenu(menuComponent)
            compare(list(menu).implicitWidth, 1)
            compare(list(menu).implicitHeight, 1)
            // Only hidden rows: still at least 1, and no room for them.
            const row = createTemporaryObject(rowComponent, null, { text: "Hidden" })
            menu.addItem(row)
            row.visible = false
            compare(list(menu).implicitHeight, 1)
            // The surface is at least 8 grid units wide.
            compare(menu.implicitWidth, Tessaro.Units.gridUnit * 8 + menu.leftInset + menu.rightInset)
            compare(menu.horizontalPadding, menu.__style.pixelMetric("menuhmargin"))
            compare(menu.verticalPadding, menu.__style.pixelMetric("menuvmargin"))
            compare(menu.margins, 0)
        }

        // A hidden row still widens the menu; its height is left out.
        function test_hiddenRowWidens() {
            const menu = openMenu(threeRowsMenu)
            let rowsHeight = 0
            for (let i = 0; i < menu.count; ++i)
                rowsHeight += menu.itemAt(i).implicitHeight
            compare(list(menu).implicitHeight, 1 + rowsHeight)
            const wide = createTemporaryObject(rowComponent, null, { text: "A very wide row ".repeat(6) })
            menu.addItem(wide)
            // The list takes in a new row when it lays out.
            tryCompare(list(menu), "implicitHeight", 1 + rowsHeight + wide.implicitHeight)
            wide.visible = false
            tryCompare(list(menu), "implicitHeight", 1 + rowsHeight)
            compare(list(menu).implicitWidth, wide.implicitWidth)
            verify(menu.implicitWidth >= wide.implicitWidth + menu.leftPadding + menu.rightPadding)
            // Rows removed while the menu is open leave no stale width behind
            // once the list has let them go.
            const wideWidth = wide.implicitWidth
            menu.removeItem(wide)
            tryVerify(() => list(menu).implicitWidth < wideWidth)
        }

        function test_overflow_data() {
            return [
                { tag: "fits", extra: 0, interactive: false },
                { tag: "one pixel more", extra: 1, interactive: true },
            ]
        }

        // Interactive exactly when the rows and the vertical paddings are
        // taller than the window.
        function test_overflow(data) {
            const menu = createTemporaryObject(menuComponent, root)
            const window = root.Window.window
            const block = createTemporaryObject(blockComponent, null, {
                implicitHeight: window.height - menu.topPadding - menu.bottomPadding + data.extra })
            menu.addItem(block)
            menu.open()
            tryVerify(() => menu.opened)
            compare(list(menu).interactive, data.interactive)
        }

        function test_scrollBar_data() {
            return [
                { tag: "left to right", mirrored: false },
                { tag: "mirrored", mirrored: true },
            ]
        }

        // A menu taller than the window shows the scroll bar beside its list,
        // in the padding on the trailing side.
        function test_scrollBar(data) {
            const overlay = root.T.Overlay.overlay
            overlay.LayoutMirroring.enabled = data.mirrored
            overlay.LayoutMirroring.childrenInherit = data.mirrored
            const menu = createTemporaryObject(menuComponent, root)
            for (let i = 0; i < 40; ++i)
                menu.addItem(createTemporaryObject(rowComponent, null, { text: "Row " + i }))
            menu.open()
            tryVerify(() => menu.opened)
            compare(menu.mirrored, data.mirrored)
            compare(menu.height, root.Window.window.height)
            const bar = list(menu).ScrollBar.vertical
            tryVerify(() => bar.visible)
            verify(bar.width > 0)
            compare(data.mirrored ? menu.leftPadding : menu.rightPadding, bar.width)
            compare(data.mirrored ? menu.rightPadding : menu.leftPadding, menu.horizontalPadding)
            compare(bar.parent, list(menu).parent)
            compare(bar.y, list(menu).y)
            compare(bar.height, list(menu).height)
            // Beside the list: on its right, or on its left when mirrored.
            compare(data.mirrored ? bar.x + bar.width : bar.x, data.mirrored ? list(menu).x : list(menu).x + list(menu).width)
            // The rows follow the same direction.
            compare(menu.itemAt(0).mirrored, data.mirrored)
            verify(list(menu).interactive)
        }

        // A right-to-left locale alone does not mirror popups in this Qt: the
        // scroll bar stays on the side the rows' layout has.
        function test_scrollBarRightToLeftLocale() {
            const menu = createTemporaryObject(menuComponent, root, { locale: Qt.locale("ar_EG") })
            for (let i = 0; i < 40; ++i)
                menu.addItem(createTemporaryObject(rowComponent, null, { text: "Row " + i }))
            menu.open()
            tryVerify(() => menu.opened)
            const bar = list(menu).ScrollBar.vertical
            tryVerify(() => bar.visible)
            compare(menu.itemAt(0).mirrored, menu.mirrored)
            compare(menu.mirrored ? menu.leftPadding : menu.rightPadding, bar.width)
        }

        function test_noScrollBarWhenItFits() {
            const menu = openMenu(threeRowsMenu)
            const bar = list(menu).ScrollBar.vertical
            wait(0)
            verify(!bar.visible)
            compare(menu.rightPadding, menu.horizontalPadding)
            compare(menu.leftPadding, menu.horizontalPadding)
            verify(!list(menu).interactive)
        }

        // Once a checkable row or a row with an icon has been shown, every row
        // keeps the column, also after that row is hidden or removed.
        function test_flagsStay() {
            const menu = createTemporaryObject(menuComponent, root)
            const plain = createTemporaryObject(rowComponent, null, { text: "Plain" })
            const special = createTemporaryObject(rowComponent, null, { text: "Special", checkable: true,
                                                                        "icon.name": "edit-copy" })
            menu.addItem(plain)
            menu.addItem(special)
            verify(!list(menu).hasCheckables)
            menu.open()
            tryVerify(() => menu.opened)
            verify(list(menu).hasCheckables)
            verify(list(menu).hasIcons)
            special.visible = false
            menu.removeItem(special)
            menu.close()
            tryVerify(() => !menu.visible)
            menu.open()
            tryVerify(() => menu.opened)
            verify(list(menu).hasCheckables)
            verify(list(menu).hasIcons)
            compare(plain.contentItem.children[0].width, plain.indicator.width)
            verify(plain.contentItem.children[1].visible)
        }

        function test_flagsFromAnyRow_data() {
            return [
                { tag: "checkable item", block: checkableBlock, checkables: true, icons: false },
                { tag: "item with an icon name", block: iconNameBlock, checkables: false, icons: true },
                { tag: "item with an icon source", block: iconSourceBlock, checkables: false, icons: true },
                { tag: "icon without a name", block: namelessIconBlock, checkables: false, icons: false },
            ]
        }

        // Any row sets the flags, not only the menu's own rows: the plain row
        // then lines up with it.
        function test_flagsFromAnyRow(data) {
            const menu = createTemporaryObject(menuComponent, root)
            const plain = createTemporaryObject(rowComponent, null, { text: "Plain" })
            menu.addItem(plain)
            menu.addItem(createTemporaryObject(data.block, null))
            menu.open()
            tryVerify(() => menu.opened)
            compare(list(menu).hasCheckables, data.checkables)
            compare(list(menu).hasIcons, data.icons)
            compare(plain.contentItem.children[0].width,
                    data.checkables ? plain.indicator.width : Tessaro.Units.smallSpacing)
            compare(plain.contentItem.children[1].visible, data.icons)
        }

        // Leaving the highlighted row clears the highlight, unless the row
        // opens a sub-menu.
        function test_pointerLeave_data() {
            return [
                { tag: "plain row", index: 1, kept: false },
                { tag: "sub-menu row", index: 3, kept: true },
            ]
        }

        function test_pointerLeave(data) {
            const menu = openMenu(threeRowsMenu, { x: 20, y: 20 })
            const row = menu.itemAt(data.index)
            mouseMove(row, row.width / 2, row.height / 2)
            tryVerify(() => row.highlighted)
            compare(menu.currentIndex, data.index)
            // Out of the menu, to the right of the sub-menu's side.
            mouseMove(root, 5, root.height - 5)
            tryVerify(() => !row.hovered)
            compare(menu.currentIndex, data.kept ? data.index : -1)
            compare(row.highlighted, data.kept)
        }

        function test_keyboardWraps() {
            const menu = openMenu(threeRowsMenu)
            const last = menu.count - 1
            keyClick(Qt.Key_Down)
            compare(menu.currentIndex, 0)
            keyClick(Qt.Key_Up)
            compare(menu.currentIndex, last)
            keyClick(Qt.Key_Down)
            compare(menu.currentIndex, 0)
            for (let i = 0; i < last; ++i)
                keyClick(Qt.Key_Down)
            compare(menu.currentIndex, last)
            keyClick(Qt.Key_Down)
            compare(menu.currentIndex, 0)
            verify(menu.itemAt(0).highlighted)
        }

        // Up and Down pass over what cannot be chosen, wrapping at the ends;
        // the row they reach has the keyboard, and Return triggers it.
        function test_keysSkip_data() {
            return [
                { tag: "Down", keys: [Qt.Key_Down], row: 1 },
                { tag: "Up", keys: [Qt.Key_Up], row: 4 },
                { tag: "Down, Down", keys: [Qt.Key_Down, Qt.Key_Down], row: 4 },
                { tag: "Down past the end", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Down], row: 1 },
                { tag: "Up past the start", keys: [Qt.Key_Down, Qt.Key_Up], row: 4 },
                { tag: "Down, Down, Up", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Up], row: 1 },
            ]
        }

        function test_keysSkip(data) {
            const menu = openMenu(gapsMenu)
            const row = menu.itemAt(data.row)
            const triggered = createTemporaryObject(spyComponent, testCase, { target: row, signalName: "triggered" })
            for (const key of data.keys)
                keyClick(key)
            compare(menu.currentIndex, data.row)
            verify(row.highlighted)
            verify(row.activeFocus)
            keyClick(Qt.Key_Return)
            compare(triggered.count, 1)
        }

        function test_fades() {
            const menu = openMenu(threeRowsMenu)
            menu.close()
            verify(menu.exit.running)
            verify(menu.visible)
            tryVerify(() => !menu.exit.running)
            verify(!menu.visible)
            // With animations off it closes at once.
            Tessaro.Units.shortDuration = 0
            menu.open()
            verify(menu.opened)
            compare(menu.opacity, 1)
            menu.close()
            verify(!menu.exit.running)
            verify(!menu.visible)
        }

        // An application's own list, declared or set at run time, takes the
        // style's place without a warning: the rows go to it alone, the
        // paddings are the menu's margins, and the pointer-leave rule follows
        // it.
        function test_replacedList_data() {
            return [
                { tag: "declared", component: ownListMenu },
                { tag: "at run time", component: threeRowsMenu },
            ]
        }

        function test_replacedList(data) {
            const menu = createTemporaryObject(data.component, root, { x: 20, y: 20 })
            if (data.component === threeRowsMenu) {
                menu.contentItem = Qt.createQmlObject("import QtQuick; ListView { implicitHeight: contentHeight }", menu)
                const list = menu.contentItem as ListView
                list.model = menu.contentModel
                list.currentIndex = Qt.binding(() => menu.currentIndex)
            }
            const own = menu.contentItem as ListView
            menu.open()
            tryVerify(() => menu.opened)
            compare(menu.rightPadding, menu.horizontalPadding)
            compare(menu.leftPadding, menu.horizontalPadding)
            const row = menu.itemAt(0)
            compare(row.parent, own.contentItem)
            mouseMove(row, row.width / 2, row.height / 2)
            tryVerify(() => row.highlighted)
            mouseMove(root, 5, root.height - 5)
            tryVerify(() => !row.hovered)
            compare(menu.currentIndex, -1)
        }

        // A shortcut shared by a button and a menu row through one action
        // triggers it once, with the menu closed and with it open.
        function test_sharedShortcut() {
            const item = createTemporaryObject(sharedShortcut, root)
            keySequence("Ctrl+K")
            compare(item.triggers, 1)
            item.menu.open()
            tryVerify(() => item.menu.opened)
            keySequence("Ctrl+K")
            compare(item.triggers, 2)
            tryVerify(() => !item.menu.visible)
            compare(item.triggers, 2)
        }
    }
}
