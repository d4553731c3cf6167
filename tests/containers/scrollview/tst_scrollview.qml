import QtQuick
import QtTest
import QtQuick.Templates as T
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro
import org.zorvan.halvex.private as StylePrivate
import "../../buttons/util.js" as Util

// ScrollView: paddings that keep the content clear of the frame and of the
// bars that take room, where the bars stand, colours and the native frame.
Item {
    id: root
    width: 480
    height: 400

    Tessaro.Theme.colorSet: Tessaro.Theme.Window
    Tessaro.Theme.inherit: false

    Component {
        id: viewComponent
        ScrollView {
            property bool framed: false
            property bool mirror: false
            property real contentSize: 600
            width: 200
            height: 150
            Tessaro.StyleHints.showFramedBackground: framed
            LayoutMirroring.enabled: mirror
            Item {
                implicitWidth: contentSize
                implicitHeight: contentSize
            }
        }
    }
    // Backgrounds the application declares; its own binding on the
    // background follows the one the view ends up with.
    Component {
        id: declaredNoFrameComponent
        ScrollView {
            property Item face: background
            property bool framed
            width: 200
            height: 150
            Tessaro.StyleHints.showFramedBackground: framed
            background: null
            Item { implicitWidth: 600; implicitHeight: 600 }
        }
    }
    Component {
        id: declaredRectangleComponent
        ScrollView {
            property Item face: background
            property bool framed
            width: 200
            height: 150
            Tessaro.StyleHints.showFramedBackground: framed
            background: Rectangle { color: "white" }
            Item { implicitWidth: 600; implicitHeight: 600 }
        }
    }
    Component {
        id: declaredHiddenComponent
        ScrollView {
            property Item face: background
            property bool framed
            width: 200
            height: 150
            Tessaro.StyleHints.showFramedBackground: framed
            background: Rectangle { visible: false }
            Item { implicitWidth: 600; implicitHeight: 600 }
        }
    }
    Component {
        id: declaredPaddedComponent
        ScrollView {
            property Item face: background
            property bool framed
            width: 200
            height: 150
            Tessaro.StyleHints.showFramedBackground: framed
            background: Frame { topPadding: 2; leftPadding: 3; rightPadding: 4; bottomPadding: 5 }
            Item { implicitWidth: 600; implicitHeight: 600 }
        }
    }
    Component {
        id: paddedComponent
        Frame { topPadding: 2; leftPadding: 3; rightPadding: 4; bottomPadding: 5 }
    }
    Component {
        id: barlessComponent
        ScrollView {
            width: 200
            height: 150
            Tessaro.StyleHints.showFramedBackground: true
            ScrollBar.vertical: null
            ScrollBar.horizontal: null
            Item { implicitWidth: 600; implicitHeight: 600 }
        }
    }
    Component {
        id: ownContentComponent
        ScrollView {
            width: 200
            height: 150
            Tessaro.StyleHints.showFramedBackground: true
            contentItem: Flickable {
                contentWidth: 600
                contentHeight: 600
            }
        }
    }
    // Content as wide as the view (and as high), the usual way, in an
    // item the view fills.
    Component {
        id: viewWideComponent
        Item {
            property alias view: viewWide
            property alias text: viewWideLabel.text
            property bool framed
            ScrollView {
                id: viewWide
                anchors.fill: parent
                Tessaro.StyleHints.showFramedBackground: framed
                contentWidth: availableWidth
                Label { id: viewWideLabel; text: "hello" }
            }
        }
    }
    Component {
        id: viewSizedComponent
        Item {
            property alias view: viewSized
            property alias text: viewSizedLabel.text
            property bool framed
            ScrollView {
                id: viewSized
                anchors.fill: parent
                Tessaro.StyleHints.showFramedBackground: framed
                contentWidth: availableWidth
                contentHeight: availableHeight
                Label { id: viewSizedLabel; text: "hello" }
            }
        }
    }
    Component { id: flickableComponent; Flickable { contentWidth: 600; contentHeight: 600 } }
    Component { id: rectangleComponent; Rectangle { color: "white" } }
    Component { id: styleItemComponent; StylePrivate.StyleItem {} }
    Item {
        id: viewColours
        Tessaro.Theme.colorSet: Tessaro.Theme.View
        Tessaro.Theme.inherit: false
    }

    TestCase {
        id: testCase
        name: "ScrollView"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function cleanup() {
            Tessaro.Settings.hasTransientTouchInput = false
        }

        // The bars show or hide once a change has settled.
        function settle() {
            wait(0)
            wait(0)
        }

        function makeView(props) {
            const view = createTemporaryObject(viewComponent, root, Object.assign({ x: 20, y: 20 }, props || {}))
            verify(view)
            settle()
            return view
        }

        function test_layout_data() {
            return [
                { tag: "no frame", vertical: true, horizontal: true },
                { tag: "no frame, mirrored", mirror: true, vertical: true, horizontal: true },
                { tag: "frame", framed: true, vertical: true, horizontal: true },
                { tag: "frame, mirrored", framed: true, mirror: true, vertical: true, horizontal: true },
                { tag: "transient touch", framed: true, touch: true, vertical: false, horizontal: false },
                { tag: "vertical bar not interactive", framed: true, verticalInteractive: false, vertical: false, horizontal: false },
                { tag: "horizontal bar not interactive", framed: true, horizontalInteractive: false, vertical: true, horizontal: true },
                { tag: "horizontal bar always off", framed: true, horizontalOff: true, vertical: true, horizontal: false },
                { tag: "content fits", framed: true, contentSize: 50, vertical: false, horizontal: false }
            ]
        }

        // vertical, horizontal: whether that bar takes room.
        function test_layout(data) {
            Tessaro.Settings.hasTransientTouchInput = !!data.touch
            const view = makeView({ framed: !!data.framed, mirror: !!data.mirror, contentSize: data.contentSize ?? 600 })
            const vbar = view.ScrollBar.vertical
            const hbar = view.ScrollBar.horizontal
            if (data.verticalInteractive === false)
                vbar.interactive = false
            if (data.horizontalInteractive === false)
                hbar.interactive = false
            if (data.horizontalOff)
                hbar.policy = T.ScrollBar.AlwaysOff
            settle()
            const frame = view.background
            compare(frame.visible, !!data.framed)
            const f = data.framed ? { top: frame.topPadding, left: frame.leftPadding, right: frame.rightPadding, bottom: frame.bottomPadding }
                                  : { top: 0, left: 0, right: 0, bottom: 0 }
            if (data.framed)
                verify(f.top > 0 && f.left > 0)
            const content = (data.contentSize ?? 600) > 200
            compare(vbar.visible, content)
            compare(hbar.visible, content && !data.horizontalOff)
            verify(vbar.width > 0 && hbar.height > 0)
            const room = data.vertical ? vbar.width : 0
            compare(view.topPadding, f.top)
            compare(view.leftPadding, f.left + (data.mirror ? room : 0))
            compare(view.rightPadding, f.right + (data.mirror ? 0 : room))
            compare(view.bottomPadding, f.bottom + (data.horizontal ? hbar.height : 0))
            // The bars stand just inside the frame, above the content, and
            // end where the other bar's room begins.
            for (const bar of [vbar, hbar]) {
                compare(bar.parent, view)
                compare(bar.z, 1)
            }
            compare(vbar.x, data.mirror ? f.left : view.width - vbar.width - f.right)
            compare(vbar.y, view.topPadding)
            compare(vbar.height, view.availableHeight)
            compare(hbar.x, view.leftPadding)
            compare(hbar.y, view.height - hbar.height - f.bottom)
            compare(hbar.width, view.availableWidth)
            // The content fills what is left.
            const flickable = view.contentItem
            compare(flickable.x, view.leftPadding)
            compare(flickable.width, view.availableWidth)
            compare(flickable.height, view.availableHeight)
        }

        // The paddings follow the frame and the bars as they change.
        function test_layoutFollows() {
            const view = makeView()
            const vbar = view.ScrollBar.vertical
            compare(view.rightPadding, vbar.width)
            view.framed = true
            compare(view.rightPadding, view.background.rightPadding + vbar.width)
            Tessaro.Settings.hasTransientTouchInput = true
            compare(view.rightPadding, view.background.rightPadding)
            compare(view.bottomPadding, view.background.bottomPadding)
            Tessaro.Settings.hasTransientTouchInput = false
            view.contentSize = 50
            settle()
            compare(view.rightPadding, view.background.rightPadding)
            view.framed = false
            compare(view.rightPadding, 0)
        }

        function test_colours_data() {
            return [
                { tag: "no frame", framed: false, inherit: true },
                { tag: "frame", framed: true, inherit: false }
            ]
        }

        // A shown frame gives the view the View colours; without one it
        // takes its parent's.
        function test_colours(data) {
            const view = makeView({ framed: data.framed })
            compare(view.Tessaro.Theme.inherit, data.inherit)
            compare(view.Tessaro.Theme.colorSet, data.inherit ? Tessaro.Theme.Window : Tessaro.Theme.View)
            const expected = data.inherit ? root.Tessaro.Theme.backgroundColor : viewColours.Tessaro.Theme.backgroundColor
            compare(view.contentChildren[0].Tessaro.Theme.backgroundColor, expected)
            verify(!Qt.colorEqual(root.Tessaro.Theme.backgroundColor, viewColours.Tessaro.Theme.backgroundColor))
        }

        function test_replacedBackground_data() {
            return [
                { tag: "the native frame", component: viewComponent, frame: true, inherit: false },
                { tag: "none, declared", component: declaredNoFrameComponent, inherit: true },
                { tag: "a rectangle, declared", component: declaredRectangleComponent, inherit: false },
                { tag: "a hidden rectangle, declared", component: declaredHiddenComponent, inherit: true },
                { tag: "none, set at run time", component: viewComponent, later: "none", inherit: true },
                { tag: "a rectangle, set at run time", component: viewComponent, later: "rectangle", inherit: false },
                { tag: "the native frame again", component: declaredRectangleComponent, later: "frame", frame: true, inherit: false },
                { tag: "a frame with paddings, declared", component: declaredPaddedComponent, padded: true, inherit: false },
                { tag: "a frame with paddings, set at run time", component: viewComponent, later: "padded", padded: true, inherit: false }
            ]
        }

        // The frame paddings and colours follow the background the view ends
        // up with, declared or set later: one without border members, or
        // none, gives no frame padding.
        function test_replacedBackground(data) {
            const view = createTemporaryObject(data.component, root, { x: 20, y: 20, framed: true })
            settle()
            if (data.later === "none")
                view.background = null
            else if (data.later === "rectangle")
                view.background = createTemporaryObject(rectangleComponent, null)
            else if (data.later === "frame")
                view.background = createTemporaryObject(styleItemComponent, null, { elementType: "frame", sunken: true })
            else if (data.later === "padded")
                view.background = createTemporaryObject(paddedComponent, null)
            settle()
            if (view.face !== undefined)
                compare(view.face, view.background)
            const vbar = view.ScrollBar.vertical
            const hbar = view.ScrollBar.horizontal
            verify(vbar.visible && hbar.visible)
            const frame = view.background
            compare(frame instanceof StylePrivate.StyleItem, !!data.frame)
            // Any background's paddings count, the native frame's or another's.
            const f = data.frame || data.padded
                    ? { top: frame.topPadding, left: frame.leftPadding, right: frame.rightPadding, bottom: frame.bottomPadding }
                    : { top: 0, left: 0, right: 0, bottom: 0 }
            if (data.frame)
                verify(f.top > 0 && f.right > 0)
            if (data.padded)
                compare(f, { top: 2, left: 3, right: 4, bottom: 5 })
            compare(view.topPadding, f.top)
            compare(view.leftPadding, f.left)
            compare(view.rightPadding, f.right + vbar.width)
            compare(view.bottomPadding, f.bottom + hbar.height)
            compare(vbar.x, view.width - vbar.width - f.right)
            compare(hbar.y, view.height - hbar.height - f.bottom)
            compare(view.Tessaro.Theme.inherit, data.inherit)
            compare(view.contentChildren[0].Tessaro.Theme.backgroundColor,
                    data.inherit ? root.Tessaro.Theme.backgroundColor : viewColours.Tessaro.Theme.backgroundColor)
        }

        // A view without bars (declared, or taken away later) prints nothing
        // and leaves room for the frame alone.
        function test_noBars() {
            const view = createTemporaryObject(barlessComponent, root)
            settle()
            const frame = view.background
            compare(view.rightPadding, frame.rightPadding)
            compare(view.bottomPadding, frame.bottomPadding)
            const other = makeView()
            other.ScrollBar.vertical = null
            compare(other.rightPadding, 0)
            compare(other.bottomPadding, other.ScrollBar.horizontal.height)
            other.ScrollBar.horizontal = null
            compare(other.bottomPadding, 0)
            other.contentItem.contentY = 100
            mouseMove(other, 100, 70)
        }

        // Hovering one bar makes the other show its active state too.
        function test_active() {
            const view = makeView()
            const vbar = view.ScrollBar.vertical
            const hbar = view.ScrollBar.horizontal
            verify(!vbar.active && !hbar.active)
            mouseMove(vbar, vbar.width / 2, vbar.height / 2)
            tryVerify(() => vbar.active)
            verify(hbar.active)
            mouseMove(root, root.width - 1, root.height - 1)
            tryVerify(() => !vbar.active)
            verify(!hbar.active)
            mouseMove(hbar, hbar.width / 2, hbar.height / 2)
            tryVerify(() => hbar.active)
            verify(vbar.active)
        }

        // The frame is the content's: it shows the content's enabled state
        // and focus, and the view's hover.
        function test_frameInputs() {
            const view = makeView({ framed: true })
            const frame = view.background
            compare(frame.elementType, "frame")
            verify(frame.sunken)
            verify(!frame.raised)
            verify(frame.enabled)
            view.contentItem.enabled = false
            verify(!frame.enabled)
            view.contentItem.enabled = true
            verify(!frame.hasFocus)
            view.contentItem.forceActiveFocus()
            verify(frame.hasFocus)
            // Hover follows the platform's hint; an application may turn it on.
            view.hoverEnabled = true
            mouseMove(view, 50, 50)
            verify(frame.hover)
        }

        function test_replacedContent_data() {
            return [
                { tag: "declared", declared: true },
                { tag: "set at run time", declared: false }
            ]
        }

        // The frame and the wheel follow the content the view ends up with.
        function test_replacedContent(data) {
            let view
            if (data.declared) {
                view = createTemporaryObject(ownContentComponent, root, { x: 20, y: 20 })
            } else {
                view = makeView({ framed: true })
                view.contentItem = createTemporaryObject(flickableComponent, null)
            }
            settle()
            const flickable = view.contentItem
            const frame = view.background
            verify(frame.enabled)
            flickable.enabled = false
            verify(!frame.enabled)
            flickable.enabled = true
            flickable.forceActiveFocus()
            verify(frame.hasFocus)
            mouseWheel(view, 50, 50, 0, -120)
            tryVerify(() => flickable.contentY > 0)
        }

        function test_contentAsWideAsView_data() {
            const tall = Array(40).fill("hello").join("\n")
            return [
                { tag: "wide", component: viewWideComponent },
                { tag: "wide, framed", component: viewWideComponent, framed: true },
                { tag: "wide, taller than the view", component: viewWideComponent, text: tall, scrolls: true },
                { tag: "wide and high", component: viewSizedComponent, high: true },
                { tag: "wide and high, framed", component: viewSizedComponent, framed: true, high: true }
            ]
        }

        // Content bound to the view's available size is as wide (and as
        // high) as the view, follows it, and prints nothing.
        function test_contentAsWideAsView(data) {
            const holder = createTemporaryObject(data.component, root, {
                x: 20, y: 20, width: 200, height: 150, framed: !!data.framed, text: data.text ?? "hello"
            })
            verify(holder)
            const view = holder.view
            const flickable = view.contentItem
            for (const size of [{ width: 200, height: 150 }, { width: 120, height: 90 }, { width: 300, height: 200 }]) {
                holder.width = size.width
                holder.height = size.height
                settle()
                const what = size.width + " by " + size.height
                compare(view.contentWidth, view.availableWidth, what)
                compare(flickable.contentWidth, view.availableWidth, what)
                verify(!view.ScrollBar.horizontal.visible, what)
                compare(view.ScrollBar.vertical.visible, !!data.scrolls, what)
                if (data.high)
                    compare(flickable.contentHeight, view.availableHeight, what)
                compare(view.implicitWidth, view.width, what)
            }
        }

        // The wheel scrolls the content.
        function test_wheel() {
            const view = makeView({ framed: true })
            const flickable = view.contentItem
            compare(flickable.contentY, 0)
            mouseWheel(view, 50, 50, 0, -120)
            tryVerify(() => flickable.contentY > 0)
        }

        // What the window shows is the native sunken frame.
        function test_pixels() {
            const view = makeView({ framed: true, contentSize: 0 })
            const item = createTemporaryObject(styleItemComponent, root, {
                x: 240, y: 20, width: view.width, height: view.height, control: view,
                elementType: "frame", sunken: true
            })
            const difference = () => {
                const image = grabImage(root)
                return Util.maxDifference(image, 20, 20, image, 240, 20, view.width, view.height)
            }
            tryVerify(() => difference() <= 2, 2000, "the window shows the native frame")
            verify(Util.nonUniformPixels(grabImage(root), 20, 20, view.width, view.height) > 0)
            view.framed = false
            tryVerify(() => difference() > 2, 2000, "and hides it without the hint")
        }
    }
}
