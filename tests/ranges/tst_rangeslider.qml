import QtQuick
import QtTest
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro

TestCase {
    id: testCase

    name: "RangeSlider"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: sliderComponent
        RangeSlider {}
    }

    function initTestCase() {
        failOnWarning(/.*/);
    }

    function create(props) {
        const slider = createTemporaryObject(sliderComponent, testCase, props);
        verify(slider);
        return slider;
    }

    function near(a, b) {
        return Math.abs(a.r - b.r) < 0.02 && Math.abs(a.g - b.g) < 0.02 && Math.abs(a.b - b.b) < 0.02;
    }

    function fillOf(slider) { return slider.background.children[0]; }

    function handleCentre(slider, handle) {
        return slider.horizontal ? handle.x + handle.width / 2 - slider.background.x
                                 : handle.y + handle.height / 2 - slider.background.y;
    }

    // Groove 200 long: a control 212 long with the padding of 6.
    function test_fill_data() {
        return [
            { tag: "symmetric", p1: 0.25, p2: 0.75, start: 50, length: 94 },
            { tag: "symmetric, layout mirrored", p1: 0.25, p2: 0.75, layoutMirrored: true, start: 56, length: 94 },
            { tag: "left part", p1: 0.1, p2: 0.4, start: 20, length: 54 },
            { tag: "left part, layout mirrored", p1: 0.1, p2: 0.4, layoutMirrored: true, start: 126, length: 54 },
            { tag: "left part, mirrored, children not inheriting", p1: 0.1, p2: 0.4, controlMirrored: true, start: 126, length: 54 },
            { tag: "whole range", p1: 0, p2: 1, start: 0, length: 194 },
            { tag: "whole range, mirrored, children not inheriting", p1: 0, p2: 1, controlMirrored: true, start: 6, length: 194 },
            { tag: "vertical", p1: 0.25, p2: 0.75, vertical: true, start: 56, length: 94 },
            { tag: "vertical, low part", p1: 0.1, p2: 0.4, vertical: true, start: 126, length: 54 },
            { tag: "vertical, layout mirrored", p1: 0.1, p2: 0.4, vertical: true, layoutMirrored: true, start: 126, length: 54 },
        ];
    }

    function test_fill(data) {
        const props = { orientation: data.vertical ? Qt.Vertical : Qt.Horizontal,
                        "first.value": data.p1, "second.value": data.p2 };
        if (data.vertical)
            props.height = 212;
        else
            props.width = 212;
        const slider = create(props);
        // With the children inheriting, the fill itself is mirrored too;
        // without, only the control is.
        if (data.layoutMirrored || data.controlMirrored) {
            slider.LayoutMirroring.enabled = true;
            slider.LayoutMirroring.childrenInherit = !!data.layoutMirrored;
        }
        compare(slider.mirrored, !!(data.layoutMirrored || data.controlMirrored));
        compare(fillOf(slider).LayoutMirroring.enabled, !!data.layoutMirrored);
        const groove = slider.background;
        const fill = fillOf(slider);
        compare(data.vertical ? groove.height : groove.width, 200);
        if (data.vertical) {
            compare(fill.x, 0);
            compare(fill.width, 6);
            fuzzyCompare(fill.y, data.start, 1e-9);
            fuzzyCompare(fill.height, data.length, 1e-9);
        } else {
            compare(fill.y, 0);
            compare(fill.height, 6);
            fuzzyCompare(fill.x, data.start, 1e-9);
            fuzzyCompare(fill.width, data.length, 1e-9);
        }
        compare(fill.color, fill.Tessaro.Theme.highlightColor);

        // Whichever way it is mirrored, the fill lies between the handles.
        const a = handleCentre(slider, slider.first.handle);
        const b = handleCentre(slider, slider.second.handle);
        const middle = data.start + data.length / 2;
        verify(middle > Math.min(a, b) && middle < Math.max(a, b),
               "fill centre " + middle + " outside the handles at " + a + " and " + b);
    }

    function test_emptyFill() {
        const slider = create({ width: 212, "first.value": 0.5, "second.value": 0.5 });
        compare(fillOf(slider).width, -6);
        slider.second.value = 0.53;
        verify(fillOf(slider).width <= 0);
    }

    function test_handles_data() {
        return [
            { tag: "start", value: 0, x: 6 },
            { tag: "quarter", value: 0.25, x: 51.5 },
            { tag: "end", value: 1, x: 188 },
            { tag: "start, mirrored", value: 0, x: 188, mirrored: true },
        ];
    }

    function test_handles(data) {
        const slider = create({ width: 212, "first.value": data.value, "second.value": 1 });
        if (data.mirrored)
            slider.LayoutMirroring.enabled = true;
        const handle = slider.first.handle;
        compare(handle.width, 18);
        compare(handle.height, 18);
        compare(handle.radius, 9);
        fuzzyCompare(handle.x, data.x, 1e-9);
        compare(handle.y, 6 + (slider.availableHeight - 18) / 2);
        const shadow = handle.children[0];
        compare(shadow.z, -1);
        compare(shadow.x, 1);
        compare(shadow.y, 1);
        compare(shadow.width, 18);
        compare(shadow.radius, 9);
        verify(Qt.colorEqual(shadow.color, Qt.rgba(0, 0, 0, 0.15)));
    }

    function test_implicitSize_data() {
        return [
            { tag: "horizontal", orientation: Qt.Horizontal, width: 200, height: 30 },
            { tag: "vertical", orientation: Qt.Vertical, width: 30, height: 200 },
        ];
    }

    function test_implicitSize(data) {
        const slider = create({ orientation: data.orientation });
        compare(slider.implicitWidth, data.width);
        compare(slider.implicitHeight, data.height);
        compare(slider.padding, 6);
        // The groove is centred in the control.
        const groove = slider.background;
        compare(groove.x + groove.width / 2, slider.width / 2);
        compare(groove.y + groove.height / 2, slider.height / 2);
        compare(groove.radius, 3);
        verify(Qt.colorEqual(groove.color, Qt.alpha(groove.Tessaro.Theme.textColor, 0.3)));
    }

    function test_shortGroove() {
        const slider = create({ width: 17 });
        compare(slider.availableWidth, 5);
        compare(slider.background.width, 5);
        compare(slider.background.radius, 3);
    }

    function test_focusBorder() {
        const slider = create({ width: 212 });
        const handles = [slider.first.handle, slider.second.handle];
        for (const handle of handles) {
            const theme = handle.Tessaro.Theme;
            verify(Qt.colorEqual(handle.color, theme.backgroundColor));
            verify(Qt.colorEqual(handle.border.color,
                                 Tessaro.ColorUtils.linearInterpolation(theme.backgroundColor, theme.textColor,
                                                                        theme.frameContrast)));
            compare(handle.border.width, 1);
        }
        slider.forceActiveFocus();
        verify(slider.activeFocus);
        for (const handle of handles)
            verify(Qt.colorEqual(handle.border.color, handle.Tessaro.Theme.highlightColor));
    }

    function test_rendered() {
        // Pixels: the fill lies between the handles when the control alone
        // is mirrored, its children not inheriting the mirroring.
        const slider = create({ width: 212, "first.value": 0.1, "second.value": 0.4 });
        slider.LayoutMirroring.enabled = true;
        const fill = fillOf(slider);
        const highlight = fill.Tessaro.Theme.highlightColor;
        const image = grabImage(slider);
        const y = slider.background.y + 3;
        const inside = slider.background.x + 140;     // between the handles, mirrored
        const outside = slider.background.x + 40;     // where an unmirrored fill would be
        verify(near(image.pixel(inside, y), highlight), "no fill between the handles");
        verify(!near(image.pixel(outside, y), highlight), "fill outside the handles");
    }
}
