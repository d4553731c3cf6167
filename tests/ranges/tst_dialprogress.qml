import QtQuick
import QtTest
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro

TestCase {
    id: testCase

    name: "DialAndProgressBar"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: dialComponent
        Dial {}
    }

    Component {
        id: progressComponent
        ProgressBar {}
    }

    Component {
        id: plainBackground
        Item {}
    }

    function initTestCase() {
        failOnWarning(/.*/);
    }

    function test_dialScale_data() {
        return [
            { tag: "unit range", from: 0, to: 1, stepSize: 0.1, value: 0.5, min: 0, max: 100, step: 10, scaled: 50 },
            { tag: "0.29", from: 0, to: 2, value: 0.29, scaled: 28 },
            { tag: "0.57", from: 0, to: 2, value: 0.57, scaled: 56 },
            { tag: "1.15", from: 0, to: 2, value: 1.15, scaled: 114 },
            { tag: "negative", from: -1, to: 1, value: -0.257, min: -100, scaled: -25 },
            { tag: "fractional bounds", from: -0.005, to: 0.999, stepSize: 0.015, value: 0, min: 0, max: 99, step: 1, scaled: 0 },
        ];
    }

    function test_dialScale(data) {
        const dial = createTemporaryObject(dialComponent, testCase,
                                           { from: data.from, to: data.to, stepSize: data.stepSize ?? 0, value: data.value });
        verify(dial);
        const style = dial.background;
        compare(style.elementType, "dial");
        verify(!style.horizontal);
        compare(style.value, data.scaled);
        if (data.min !== undefined)
            compare(style.minimum, data.min);
        if (data.max !== undefined)
            compare(style.maximum, data.max);
        if (data.step !== undefined)
            compare(style.step, data.step);
    }

    function test_dialState() {
        const dial = createTemporaryObject(dialComponent, testCase);
        verify(dial);
        const style = dial.background;
        // Fixed, whatever the native item reports.
        compare(dial.implicitWidth, 128);
        compare(dial.implicitHeight, 128);
        verify(style.visible);
        verify(!style.hasFocus);
        dial.forceActiveFocus();
        verify(style.hasFocus);
        dial.hoverEnabled = true;
        mouseMove(dial, 64, 64);
        verify(dial.hovered);
        verify(style.hover);
        // The item takes its enabled state from the dial like any child.
        dial.enabled = false;
        verify(!style.enabled);
    }

    function test_progressScale_data() {
        return [
            { tag: "start", value: 0, scaled: 0 },
            { tag: "fine", value: 0.123456789, scaled: 12345 },
            { tag: "end", value: 1, scaled: 100000 },
            { tag: "own range", from: 0, to: 200, value: 50, scaled: 25000 },
        ];
    }

    function test_progressScale(data) {
        const bar = createTemporaryObject(progressComponent, testCase,
                                          { from: data.from ?? 0, to: data.to ?? 1, value: data.value });
        verify(bar);
        const style = bar.background;
        compare(style.elementType, "progressbar");
        compare(style.minimum, 0);
        compare(style.maximum, 100000);
        compare(style.value, data.scaled);
        verify(style.horizontal);

        // A busy bar is a range of 0..0, whatever the position.
        bar.indeterminate = true;
        compare(style.maximum, 0);
        compare(style.value, 0);
        bar.indeterminate = false;
        compare(style.maximum, 100000);
        compare(style.value, data.scaled);
    }

    function test_progressState() {
        const bar = createTemporaryObject(progressComponent, testCase, { value: 0.5 });
        verify(bar);
        const style = bar.background;
        const spacing = Tessaro.Units.largeSpacing;
        verify(!bar.hoverEnabled);
        compare(bar.contentItem, null);
        compare(bar.topInset, spacing);
        compare(bar.bottomInset, spacing);
        compare(style.y, spacing);
        compare(style.height, bar.height - 2 * spacing);
        compare(bar.implicitWidth, Math.max(style.implicitWidth, 250));
        compare(bar.implicitHeight, style.implicitHeight + 2 * spacing);
        compare(bar.baselineOffset, style.y + style.baselineOffset);
        verify(style.enabled);
        bar.enabled = false;
        verify(!style.enabled);
        // Stays horizontal.
        verify(style.horizontal);
    }

    function test_progressImplicitSize_data() {
        return [
            { tag: "narrow background", width: 100, height: 20, implicitWidth: 250 },
            { tag: "wide background", width: 300, height: 20, implicitWidth: 300 },
            { tag: "side insets", width: 240, height: 20, inset: 10, implicitWidth: 260 },
        ];
    }

    function test_progressImplicitSize(data) {
        const bar = createTemporaryObject(progressComponent, testCase);
        verify(bar);
        bar.background = createTemporaryObject(plainBackground, bar,
                                               { implicitWidth: data.width, implicitHeight: data.height });
        if (data.inset) {
            bar.leftInset = data.inset;
            bar.rightInset = data.inset;
        }
        compare(bar.implicitWidth, data.implicitWidth);
        compare(bar.implicitHeight, data.height + 2 * Tessaro.Units.largeSpacing);
    }

    function test_progressWithoutBackground() {
        const bar = createTemporaryObject(progressComponent, testCase);
        verify(bar);
        bar.background = null;
        compare(bar.baselineOffset, 0);
        compare(bar.implicitWidth, 250);
    }

    function test_progressRendered() {
        // The native bar fills in proportion to the position.
        const bar = createTemporaryObject(progressComponent, testCase, { width: 300, value: 0 });
        verify(bar);
        const empty = grabImage(bar);
        bar.value = 1;
        const full = grabImage(bar);
        verify(!empty.equals(full));
    }
}
