import QtQuick
import QtQuick.Templates as T
import QtTest
import org.zorvan.tessaro as Tessaro
import org.zorvan.desktop.private as Private
import org.zorvan.desktop
import "../common"

TestCase {
    id: testCase
    name: "TextArea"
    width: 500
    height: 400
    visible: true
    when: windowShown

    Component {
        id: areaComponent
        TextArea {}
    }

    readonly property string paragraph: "A paragraph long enough to wrap onto more lines than a view 100 pixels high "
                                        + "shows, even where the view is wider than the frame of two hundred pixels, "
                                        + "so that the view scrolls it up and down."

    // The usual way to give a text area scroll bars, and the text area
    // attached to a flickable of the application's.
    Component {
        id: scrolledComponent
        ScrollView {
            property alias area: scrolledArea
            property int wrap
            height: 100
            TextArea {
                id: scrolledArea
                text: testCase.paragraph
                wrapMode: wrap
            }
        }
    }
    Component {
        id: flickedComponent
        Flickable {
            property alias area: flickedArea
            property int wrap
            height: 100
            T.TextArea.flickable: TextArea {
                id: flickedArea
                text: testCase.paragraph
                wrapMode: wrap
            }
        }
    }

    Component {
        id: plainItemComponent
        Item {
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            Tessaro.Theme.inherit: false
        }
    }

    function initTestCase() {
        // The shared editing menu is made on first use; it warns about
        // shortcuts of its own (not of these controls), so it is made here,
        // before warnings count.
        verify(TextTestSupport.menu);
        failOnWarning(/.*/);
        Tessaro.Units.shortDuration = 0;
        Tessaro.Units.longDuration = 0;
    }

    function init() {
        failOnWarning(/.*/);
    }

    function cleanup() {
        TextTestSupport.closeMenus();
        tryVerify(() => !TextTestSupport.menu.visible);
        TextTestSupport.setInputMode(false, false);
        Private.GlobalScrivleSettings.checkerEnabledByDefault = true;
    }

    function createArea(properties) {
        const area = createTemporaryObject(areaComponent, testCase, properties || {});
        verify(area);
        return area;
    }

    function placeholderOf(area) {
        return TextTestSupport.child(area, c => c.hasOwnProperty("elide") && c.hasOwnProperty("wrapMode"));
    }

    function handleOf(area) {
        return TextTestSupport.child(area, c => c.hasOwnProperty("selectionStartHandle") && c.selectionStartHandle);
    }

    function instantiatorOf(area) {
        return TextTestSupport.child(area, c => c.hasOwnProperty("asynchronous") && c.hasOwnProperty("delegate"));
    }

    function test_defaults() {
        const area = createArea();
        compare(area.padding, 6);
        compare(area.verticalAlignment, TextEdit.AlignTop);
        compare(area.background.elementType, "edit");
        verify(area.background.sunken);
        // The frame's implicit size is the document's 200 by 22, so an empty
        // text area is at least that large.
        const frame = area.background;
        verify(frame.implicitWidth === 200 && frame.implicitHeight === 22,
               "frame " + frame.implicitWidth + " by " + frame.implicitHeight);
        verify(area.implicitWidth >= 200);
    }

    function test_implicitSize_data() {
        return [
            { tag: "empty", properties: {} },
            { tag: "one short line", properties: { text: "Hi" } },
            { tag: "a line wider than 188", properties: { text: "A line of text that is far wider than the frame of two hundred pixels" } },
            { tag: "several lines", properties: { text: "one\ntwo\nthree\nfour" } },
            { tag: "long placeholder", properties: { placeholderText: "A placeholder that is wider than three hundred pixels in any font" } },
            { tag: "long placeholder, typed text", properties: { text: "x", placeholderText: "A placeholder that is wider than three hundred pixels in any font" } },
        ];
    }

    function test_implicitSize(data) {
        const area = createArea(data.properties);
        const placeholder = placeholderOf(area);
        const frame = area.background;
        compare(area.implicitWidth, Math.max(frame.implicitWidth, area.contentWidth + 12, placeholder.implicitWidth + 12));
        compare(area.implicitHeight, Math.max(frame.implicitHeight, area.contentHeight + 12, placeholder.implicitHeight + 12));
        if (area.text.length > 0 && area.placeholderText.length > 0) {
            // The hidden placeholder still counts.
            verify(!placeholder.visible);
            verify(area.implicitWidth >= placeholder.implicitWidth + 12);
        }
    }

    function test_scrolled_data() {
        const rows = [];
        for (const width of [80, 150, 210, 214, 400]) {
            rows.push({ tag: "scroll view " + width + ", wrapping", component: scrolledComponent, width: width, wrap: TextEdit.Wrap });
            rows.push({ tag: "scroll view " + width + ", not wrapping", component: scrolledComponent, width: width, wrap: TextEdit.NoWrap });
        }
        rows.push({ tag: "scroll view 150, word wrap, placeholder", component: scrolledComponent, width: 150, wrap: TextEdit.WordWrap,
                    text: "", placeholder: "A placeholder far wider than the view, which wraps inside it" });
        rows.push({ tag: "flickable 150, wrapping", component: flickedComponent, width: 150, wrap: TextEdit.Wrap });
        rows.push({ tag: "flickable 150, not wrapping", component: flickedComponent, width: 150, wrap: TextEdit.NoWrap });
        return rows;
    }

    // A wrapping text area that scrolls fills the view's width and never
    // scrolls sideways, however narrow the view; one that does not wrap
    // scrolls as wide as its text.
    function test_scrolled(data) {
        const view = createTemporaryObject(data.component, testCase, {
            width: data.width, wrap: data.wrap, "area.text": data.text ?? testCase.paragraph, "area.placeholderText": data.placeholder ?? ""
        });
        verify(view);
        const area = view.area;
        const flickable = view.contentItem instanceof Flickable ? view.contentItem : view;
        waitForItemPolished(flickable);
        const viewWidth = flickable.width;
        const horizontalBar = view instanceof T.ScrollView ? view.ScrollBar.horizontal : null;
        // How far a drag to the left moves the text sideways.
        const dragSideways = () => {
            const before = flickable.contentX;
            mouseDrag(flickable, viewWidth / 2, 50, -viewWidth / 3, 0);
            tryVerify(() => !flickable.moving);
            return flickable.contentX - before;
        };
        if (data.wrap === TextEdit.NoWrap) {
            compare(flickable.contentWidth, area.contentWidth + area.leftPadding + area.rightPadding);
            verify(flickable.contentWidth > viewWidth);
            verify(!horizontalBar || horizontalBar.visible);
            verify(dragSideways() > 0);
            return;
        }
        compare(area.width, viewWidth);
        if (horizontalBar)
            compare(viewWidth, view.availableWidth);
        verify(flickable.contentWidth <= viewWidth, "content " + flickable.contentWidth + " wide in " + viewWidth);
        verify(!horizontalBar || !horizontalBar.visible);
        compare(dragSideways(), 0);
    }

    function test_scrolledUnsized_data() {
        return [
            { tag: "text taller than the view", text: testCase.paragraph, bar: true },
            { tag: "empty", text: "", bar: false }
        ];
    }

    // A scroll view given no width is as wide as the frame of a wrapping
    // text area: neither as wide as its text unwrapped nor narrower.
    function test_scrolledUnsized(data) {
        const view = createTemporaryObject(scrolledComponent, testCase, { wrap: TextEdit.Wrap, "area.text": data.text });
        verify(view);
        waitForItemPolished(view.contentItem);
        const area = view.area;
        compare(view.ScrollBar.vertical.visible, data.bar);
        compare(area.width, area.implicitBackgroundWidth);
        compare(view.width, area.implicitBackgroundWidth + view.leftPadding + view.rightPadding);
        verify(view.contentItem.contentWidth <= area.width);
        verify(!view.ScrollBar.horizontal.visible);
    }

    function test_colors() {
        const reference = createTemporaryObject(plainItemComponent, testCase);
        const area = createArea({ placeholderText: "Comment" });
        const placeholder = placeholderOf(area);
        verify(Qt.colorEqual(area.color, reference.Tessaro.Theme.textColor));
        verify(Qt.colorEqual(area.selectionColor, reference.Tessaro.Theme.highlightColor));
        verify(Qt.colorEqual(placeholder.color, reference.Tessaro.Theme.disabledTextColor));
        // Disabled text keeps the text colour; the placeholder ignores placeholderTextColor.
        area.enabled = false;
        verify(Qt.colorEqual(area.color, reference.Tessaro.Theme.textColor));
        area.placeholderTextColor = "#ff00ff";
        verify(Qt.colorEqual(placeholder.color, reference.Tessaro.Theme.disabledTextColor));
    }

    function test_placeholder_data() {
        return [
            { tag: "left, focused, empty", alignment: Qt.AlignLeft, focused: true, text: "", visible: true },
            { tag: "left, unfocused, text", alignment: Qt.AlignLeft, focused: false, text: "a", visible: false },
            { tag: "centre, unfocused, empty", alignment: Qt.AlignHCenter, focused: false, text: "", visible: true },
            { tag: "centre, focused, empty", alignment: Qt.AlignHCenter, focused: true, text: "", visible: false },
        ];
    }

    function test_placeholder(data) {
        const area = createArea({ placeholderText: "Write something long enough to wrap onto a second line here",
                                  horizontalAlignment: data.alignment, text: data.text, width: 150, height: 80 });
        if (data.focused)
            area.forceActiveFocus();
        const placeholder = placeholderOf(area);
        compare(placeholder.visible, data.visible);
        compare(placeholder.horizontalAlignment, data.alignment);
        compare(placeholder.wrapMode, Text.Wrap);
        compare(placeholder.width, 150 - 12);
        verify(placeholder.lineCount > 1);
    }

    function test_inputMode_data() {
        return [
            { tag: "pointer", tablet: false, transient: false, touch: false },
            { tag: "pointer, touched", tablet: false, transient: true, touch: false },
            { tag: "tablet, mouse", tablet: true, transient: false, touch: false },
            { tag: "tablet, touched", tablet: true, transient: true, touch: true },
        ];
    }

    function test_inputMode(data) {
        TextTestSupport.setInputMode(data.tablet, data.transient);
        const area = createArea({ text: "Hello world" });
        compare(area.hoverEnabled, !data.touch);
        compare(area.selectByMouse, !data.touch);
        compare(area.cursorDelegate !== null, data.touch);
        verify(handleOf(area));
    }

    function test_selectionHandle_data() {
        return [
            { tag: "made backwards", start: 8, end: 3, expected: 8 },
            { tag: "made forwards", start: 3, end: 8, expected: 3 },
            { tag: "no selection", start: 4, end: 4, expected: 4 },
        ];
    }

    // The text area's handle stands at the bare rectangle, without paddings.
    function test_selectionHandle(data) {
        const area = createArea({ text: "Hello wonderful world", padding: 9 });
        area.select(data.start, data.end);
        const handle = handleOf(area);
        const r = area.positionToRectangle(data.expected);
        compare(handle.x, r.x);
        compare(handle.y, r.y);
    }

    function test_undoWorks() {
        const area = createArea();
        area.forceActiveFocus();
        keyClick(Qt.Key_A);
        keyClick(Qt.Key_B);
        compare(area.text, "ab");
        keySequence(StandardKey.Undo);
        compare(area.text, "");
    }

    function test_toolBar() {
        const area = createArea();
        area.forceActiveFocus();
        compare(Private.MobileTextActionsToolBar.controlRoot, area);
        Private.MobileTextActionsToolBar.shouldBeVisible = true;
        area.text = "changed";
        compare(Private.MobileTextActionsToolBar.shouldBeVisible, false);
        mouseClick(area);
        compare(Private.MobileTextActionsToolBar.shouldBeVisible, true);
    }

    function test_pressAndHold_data() {
        return [
            { tag: "pointer", tablet: false, transient: false, selects: false },
            { tag: "tablet, mouse", tablet: true, transient: false, selects: false },
            { tag: "tablet, touched", tablet: true, transient: true, selects: true },
        ];
    }

    function test_pressAndHold(data) {
        TextTestSupport.setInputMode(data.tablet, data.transient);
        const area = createArea({ text: "Hello wonderful world", width: 300 });
        const r = area.positionToRectangle(9);
        TextTestSupport.pressAndHold(testCase, area, area.leftPadding + r.x, area.topPadding + r.y + r.height / 2, data.transient);
        compare(area.selectedText, data.selects ? "wonderful" : "");
        if (data.selects)
            verify(area.activeFocus);
    }

    function test_spellCheckLifecycle() {
        verify(Private.GlobalScrivleSettings.checkerEnabledByDefault);
        const area = createArea({ text: "teh cat", readOnly: true });
        const instantiator = instantiatorOf(area);
        verify(instantiator);
        compare(area.Tessaro.SpellCheck.enabled, false);
        compare(instantiator.object, null);

        area.readOnly = false;
        compare(area.Tessaro.SpellCheck.enabled, true);
        // Made asynchronously: not during the change, shortly after.
        compare(instantiator.object, null);
        tryVerify(() => instantiator.object !== null);
        const highlighter = instantiator.object;
        compare(highlighter.document, area.textDocument);
        verify(highlighter.active);

        area.readOnly = true;
        compare(instantiator.object, null);

        // An application's own setting replaces the rule.
        area.Tessaro.SpellCheck.enabled = true;
        tryVerify(() => instantiator.object !== null);
    }

    function test_changeCursorPosition_data() {
        return [
            { tag: "forwards", start: 4, end: 9 },
            { tag: "backwards", start: 9, end: 4 },
        ];
    }

    function test_changeCursorPosition(data) {
        const area = createArea({ text: "The wrold is round" });
        const instantiator = instantiatorOf(area);
        tryVerify(() => instantiator.object !== null);
        instantiator.object.changeCursorPosition(data.start, data.end);
        compare(area.selectionStart, 4);
        compare(area.selectionEnd, 9);
        compare(area.cursorPosition, data.end);
        compare(area.selectedText, "wrold");
    }

    // A misspelt word is underlined in the negative colour; a correct one is not.
    function test_misspeltWordMarked() {
        const area = createArea({ text: "teh cat", "font.pixelSize": 24 });
        area.cursorPosition = area.length;
        const instantiator = instantiatorOf(area);
        tryVerify(() => instantiator.object !== null);
        const negative = instantiator.object.misspelledColor;
        verify(Qt.colorEqual(negative, area.Tessaro.Theme.negativeTextColor));
        // Pixels under the word in the negative colour's hue (the wavy line
        // is thin and antialiased, so its pixels are blends with the base).
        function marked(from, to) {
            const image = grabImage(area);
            const a = area.positionToRectangle(from);
            const b = area.positionToRectangle(to);
            for (let x = Math.ceil(area.leftPadding + a.x); x < area.leftPadding + b.x; ++x) {
                for (let y = Math.floor(area.topPadding + a.y); y < area.topPadding + a.y + a.height + 6 && y < image.height; ++y) {
                    const p = image.pixel(x, y);
                    if (p.r - p.g > 0.25 && p.r - p.b > 0.2)
                        return true;
                }
            }
            return false;
        }
        tryVerify(() => marked(0, 3), 5000, "\"teh\" is not marked");
        verify(!marked(4, 7), "\"cat\" is marked");
    }

    function test_checkerOffByDefault() {
        Private.GlobalScrivleSettings.checkerEnabledByDefault = false;
        const area = createArea({ text: "teh cat" });
        const instantiator = instantiatorOf(area);
        compare(area.Tessaro.SpellCheck.enabled, false);
        wait(50);
        compare(instantiator.object, null);
        area.Tessaro.SpellCheck.enabled = true;
        tryVerify(() => instantiator.object !== null);
    }

    // Right-clicking a misspelt word offers the dictionary's suggestions; one
    // of them replaces the word under the pointer.
    function test_suggestionReplacesWord() {
        const area = createArea({ text: "The cat sat on teh mat", width: 400 });
        area.cursorPosition = 0;
        const instantiator = instantiatorOf(area);
        tryVerify(() => instantiator.object !== null);
        const r = area.positionToRectangle(16);
        const x = area.leftPadding + r.x;
        const y = area.topPadding + r.y + r.height / 2;
        tryVerify(() => instantiator.object.isMisspelledAt(16));
        TextTestSupport.rightClick(testCase, area, x, y, true);
        const menu = TextTestSupport.menu;
        tryVerify(() => menu.opened);
        let suggestion = null;
        for (let i = 0; i < menu.count; ++i) {
            const row = menu.itemAt(i);
            if (row && row.objectName === "suggestion" && row.text === "the")
                suggestion = row;
        }
        verify(suggestion, "no suggestion \"the\" among " + TextTestSupport.visibleRows());
        suggestion.triggered();
        compare(area.text, "The cat sat on the mat");
    }

    // A correct word under the pointer brings no spelling rows.
    function test_menuWithoutSpelling() {
        const area = createArea({ text: "The cat" });
        const instantiator = instantiatorOf(area);
        tryVerify(() => instantiator.object !== null);
        TextTestSupport.rightClick(testCase, area, area.leftPadding + 2, area.topPadding + 4, true);
        tryVerify(() => TextTestSupport.menu.opened);
        compare(TextTestSupport.visibleRows(), ["undo", "redo", "cut", "copy", "paste", "delete", "selectAll"]);
    }

    // With hover off (touch behaviour) neither a right press nor the
    // context-menu key reaches the menu.
    function test_touchBehaviourOpensNoMenu() {
        const area = createArea({ text: "Hello world", hoverEnabled: false });
        verify(!area.selectByMouse);
        area.forceActiveFocus();
        keyClick(Qt.Key_Menu);
        TextTestSupport.rightClick(testCase, area, 20, 10, false);
        wait(50);
        verify(!TextTestSupport.menu.visible);
        // Mouse selection back on: both reach it.
        area.hoverEnabled = true;
        keyClick(Qt.Key_Menu);
        tryVerify(() => TextTestSupport.menu.opened);
    }
}
