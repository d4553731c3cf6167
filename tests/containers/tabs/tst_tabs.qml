import QtQuick
import QtTest
import QtQuick.Templates as T
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro
import org.zorvan.halvex.private as StylePrivate
import "../../buttons/util.js" as Util

// TabBar and TabButton: where each tab stands, the wheel, sizes, what the
// native tab is handed and what the window shows.
Item {
    id: root
    width: 480
    height: 360

    // A bar of `tabs` tabs, "Tab 0", "Tab 1" and so on.
    Component {
        id: barComponent
        TabBar {
            property int tabs: 3
            width: 460
            Repeater {
                model: tabs
                TabButton {
                    required property int index
                    text: "Tab " + index
                }
            }
        }
    }
    // Seven tabs that do not fit their bar, a button beside it and a gap
    // on either side of the bar, where nothing of the bar may show.
    Component {
        id: overfullComponent
        Row {
            property bool mirror: false
            property alias bar: overfullBar
            x: 30
            spacing: 30
            LayoutMirroring.enabled: mirror
            LayoutMirroring.childrenInherit: true
            TabBar {
                id: overfullBar
                width: 250
                Repeater {
                    model: ["Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf"]
                    TabButton {
                        required property string modelData
                        text: modelData
                    }
                }
            }
            Button { text: "Button" }
        }
    }
    Component { id: emptyBarComponent; TabBar {} }
    Component { id: tabComponent; TabButton {} }
    Component { id: sizedComponent; Item {} }
    // An application's binding on the background follows the one declared.
    Component {
        id: declaredNoFaceComponent
        TabButton { property Item face: background; background: null }
    }
    Component {
        id: declaredFaceComponent
        TabButton { property Item face: background; background: Item { implicitWidth: 150; implicitHeight: 7 } }
    }
    Component { id: styleItemComponent; StylePrivate.StyleItem {} }
    Component { id: textMetricsComponent; TextMetrics { font: Tessaro.Theme.defaultFont } }

    TestCase {
        id: testCase
        name: "Tabs"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function makeBar(count, props) {
            const bar = createTemporaryObject(barComponent, root, Object.assign({ tabs: count }, props || {}))
            verify(bar)
            compare(bar.count, count)
            return bar
        }

        function face(tab) {
            return tab.background.properties
        }

        function test_positions_data() {
            return [
                { tag: "only tab", count: 1, current: 0, index: 0, tabpos: "only", selectedpos: "" },
                { tag: "only tab, none current", count: 1, current: -1, index: 0, tabpos: "only", selectedpos: "" },
                { tag: "first of three, none current", count: 3, current: -1, index: 0, tabpos: "beginning", selectedpos: "" },
                { tag: "first of two", count: 2, current: 1, index: 0, tabpos: "beginning", selectedpos: "next" },
                { tag: "last of two", count: 2, current: 0, index: 1, tabpos: "end", selectedpos: "previous" },
                { tag: "middle of three", count: 3, current: 1, index: 1, tabpos: "middle", selectedpos: "" },
                { tag: "before the current", count: 5, current: 2, index: 1, tabpos: "middle", selectedpos: "next" },
                { tag: "after the current", count: 5, current: 2, index: 3, tabpos: "middle", selectedpos: "previous" },
                { tag: "the current", count: 5, current: 2, index: 2, tabpos: "middle", selectedpos: "" },
                { tag: "two before the current", count: 5, current: 2, index: 0, tabpos: "beginning", selectedpos: "" },
                { tag: "two after the current", count: 5, current: 2, index: 4, tabpos: "end", selectedpos: "" }
            ]
        }

        function test_positions(data) {
            const bar = makeBar(data.count)
            bar.currentIndex = data.current
            const tab = bar.itemAt(data.index)
            compare(tab.background.tabpos, data.tabpos)
            compare(tab.background.selectedpos, data.selectedpos)
            compare(face(tab).tabpos, data.tabpos)
            compare(face(tab).selectedpos, data.selectedpos)
            compare(tab.background.selected, tab.checked)
            compare(tab.background.tabBar, bar)
        }

        // The positions follow tabs added and removed, and the current index.
        function test_positionsFollow() {
            const bar = createTemporaryObject(emptyBarComponent, root)
            const first = createTemporaryObject(tabComponent, null, { text: "First" })
            bar.addItem(first)
            compare(face(first).tabpos, "only")
            const second = createTemporaryObject(tabComponent, null, { text: "Second" })
            bar.addItem(second)
            compare(face(first).tabpos, "beginning")
            compare(face(second).tabpos, "end")
            compare(face(first).selectedpos, "")
            bar.currentIndex = 1
            compare(face(first).selectedpos, "next")
            compare(face(second).selectedpos, "")
            bar.removeItem(first)
            compare(face(second).tabpos, "only")
            compare(face(second).selectedpos, "")
        }

        function test_outsideBar() {
            const tab = createTemporaryObject(tabComponent, root, { text: "Alone" })
            compare(tab.background.tabBar, null)
            compare(face(tab).tabpos, "middle")
            compare(face(tab).selectedpos, "")
            compare(face(tab).orientation, "Top")
        }

        function test_wheel_data() {
            return [
                { tag: "down over a disabled tab", disabled: [2], start: 1, dy: -120, expected: 3 },
                { tag: "up over a disabled tab", disabled: [2], start: 3, dy: 120, expected: 1 },
                { tag: "down at the last tab", start: 3, dy: -120, expected: 3 },
                { tag: "down at the last enabled tab", disabled: [3], start: 2, dy: -120, expected: 2 },
                { tag: "up at the first tab", start: 0, dy: 120, expected: 0 },
                { tag: "up at the first enabled tab", disabled: [0], start: 1, dy: 120, expected: 1 },
                { tag: "horizontal wheel", start: 2, dx: -120, dy: 0, expected: 1 },
                { tag: "horizontal wheel, other way", start: 2, dx: 120, dy: 0, expected: 1 },
                { tag: "no current tab, down", start: -1, dy: -120, expected: 0 },
                { tag: "no current tab, down past a disabled tab", disabled: [0], start: -1, dy: -120, expected: 1 },
                { tag: "no current tab, up", start: -1, dy: 120, expected: -1 },
                { tag: "every other tab disabled", disabled: [0, 2, 3], start: 1, dy: -120, expected: 1 }
            ]
        }

        // Down steps to the next enabled tab, up to the previous one, with
        // no wrap-around, over a tab or beside the tabs alike.
        function test_wheel(data) {
            for (const x of [10, 450]) {
                const bar = makeBar(4)
                for (const i of data.disabled || [])
                    bar.itemAt(i).enabled = false
                bar.currentIndex = data.start
                mouseWheel(bar, x, bar.height / 2, data.dx || 0, data.dy)
                compare(bar.currentIndex, data.expected, "at x " + x)
            }
        }

        // The bar at least six grid units wide, its height its tabs' alone;
        // an empty bar reads no tab (and prints nothing).
        function test_emptyBar() {
            const bar = createTemporaryObject(emptyBarComponent, root)
            const list = bar.contentItem
            compare(bar.implicitWidth, Tessaro.Units.gridUnit * 6)
            compare(bar.implicitHeight, 0)
            compare(list.implicitHeight, 0)
            const tab = createTemporaryObject(tabComponent, null, { text: "Tab" })
            bar.addItem(tab)
            verify(tab.height > 0)
            compare(list.implicitHeight, tab.height)
            compare(bar.implicitHeight, tab.implicitHeight)
            bar.removeItem(tab)
            compare(bar.count, 0)
            compare(list.implicitHeight, 0)
            mouseWheel(bar, 5, 5, 0, -120)
            compare(bar.currentIndex, -1)
        }

        // The bar and its tabs share the Window colours, whatever is around.
        function test_colours() {
            const bar = makeBar(2)
            compare(bar.Tessaro.Theme.colorSet, Tessaro.Theme.Window)
            verify(!bar.Tessaro.Theme.inherit)
            compare(bar.itemAt(0).background.Tessaro.Theme.colorSet, Tessaro.Theme.Window)
        }

        function test_orientation_data() {
            return [
                { tag: "header", position: T.TabBar.Header, orientation: "Top" },
                { tag: "footer", position: T.TabBar.Footer, orientation: "Bottom" }
            ]
        }

        // Neighbouring tabs overlap by the style's overlap for the bar's side.
        function test_orientation(data) {
            const bar = makeBar(3, { position: data.position })
            for (let i = 0; i < 3; ++i) {
                compare(bar.itemAt(i).background.orientation, data.orientation)
                compare(face(bar.itemAt(i)).orientation, data.orientation)
            }
            const overlap = createTemporaryObject(styleItemComponent, null, {
                elementType: "tabframe", properties: { orientation: data.orientation }
            }).pixelMetric("tabOverlap")
            compare(bar.contentItem.spacing, -overlap)
            compare(bar.spacing, 0)
            const second = bar.itemAt(1)
            compare(second.x, bar.itemAt(0).width - overlap)
        }

        function test_sizes_data() {
            return [
                { tag: "plain", text: "Documents" },
                { tag: "explicit mnemonic", text: "&Documents" },
                { tag: "escaped ampersand", text: "Save && Quit" },
                { tag: "icon", text: "Open", icon: "document-open" },
                { tag: "empty", text: "" }
            ]
        }

        // A tab is the native tab's size, at least its raw text (ampersands
        // and all) plus two grid units wide, and keeps that width in a bar
        // wider than its tabs.
        function test_sizes(data) {
            const bar = makeBar(1)
            const tab = bar.itemAt(0)
            tab.text = data.text
            tab.icon.name = data.icon || ""
            const metrics = createTemporaryObject(textMetricsComponent, tab, { text: data.text })
            const native = tab.background.implicitWidth
            verify(native > 0)
            compare(tab.implicitWidth, Math.max(native, metrics.width + 2 * Tessaro.Units.gridUnit))
            compare(tab.implicitHeight, tab.background.implicitHeight)
            compare(tab.width, tab.implicitWidth)
            compare(tab.height, tab.implicitHeight)
            compare(tab.padding, 0)
            compare(tab.contentItem, null)
            verify(bar.width > tab.width)
        }

        function test_replacedBackground_data() {
            return [
                { tag: "the native tab", component: tabComponent },
                { tag: "none, declared", component: declaredNoFaceComponent, none: true },
                { tag: "an item, declared", component: declaredFaceComponent, face: { width: 150, height: 7 } },
                { tag: "none, set at run time", component: tabComponent, later: null, none: true },
                { tag: "an item, set at run time", component: tabComponent, later: { width: 150, height: 7 } },
                { tag: "an empty item, set at run time", component: tabComponent, later: { width: 0, height: 0 } },
                { tag: "none, the old face destroyed", component: tabComponent, later: null, none: true, destroyOld: true }
            ]
        }

        // Sizes follow the background the tab ends up with, declared or set
        // later: one that reports no size gives two grid units of height and
        // the text's width. The text is measured inside the native face; with
        // that face destroyed there is no text width, and the tab keeps its
        // two grid units.
        function test_replacedBackground(data) {
            const tab = createTemporaryObject(data.component, root, { text: "Documents" })
            const metrics = createTemporaryObject(textMetricsComponent, root, { text: "Documents" })
            const native = tab.background
            if (data.later !== undefined) {
                verify(native instanceof StylePrivate.StyleItem)
                tab.background = data.later === null ? null
                                                     : createTemporaryObject(sizedComponent, root, { implicitWidth: data.later.width,
                                                                                                      implicitHeight: data.later.height })
                if (data.destroyOld) {
                    native.destroy()
                    wait(0)
                }
            }
            if (data.component !== tabComponent)
                compare(tab.face, tab.background)
            const face = data.face ?? data.later
            const textWidth = data.destroyOld ? 0 : metrics.width
            if (data.none) {
                compare(tab.background, null)
            } else if (face) {
                verify(!(tab.background instanceof StylePrivate.StyleItem))
                compare(tab.background.parent, tab)
            } else {
                verify(tab.background instanceof StylePrivate.StyleItem)
                compare(tab.background.parent, tab)
                verify(tab.background.implicitWidth > 0)
            }
            const faceWidth = face ? face.width : tab.background?.implicitWidth ?? 0
            const faceHeight = face ? face.height : tab.background?.implicitHeight ?? 0
            compare(tab.implicitWidth, Math.max(faceWidth, textWidth + 2 * Tessaro.Units.gridUnit))
            compare(tab.implicitHeight, faceHeight || 2 * Tessaro.Units.gridUnit)
            compare(tab.width, tab.implicitWidth)
            // A change of mnemonic state repaints the face there is, if any.
            keyPress(Qt.Key_Alt)
            keyRelease(Qt.Key_Alt)
            // The tab still works in a bar.
            const bar = createTemporaryObject(emptyBarComponent, root, { y: 200 })
            bar.addItem(createTemporaryObject(tabComponent, null, { text: "First" }))
            bar.addItem(tab)
            waitForItemPolished(bar.contentItem)
            mouseClick(tab)
            compare(bar.currentIndex, 1)
            verify(tab.checked)
        }

        function test_faceInputs_data() {
            return [
                { tag: "text only", display: T.AbstractButton.TextOnly, icon: { name: "document-open" }, expected: null },
                { tag: "icon name", icon: { name: "document-open", source: "file:///a.png" }, expected: "document-open" },
                { tag: "icon source only", icon: { source: "file:///a.png" }, expected: "file:///a.png" },
                { tag: "icon colour", icon: { name: "document-open", color: "red" }, expected: "document-open", color: "red" },
                { tag: "icon size", icon: { name: "document-open", width: 22, height: 20 }, expected: "document-open" }
            ]
        }

        // The map the native tab is handed; a transparent icon colour means
        // the theme's text colour.
        function test_faceInputs(data) {
            const bar = makeBar(1)
            const tab = bar.itemAt(0)
            if (data.display !== undefined)
                tab.display = data.display
            for (const key in data.icon)
                tab.icon[key] = data.icon[key]
            const map = face(tab)
            compare(Object.keys(map).sort(),
                    ["hasFrame", "icon", "iconColor", "iconHeight", "iconWidth", "orientation", "selectedpos", "tabpos"])
            compare(map.icon === null ? null : String(map.icon), data.expected)
            verify(Qt.colorEqual(map.iconColor, data.icon.color || tab.background.Tessaro.Theme.textColor))
            compare(map.iconWidth, data.icon.width ?? tab.icon.width)
            compare(map.iconHeight, data.icon.height ?? tab.icon.height)
            compare(map.hasFrame, true)
            compare(tab.background.elementType, "tab")
            compare(tab.background.paintMargins, 0)
            compare(tab.background.control, tab)
        }

        // The state the native tab shows.
        function test_faceState() {
            const bar = makeBar(2)
            const tab = bar.itemAt(1)
            const style = tab.background
            verify(!style.hover)
            mouseMove(tab, tab.width / 2, tab.height / 2)
            verify(style.hover)
            verify(!style.selected)
            waitForItemPolished(bar.contentItem)
            mouseClick(tab)
            verify(style.selected)
            compare(bar.currentIndex, 1)
            tab.forceActiveFocus()
            verify(style.hasFocus)
            tab.enabled = false
            verify(!style.enabled)
        }

        function test_mnemonic_data() {
            return [
                { tag: "plain text", text: "Documents", shortcut: true },
                { tag: "explicit mnemonic", text: "Do&cuments", shortcut: false },
                { tag: "escaped ampersand", text: "Save && Quit", shortcut: true }
            ]
        }

        // The tab's mnemonic selects it; an explicit one is the template's own.
        function test_mnemonic(data) {
            const bar = makeBar(2)
            const tab = bar.itemAt(1)
            tab.text = data.text
            compare(tab.Tessaro.MnemonicData.controlType, Tessaro.MnemonicData.SecondaryControl)
            compare(tab.background.text, tab.Tessaro.MnemonicData.mnemonicLabel)
            const shortcut = Util.shortcutOf(tab)
            verify(shortcut)
            compare(shortcut.enabled, data.shortcut)
            if (!data.shortcut)
                return
            compare(bar.currentIndex, 0)
            tryVerify(() => String(tab.Tessaro.MnemonicData.sequence) !== "", 2000, "a mnemonic is given")
            keySequence(tab.Tessaro.MnemonicData.sequence)
            tryCompare(bar, "currentIndex", 1)
            verify(tab.checked)
        }

        // The current tab is kept in view in a bar narrower than its tabs.
        function test_currentInView() {
            const bar = makeBar(12, { width: 200 })
            const list = bar.contentItem
            verify(list.contentWidth > list.width)
            bar.currentIndex = 11
            const last = bar.itemAt(11)
            tryVerify(() => last.x + last.width <= list.contentX + list.width + 1)
            verify(list.contentX > 0)
            bar.currentIndex = 0
            tryCompare(list, "contentX", 0)
        }

        function test_overfull_data() {
            return [
                { tag: "left to right", mirror: false },
                { tag: "mirrored", mirror: true }
            ]
        }

        // A bar narrower than its tabs opens at its first tab, keeps the
        // current tab whole and inside the 40-pixel margins as far as its
        // ends allow, and shows nothing outside its own rectangle.
        function test_overfull(data) {
            const row = createTemporaryObject(overfullComponent, root, { mirror: data.mirror })
            const bar = row.bar
            const list = bar.contentItem
            waitForItemPolished(list)
            verify(list.contentWidth > bar.width)
            // Whole, and inside the margins unless the list is at an end.
            const inView = (tab) => {
                const x = tab.mapToItem(bar, 0, 0).x
                const atEnd = list.contentX === list.originX
                        || list.contentX === list.originX + list.contentWidth - list.width
                return x >= 0 && x + tab.width <= bar.width
                        && (atEnd || (x >= 40 && x + tab.width <= bar.width - 40))
            }
            const check = (what) => {
                // The list moves to the current tab on its next frames.
                tryVerify(() => inView(bar.itemAt(bar.currentIndex)), 2000, what + ": the current tab in view")
                const image = grabImage(root)
                verify(Util.nonUniformPixels(image, row.x + bar.x, row.y, bar.width, bar.height) > 0, what + ": the tabs shown")
                for (const gap of [row.x + bar.x - 30, row.x + bar.x + bar.width])
                    compare(Util.nonUniformPixels(image, gap, row.y, 30, bar.height), 0, what + ": nothing beside the bar at " + gap)
            }
            compare(bar.currentIndex, 0)
            const first = bar.itemAt(0)
            compare(first.mapToItem(bar, 0, 0).x, data.mirror ? bar.width - first.width : 0)
            check("opened")
            for (const index of [3, 6, 0, 4, 1]) {
                bar.currentIndex = index
                check("tab " + index)
            }
        }

        // The grab helper crops the window by an item's own x and y, so
        // nested items are compared as regions of one grab of the root.
        function box(item) {
            const r = item.mapToItem(root, 0, 0, item.width, item.height)
            return { x: Math.round(r.x), y: Math.round(r.y), w: Math.round(r.width), h: Math.round(r.height) }
        }

        function difference(first, second) {
            const image = grabImage(root)
            const a = box(first)
            const b = box(second)
            compare(a.w, b.w)
            compare(a.h, b.h)
            return Util.maxDifference(image, a.x, a.y, image, b.x, b.y, a.w, a.h)
        }

        function test_pixels_data() {
            return [
                { tag: "selected first tab", index: 0 },
                { tag: "middle tab beside the selected one", index: 1 },
                { tag: "last tab", index: 2 }
            ]
        }

        // What the window shows is the native tab for the tab's place. The
        // next tab overlaps each tab's edge, so the columns the overlap may
        // cover are left out.
        function test_pixels(data) {
            const bar = makeBar(3, { x: 10, y: 10 })
            const tab = bar.itemAt(data.index)
            const style = tab.background
            const item = createTemporaryObject(styleItemComponent, root, {
                x: 10, y: 100, width: tab.width, height: tab.height, control: tab,
                elementType: "tab", selected: style.selected, text: style.text, properties: style.properties
            })
            const overlap = -bar.contentItem.spacing
            const inner = () => {
                const image = grabImage(root)
                const a = box(tab)
                const b = box(item)
                return Util.maxDifference(image, a.x + overlap, a.y, image, b.x + overlap, b.y, a.w - 2 * overlap, a.h)
            }
            tryVerify(() => inner() <= 2, 2000, "the window shows the native tab")
            item.selected = !item.selected
            tryVerify(() => inner() > 2, 2000, "a selected tab differs from another")
        }
    }
}
