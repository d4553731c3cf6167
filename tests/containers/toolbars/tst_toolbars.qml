import QtQuick
import QtTest
import QtQuick.Templates as T
import QtQuick.Controls as QQC2
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro

// ToolBar and ToolSeparator: header or footer and its colours, sizes and the
// separator's line.
Item {
    id: root
    width: 480
    height: 360

    Component { id: toolBarComponent; ToolBar {} }
    Component { id: separatorComponent; ToolSeparator {} }
    Component { id: itemComponent; Item {} }
    Component { id: pageComponent; Page { width: 300; height: 200 } }
    Component { id: dialogComponent; T.Dialog {} }
    // An application's own item with a footer of its own.
    Component { id: holderComponent; Item { property Item footer } }
    Component {
        id: windowComponent
        QQC2.ApplicationWindow {
            width: 300
            height: 200
            visible: true
            header: ToolBar { ToolButton { text: "Open" } }
            footer: ToolBar { ToolButton { text: "Status" } }
        }
    }

    // The colours of each set, for comparison.
    Item {
        id: windowColours
        Tessaro.Theme.colorSet: Tessaro.Theme.Window
        Tessaro.Theme.inherit: false
    }
    Item {
        id: headerColours
        Tessaro.Theme.colorSet: Tessaro.Theme.Header
        Tessaro.Theme.inherit: false
    }

    TestCase {
        id: testCase
        name: "ToolBars"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        // Equal within the rounding to 8 bits a channel.
        function near(a, b) {
            return [a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a].every(d => Math.abs(d) < 1 / 255)
        }

        function checkPlace(bar, footer) {
            compare(bar.position, footer ? T.ToolBar.Footer : T.ToolBar.Header)
            compare(bar.Tessaro.Theme.colorSet, footer ? Tessaro.Theme.Window : Tessaro.Theme.Header)
            verify(!bar.Tessaro.Theme.inherit)
            const expected = (footer ? windowColours : headerColours).Tessaro.Theme.backgroundColor
            compare(bar.background.color, expected)
        }

        function test_place_data() {
            return [
                { tag: "no parent", parent: "none", footer: false },
                { tag: "inside an item without a footer", parent: "item", footer: false },
                { tag: "a page's footer", parent: "page", role: "footer", footer: true },
                { tag: "a page's header", parent: "page", role: "header", footer: false },
                { tag: "in a page beside its footer", parent: "page", role: "content", otherFooter: true, footer: false },
                { tag: "in a page without a footer", parent: "page", role: "content", footer: false },
                { tag: "a dialog's footer", parent: "dialog", role: "footer", footer: true },
                { tag: "a dialog's header", parent: "dialog", role: "header", footer: false },
                { tag: "an application item's footer", parent: "holder", role: "footer", footer: true },
                { tag: "in an application item beside its footer", parent: "holder", role: "content", otherFooter: true, footer: false },
                { tag: "in an application item without a footer", parent: "holder", role: "content", footer: false }
            ]
        }

        function test_place(data) {
            const bar = createTemporaryObject(toolBarComponent, null)
            if (data.parent === "item") {
                bar.parent = createTemporaryObject(itemComponent, root)
            } else if (data.parent === "holder") {
                const holder = createTemporaryObject(holderComponent, root)
                bar.parent = holder
                if (data.role === "footer")
                    holder.footer = bar
                if (data.otherFooter)
                    holder.footer = createTemporaryObject(itemComponent, holder)
            } else if (data.parent === "page" || data.parent === "dialog") {
                const holder = createTemporaryObject(data.parent === "page" ? pageComponent : dialogComponent, root)
                if (data.role === "footer")
                    holder.footer = bar
                else if (data.role === "header")
                    holder.header = bar
                else
                    bar.parent = holder
                if (data.otherFooter)
                    holder.footer = createTemporaryObject(itemComponent, null)
            }
            checkPlace(bar, data.footer)
        }

        // Moving between header and footer changes the colours at once.
        function test_placeFollows() {
            const page = createTemporaryObject(pageComponent, root)
            const bar = createTemporaryObject(toolBarComponent, null)
            page.header = bar
            checkPlace(bar, false)
            page.header = null
            page.footer = bar
            checkPlace(bar, true)
            page.footer = null
            bar.parent = null
            checkPlace(bar, false)
            // Any item that holds the bar as its footer, and lets it go.
            const holder = createTemporaryObject(holderComponent, root)
            bar.parent = holder
            checkPlace(bar, false)
            holder.footer = bar
            checkPlace(bar, true)
            holder.footer = null
            checkPlace(bar, false)
        }

        // A window's header and footer, in a shown window.
        function test_applicationWindow() {
            const window = createTemporaryObject(windowComponent, null)
            verify(window)
            verify(waitForRendering(window.contentItem))
            checkPlace(window.header, false)
            checkPlace(window.footer, true)
            // What the window shows: the footer in the Window colours, the
            // header in the Header colours.
            const image = grabImage(window.contentItem.parent)
            const at = (bar) => image.pixel(2, bar.mapToItem(null, 0, bar.height / 2).y)
            verify(near(at(window.footer), windowColours.Tessaro.Theme.backgroundColor), "footer " + at(window.footer))
            verify(near(at(window.header), headerColours.Tessaro.Theme.backgroundColor), "header " + at(window.header))
            verify(!near(windowColours.Tessaro.Theme.backgroundColor, headerColours.Tessaro.Theme.backgroundColor))
        }

        function test_implicitSize_data() {
            const s = Tessaro.Units.smallSpacing
            return [
                { tag: "empty background, content", background: [0, 0], content: [100, 30], width: 100 + 2 * s, height: 30 + 2 * s },
                { tag: "taller background", background: [0, 40], content: [100, 30], width: 100 + 2 * s, height: 40 + 2 * s },
                { tag: "wider background", background: [150, 0], content: [100, 30], width: 150 + 2 * s, height: 30 + 2 * s },
                { tag: "insets take no part", background: [0, 0], content: [100, 30], insets: 5, width: 100 + 2 * s, height: 30 + 2 * s }
            ]
        }

        // The paddings are added to the larger of background and content.
        function test_implicitSize(data) {
            const bar = createTemporaryObject(toolBarComponent, root, { contentWidth: data.content[0], contentHeight: data.content[1] })
            bar.background = createTemporaryObject(itemComponent, null,
                                                   { implicitWidth: data.background[0], implicitHeight: data.background[1] })
            if (data.insets)
                bar.leftInset = bar.topInset = data.insets
            compare(bar.padding, Tessaro.Units.smallSpacing)
            compare(bar.implicitWidth, data.width)
            compare(bar.implicitHeight, data.height)
        }

        // An empty bar with its own background is 40 pixels high.
        function test_defaultHeight() {
            const bar = createTemporaryObject(toolBarComponent, root)
            compare(bar.implicitHeight, 40)
            compare(bar.background.control, bar)
        }

        function test_separator_data() {
            const length = 40 - 2 * Tessaro.Units.smallSpacing
            return [
                { tag: "vertical", orientation: Qt.Vertical, width: 1, height: length },
                { tag: "horizontal", orientation: Qt.Horizontal, width: length, height: 1 }
            ]
        }

        // A one-pixel line as long as a tool bar's inside; the bar then is
        // 40 pixels high around it.
        function test_separator(data) {
            const separator = createTemporaryObject(separatorComponent, root, { orientation: data.orientation })
            compare(separator.contentItem.implicitWidth, data.width)
            compare(separator.contentItem.implicitHeight, data.height)
            compare(separator.implicitWidth, data.width + separator.leftPadding + separator.rightPadding)
            compare(separator.implicitHeight, data.height + separator.topPadding + separator.bottomPadding)
            compare(separator.background, null)
            separator.orientation = data.orientation === Qt.Vertical ? Qt.Horizontal : Qt.Vertical
            compare(separator.contentItem.implicitWidth, data.height)
        }
    }
}
