import QtQuick
import QtQuick.Templates as T
import QtTest
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro

// The plain popup and the drawer: sizes, paddings, the drawer's edge line,
// the fades and the slide.
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: popupComponent
        Popup {}
    }

    Component {
        id: contentPopupComponent
        Popup {
            contentItem: Item { implicitWidth: 100; implicitHeight: 40 }
        }
    }

    Component {
        id: drawerComponent
        Drawer {
            width: 120
            height: 300
        }
    }

    TestCase {
        id: testCase
        name: "PopupAndDrawer"
        when: windowShown

        property int longDuration

        function initTestCase() {
            failOnWarning(/.*/)
            longDuration = Tessaro.Units.longDuration
        }

        function init() {
            failOnWarning(/.*/)
        }

        function cleanup() {
            Tessaro.Units.longDuration = longDuration
        }

        function test_implicitSize_data() {
            return [
                { tag: "no content", component: popupComponent, width: 24, height: 24 },
                { tag: "100 x 40 content", component: contentPopupComponent, width: 124, height: 64 },
            ]
        }

        function test_implicitSize(data) {
            const popup = createTemporaryObject(data.component, root)
            compare(popup.padding, 12)
            compare(popup.implicitWidth, data.width)
            compare(popup.implicitHeight, data.height)
            // A user's padding replaces the style's on that side only.
            popup.leftPadding = 2
            compare(popup.implicitWidth, data.width - 10)
            compare(popup.implicitHeight, data.height)
        }

        function test_surface() {
            const popup = createTemporaryObject(popupComponent, root, { width: 100, height: 60 })
            const surface = popup.background
            compare(surface.radius, Tessaro.Units.cornerRadius)
            verify(Qt.colorEqual(surface.color, popup.Tessaro.Theme.backgroundColor))
            compare(surface.border.width, 1)
            verify(Qt.colorEqual(surface.border.color, Tessaro.ColorUtils.linearInterpolation(
                popup.Tessaro.Theme.backgroundColor, popup.Tessaro.Theme.textColor, popup.Tessaro.Theme.frameContrast)))
            compare(surface.shadow.size, 8)
            compare(surface.shadow.yOffset, 4)
            compare(popup.Tessaro.OverlayZStacking.layer, Tessaro.OverlayZStacking.DefaultLowest)
            compare(popup.z, popup.Tessaro.OverlayZStacking.z)
        }

        function test_fade_data() {
            return [
                { tag: "animated", duration: -1 },
                { tag: "animations off", duration: 0 },
            ]
        }

        // The popup fades in and out over the long duration; with animations
        // off it shows and hides at once, without a frame passing.
        function test_fade(data) {
            if (data.duration >= 0)
                Tessaro.Units.longDuration = data.duration
            const popup = createTemporaryObject(popupComponent, root)
            popup.open()
            if (data.duration === 0) {
                verify(popup.opened)
                compare(popup.opacity, 1)
                popup.close()
                verify(!popup.visible)
                return
            }
            tryVerify(() => popup.opacity > 0 && popup.opacity < 1)
            tryVerify(() => popup.opened)
            compare(popup.opacity, 1)
            popup.close()
            tryVerify(() => popup.opacity > 0 && popup.opacity < 1)
            verify(popup.visible)
            tryVerify(() => !popup.visible)
        }

        function test_drawerEdge_data() {
            // padding: [top, left, right, bottom]; line: [x, y, width, height]
            // in a background of 120 x 300.
            return [
                { tag: "left", edge: Qt.LeftEdge, padding: [0, 0, 1, 0], line: [119, 0, 1, 300] },
                { tag: "right", edge: Qt.RightEdge, padding: [0, 1, 0, 0], line: [0, 0, 1, 300] },
                { tag: "top", edge: Qt.TopEdge, padding: [0, 0, 0, 1], line: [0, 299, 120, 1] },
                { tag: "bottom", edge: Qt.BottomEdge, padding: [1, 0, 0, 0], line: [0, 0, 120, 1] },
            ]
        }

        function lineOf(drawer) {
            return drawer.background.children[0]
        }

        function checkEdge(drawer, data) {
            compare([drawer.topPadding, drawer.leftPadding, drawer.rightPadding, drawer.bottomPadding], data.padding)
            const line = lineOf(drawer)
            compare([line.x, line.y, line.width, line.height], data.line)
        }

        function test_drawerEdge(data) {
            const drawer = createTemporaryObject(drawerComponent, root, { edge: data.edge })
            drawer.open()
            tryVerify(() => drawer.opened)
            compare(drawer.background.width, 120)
            compare(drawer.background.height, 300)
            checkEdge(drawer, data)
            // The content fills the drawer up to the line.
            compare(drawer.availableWidth + drawer.leftPadding + drawer.rightPadding, 120)
        }

        // Moving a drawer to another edge moves its padding and line at once.
        function test_drawerEdgeChange() {
            const drawer = createTemporaryObject(drawerComponent, root, { edge: Qt.LeftEdge })
            drawer.open()
            tryVerify(() => drawer.opened)
            const rows = test_drawerEdge_data()
            for (const data of rows.slice(1).concat(rows[0])) {
                drawer.edge = data.edge
                checkEdge(drawer, data)
            }
        }

        // The line takes the Header colours whatever the drawer's own set;
        // the fill takes the drawer's.
        function test_drawerColours() {
            const drawer = createTemporaryObject(drawerComponent, root)
            drawer.Tessaro.Theme.inherit = false
            drawer.Tessaro.Theme.colorSet = Tessaro.Theme.View
            const line = lineOf(drawer)
            compare(line.Tessaro.Theme.colorSet, Tessaro.Theme.Header)
            verify(Qt.colorEqual(drawer.background.color, drawer.Tessaro.Theme.backgroundColor))
            drawer.Tessaro.Theme.colorSet = Tessaro.Theme.Complementary
            compare(line.Tessaro.Theme.colorSet, Tessaro.Theme.Header)
            verify(Qt.colorEqual(drawer.background.color, drawer.Tessaro.Theme.backgroundColor))
        }

        // The slide runs on the drawer's position (its speed is measured on a
        // manual clock in tst_popups_native).
        function test_drawerSlide() {
            const drawer = createTemporaryObject(drawerComponent, root)
            compare(drawer.parent, drawer.T.Overlay.overlay)
            drawer.open()
            tryVerify(() => drawer.position > 0 && drawer.position < 1)
            tryVerify(() => drawer.position === 1)
            drawer.close()
            tryVerify(() => drawer.position > 0 && drawer.position < 1)
            tryVerify(() => drawer.position === 0)
        }
    }
}
