import QtQuick
import QtQuick.Templates as T
import QtTest
import org.zorvan.tessaro as Tessaro

TestCase {
    id: testCase
    name: "Theme"
    when: windowShown
    width: 200
    height: 200

    function initTestCase() {
        failOnWarning(/.*/)
    }

    Component {
        id: tree
        Item {
            id: root
            property alias mid: mid
            property alias leaf: leaf
            property alias object: object
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            Tessaro.Theme.inherit: false
            Item {
                id: mid
                Item {
                    id: leaf
                    property color seen: Tessaro.Theme.backgroundColor
                }
            }
            QtObject {
                id: object
                property color seen: Tessaro.Theme.textColor
                property int set: Tessaro.Theme.colorSet
            }
        }
    }

    Component {
        id: loose
        Item {
            property alias child: child
            Tessaro.Theme.colorSet: Tessaro.Theme.Button
            Item {
                id: child
                property color seen: Tessaro.Theme.backgroundColor
            }
        }
    }

    Component {
        id: reference
        Item {
            property int set: Tessaro.Theme.Window
            Tessaro.Theme.colorSet: set
            Tessaro.Theme.inherit: false
        }
    }

    function colorsOf(set) {
        const item = createTemporaryObject(reference, testCase, { set: set })
        return item.Tessaro.Theme
    }

    function test_follows_ancestor() {
        const root = createTemporaryObject(tree, testCase)
        const view = colorsOf(Tessaro.Theme.View)
        compare(root.leaf.Tessaro.Theme.colorSet, Tessaro.Theme.View)
        compare(root.leaf.seen, view.backgroundColor)
        compare(root.object.seen, view.textColor)
        compare(root.object.set, Tessaro.Theme.View)

        const leafSpy = signalSpy.createObject(root, { target: root.leaf.Tessaro.Theme, signalName: "colorsChanged" })
        root.Tessaro.Theme.colorSet = Tessaro.Theme.Selection
        const selection = colorsOf(Tessaro.Theme.Selection)
        compare(leafSpy.count, 1)
        compare(root.leaf.seen, selection.backgroundColor)
        compare(root.object.seen, selection.textColor)
        compare(root.object.set, Tessaro.Theme.Selection)
        verify(root.leaf.seen !== view.backgroundColor)
    }

    function test_inherit_false_uses_own_set() {
        const root = createTemporaryObject(tree, testCase)
        root.mid.Tessaro.Theme.colorSet = Tessaro.Theme.Tooltip
        // Still inheriting: the parent's set wins.
        compare(root.mid.Tessaro.Theme.colorSet, Tessaro.Theme.View)
        root.mid.Tessaro.Theme.inherit = false
        compare(root.mid.Tessaro.Theme.colorSet, Tessaro.Theme.Tooltip)
        compare(root.leaf.Tessaro.Theme.colorSet, Tessaro.Theme.Tooltip)
        compare(root.leaf.seen, colorsOf(Tessaro.Theme.Tooltip).backgroundColor)
        root.mid.Tessaro.Theme.inherit = true
        compare(root.leaf.Tessaro.Theme.colorSet, Tessaro.Theme.View)
    }

    function test_inherit_with_set_and_no_ancestor() {
        // colorSet with inherit true: the own set stands only without a themed ancestor.
        const item = createTemporaryObject(loose, null)
        compare(item.Tessaro.Theme.inherit, true)
        compare(item.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
        compare(item.child.seen, colorsOf(Tessaro.Theme.Button).backgroundColor)
        // Put under a themed tree: now it follows that tree.
        const root = createTemporaryObject(tree, testCase)
        item.parent = root.mid
        compare(item.Tessaro.Theme.colorSet, Tessaro.Theme.View)
        compare(item.child.seen, colorsOf(Tessaro.Theme.View).backgroundColor)
        // Out of the tree, it falls back to its own set (once the event loop ran).
        item.parent = null
        tryCompare(item.Tessaro.Theme, "colorSet", Tessaro.Theme.Button)
    }

    function test_reparenting() {
        const a = createTemporaryObject(tree, testCase)
        const b = createTemporaryObject(tree, testCase)
        b.Tessaro.Theme.colorSet = Tessaro.Theme.Complementary
        compare(a.leaf.Tessaro.Theme.colorSet, Tessaro.Theme.View)
        a.leaf.parent = b.mid
        compare(a.leaf.Tessaro.Theme.colorSet, Tessaro.Theme.Complementary)
        compare(a.leaf.seen, colorsOf(Tessaro.Theme.Complementary).backgroundColor)
        // Moving an intermediate item moves what is below it as well.
        a.mid.parent = b
        a.leaf.parent = a.mid
        compare(a.leaf.Tessaro.Theme.colorSet, Tessaro.Theme.Complementary)
        a.mid.parent = a
        compare(a.leaf.Tessaro.Theme.colorSet, Tessaro.Theme.View)
    }

    function test_theme_made_later_on_ancestor() {
        const root = createTemporaryObject(tree, testCase)
        compare(root.leaf.Tessaro.Theme.colorSet, Tessaro.Theme.View)
        // mid had no theme so far; giving it one takes the leaf along.
        root.mid.Tessaro.Theme.inherit = false
        root.mid.Tessaro.Theme.colorSet = Tessaro.Theme.Header
        compare(root.leaf.Tessaro.Theme.colorSet, Tessaro.Theme.Header)
        compare(root.leaf.seen, colorsOf(Tessaro.Theme.Header).backgroundColor)
    }

    Component {
        id: popupHolder
        Item {
            property alias popup: popup
            property alias inside: inside
            Tessaro.Theme.colorSet: Tessaro.Theme.Complementary
            Tessaro.Theme.inherit: false
            width: 100
            height: 100
            T.Popup {
                id: popup
                width: 50
                height: 50
                contentItem: Item {
                    Item {
                        id: inside
                        property color seen: Tessaro.Theme.backgroundColor
                    }
                }
            }
        }
    }

    function test_popup_content_follows_popup() {
        const holder = createTemporaryObject(popupHolder, testCase)
        holder.popup.open()
        tryCompare(holder.popup, "opened", true)
        compare(holder.inside.Tessaro.Theme.colorSet, Tessaro.Theme.Complementary)
        holder.popup.Tessaro.Theme.inherit = false
        holder.popup.Tessaro.Theme.colorSet = Tessaro.Theme.View
        compare(holder.inside.Tessaro.Theme.colorSet, Tessaro.Theme.View)
        compare(holder.inside.seen, colorsOf(Tessaro.Theme.View).backgroundColor)
        holder.popup.close()
    }

    Component {
        id: popupElsewhere
        Item {
            property alias target: target
            property alias popup: popup
            property alias inside: inside
            width: 100
            height: 100
            Item { id: target; width: 100; height: 100 }
            // Declared beside the item it is shown over, not inside it.
            T.Popup {
                id: popup
                parent: target
                width: 50
                height: 50
                contentItem: Item {
                    Item {
                        id: inside
                        property color seen: Tessaro.Theme.backgroundColor
                    }
                }
            }
        }
    }

    // A popup follows the item it is shown over, also when that item's theme
    // is made only after the popup's content read its own.
    function test_popup_follows_item_shown_over() {
        const holder = createTemporaryObject(popupElsewhere, testCase)
        holder.popup.open()
        tryCompare(holder.popup, "opened", true)
        compare(holder.inside.Tessaro.Theme.colorSet, Tessaro.Theme.Window)
        holder.target.Tessaro.Theme.inherit = false
        holder.target.Tessaro.Theme.colorSet = Tessaro.Theme.Complementary
        compare(holder.inside.Tessaro.Theme.colorSet, Tessaro.Theme.Complementary)
        compare(holder.inside.seen, colorsOf(Tessaro.Theme.Complementary).backgroundColor)
        holder.target.Tessaro.Theme.colorSet = Tessaro.Theme.View
        compare(holder.inside.seen, colorsOf(Tessaro.Theme.View).backgroundColor)
        holder.popup.close()
    }

    Component {
        id: plainItem
        Item {}
    }

    // Sets a colour set and keeps inherit, as the slider and the flat tool
    // button do.
    Component {
        id: ownSetInheriting
        Item {
            property color seen: Tessaro.Theme.backgroundColor
            Tessaro.Theme.colorSet: Tessaro.Theme.Button
        }
    }

    function test_plain_ancestor_read_data() {
        return [
            { tag: "ancestor read before", readFirst: true },
            { tag: "ancestor read after", readFirst: false }
        ]
    }

    // An ancestor whose theme sets nothing does not count, whether or not
    // some code has read its theme, and whenever.
    function test_plain_ancestor_read(data) {
        const outer = createTemporaryObject(plainItem, testCase)
        if (data.readFirst)
            compare(outer.Tessaro.Theme.colorSet, Tessaro.Theme.Window)
        const inner = createTemporaryObject(ownSetInheriting, outer)
        if (!data.readFirst)
            compare(outer.Tessaro.Theme.colorSet, Tessaro.Theme.Window)
        compare(inner.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
        compare(inner.seen, colorsOf(Tessaro.Theme.Button).backgroundColor)
        // Once the ancestor sets something, it counts.
        outer.Tessaro.Theme.colorSet = Tessaro.Theme.View
        compare(inner.Tessaro.Theme.colorSet, Tessaro.Theme.View)
        compare(inner.seen, colorsOf(Tessaro.Theme.View).backgroundColor)
    }

    Component {
        id: windowComponent
        Window {
            property alias child: child
            width: 50
            height: 50
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            Tessaro.Theme.inherit: false
            Item {
                Item {
                    id: child
                    property color seen: Tessaro.Theme.backgroundColor
                }
            }
        }
    }

    function test_window_theme() {
        const w = createTemporaryObject(windowComponent, testCase)
        compare(w.child.Tessaro.Theme.colorSet, Tessaro.Theme.View)
        w.Tessaro.Theme.colorSet = Tessaro.Theme.Header
        compare(w.child.Tessaro.Theme.colorSet, Tessaro.Theme.Header)
        compare(w.child.seen, colorsOf(Tessaro.Theme.Header).backgroundColor)
    }

    Component {
        id: churn
        Item {
            id: churnRoot
            property alias popup: popup
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            Tessaro.Theme.inherit: false
            Repeater {
                model: 20
                Item {
                    property color seen: Tessaro.Theme.textColor
                    Item {
                        Tessaro.Theme.colorSet: index % 2 ? Tessaro.Theme.Button : Tessaro.Theme.Window
                        Tessaro.Theme.inherit: index % 3 === 0
                        Item { property color seen: Tessaro.Theme.backgroundColor }
                    }
                }
            }
            T.Popup {
                id: popup
                contentItem: Item { property color seen: Tessaro.Theme.textColor }
            }
        }
    }

    function test_destruction_and_moves() {
        // Trees torn down while themed items move between them.
        for (let round = 0; round < 10; ++round) {
            const a = churn.createObject(testCase.Window.window.contentItem)
            const b = churn.createObject(testCase.Window.window.contentItem)
            a.popup.open()
            const moved = a.children[round % a.children.length]
            if (moved)
                moved.parent = b
            if (round % 2)
                a.destroy()
            else
                b.destroy()
            wait(0)
            ;(round % 2 ? b : a).destroy()
            wait(0)
        }
        verify(true)
    }

    function test_values() {
        const theme = colorsOf(Tessaro.Theme.Window)
        verify(theme.frameContrast > 0 && theme.frameContrast < 1)
        verify(theme.defaultFont.family.length > 0)
        const complementary = colorsOf(Tessaro.Theme.Complementary)
        verify(complementary.backgroundColor.hslLightness < 0.5, "the complementary set is dark")
        verify(complementary.textColor.hslLightness > complementary.backgroundColor.hslLightness)
        // Links stay readable on it, even with a dark blue palette link.
        const luma = c => 0.299 * c.r + 0.587 * c.g + 0.114 * c.b
        verify(luma(complementary.linkColor) > luma(complementary.backgroundColor) + 0.3)
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
