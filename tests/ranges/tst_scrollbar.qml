import QtQuick
import QtQuick.Templates as T
import QtTest
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro

TestCase {
    id: testCase

    name: "ScrollBar"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: barComponent
        ScrollBar {}
    }

    Component {
        id: flickableComponent
        Flickable {
            width: 200
            height: 200
            contentWidth: 200
            contentHeight: 800
            ScrollBar.vertical: ScrollBar {}
        }
    }

    property int longDuration

    function initTestCase() {
        failOnWarning(/.*/);
        longDuration = Tessaro.Units.longDuration;
    }

    function cleanup() {
        Tessaro.Settings.hasTransientTouchInput = false;
        Tessaro.Units.longDuration = longDuration;
    }

    // The two native layers inside the background area.
    function hoveredLayer(bar) { return bar.background.children[0]; }
    function restingLayer(bar) { return bar.background.children[1]; }

    function init() {
        // Keep the pointer off the bars that the next test creates.
        mouseMove(testCase, testCase.width - 1, testCase.height - 1);
    }

    function createBar(props) {
        const bar = createTemporaryObject(barComponent, testCase, props);
        verify(bar);
        return bar;
    }

    // Settles the bar's delayed visibility.
    function settle() {
        wait(0);
        wait(0);
    }

    function test_document_data() {
        return [
            { tag: "example", length: 200, size: 0.25, position: 0.5, maximum: 600, value: 400 },
            { tag: "start", length: 200, size: 0.25, position: 0, maximum: 600, value: 0 },
            { tag: "half up", length: 101, size: 0.5, position: 0.25, maximum: 101, value: 51 },
            { tag: "rounded", length: 300, size: 0.7, position: 0.3, maximum: 129, value: 129 },
            { tag: "size 0", length: 200, size: 0, position: 0, maximum: 199800, value: 0 },
            { tag: "size 0 at the end", length: 200, size: 0, position: 1, maximum: 199800, value: 199800 },
            { tag: "below floor, capped", length: 200, size: 0.0004, position: 0.9995, maximum: 199800, value: 199800 },
            { tag: "horizontal", length: 300, size: 0.5, position: 0.5, maximum: 300, value: 300, horizontal: true },
            { tag: "no length", length: 0, size: 0.5, position: 0.25, maximum: 0, value: 0 },
        ];
    }

    function test_document(data) {
        const bar = createBar({ orientation: data.horizontal ? Qt.Horizontal : Qt.Vertical,
                                size: data.size, position: data.position });
        if (data.horizontal)
            bar.width = data.length;
        else
            bar.height = data.length;
        compare(bar.visualSize, data.size);
        compare(bar.visualPosition, data.position);
        for (const layer of [hoveredLayer(bar), restingLayer(bar)]) {
            compare(layer.elementType, "scrollbar");
            compare(layer.minimum, 0);
            compare(layer.maximum, data.maximum);
            compare(layer.value, data.value);
            compare(layer.horizontal, !!data.horizontal);
        }
    }

    function test_visibility_data() {
        return [
            { tag: "size 0", size: 0, visible: false },
            { tag: "size 0.5", size: 0.5, visible: true },
            { tag: "size 1", size: 1, visible: false, areaHidden: true },
            { tag: "size 1.5", size: 1.5, visible: false, areaHidden: true },
            { tag: "size NaN", size: NaN, visible: false },
            { tag: "always on, size 0.5", size: 0.5, policy: T.ScrollBar.AlwaysOn, visible: true },
            { tag: "always on, size 0", size: 0, policy: T.ScrollBar.AlwaysOn, visible: false },
            { tag: "always on, size 1", size: 1, policy: T.ScrollBar.AlwaysOn, visible: false, areaHidden: true },
            { tag: "always off", size: 0.5, policy: T.ScrollBar.AlwaysOff, visible: false },
            { tag: "no parent", size: 0.5, noParent: true, visible: false },
        ];
    }

    function test_visibility(data) {
        const props = { height: 200, size: data.size };
        if (data.policy !== undefined)
            props.policy = data.policy;
        const bar = createTemporaryObject(barComponent, data.noParent ? null : testCase, props);
        verify(bar);
        settle();
        compare(bar.visible, data.visible);
        if (data.areaHidden) {
            verify(!bar.background.visible);
            verify(!hoveredLayer(bar).visible);
            verify(!restingLayer(bar).visible);
        }
    }

    function test_visibilityLags() {
        const bar = createBar({ height: 200, size: 0.5 });
        settle();
        verify(bar.visible);
        bar.size = 1;
        verify(bar.visible);            // not within the change itself
        settle();
        verify(!bar.visible);
        bar.size = 0.5;
        verify(!bar.visible);
        settle();
        verify(bar.visible);
        bar.policy = T.ScrollBar.AlwaysOff;
        verify(bar.visible);
        settle();
        verify(!bar.visible);
    }

    function test_attached() {
        const flickable = createTemporaryObject(flickableComponent, testCase);
        verify(flickable);
        const bar = flickable.ScrollBar.vertical;
        settle();
        verify(bar.visible);
        compare(bar.size, 0.25);
        compare(bar.width, bar.implicitWidth);
        compare(hoveredLayer(bar).maximum, 600);
        flickable.contentY = 300;
        compare(hoveredLayer(bar).value, 300);
        flickable.contentHeight = 100;
        settle();
        verify(!bar.visible);
    }

    function test_metrics_data() {
        return [
            { tag: "vertical", orientation: Qt.Vertical },
            { tag: "horizontal", orientation: Qt.Horizontal },
        ];
    }

    function test_metrics(data) {
        const bar = createBar({ orientation: data.orientation, size: 0.5, width: 200, height: 200 });
        const layer = hoveredLayer(bar);
        compare(bar.implicitWidth, layer.implicitWidth);
        compare(bar.implicitHeight, layer.implicitHeight);
        compare(bar.stepSize, 0.02);
        verify(bar.hoverEnabled);
        verify(bar.interactive);

        const groove = layer.subControlRect("groove");
        compare(bar.topPadding, groove.y);
        compare(bar.leftPadding, groove.x);
        compare(bar.bottomPadding, layer.height - groove.y - groove.height);
        compare(bar.rightPadding, layer.width - groove.x - groove.width);
        // The arrow buttons' room at the two ends, none across the bar.
        if (data.orientation === Qt.Vertical) {
            verify(bar.topPadding > 0 && bar.bottomPadding > 0);
            compare(bar.leftPadding, 0);
        } else {
            verify(bar.leftPadding > 0 && bar.rightPadding > 0);
            compare(bar.topPadding, 0);
        }

        // The groove is measured again when the bar's length changes.
        if (data.orientation === Qt.Vertical)
            bar.height = 300;
        else
            bar.width = 300;
        const longer = layer.subControlRect("groove");
        compare(bar.bottomPadding, layer.height - longer.y - longer.height);
        compare(bar.rightPadding, layer.width - longer.x - longer.width);
    }

    // The first point along the bar's middle whose hit test names the sub-control.
    function findSubControl(bar, name) {
        const layer = hoveredLayer(bar);
        const length = bar.vertical ? bar.height : bar.width;
        for (let i = 0; i < length; ++i) {
            const x = bar.vertical ? bar.width / 2 : i;
            const y = bar.vertical ? i : bar.height / 2;
            if (layer.hitTest(x, y) === name)
                return Qt.point(x, y);
        }
        fail("no " + name + " in the bar");
    }

    function createShownBar(props) {
        const bar = createBar(Object.assign({ height: 300, size: 0.2, position: 0 }, props));
        settle();
        verify(bar.visible);
        return bar;
    }

    function test_arrowAutoRepeat_data() {
        return [
            { tag: "forward", subControl: "down", start: 0, sign: 1 },
            { tag: "back", subControl: "up", start: 0.6, sign: -1 },
        ];
    }

    function test_arrowAutoRepeat(data) {
        const bar = createShownBar({ position: data.start });
        const p = findSubControl(bar, data.subControl);
        mouseMove(bar, p.x, p.y);
        compare(hoveredLayer(bar).activeControl, data.subControl);
        verify(hoveredLayer(bar).hover);

        mousePress(bar, p.x, p.y);
        // One step at once, through increase() or decrease().
        tryVerify(() => bar.position !== data.start, 100);
        fuzzyCompare(bar.position, data.start + data.sign * 0.02, 1e-9);
        verify(!bar.pressed);           // the area has the press, not the template
        verify(!hoveredLayer(bar).sunken);
        // Then one every 150 ms, also with the pointer off the arrow.
        mouseMove(bar, bar.width + 50, p.y);
        tryVerify(() => Math.abs(bar.position - data.start) > 0.05, 2000);
        mouseRelease(bar, bar.width + 50, p.y);
        const released = bar.position;
        const steps = Math.abs(released - data.start) / 0.02;
        fuzzyCompare(steps, Math.round(steps), 1e-6);
        wait(400);
        compare(bar.position, released);
    }

    function test_pagePress_data() {
        return [
            { tag: "page", alt: false },
            { tag: "alt inverts", alt: true },
        ];
    }

    function test_pagePress(data) {
        const bar = createShownBar({});
        const layer = hoveredLayer(bar);
        // Below the handle, but above the handle's last page.
        const p = findSubControl(bar, "downPage");
        const y = p.y + 20;
        compare(layer.hitTest(p.x, y), "downPage");
        mouseMove(bar, p.x, y);
        const modifiers = data.alt ? Qt.AltModifier : Qt.NoModifier;
        const jumps = !!layer.styleHint("scrollToClickPosition") !== data.alt;
        mousePress(bar, p.x, y, Qt.LeftButton, modifiers);
        if (jumps) {
            // The template takes the press and centres the handle on it.
            verify(bar.pressed);
            verify(layer.sunken);
            const expected = (y - bar.topPadding) / bar.availableHeight - bar.size / 2;
            fuzzyCompare(bar.position, expected, 0.02);
            mouseRelease(bar, p.x, y, Qt.LeftButton, modifiers);
            return;
        }
        // Pages by the size at once and every 150 ms, past the pointer, up
        // to the end of the range.
        verify(!bar.pressed);
        tryVerify(() => bar.position !== 0, 100);
        fuzzyCompare(bar.position, 0.2, 1e-9);
        tryVerify(() => bar.position === 0.8, 3000);
        wait(200);
        compare(bar.position, 0.8);
        mouseRelease(bar, p.x, y, Qt.LeftButton, modifiers);
    }

    function test_upPage() {
        const bar = createShownBar({ position: 0.5 });
        const layer = hoveredLayer(bar);
        if (layer.styleHint("scrollToClickPosition"))
            skip("the style jumps to the click position");
        const p = findSubControl(bar, "upPage");
        mouseMove(bar, p.x, p.y);
        mousePress(bar, p.x, p.y);
        tryVerify(() => bar.position !== 0.5, 100);
        fuzzyCompare(bar.position, 0.3, 1e-9);
        tryVerify(() => bar.position === 0, 3000);
        mouseRelease(bar, p.x, p.y);
    }

    function test_middleButtonJump_data() {
        return [
            { tag: "middle", fraction: 0.5, expected: 0.4 },
            { tag: "near the start", fraction: 0.05, expected: 0 },
            { tag: "near the end", fraction: 0.95, expected: 0.8 },
            { tag: "on the forward arrow", subControl: "down", expected: 0.8 },
            { tag: "on the back arrow", subControl: "up", expected: 0 },
        ];
    }

    function test_middleButtonJump(data) {
        const bar = createShownBar({ position: 0.3 });
        const x = bar.width / 2;
        const y = data.subControl ? findSubControl(bar, data.subControl).y : bar.height * data.fraction;
        mousePress(bar, x, y, Qt.MiddleButton);
        compare(hoveredLayer(bar).activeControl, "handle");
        fuzzyCompare(bar.position, data.expected, 1e-9);
        // Moving with the middle button held follows the pointer.
        mouseMove(bar, x, bar.height * 0.3, -1, Qt.MiddleButton);
        fuzzyCompare(bar.position, 0.2, 1e-9);
        compare(hoveredLayer(bar).activeControl, "handle");
        mouseRelease(bar, x, bar.height * 0.3, Qt.MiddleButton);
    }

    function test_handleDragGoesToTemplate() {
        const bar = createShownBar({ position: 0.2 });
        const p = findSubControl(bar, "handle");
        mouseMove(bar, p.x, p.y + 5);
        compare(hoveredLayer(bar).activeControl, "handle");
        mousePress(bar, p.x, p.y + 5);
        verify(bar.pressed);
        verify(hoveredLayer(bar).sunken);
        mouseMove(bar, p.x, p.y + 5 + bar.availableHeight * 0.1);
        fuzzyCompare(bar.position, 0.3, 0.01);
        mouseRelease(bar, p.x, p.y + 5 + bar.availableHeight * 0.1);
        verify(!bar.pressed);
    }

    function test_pressWithoutMoveGoesToTemplate() {
        // No move recorded a sub-control: "none" goes to the template, which
        // jumps to the click position.
        const bar = createShownBar({});
        const layer = hoveredLayer(bar);
        compare(layer.activeControl, "none");
        verify(!layer.hover);
        const p = findSubControl(bar, "downPage");
        mousePress(bar, p.x, p.y + 40);
        verify(bar.pressed);
        mouseRelease(bar, p.x, p.y + 40);
    }

    function test_hoverCycle() {
        const bar = createShownBar({});
        const layer = hoveredLayer(bar);
        const resting = restingLayer(bar);
        compare(bar.background.state, "inactive");
        compare(layer.opacity, 0);
        compare(resting.opacity, 1);

        const p = findSubControl(bar, "downPage");
        mouseMove(bar, p.x, p.y + 10);
        compare(bar.background.state, "hover");
        compare(layer.activeControl, "downPage");
        tryCompare(layer, "opacity", 1, Tessaro.Units.longDuration + 1000);
        tryCompare(resting, "opacity", 0, Tessaro.Units.longDuration + 1000);

        // Leaving keeps the hovered layer's hover, with "groove", while it fades.
        mouseMove(testCase, bar.width + 100, 10);
        compare(bar.background.state, "inactive");
        compare(layer.activeControl, "groove");
        verify(layer.hover);
        tryCompare(layer, "opacity", 0, Tessaro.Units.longDuration + 1000);
        tryCompare(resting, "opacity", 1, Tessaro.Units.longDuration + 1000);
        compare(resting.activeControl, "none");
        verify(!resting.hover);
    }

    // Touch mode: the thin self-drawn handle.

    function handleOf(bar) { return bar.contentItem.children[0]; }

    function createTouchBar(props) {
        Tessaro.Settings.hasTransientTouchInput = true;
        const bar = createBar(Object.assign({ width: 20, height: 300, size: 0.2, position: 0 }, props));
        settle();
        verify(bar.visible);
        verify(!bar.interactive);
        verify(bar.contentItem.visible);
        verify(!bar.background.visible);
        return bar;
    }

    function test_touchRest_data() {
        return [
            { tag: "vertical", orientation: Qt.Vertical },
            { tag: "vertical, mirrored", orientation: Qt.Vertical, mirrored: true },
            { tag: "horizontal", orientation: Qt.Horizontal },
        ];
    }

    function test_touchRest(data) {
        const props = { orientation: data.orientation };
        if (data.orientation === Qt.Horizontal) {
            props.width = 300;
            props.height = 20;
        }
        const bar = createTouchBar(props);
        if (data.mirrored) {
            bar.LayoutMirroring.enabled = true;
            verify(bar.mirrored);
        }
        // Native implicit size and paddings in touch mode too.
        compare(bar.implicitWidth, hoveredLayer(bar).implicitWidth);
        compare(bar.implicitHeight, hoveredLayer(bar).implicitHeight);
        const groove = hoveredLayer(bar).subControlRect("groove");
        compare(bar.topPadding, groove.y);

        const handle = handleOf(bar);
        const content = bar.contentItem;
        compare(handle.handleState, 0);
        compare(handle.opacity, 0.3);
        compare(handle.color, handle.Tessaro.Theme.textColor);
        if (data.orientation === Qt.Vertical) {
            compare(handle.width, 2);
            compare(handle.height, Math.round(content.height));
            compare(handle.x, data.mirrored ? 0 : content.width - 2);
            compare(handle.y, 0);
        } else {
            compare(handle.height, 2);
            compare(handle.width, Math.round(content.width));
            compare(handle.y, content.height - 2);
            compare(handle.x, 0);
        }
        compare(handle.radius, 2);

        // Fully shown: centred and smallSpacing thick (at least 2).
        for (let i = 0; i < 11; ++i)
            bar.position += 0.01;
        compare(handle.handleState, 1);
        const thickness = Math.max(2, Tessaro.Units.smallSpacing);
        if (data.orientation === Qt.Vertical) {
            compare(handle.width, thickness);
            compare(handle.x, Math.floor((content.width - thickness) / 2 + 0.5));
        } else {
            compare(handle.height, thickness);
            compare(handle.y, Math.floor((content.height - thickness) / 2 + 0.5));
        }
    }

    function test_touchGrowAndShrink() {
        const bar = createTouchBar({});
        const handle = handleOf(bar);
        bar.position = 0.1;
        fuzzyCompare(handle.handleState, 0.1, 1e-9);
        for (let i = 0; i < 9; ++i)
            bar.position += 0.01;
        fuzzyCompare(handle.handleState, 1, 1e-9);
        // Still shown a little before the second is up.
        wait(700);
        fuzzyCompare(handle.handleState, 1, 1e-9);
        tryCompare(handle, "handleState", 0, 1000 + Tessaro.Units.longDuration + 1000);
    }

    function test_touchScrollDuringShrink() {
        // Long enough to catch the shrink half-way.
        Tessaro.Units.longDuration = 800;
        const bar = createTouchBar({});
        const handle = handleOf(bar);
        for (let i = 0; i < 10; ++i)
            bar.position += 0.01;
        fuzzyCompare(handle.handleState, 1, 1e-9);
        // The shrink starts a second after the last change...
        tryVerify(() => handle.handleState < 0.9, 1000 + Tessaro.Units.longDuration);
        const shrunk = handle.handleState;
        verify(shrunk > 0);
        // ...and a change of position under the finger stops it: the handle
        // grows again and stays until the next second is up.
        bar.position += 0.01;
        fuzzyCompare(handle.handleState, Math.min(1, shrunk + 0.1), 1e-9);
        wait(Math.min(500, Tessaro.Units.longDuration));
        fuzzyCompare(handle.handleState, Math.min(1, shrunk + 0.1), 1e-9);
        tryCompare(handle, "handleState", 0, 1000 + Tessaro.Units.longDuration + 1000);
    }

    function test_touchIgnoredWhileInteractiveOrHidden() {
        const bar = createBar({ height: 300, size: 0.2 });
        settle();
        verify(bar.interactive);
        bar.position = 0.3;
        compare(handleOf(bar).handleState, 0);

        bar.size = 1;
        settle();
        verify(!bar.visible);
        Tessaro.Settings.hasTransientTouchInput = true;
        bar.position = 0.5;
        compare(handleOf(bar).handleState, 0);
    }

    function test_modeFollowsSettings() {
        const bar = createShownBar({});
        verify(bar.background.visible);
        verify(!bar.contentItem.visible);
        Tessaro.Settings.hasTransientTouchInput = true;
        verify(!bar.interactive);
        verify(!bar.background.visible);
        verify(bar.contentItem.visible);
        Tessaro.Settings.hasTransientTouchInput = false;
        verify(bar.interactive);
        verify(bar.background.visible);
    }
}
