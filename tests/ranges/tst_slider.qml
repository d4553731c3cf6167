import QtQuick
import QtQuick.Templates as T
import QtTest
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro

TestCase {
    id: testCase

    name: "Slider"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: sliderComponent
        Slider {
            width: 200
        }
    }

    // A slider over an item that counts the wheel events reaching it.
    Component {
        id: stackComponent
        MouseArea {
            property int wheels: 0
            property alias slider: innerSlider
            width: 300
            height: 100
            onWheel: ++wheels
            Slider {
                id: innerSlider
                width: 200
                from: 0
                to: 100
                stepSize: 1
                value: 100
            }
        }
    }

    function initTestCase() {
        failOnWarning(/.*/);
    }

    function test_scale_data() {
        return [
            { tag: "0..10 step 1 ticks 2", from: 0, to: 10, stepSize: 1, tick: 2,
              step: 10000, active: "ticks", map: 20000 },
            { tag: "0..3 step 1 ticks 1", from: 0, to: 3, stepSize: 1, tick: 1,
              step: 33333, active: "ticks", map: 100000 * (1 / 3) },
            { tag: "no ticks", from: 0, to: 10, stepSize: 1, tick: -1,
              step: 10000, active: "", map: -10000 },
            { tag: "step 0", from: 0, to: 10, stepSize: 0, tick: 2,
              step: 0, active: "", map: 20000 },
            { tag: "tiny range", from: 0, to: 0.1, stepSize: 0.09, tick: 0,
              step: 89999, active: "ticks", map: 0 },
            { tag: "reversed", from: 10, to: 0, stepSize: 1, tick: 2,
              step: -10000, active: "ticks", map: -20000 },
            { tag: "empty, ticks 2", from: 5, to: 5, stepSize: 1, tick: 2,
              step: 0, active: "ticks", map: Infinity },
            { tag: "empty, no ticks", from: 5, to: 5, stepSize: 1, tick: -1,
              step: 0, active: "", map: -Infinity },
            { tag: "empty, ticks 0", from: 5, to: 5, stepSize: 1, tick: 0,
              step: 0, active: "ticks", map: NaN },
            { tag: "empty, step 0", from: 5, to: 5, stepSize: 0, tick: 1,
              step: 0, active: "", map: Infinity },
        ];
    }

    function test_scale(data) {
        const slider = createTemporaryObject(sliderComponent, testCase,
                                             { from: data.from, to: data.to, stepSize: data.stepSize });
        verify(slider);
        slider.Tessaro.StyleHints.tickMarkStepSize = data.tick;
        const style = slider.background;
        compare(style.elementType, "slider");
        compare(style.minimum, 0);
        compare(style.maximum, 100000);
        compare(style.step, data.step);
        compare(style.activeControl, data.active);
        const props = style.properties;
        compare(Object.keys(props), ["tickMarkStepSize"]);
        if (isNaN(data.map))
            verify(isNaN(props.tickMarkStepSize));
        else
            compare(props.tickMarkStepSize, data.map);
    }

    function test_value_data() {
        return [
            { tag: "start", value: 0, expected: 0 },
            { tag: "third", value: 0.333333, expected: 33333 },
            { tag: "end", value: 1, expected: 100000 },
            { tag: "other range", from: -50, to: 50, value: 25, expected: 75000 },
            { tag: "reversed range", from: 10, to: 0, value: 2.5, expected: 75000 },
        ];
    }

    function test_value(data) {
        const slider = createTemporaryObject(sliderComponent, testCase,
                                             { from: data.from ?? 0, to: data.to ?? 1, value: data.value });
        verify(slider);
        compare(slider.background.value, data.expected);
    }

    function test_state() {
        const slider = createTemporaryObject(sliderComponent, testCase);
        verify(slider);
        const style = slider.background;
        compare(slider.Tessaro.Theme.colorSet, Tessaro.Theme.Button);
        compare(slider.snapMode, T.Slider.SnapOnRelease);
        verify(slider.hoverEnabled);
        verify(slider.handle);
        compare(slider.handle.control, slider);
        verify(style.horizontal);
        slider.orientation = Qt.Vertical;
        verify(!style.horizontal);
        slider.orientation = Qt.Horizontal;

        compare(slider.implicitWidth, Math.max(style.implicitWidth, slider.leftPadding + slider.rightPadding));
        compare(slider.implicitHeight, Math.max(style.implicitHeight, slider.topPadding + slider.bottomPadding));
        compare(slider.baselineOffset, style.y + style.baselineOffset);

        verify(!style.hasFocus);
        slider.forceActiveFocus();
        verify(style.hasFocus);
        slider.enabled = false;
        verify(!style.enabled);
        slider.enabled = true;

        verify(!style.hover);
        mouseMove(slider, 5, slider.height / 2);
        verify(style.hover);

        // A press on the wheel area starts the template's press.
        verify(!style.sunken);
        mousePress(slider, slider.width / 2, slider.height / 2);
        verify(slider.pressed);
        verify(style.sunken);
        mouseRelease(slider, slider.width / 2, slider.height / 2);
        verify(!style.sunken);

        slider.background = null;
        compare(slider.baselineOffset, 0);
    }

    function test_wheelAreaKeepsSidesMirrored() {
        const slider = createTemporaryObject(sliderComponent, testCase,
                                             { leftPadding: 3, rightPadding: 11 });
        verify(slider);
        slider.LayoutMirroring.enabled = true;
        slider.LayoutMirroring.childrenInherit = true;
        verify(slider.mirrored);
        const area = slider.background.children[0];
        compare(area.x, 3);
        compare(area.width, slider.background.width - 14);
    }

    // Each event is [xDelta, yDelta]; the value starts at 50 with step 1.
    function test_wheel_data() {
        return [
            { tag: "one notch", events: [[0, 120]], values: [51], moved: 1 },
            { tag: "three notches at once", events: [[0, 360]], values: [53], moved: 1 },
            { tag: "two notches down", events: [[0, -240]], values: [48], moved: 1 },
            { tag: "thirds", events: [[0, 40], [0, 40], [0, 40]], values: [50, 50, 51], moved: 1 },
            { tag: "back and forth", events: [[0, 100], [0, -100]], values: [50, 50], moved: 0 },
            { tag: "remainder carried", events: [[0, 130], [0, 110]], values: [51, 52], moved: 2 },
            { tag: "remainder down", events: [[0, -130], [0, -110]], values: [49, 48], moved: 2 },
            { tag: "remainder kept on turning", events: [[0, 100], [0, -219]], values: [50, 50], moved: 0 },
            { tag: "to the right", events: [[-120, 0]], values: [51], moved: 1 },
            { tag: "to the left", events: [[120, 0]], values: [49], moved: 1 },
            { tag: "vertical wins", events: [[-500, 120]], values: [51], moved: 1 },
            { tag: "vertical slider", vertical: true, events: [[0, 120]], values: [51], moved: 1 },
            { tag: "right to left", mirrored: true, events: [[0, 120], [-120, 0]], values: [51, 52], moved: 2 },
        ];
    }

    function test_wheel(data) {
        const slider = createTemporaryObject(sliderComponent, testCase, {
            from: 0, to: 100, value: 50, stepSize: 1,
            orientation: data.vertical ? Qt.Vertical : Qt.Horizontal, height: 200
        });
        verify(slider);
        if (data.mirrored)
            slider.LayoutMirroring.enabled = true;
        const moved = createTemporaryObject(signalSpyComponent, testCase, { target: slider, signalName: "moved" });
        for (let i = 0; i < data.events.length; ++i) {
            const e = data.events[i];
            mouseWheel(slider, slider.width / 2, slider.height / 2, e[0], e[1], Qt.NoButton);
            fuzzyCompare(slider.value, data.values[i], 1e-9);
        }
        compare(moved.count, data.moved);
    }

    function test_wheelAtMaximumIsConsumed() {
        const stack = createTemporaryObject(stackComponent, testCase);
        verify(stack);
        const slider = stack.slider;
        const moved = createTemporaryObject(signalSpyComponent, testCase, { target: slider, signalName: "moved" });
        mouseWheel(slider, slider.width / 2, slider.height / 2, 0, 120, Qt.NoButton);
        compare(slider.value, 100);
        compare(moved.count, 0);
        compare(stack.wheels, 0);
        // Outside the slider the wheel reaches the item below.
        mouseWheel(stack, 250, 50, 0, 120, Qt.NoButton);
        compare(stack.wheels, 1);
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
