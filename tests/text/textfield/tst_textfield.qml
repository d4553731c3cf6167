import QtQuick
import QtQuick.Templates as T
import QtTest
import org.zorvan.tessaro as Tessaro
import org.zorvan.desktop.private as Private
import org.zorvan.desktop
import "../common"

TestCase {
    id: testCase
    name: "TextField"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: fieldComponent
        TextField {}
    }

    Component {
        id: themedComponent
        Item {
            property alias field: inner
            Tessaro.Theme.colorSet: Tessaro.Theme.Complementary
            Tessaro.Theme.inherit: false
            TextField { id: inner }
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
    }

    function createField(properties) {
        const field = createTemporaryObject(fieldComponent, testCase, properties || {});
        verify(field);
        return field;
    }

    function placeholderOf(field) {
        return TextTestSupport.child(field, c => c.hasOwnProperty("elide") && c.hasOwnProperty("wrapMode"));
    }

    function handleOf(field) {
        return TextTestSupport.child(field, c => c.hasOwnProperty("selectionStartHandle") && c.selectionStartHandle);
    }

    function test_implicitWidth_data() {
        return [
            { tag: "no placeholder", properties: {}, wide: false },
            { tag: "no placeholder, large font and long text",
              properties: { "font.pixelSize": 40, text: "A text much wider than any field would be by default" }, wide: false },
            { tag: "no placeholder, wide paddings", properties: { leftPadding: 80, rightPadding: 80 }, wide: false },
            { tag: "short placeholder", properties: { placeholderText: "Name" }, wide: false },
            { tag: "long placeholder", properties: { placeholderText: "A long placeholder that needs more than two hundred pixels" }, wide: true },
        ];
    }

    function test_implicitWidth(data) {
        const field = createField(data.properties);
        const placeholder = placeholderOf(field);
        verify(placeholder);
        if (data.wide) {
            verify(placeholder.implicitWidth + 12 > 200);
            compare(field.implicitWidth, placeholder.implicitWidth + field.leftPadding + field.rightPadding);
        } else {
            compare(field.implicitWidth, 200);
        }
        // Typing never widens the field.
        const before = field.implicitWidth;
        field.text = "W".repeat(200);
        compare(field.implicitWidth, before);
    }

    function test_defaults() {
        const field = createField();
        compare(field.leftPadding, 6);
        compare(field.topPadding, 6);
        compare(field.rightPadding, 6);
        compare(field.bottomPadding, 6);
        compare(field.verticalAlignment, TextInput.AlignVCenter);
        compare(field.background.elementType, "edit");
        verify(field.background.sunken);
        compare(field.background.control, field);
        verify(field.implicitHeight >= field.background.implicitHeight);
        verify(field.hoverEnabled);
        verify(field.selectByMouse);
        compare(field.cursorDelegate, null);
    }

    function test_echoModeHeight_data() {
        return [
            { tag: "small font", pixelSize: 9 },
            { tag: "default font", pixelSize: 0 },
            { tag: "large font", pixelSize: 31 },
        ];
    }

    // Switching the echo mode never changes the height.
    function test_echoModeHeight(data) {
        const field = createField({ text: "Password" });
        if (data.pixelSize > 0)
            field.font.pixelSize = data.pixelSize;
        const heights = [];
        for (const mode of [TextInput.Normal, TextInput.Password, TextInput.PasswordEchoOnEdit, TextInput.NoEcho, TextInput.Normal]) {
            field.echoMode = mode;
            heights.push(field.implicitHeight);
        }
        for (const h of heights)
            compare(h, heights[0]);
        verify(Number.isInteger(heights[0]));
        // The least height is measured on the mask character and a full block.
        const measure = TextTestSupport.child(field, c => c.hasOwnProperty("advanceWidth"));
        compare(measure.text, Application.styleHints.passwordMaskCharacter + "\u2588");
        verify(heights[0] >= Math.ceil(measure.height) + field.topPadding + field.bottomPadding);
        // Even an empty password field keeps room for the mask glyphs.
        field.text = "";
        field.echoMode = TextInput.Password;
        compare(field.implicitHeight, heights[0]);
    }

    function test_colors() {
        const reference = createTemporaryObject(plainItemComponent, testCase);
        const holder = createTemporaryObject(themedComponent, testCase);
        const field = holder.field;
        field.placeholderText = "Placeholder";
        const placeholder = placeholderOf(field);
        // The field uses the View set whatever its parent's set is.
        verify(!Qt.colorEqual(holder.Tessaro.Theme.textColor, reference.Tessaro.Theme.textColor));
        verify(Qt.colorEqual(field.color, reference.Tessaro.Theme.textColor));
        verify(Qt.colorEqual(field.selectionColor, reference.Tessaro.Theme.highlightColor));
        verify(Qt.colorEqual(field.selectedTextColor, reference.Tessaro.Theme.highlightedTextColor));
        verify(Qt.colorEqual(field.placeholderTextColor, reference.Tessaro.Theme.disabledTextColor));
        verify(Qt.colorEqual(placeholder.color, field.placeholderTextColor));

        field.enabled = false;
        verify(Qt.colorEqual(field.color, reference.Tessaro.Theme.disabledTextColor));
        verify(Qt.colorEqual(placeholder.color, field.placeholderTextColor));

        field.placeholderTextColor = "#ff00ff";
        verify(Qt.colorEqual(placeholder.color, "#ff00ff"));
    }

    // The selected text is drawn on the theme's highlight colour.
    function test_selectionPixels() {
        const field = createField({ text: "MMMMMMMMMM", "font.pixelSize": 30, width: 300 });
        field.selectAll();
        waitForRendering(field);
        const image = grabImage(field);
        const r = field.positionToRectangle(1);
        const x = Math.round(field.leftPadding + r.x + 1);
        const y = Math.round(field.topPadding + r.y + 1);
        verify(Qt.colorEqual(image.pixel(x, y), field.selectionColor),
               "pixel " + image.pixel(x, y) + " is not " + field.selectionColor);
    }

    function test_placeholderVisibility_data() {
        return [
            { tag: "left, unfocused, empty", alignment: Qt.AlignLeft, focused: false, text: "", visible: true },
            { tag: "left, focused, empty", alignment: Qt.AlignLeft, focused: true, text: "", visible: true },
            { tag: "left, focused, text", alignment: Qt.AlignLeft, focused: true, text: "a", visible: false },
            { tag: "left, unfocused, text", alignment: Qt.AlignLeft, focused: false, text: "a", visible: false },
            { tag: "right, focused, empty", alignment: Qt.AlignRight, focused: true, text: "", visible: true },
            { tag: "centre, unfocused, empty", alignment: Qt.AlignHCenter, focused: false, text: "", visible: true },
            { tag: "centre, focused, empty", alignment: Qt.AlignHCenter, focused: true, text: "", visible: false },
            { tag: "centre, unfocused, text", alignment: Qt.AlignHCenter, focused: false, text: "a", visible: false },
        ];
    }

    function test_placeholderVisibility(data) {
        const field = createField({ placeholderText: "Search", horizontalAlignment: data.alignment, text: data.text });
        if (data.focused) {
            field.forceActiveFocus();
            verify(field.activeFocus);
        }
        compare(placeholderOf(field).visible, data.visible);
    }

    function test_placeholderAlignment_data() {
        // A mirrored layout mirrors only an alignment that was set.
        return [
            { tag: "default", mirrored: false, alignment: undefined, expected: Text.AlignLeft },
            { tag: "default, mirrored", mirrored: true, alignment: undefined, expected: Text.AlignLeft },
            { tag: "left, mirrored", mirrored: true, alignment: Qt.AlignLeft, expected: Text.AlignRight },
            { tag: "right", mirrored: false, alignment: Qt.AlignRight, expected: Text.AlignRight },
            { tag: "right, mirrored", mirrored: true, alignment: Qt.AlignRight, expected: Text.AlignLeft },
            { tag: "centre, mirrored", mirrored: true, alignment: Qt.AlignHCenter, expected: Text.AlignHCenter },
        ];
    }

    // The placeholder shows the field's effective alignment, mirrored once.
    function test_placeholderAlignment(data) {
        const field = createField({ placeholderText: "Search", "LayoutMirroring.enabled": data.mirrored });
        if (data.alignment !== undefined)
            field.horizontalAlignment = data.alignment;
        const placeholder = placeholderOf(field);
        compare(field.effectiveHorizontalAlignment, data.expected);
        compare(placeholder.effectiveHorizontalAlignment, data.expected);
    }

    function test_selectionHandle_data() {
        return [
            { tag: "made backwards, cursor at 3", start: 8, end: 3, expected: 8 },
            { tag: "made forwards, cursor at 8", start: 3, end: 8, expected: 3 },
            { tag: "no selection", start: 5, end: 5, expected: 5 },
        ];
    }

    function test_selectionHandle(data) {
        const field = createField({ text: "Hello wonderful world", leftPadding: 10, topPadding: 4 });
        field.select(data.start, data.end);
        compare(field.cursorPosition, data.end);
        const handle = handleOf(field);
        verify(handle);
        compare(handle.target, field);
        const r = field.positionToRectangle(data.expected);
        compare(handle.x, r.x + 10);
        compare(handle.y, r.y + 4);
    }

    function test_undo_data() {
        return [
            { tag: "normal", echoMode: TextInput.Normal, undone: true },
            { tag: "password", echoMode: TextInput.Password, undone: false },
            { tag: "password echo on edit", echoMode: TextInput.PasswordEchoOnEdit, undone: false },
        ];
    }

    // A password field never brings back what was typed before.
    function test_undo(data) {
        const field = createField({ echoMode: data.echoMode });
        field.forceActiveFocus();
        keyClick(Qt.Key_A);
        keyClick(Qt.Key_B);
        compare(field.text, "ab");
        keySequence(StandardKey.Undo);
        compare(field.text, data.undone ? "" : "ab");
    }

    function test_toolBar() {
        const first = createField();
        const second = createField({ y: 60 });
        first.forceActiveFocus();
        compare(Private.MobileTextActionsToolBar.controlRoot, first);
        Private.MobileTextActionsToolBar.shouldBeVisible = true;
        first.text = "changed";
        compare(Private.MobileTextActionsToolBar.shouldBeVisible, false);
        mouseClick(first);
        compare(Private.MobileTextActionsToolBar.shouldBeVisible, true);
        // Losing focus keeps the bar on this field until another editor takes it.
        first.focus = false;
        compare(Private.MobileTextActionsToolBar.controlRoot, first);
        second.forceActiveFocus();
        compare(Private.MobileTextActionsToolBar.controlRoot, second);
    }

    // In tablet mode the touch bar shows on the editor last tapped, and hides
    // while the user types.
    function test_toolBarFollowsEditor() {
        TextTestSupport.setInputMode(true, true);
        const bar = Private.MobileTextActionsToolBar;
        const first = createField({ text: "first" });
        const second = createField({ y: 80, text: "second" });
        for (const field of [first, second]) {
            touchEvent(field).press(0, field, 20, field.height / 2).commit();
            touchEvent(field).release(0, field, 20, field.height / 2).commit();
            verify(field.activeFocus);
            compare(bar.controlRoot, field);
            tryVerify(() => bar.visible);
            compare(bar.parent, field);
        }
        keyClick(Qt.Key_X);
        compare(second.text.length, "second".length + 1);
        verify(!bar.visible);
    }

    function test_inputMode_data() {
        return [
            { tag: "pointer", tablet: false, transient: false },
            { tag: "tablet", tablet: true, transient: false },
            { tag: "tablet, touched", tablet: true, transient: true },
        ];
    }

    function test_inputMode(data) {
        TextTestSupport.setInputMode(data.tablet, data.transient);
        const field = createField({ text: "Hello world" });
        compare(field.hoverEnabled, !data.tablet);
        compare(field.selectByMouse, !data.tablet);
        compare(field.cursorDelegate !== null, data.tablet);
        mouseMove(field, 20, field.height / 2);
        compare(field.hovered, !data.tablet);
        compare(field.background.hover, !data.tablet);
        // The selection-start handle is there in every mode.
        verify(handleOf(field));
    }

    function test_pressAndHold_data() {
        return [
            { tag: "pointer", tablet: false },
            { tag: "tablet", tablet: true },
        ];
    }

    function test_pressAndHold(data) {
        TextTestSupport.setInputMode(data.tablet, false);
        const field = createField({ text: "Hello wonderful world", width: 300 });
        const r = field.positionToRectangle(9);
        TextTestSupport.pressAndHold(testCase, field, field.leftPadding + r.x, field.height / 2, data.tablet);
        if (data.tablet) {
            verify(field.activeFocus);
            compare(field.selectedText, "wonderful");
        } else {
            compare(field.selectedText, "");
        }
    }

    function test_contextMenu_data() {
        return [
            { tag: "normal", echoMode: TextInput.Normal,
              rows: ["undo", "redo", "cut", "copy", "paste", "delete", "selectAll"] },
            { tag: "password", echoMode: TextInput.Password, rows: ["paste", "delete", "selectAll"] },
            { tag: "password echo on edit", echoMode: TextInput.PasswordEchoOnEdit, rows: ["paste", "delete", "selectAll"] },
        ];
    }

    // A right press opens the editing menu while the button is still down; a
    // password field's menu has no Undo, Redo, Cut or Copy.
    function test_contextMenu(data) {
        const field = createField({ echoMode: data.echoMode, text: "secret words" });
        const menu = TextTestSupport.menu;
        mousePress(field, 30, field.height / 2, Qt.RightButton);
        tryVerify(() => menu.opened);
        mouseRelease(field, 30, field.height / 2, Qt.RightButton);
        verify(menu.opened);
        compare(TextTestSupport.visibleRows(), data.rows);
    }

    // The context-menu key reaches the menu first, in every echo mode.
    function test_contextMenuKey_data() {
        return test_contextMenu_data();
    }

    function test_contextMenuKey(data) {
        const field = createField({ echoMode: data.echoMode, text: "secret words" });
        field.forceActiveFocus();
        keyClick(Qt.Key_Menu);
        const menu = TextTestSupport.menu;
        tryVerify(() => menu.opened);
        compare(TextTestSupport.visibleRows(), data.rows);
        compare(field.text, "secret words");
    }

    function test_contextMenuActs() {
        const field = createField({ text: "Hello world" });
        field.select(0, 5);
        TextTestSupport.rightClick(testCase, field, 20, field.height / 2, true);
        tryVerify(() => TextTestSupport.menu.opened);
        const remove = TextTestSupport.row("delete");
        verify(remove.enabled);
        remove.triggered();
        compare(field.text, " world");
    }

    // A long press of a finger opens no menu: the touch screen is not one of
    // the menu's devices.
    function test_touchOpensNoMenu() {
        const field = createField({ text: "Hello world" });
        TextTestSupport.pressAndHold(testCase, field, 20, field.height / 2, true);
        wait(50);
        verify(!TextTestSupport.menu.visible);
    }
}
