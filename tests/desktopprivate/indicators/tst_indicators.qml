import QtQuick
import QtQuick.Templates as T
import QtTest
import org.zorvan.tessaro as Tessaro
import org.zorvan.halvex.private as StylePrivate
import org.zorvan.desktop.private as Private

// Indicators, focus frame, backgrounds and the slider handle, on real
// template controls.
TestCase {
    id: testCase
    name: "Indicators"
    when: windowShown
    width: 600
    height: 400
    visible: true

    StylePrivate.StyleItem { id: reference; visible: false }

    Component {
        id: checkBoxComponent
        T.CheckBox {
            id: box
            x: 10; y: 10
            width: 120; height: 30
            text: "Check"
            indicator: Private.CheckIndicator {
                control: box
                elementType: "checkbox"
                y: (box.height - height) / 2
            }
        }
    }

    Component {
        id: menuMarkComponent
        T.MenuItem {
            id: item
            x: 10; y: 60
            width: 120; height: 30
            checkable: true
            indicator: Private.CheckIndicator {
                control: item
                on: item.checked
                drawIcon: false
            }
        }
    }

    Component {
        id: switchComponent
        T.Switch {
            id: toggle
            x: 10; y: 100
            width: 100; height: 30
            indicator: Private.SwitchIndicator {
                control: toggle
                y: (toggle.height - height) / 2
            }
        }
    }

    Component {
        id: focusRectComponent
        Item {
            x: 200; y: 10
            width: 80; height: 30
            property alias frame: frame
            Private.FocusRect {
                id: frame
                control: parent
                anchors.fill: parent
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function initTestCase() {
        failOnWarning(/.*/)
        Tessaro.Units.shortDuration = 0
        Tessaro.Units.longDuration = 0
    }

    // The pixels of one item, read from a grab of the whole test window
    // (the rendering the user sees).
    function grabOf(item) {
        const whole = grabImage(testCase)
        return {
            width: Math.floor(item.width),
            height: Math.floor(item.height),
            pixel: (x, y) => {
                const p = item.mapToItem(testCase, x, y)
                return whole.pixel(Math.floor(p.x), Math.floor(p.y))
            }
        }
    }

    function colorsClose(a, b, tolerance) {
        return Math.abs(a.r - b.r) <= tolerance && Math.abs(a.g - b.g) <= tolerance
            && Math.abs(a.b - b.b) <= tolerance
    }

    function countColour(image, x0, y0, w, h, colour) {
        let n = 0
        for (let y = y0; y < y0 + h; ++y) {
            for (let x = x0; x < x0 + w; ++x) {
                if (colorsClose(image.pixel(x, y), colour, 0.06))
                    ++n
            }
        }
        return n
    }

    function test_checkIndicatorSizeAndMetrics() {
        const box = createTemporaryObject(checkBoxComponent, testCase)
        const indicator = box.indicator
        reference.elementType = "checkbox"
        verify(indicator.implicitWidth > 0)
        compare(indicator.implicitWidth, reference.implicitWidth)
        compare(indicator.implicitHeight, reference.implicitHeight)
        compare(typeof indicator.pixelMetric, "function")
        for (const name of ["checkboxlabelspacing", "radiobuttonlabelspacing", "indicatorwidth", "exclusiveindicatorwidth"])
            compare(indicator.pixelMetric(name), reference.pixelMetric(name), name)
        verify(indicator.pixelMetric("indicatorwidth") > 0)

        indicator.elementType = "radiobutton"
        reference.elementType = "radiobutton"
        compare(indicator.implicitWidth, reference.implicitWidth)
    }

    function test_checkIndicatorIcon() {
        const box = createTemporaryObject(checkBoxComponent, testCase)
        const plain = box.indicator.implicitWidth
        box.icon.name = "document-open"
        compare(box.indicator.implicitWidth, plain + Tessaro.Units.smallSpacing + Tessaro.Units.iconSizes.small)
        box.icon.width = 22
        compare(box.indicator.implicitWidth, plain + Tessaro.Units.smallSpacing + 22)
        verify(box.indicator.implicitHeight >= 22)
        box.indicator.drawIcon = false
        compare(box.indicator.implicitWidth, plain)
    }

    function test_checkIndicatorFollowsControl() {
        const box = createTemporaryObject(checkBoxComponent, testCase)
        compare(box.indicator.on, false)
        box.checked = true
        compare(box.indicator.on, true)
        box.tristate = true
        box.checkState = Qt.PartiallyChecked
        compare(box.indicator.on, false)
        compare(box.indicator.__partial, true)
        box.indicator.on = true
        box.checked = false
        compare(box.indicator.on, true, "a caller's on wins")
    }

    function test_plainCheckMark() {
        const item = createTemporaryObject(menuMarkComponent, testCase)
        const indicator = item.indicator
        verify(indicator.implicitWidth > 0)
        compare(indicator.implicitWidth, Tessaro.Units.iconSizes.small)
        const textColour = indicator.Tessaro.Theme.textColor
        let image = grabOf(indicator)
        compare(countColour(image, 0, 0, image.width, image.height, textColour), 0)
        item.checked = true
        tryVerify(() => {
            image = grabOf(indicator)
            return countColour(image, 0, 0, image.width, image.height, textColour) > 4
        })
    }

    function test_switchIndicator_data() {
        return [
            { tag: "off", checked: false, mirrored: false, knobLeft: true },
            { tag: "on", checked: true, mirrored: false, knobLeft: false },
            { tag: "on, mirrored", checked: true, mirrored: true, knobLeft: true },
            { tag: "off, mirrored", checked: false, mirrored: true, knobLeft: false },
        ]
    }
    function test_switchIndicator(data) {
        const toggle = createTemporaryObject(switchComponent, testCase, { checked: data.checked })
        toggle.LayoutMirroring.enabled = data.mirrored
        const indicator = toggle.indicator
        verify(indicator.implicitWidth > indicator.implicitHeight)
        verify(indicator.implicitHeight > 0)
        const image = grabOf(indicator)
        const highlight = indicator.Tessaro.Theme.highlightColor
        const trackPixels = countColour(image, 0, 0, image.width, image.height, highlight)
        if (data.checked)
            verify(trackPixels > image.width * image.height / 8, trackPixels)
        else
            compare(trackPixels, 0)
        // The knob is the Button set's background: find its centre.
        const knob = indicator.Tessaro.Theme.backgroundColor
        const h = image.height
        const leftKnob = colorsClose(image.pixel(h / 2, h / 2), knob, 0.06)
        const rightKnob = colorsClose(image.pixel(image.width - h / 2, h / 2), knob, 0.06)
        verify(leftKnob !== rightKnob || !colorsClose(highlight, knob, 0.06))
        compare(data.knobLeft ? leftKnob : rightKnob, true)
    }

    function test_switchFollowsDrag() {
        const toggle = createTemporaryObject(switchComponent, testCase)
        const indicator = toggle.indicator
        const knob = indicator.children[1]
        compare(knob.x, 0)
        mousePress(toggle, 10, 15)
        mouseMove(toggle, 30, 15)
        mouseMove(toggle, 60, 15)
        verify(toggle.position > 0 && toggle.position <= 1)
        compare(knob.x, Math.round(toggle.position * (indicator.width - knob.width)))
        mouseRelease(toggle, 60, 15)
    }

    function test_switchDisabledLooksDisabled() {
        const toggle = createTemporaryObject(switchComponent, testCase, { checked: true })
        const enabledImage = grabOf(toggle.indicator)
        toggle.enabled = false
        const disabledImage = grabOf(toggle.indicator)
        const w = enabledImage.width, h = enabledImage.height
        verify(!colorsClose(enabledImage.pixel(w / 4, h / 2), disabledImage.pixel(w / 4, h / 2), 0.02))
    }

    function test_focusRect() {
        const holder = createTemporaryObject(focusRectComponent, testCase)
        const image = grabOf(holder.frame)
        const focus = holder.frame.Tessaro.Theme.focusColor
        verify(colorsClose(image.pixel(holder.frame.width / 2, 0), focus, 0.06))
        verify(colorsClose(image.pixel(0, holder.frame.height / 2), focus, 0.06))
        verify(!colorsClose(image.pixel(holder.frame.width / 2, holder.frame.height / 2), focus, 0.06))
    }
}
