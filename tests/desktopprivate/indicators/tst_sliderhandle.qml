import QtQuick
import QtQuick.Templates as T
import QtTest
import org.zorvan.halvex.private as StylePrivate
import org.zorvan.desktop.private as Private

// The handle stands where the native slider paints its handle.
TestCase {
    id: testCase
    name: "SliderHandle"
    when: windowShown
    width: 400
    height: 400
    visible: true

    Component {
        id: sliderComponent
        T.Slider {
            id: slider
            x: 20; y: 20
            handle: Private.DefaultSliderHandle { control: slider }
            background: StylePrivate.StyleItem {
                control: slider
                elementType: "slider"
                minimum: 0
                maximum: 100000
                value: 100000 * slider.position
                horizontal: slider.orientation === Qt.Horizontal
                enabled: slider.enabled
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function test_matchesNativeHandle_data() {
        return [
            { tag: "horizontal, start", orientation: Qt.Horizontal, value: 0 },
            { tag: "horizontal, 0.3", orientation: Qt.Horizontal, value: 0.3 },
            { tag: "horizontal, end", orientation: Qt.Horizontal, value: 1 },
            { tag: "vertical, start", orientation: Qt.Vertical, value: 0 },
            { tag: "vertical, 0.7", orientation: Qt.Vertical, value: 0.7 },
        ]
    }
    function test_matchesNativeHandle(data) {
        const vertical = data.orientation === Qt.Vertical
        const slider = createTemporaryObject(sliderComponent, testCase, {
            orientation: data.orientation, value: data.value,
            width: vertical ? 30 : 240, height: vertical ? 240 : 30 })
        const native = slider.background.subControlRect("handle")
        verify(native.width > 0 && native.height > 0)
        const handle = slider.handle
        compare(handle.width, native.width)
        compare(handle.height, native.height)
        fuzzyCompare(handle.x, native.x, 1)
        fuzzyCompare(handle.y, native.y, 1)
    }
}
