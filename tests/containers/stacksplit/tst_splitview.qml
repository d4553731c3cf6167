import QtQuick
import QtTest
import QtQuick.Templates as T
import org.zorvan.desktop
import org.zorvan.halvex.private as StylePrivate
import "../../buttons/util.js" as Util

// SplitView: the native handle, the band in which the pointer takes it, and
// the view's size.
Item {
    id: root
    width: 480
    height: 360

    Component {
        id: viewComponent
        SplitView {
            x: 20
            y: 20
            width: 300
            height: 200
            hoverEnabled: true
            Rectangle { implicitWidth: 100; implicitHeight: 80; color: "lightsteelblue" }
            Rectangle { implicitWidth: 120; implicitHeight: 60; color: "wheat" }
        }
    }
    Component { id: styleItemComponent; StylePrivate.StyleItem {} }

    TestCase {
        id: testCase
        name: "SplitView"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function handleOf(view) {
            const handle = view.children.find(c => c instanceof StylePrivate.StyleItem)
            verify(handle)
            return handle
        }

        function makeView(orientation) {
            const view = createTemporaryObject(viewComponent, root, { orientation: orientation })
            verify(view)
            return view
        }

        function test_handle_data() {
            return [
                { tag: "horizontal", orientation: Qt.Horizontal },
                { tag: "vertical", orientation: Qt.Vertical }
            ]
        }

        // The handle is the native splitter, as thick as the style makes it.
        function test_handle(data) {
            const view = makeView(data.orientation)
            const handle = handleOf(view)
            const horizontal = data.orientation === Qt.Horizontal
            compare(handle.elementType, "splitter")
            compare(handle.horizontal, horizontal)
            compare(handle.control, null)
            verify(handle.implicitWidth > 0)
            if (horizontal) {
                compare(handle.width, handle.implicitWidth)
                compare(handle.height, view.height)
            } else {
                compare(handle.height, handle.implicitHeight)
                compare(handle.width, view.width)
            }
        }

        // The point at `offset` from the handle's leading long side (its
        // width or height is added for positive offsets beyond it).
        function across(view, handle, offset) {
            const horizontal = view.orientation === Qt.Horizontal
            const thickness = horizontal ? handle.width : handle.height
            const at = (horizontal ? handle.x : handle.y) + (offset < 0 ? offset : thickness + offset - 1)
            return horizontal ? { x: at, y: view.height / 2 } : { x: view.width / 2, y: at }
        }

        function middle(view, handle) {
            return view.orientation === Qt.Horizontal ? { x: handle.x + handle.width / 2, y: view.height / 2 }
                                                      : { x: view.width / 2, y: handle.y + handle.height / 2 }
        }

        function hoversAt(view, handle, offset) {
            const p = across(view, handle, offset)
            mouseMove(view, p.x, p.y)
            return handle.T.SplitHandle.hovered
        }

        function away(view) {
            mouseMove(view, view.width - 5, view.height - 5)
            mouseMove(view, view.width - 6, view.height - 6)
        }

        function test_band_data() {
            return [
                { tag: "horizontal", orientation: Qt.Horizontal },
                { tag: "vertical", orientation: Qt.Vertical }
            ]
        }

        // The pointer hovers the handle within 6 pixels of either long side,
        // and once it hovers it, within 12; the painted handle keeps its size.
        function test_band(data) {
            const view = makeView(data.orientation)
            const handle = handleOf(view)
            const thickness = data.orientation === Qt.Horizontal ? handle.width : handle.height
            for (const side of [-1, 1]) {
                away(view)
                verify(!hoversAt(view, handle, side * 7), "7 pixels out")
                verify(hoversAt(view, handle, side * 6), "6 pixels out")
                verify(hoversAt(view, handle, side * 12), "12 pixels out, once hovered")
                verify(!hoversAt(view, handle, side * 13), "13 pixels out")
                verify(!hoversAt(view, handle, side * 12), "12 pixels out, no longer hovered")
                compare(data.orientation === Qt.Horizontal ? handle.width : handle.height, thickness)
            }
            // The band runs along the whole handle, and no wider than it.
            const mask = handle.containmentMask
            compare(data.orientation === Qt.Horizontal ? mask.height : mask.width,
                    data.orientation === Qt.Horizontal ? handle.height : handle.width)
        }

        function test_drag_data() {
            const rows = []
            for (const orientation of [Qt.Horizontal, Qt.Vertical]) {
                const name = orientation === Qt.Horizontal ? "horizontal, " : "vertical, "
                rows.push({ tag: name + "on the handle", orientation: orientation, offset: 0, drags: true },
                          { tag: name + "6 before", orientation: orientation, offset: -6, drags: true },
                          { tag: name + "6 after", orientation: orientation, offset: 6, drags: true },
                          { tag: name + "7 before", orientation: orientation, offset: -7, drags: false },
                          { tag: name + "7 after", orientation: orientation, offset: 7, drags: false },
                          { tag: name + "12 before, hovered", orientation: orientation, offset: -12, hovered: true, drags: true },
                          { tag: name + "12 after, hovered", orientation: orientation, offset: 12, hovered: true, drags: true },
                          { tag: name + "13 after, from the handle", orientation: orientation, offset: 13, hovered: true, drags: false })
            }
            return rows
        }

        // A press anywhere in the band that takes the pointer starts a drag
        // that resizes the panes; outside it, nothing.
        function test_drag(data) {
            const view = makeView(data.orientation)
            const handle = handleOf(view)
            const horizontal = data.orientation === Qt.Horizontal
            const first = view.itemAt(0)
            const size = () => horizontal ? first.width : first.height
            const before = size()
            const p = data.offset === 0 ? middle(view, handle) : across(view, handle, data.offset)
            away(view)
            if (data.hovered) {
                const on = middle(view, handle)
                mouseMove(view, on.x, on.y)
                verify(handle.T.SplitHandle.hovered)
            }
            mouseMove(view, p.x, p.y)
            mousePress(view, p.x, p.y)
            compare(handle.T.SplitHandle.pressed, data.drags)
            for (let d = 5; d <= 30; d += 5)
                mouseMove(view, p.x + (horizontal ? d : 0), p.y + (horizontal ? 0 : d))
            mouseRelease(view, p.x + (horizontal ? 30 : 0), p.y + (horizontal ? 0 : 30))
            compare(size(), before + (data.drags ? 30 : 0))
        }

        // The larger of the background and the content, each with its
        // margins; Qt's split view reports no content size of its own.
        function test_implicitSize() {
            const view = makeView(Qt.Horizontal)
            compare(view.implicitWidth, view.implicitContentWidth + view.leftPadding + view.rightPadding)
            view.background = styleItemComponent.createObject(null, { implicitWidth: 50, implicitHeight: 30 })
            view.leftInset = 4
            view.topInset = 2
            compare(view.implicitWidth, Math.max(54, view.implicitContentWidth))
            compare(view.implicitHeight, Math.max(32, view.implicitContentHeight))
            view.background.destroy()
        }

        // What the window shows is the native splitter.
        function test_pixels() {
            const view = makeView(Qt.Horizontal)
            const handle = handleOf(view)
            const item = createTemporaryObject(styleItemComponent, root, {
                x: 400, y: 20, width: handle.width, height: handle.height, elementType: "splitter", horizontal: true
            })
            const hp = handle.mapToItem(root, 0, 0)
            const difference = () => {
                const image = grabImage(root)
                return Util.maxDifference(image, hp.x, hp.y, image, 400, 20, handle.width, handle.height)
            }
            tryVerify(() => difference() <= 2, 2000, "the window shows the native splitter")
            verify(Util.nonUniformPixels(grabImage(root), hp.x, hp.y, handle.width, handle.height) > 0)
            item.horizontal = false
            tryVerify(() => difference() > 2, 2000, "a vertical splitter differs")
        }
    }
}
