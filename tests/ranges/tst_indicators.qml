import QtQuick
import QtTest
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro

TestCase {
    id: testCase

    name: "Indicators"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: busyComponent
        BusyIndicator {}
    }

    Component {
        id: pageComponent
        PageIndicator {}
    }

    function initTestCase() {
        failOnWarning(/.*/);
    }

    function test_busySize() {
        const busy = createTemporaryObject(busyComponent, testCase);
        verify(busy);
        const grid = Tessaro.Units.gridUnit;
        compare(busy.padding, 0);
        verify(!busy.hoverEnabled);
        compare(busy.implicitWidth, 2 * grid);
        compare(busy.implicitHeight, 2 * grid);
        const icon = busy.contentItem.children[0];
        compare(icon.source, "process-working-symbolic");
        compare(icon.width, 2 * grid);
        compare(icon.height, 2 * grid);

        // Laid out wider than high: a square icon of the height, centred.
        busy.width = 200;
        busy.height = 50;
        compare(icon.width, 50);
        compare(icon.height, 50);
        compare(icon.x, 75);
        compare(icon.y, 0);
    }

    function test_busyFade() {
        const busy = createTemporaryObject(busyComponent, testCase);
        verify(busy);
        const content = busy.contentItem;
        verify(busy.running);
        verify(content.visible);
        verify(content.animationShouldBeRunning);
        tryCompare(content, "opacity", 1);

        busy.running = false;
        if (Tessaro.Units.shortDuration > 0)
            verify(content.visible);        // fading out, still spinning
        tryCompare(content, "visible", false, Tessaro.Units.shortDuration + 1000);
        compare(content.opacity, 0);
        verify(!content.animationShouldBeRunning);

        busy.running = true;
        verify(content.visible);
        verify(content.animationShouldBeRunning);
        tryCompare(content, "opacity", 1, Tessaro.Units.shortDuration + 1000);
    }

    function test_busyAnimationsOff() {
        const busy = createTemporaryObject(busyComponent, testCase);
        verify(busy);
        const content = busy.contentItem;
        verify(content.animationShouldBeRunning);
        const longDuration = Tessaro.Units.longDuration;
        try {
            Tessaro.Units.longDuration = 1;
            verify(!content.animationShouldBeRunning);
            // A still icon stays shown.
            verify(content.visible);
            Tessaro.Units.longDuration = 2;
            verify(content.animationShouldBeRunning);
        } finally {
            Tessaro.Units.longDuration = longDuration;
        }
    }

    function test_busyNoFadeWithoutDuration() {
        const busy = createTemporaryObject(busyComponent, testCase);
        verify(busy);
        const shortDuration = Tessaro.Units.shortDuration;
        try {
            Tessaro.Units.shortDuration = 0;
            busy.running = false;
            compare(busy.contentItem.opacity, 0);
            verify(!busy.contentItem.visible);
        } finally {
            Tessaro.Units.shortDuration = shortDuration;
        }
    }

    function test_busyHiddenByAncestor() {
        const busy = createTemporaryObject(busyComponent, testCase);
        verify(busy);
        verify(busy.contentItem.animationShouldBeRunning);
        busy.visible = false;
        verify(!busy.contentItem.animationShouldBeRunning);
        busy.visible = true;
        verify(busy.contentItem.animationShouldBeRunning);
    }

    function dotsOf(indicator) {
        const dots = [];
        for (const child of indicator.contentItem.children) {
            if (child.index !== undefined)
                dots.push(child);
        }
        return dots;
    }

    function test_pageOpacities_data() {
        return [
            { tag: "middle page", count: 3, currentIndex: 1, opacities: [0.33, 1, 0.33] },
            { tag: "first page", count: 3, currentIndex: 0, opacities: [1, 0.33, 0.33] },
            { tag: "outside the pages", count: 3, currentIndex: 5, opacities: [0.33, 0.33, 0.33] },
            { tag: "no page", count: 3, currentIndex: -1, opacities: [0.33, 0.33, 0.33] },
        ];
    }

    function test_pageOpacities(data) {
        const indicator = createTemporaryObject(pageComponent, testCase,
                                                { count: data.count, currentIndex: data.currentIndex });
        verify(indicator);
        const dots = dotsOf(indicator);
        compare(dots.length, data.count);
        for (let i = 0; i < dots.length; ++i) {
            compare(dots[i].index, i);
            tryCompare(dots[i], "opacity", data.opacities[i], Tessaro.Units.shortDuration + 1000);
            verify(Qt.colorEqual(dots[i].color, dots[i].Tessaro.Theme.textColor));
            compare(dots[i].radius, dots[i].width / 2);
        }
        // A change of page is animated to the new opacities.
        indicator.currentIndex = 2;
        tryCompare(dots[2], "opacity", 1, Tessaro.Units.shortDuration + 1000);
        tryCompare(dots[1], "opacity", 0.33, Tessaro.Units.shortDuration + 1000);
    }

    function test_pageSize_data() {
        return [
            { tag: "no page", count: 0, width: 2, height: 2 },
            { tag: "one page", count: 1, width: 3, height: 3 },
            { tag: "four pages", count: 4, width: 9, height: 3 },
        ];
    }

    function test_pageSize(data) {
        const indicator = createTemporaryObject(pageComponent, testCase, { count: data.count });
        verify(indicator);
        const l = Tessaro.Units.largeSpacing;
        compare(indicator.padding, l);
        compare(indicator.spacing, l);
        compare(indicator.implicitWidth, data.width * l);
        compare(indicator.implicitHeight, data.height * l);
        compare(dotsOf(indicator).length, data.count);
    }

    function test_pageOrder_data() {
        return [
            { tag: "left to right", mirrored: false },
            { tag: "mirrored", mirrored: true },
            { tag: "mirrored, children inheriting", mirrored: true, inherit: true },
        ];
    }

    function test_pageOrder(data) {
        const indicator = createTemporaryObject(pageComponent, testCase, { count: 3 });
        verify(indicator);
        if (data.mirrored) {
            indicator.LayoutMirroring.enabled = true;
            indicator.LayoutMirroring.childrenInherit = !!data.inherit;
        }
        const rtl = !!data.mirrored;
        compare(indicator.mirrored, rtl);
        const dots = dotsOf(indicator);
        const l = Tessaro.Units.largeSpacing;
        if (rtl) {
            verify(dots[0].x > dots[1].x && dots[1].x > dots[2].x);
            compare(dots[0].x, 4 * l);
        } else {
            verify(dots[0].x < dots[1].x && dots[1].x < dots[2].x);
            compare(dots[0].x, 0);
        }
    }

    function test_pagePressed_data() {
        return [
            { tag: "interactive", interactive: true, pressed: 0.67 },
            { tag: "not interactive", interactive: false, pressed: 0.33 },
        ];
    }

    function test_pagePressed(data) {
        const indicator = createTemporaryObject(pageComponent, testCase,
                                                { count: 3, currentIndex: 0, interactive: data.interactive });
        verify(indicator);
        const dot = dotsOf(indicator)[2];
        const p = dot.mapToItem(indicator, dot.width / 2, dot.height / 2);
        mousePress(indicator, p.x, p.y);
        tryCompare(dot, "opacity", data.pressed, Tessaro.Units.shortDuration + 1000);
        wait(Tessaro.Units.shortDuration + 50);
        compare(dot.opacity, data.pressed);
        mouseRelease(indicator, p.x, p.y);
        if (data.interactive)
            compare(indicator.currentIndex, 2);
        tryCompare(dot, "opacity", data.interactive ? 1 : 0.33, Tessaro.Units.shortDuration + 1000);
    }
}
