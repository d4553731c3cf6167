import QtQuick
import QtQuick.Templates as T
import QtTest
import org.zorvan.tessaro as Tessaro
import org.zorvan.tessaro.dialogs as TessaroDialogs
import org.zorvan.tessaro.platform as Platform

TestCase {
    id: testCase
    name: "Framework"
    when: windowShown
    width: 400
    height: 400

    function initTestCase() {
        failOnWarning(/.*/)
    }

    function test_linearInterpolation_data() {
        return [
            { tag: "start", a: "#000000", b: "#ffffff", ratio: 0, expected: "#000000" },
            { tag: "end", a: "#000000", b: "#ffffff", ratio: 1, expected: "#ffffff" },
            { tag: "between", a: "#000000", b: "#ff8040", ratio: 0.5, expected: "#804020" },
            { tag: "alpha", a: "#00ff0000", b: "#ffff0000", ratio: 0.25, expected: "#40ff0000" },
            { tag: "from transparent keeps hue", a: "transparent", b: "#ff0000", ratio: 0.5, expected: "#80ff0000" },
            { tag: "clamped", a: "#000000", b: "#ffffff", ratio: 2, expected: "#ffffff" },
        ]
    }

    function test_linearInterpolation(data) {
        const c = Tessaro.ColorUtils.linearInterpolation(data.a, data.b, data.ratio)
        const e = Qt.color(data.expected)
        for (const channel of ["r", "g", "b", "a"])
            fuzzyCompare(c[channel], e[channel], 1 / 255, `${channel} of ${c}`)
    }

    function test_units() {
        const u = Tessaro.Units
        verify(u.gridUnit >= 8)
        verify(u.smallSpacing > 0 && u.smallSpacing < u.mediumSpacing && u.mediumSpacing < u.largeSpacing)
        compare(u.iconSizes.small, 16)
        compare(u.iconSizes.smallMedium, 22)
        compare(u.iconSizes.medium, 32)
        verify(u.iconSizes.sizeForLabels >= 16)
        verify(u.cornerRadius > 0)
        verify(u.shortDuration > 0 && u.shortDuration < u.longDuration)
        verify(u.toolTipDelay > 0)

        // The durations can be set to 0 for a test and reset afterwards.
        const spy = createTemporaryObject(spyComponent, testCase, { target: u, signalName: "longDurationChanged" })
        const long = u.longDuration
        u.longDuration = 0
        compare(u.longDuration, 0)
        compare(spy.count, 1)
        u.longDuration = undefined
        compare(u.longDuration, long)
        compare(spy.count, 2)
    }

    function test_settings() {
        const s = Tessaro.Settings
        compare(s.tabletMode, false)
        compare(s.isMobile, false)
        const spy = createTemporaryObject(spyComponent, testCase, { target: s, signalName: "tabletModeChanged" })
        s.tabletMode = true
        compare(spy.count, 1)
        s.tabletMode = false
        compare(spy.count, 2)
        s.isMobile = true
        compare(s.isMobile, true)
        s.isMobile = false
    }

    function test_transient_touch_input() {
        const s = Tessaro.Settings
        const area = createTemporaryObject(itemComponent, testCase.Window.window.contentItem)
        let touch = touchEvent(area)
        touch.press(0, area, 10, 10).commit()
        touch.release(0, area, 10, 10).commit()
        compare(s.hasTransientTouchInput, true)
        mouseMove(area, 20, 20)
        compare(s.hasTransientTouchInput, false)
        touch.press(0, area, 10, 10).commit()
        touch.release(0, area, 10, 10).commit()
        compare(s.hasTransientTouchInput, true)
        keyClick(Qt.Key_A)
        compare(s.hasTransientTouchInput, false)
    }

    function test_attached_hints() {
        const item = createTemporaryObject(itemComponent, testCase)
        compare(item.Tessaro.StyleHints.tickMarkStepSize, -1)
        compare(item.Tessaro.StyleHints.showFramedBackground, false)
        item.Tessaro.StyleHints.tickMarkStepSize = 5
        item.Tessaro.StyleHints.iconName = "edit-copy"
        item.Tessaro.StyleHints.iconSource = "file:///tmp/x.png"
        item.Tessaro.StyleHints.showFramedBackground = true
        compare(item.Tessaro.StyleHints.tickMarkStepSize, 5)
        compare(item.Tessaro.StyleHints.iconName, "edit-copy")
        compare(item.Tessaro.StyleHints.iconSource, "file:///tmp/x.png")
        compare(item.Tessaro.StyleHints.showFramedBackground, true)
        compare(item.Tessaro.SpellCheck.enabled, false)
        item.Tessaro.SpellCheck.enabled = true
        compare(item.Tessaro.SpellCheck.enabled, true)
    }

    Component {
        id: actions
        Item {
            property alias plain: plain
            property alias tessaro: tessaro
            property alias button: button
            T.Action { id: plain; text: "Plain" }
            Tessaro.Action { id: tessaro; text: "Copy"; tooltip: "Copy the selection" }
            T.Button { id: button; action: tessaro }
        }
    }

    function test_action() {
        const a = createTemporaryObject(actions, testCase)
        verify(a.tessaro instanceof Tessaro.Action)
        verify(a.tessaro instanceof T.Action)
        verify(!(a.plain instanceof Tessaro.Action))
        compare(a.tessaro.tooltip, "Copy the selection")
        compare(a.button.text, "Copy")
    }

    Component {
        id: stacking
        Item {
            id: root
            anchors.fill: parent
            property alias dialog: dialog
            property alias menu: menu
            property alias subMenu: subMenu
            property alias tip: tip
            property alias plain: plain
            property alias drawer: drawer
            T.Popup {
                id: plain
                z: Tessaro.OverlayZStacking.z
                width: 20; height: 20
            }
            T.Drawer {
                id: drawer
                z: Tessaro.OverlayZStacking.z
                width: 20; height: 20
            }
            T.Dialog {
                id: dialog
                z: Tessaro.OverlayZStacking.z
                width: 200; height: 200
                contentItem: Item {
                    Item {
                        id: inDialog
                        width: 10; height: 10
                        T.Menu {
                            id: menu
                            z: Tessaro.OverlayZStacking.z
                            width: 100; height: 100
                            contentItem: Item {
                                Item {
                                    id: inMenu
                                    width: 10; height: 10
                                    T.ToolTip {
                                        id: tip
                                        z: Tessaro.OverlayZStacking.z
                                        width: 10; height: 10
                                    }
                                    T.Menu {
                                        id: subMenu
                                        z: Tessaro.OverlayZStacking.z
                                        width: 50; height: 50
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    function test_z_order() {
        const s = createTemporaryObject(stacking, testCase.Window.window.contentItem)
        compare(s.plain.Tessaro.OverlayZStacking.layer, Tessaro.OverlayZStacking.DefaultLowest)
        compare(s.menu.Tessaro.OverlayZStacking.layer, Tessaro.OverlayZStacking.Menu)
        s.dialog.open()
        s.menu.open()
        s.tip.open()
        s.subMenu.open()
        verify(s.dialog.z > s.plain.z)
        verify(s.dialog.z > s.drawer.z)
        verify(s.menu.z > s.dialog.z, "a menu opened from a dialog lies above it")
        verify(s.tip.z > s.menu.z, "a tool tip over a menu lies above it")
        verify(s.subMenu.z > s.menu.z, "a sub-menu lies above its menu")
        // A dialog raised to the menu layer still lies below a menu opened from it.
        s.dialog.Tessaro.OverlayZStacking.layer = Tessaro.OverlayZStacking.Menu
        verify(s.menu.z > s.dialog.z)
        verify(s.tip.z > s.menu.z)
        // A popup set to the lowest layer stays under a default menu.
        s.plain.Tessaro.OverlayZStacking.layer = Tessaro.OverlayZStacking.DefaultLowest
        verify(s.plain.z < s.menu.z)
        s.subMenu.close(); s.tip.close(); s.menu.close(); s.dialog.close()
    }

    Component {
        id: flickComponent
        Flickable {
            id: flick
            width: 100
            height: 100
            contentWidth: 100
            contentHeight: 1000
            property alias handler: handler
            Rectangle { width: 100; height: 1000; color: "gray" }
            Tessaro.WheelHandler { id: handler; target: flick }
        }
    }

    function test_wheel_scrolls_by_lines() {
        const f = createTemporaryObject(flickComponent, testCase.Window.window.contentItem)
        const lines = Qt.styleHints.wheelScrollLines
        mouseWheel(f, 50, 50, 0, -120)
        compare(f.contentY, lines * f.handler.lineStep)
        mouseWheel(f, 50, 50, 0, -240)
        compare(f.contentY, 3 * lines * f.handler.lineStep)
        mouseWheel(f, 50, 50, 0, 120)
        compare(f.contentY, 2 * lines * f.handler.lineStep)
        // Stops at the ends.
        mouseWheel(f, 50, 50, 0, 120 * 100)
        compare(f.contentY, 0)
        mouseWheel(f, 50, 50, 0, -120 * 100)
        compare(f.contentY, 900)
        // Wait out any motion the flickable might have started on its own.
        wait(50)
        compare(f.contentY, 900)
        verify(!f.moving)

        // Sideways: a horizontal wheel, or Shift with a vertical one.
        f.contentWidth = 500
        mouseWheel(f, 50, 50, -120, 0)
        compare(f.contentX, lines * f.handler.lineStep)
        mouseWheel(f, 50, 50, 0, -120, Qt.NoButton, Qt.ShiftModifier)
        compare(f.contentX, 2 * lines * f.handler.lineStep)
        compare(f.contentY, 900)
        // Ctrl+wheel is left to others (zooming): the view does not scroll at all.
        f.contentY = 0
        mouseWheel(f, 50, 50, 0, -120, Qt.NoButton, Qt.ControlModifier)
        wait(50)
        compare(f.contentY, 0)
    }

    Component {
        id: dialogComponent
        T.Dialog {
            id: dialog
            title: "Settings"
            width: 200
            header: TessaroDialogs.DialogHeader { dialog: dialog }
        }
    }

    function test_dialog_header() {
        const d = createTemporaryObject(dialogComponent, testCase.Window.window.contentItem)
        d.open()
        tryCompare(d, "opened", true)
        const h = d.header
        verify(h.implicitWidth > 0)
        verify(h.implicitHeight > 0)
        compare(d.implicitHeaderHeight, h.implicitHeight)
        const shortWidth = h.implicitWidth
        d.title = "A much longer title for the dialog"
        verify(h.implicitWidth > shortWidth)
        compare(d.implicitHeaderWidth, h.implicitWidth)
        h.visible = false
        compare(d.implicitHeaderHeight, 0)
        d.close()
    }

    Component {
        id: separatorComponent
        Tessaro.Separator {}
    }

    function test_separator() {
        const s = createTemporaryObject(separatorComponent, testCase.Window.window.contentItem, { width: 40, height: 3 })
        compare(s.implicitHeight, 1)
        // It fills the geometry it is given with its colour.
        waitForRendering(s)
        const image = grabImage(s)
        for (const [x, y] of [[0, 0], [39, 2], [20, 1]]) {
            const p = image.pixel(x, y)
            fuzzyCompare(p.r, s.color.r, 1 / 255)
            fuzzyCompare(p.g, s.color.g, 1 / 255)
            fuzzyCompare(p.b, s.color.b, 1 / 255)
        }
        const theme = s.Tessaro.Theme
        verify(Qt.colorEqual(s.color, Tessaro.ColorUtils.linearInterpolation(theme.backgroundColor, theme.textColor, theme.frameContrast)))
        theme.inherit = false
        theme.colorSet = Tessaro.Theme.Complementary
        verify(Qt.colorEqual(s.color, Tessaro.ColorUtils.linearInterpolation(theme.backgroundColor, theme.textColor, theme.frameContrast)))
    }

    Component {
        id: itemComponent
        Item { width: 100; height: 100 }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
