import QtQuick
import QtQuick.Templates as T
import QtTest
import org.zorvan.tessaro as Tessaro
import org.zorvan.desktop

TestCase {
    id: testCase
    name: "SpinBox"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: spinComponent
        SpinBox {}
    }

    Component {
        id: localeParentComponent
        T.Control {
            property alias spin: inner
            locale: Qt.locale("de_DE")
            SpinBox { id: inner }
        }
    }

    Component {
        id: plainItemComponent
        Item {
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            Tessaro.Theme.inherit: false
        }
    }

    SignalSpy {
        id: modifiedSpy
        signalName: "valueModified"
    }

    function initTestCase() {
        failOnWarning(/.*/);
    }

    function init() {
        failOnWarning(/.*/);
    }

    function createSpin(properties) {
        const spin = createTemporaryObject(spinComponent, testCase, properties || {});
        verify(spin);
        return spin;
    }

    function test_defaults() {
        const spin = createSpin();
        compare(spin.background.elementType, "spinbox");
        compare(spin.background.control, spin);
        verify(spin.editable);
        verify(spin.hoverEnabled);
        verify(spin.wheelEnabled);
        compare(spin.inputMethodHints, Qt.ImhFormattedNumbersOnly);
        compare(spin.padding, 6);
        compare(spin.contentItem.validator, spin.validator);
        verify(!spin.contentItem.readOnly);
        verify(spin.contentItem.selectByMouse);
        verify(!spin.contentItem.hoverEnabled);
        // At least the size of the native sub-controls.
        const full = spin.background.fullRectSizeHint;
        verify(full.width > 0 && full.height > 0);
        verify(spin.implicitWidth >= full.width);
        verify(spin.implicitHeight >= full.height);
        compare(spin.width, spin.implicitWidth);
    }

    // At its implicit size the editor fills the native edit field and holds
    // a whole line of its font: with the default and a large font, set at
    // once or while shown.
    function test_editorFits_data() {
        return [
            { tag: "default font", font: 0 },
            { tag: "large font", font: 30 },
            { tag: "large font set while shown", font: 30, later: true },
        ];
    }

    function test_editorFits(data) {
        const props = { from: 0, to: 100000, value: 100000 };
        if (data.font && !data.later)
            props["font.pixelSize"] = data.font;
        const spin = createSpin(props);
        if (data.later)
            spin.font.pixelSize = data.font;
        waitForRendering(spin);
        const editor = spin.contentItem;
        const metrics = Qt.createQmlObject("import QtQuick; FontMetrics {}", spin);
        metrics.font = spin.font;
        const line = Math.ceil(metrics.height);
        compare(spin.height, spin.implicitHeight);
        compare(editor.height, spin.height - spin.topPadding - spin.bottomPadding);
        verify(editor.height >= line, "editor " + editor.height + " high for a line " + line + " high");
        const field = spin.background.editRect;
        compare(editor.y, field.y);
        compare(editor.height, field.height);
        compare(editor.x, field.x);
        compare(editor.width, field.width);
    }

    function test_stateMask_data() {
        return [
            { tag: "inside the range", from: 0, to: 10, value: 5, mask: 12 },
            { tag: "at the top", from: 0, to: 10, value: 10, mask: 8 },
            { tag: "at the bottom", from: 0, to: 10, value: 0, mask: 4 },
            { tag: "empty range", from: 3, to: 3, value: 3, mask: 0 },
            { tag: "reversed, at to", from: 10, to: 0, value: 0, mask: 8 },
            { tag: "reversed, at from", from: 10, to: 0, value: 10, mask: 4 },
            { tag: "reversed, inside", from: 10, to: 0, value: 4, mask: 12 },
        ];
    }

    function test_stateMask(data) {
        const spin = createSpin({ from: data.from, to: data.to, value: data.value });
        compare(spin.value, data.value);
        compare(spin.background.value, data.mask);
        compare(spin.validator.bottom, Math.min(data.from, data.to));
        compare(spin.validator.top, Math.max(data.from, data.to));
    }

    // Hovering or pressing an arrow sets its bit, and only its bit.
    function test_arrowBits_data() {
        return [
            { tag: "up", arrow: "up", bit: 1 },
            { tag: "down", arrow: "down", bit: 2 },
        ];
    }

    function test_arrowBits(data) {
        const spin = createSpin({ from: 0, to: 100, value: 50 });
        const indicator = spin[data.arrow].indicator;
        verify(indicator.width > 0 && indicator.height > 0);
        mouseMove(spin, indicator.x + indicator.width / 2, indicator.y + indicator.height / 2);
        tryCompare(spin[data.arrow], "hovered", true);
        compare(spin.background.value, 12 | data.bit);
        mousePress(spin, indicator.x + indicator.width / 2, indicator.y + indicator.height / 2);
        verify(spin[data.arrow].pressed);
        compare(spin.background.value, 12 | data.bit);
        mouseRelease(spin, indicator.x + indicator.width / 2, indicator.y + indicator.height / 2);
        compare(spin.value, data.arrow === "up" ? 51 : 49);
        mouseMove(spin, spin.contentItem.x + 2, spin.height / 2);
        tryCompare(spin[data.arrow], "hovered", false);
        compare(spin.background.value, 12);
        // The editor passes hover on: the frame stays hovered.
        verify(spin.hovered);
        verify(spin.background.hover);
    }

    function test_paddingRounding_data() {
        return [
            { tag: "2.5", difference: 2.5, padding: 3 },
            { tag: "2.49", difference: 2.49, padding: 2 },
            { tag: "0.3", difference: 0.3, padding: 0 },
            { tag: "-0.3", difference: -0.3, padding: 0 },
            { tag: "-4", difference: -4, padding: 0 },
            { tag: "7", difference: 7, padding: 7 },
        ];
    }

    function test_paddingRounding(data) {
        const spin = createSpin();
        const style = spin.background;
        style.editRect = Qt.rect(style.x + data.difference, 0, style.width - data.difference - 6, style.height);
        compare(spin.leftPadding, data.padding);
        compare(1 / spin.leftPadding, data.padding === 0 ? Infinity : 1 / data.padding);
        compare(spin.rightPadding, 6);
        style.editRect = Qt.rect(style.x, 0, style.width - data.difference, style.height);
        compare(spin.rightPadding, data.padding);
        compare(1 / spin.rightPadding, data.padding === 0 ? Infinity : 1 / data.padding);
        // Above and below alike.
        style.editRect = Qt.rect(0, style.y + data.difference, style.width, style.height - data.difference - 6);
        compare(spin.topPadding, data.padding);
        compare(1 / spin.topPadding, data.padding === 0 ? Infinity : 1 / data.padding);
        compare(spin.bottomPadding, 6);
        style.editRect = Qt.rect(0, style.y, style.width, style.height - data.difference);
        compare(spin.bottomPadding, data.padding);
        compare(1 / spin.bottomPadding, data.padding === 0 ? Infinity : 1 / data.padding);
    }

    function test_contentSizeIsInteger() {
        const spin = createSpin();
        spin.contentItem.implicitWidth = 80.7;
        spin.contentItem.implicitHeight = 19.9;
        compare(spin.background.contentWidth, 80);
        compare(spin.background.contentHeight, 19);
    }

    // The editor is measured with the text of `to`, plus 2.
    function test_editorWidth() {
        const spin = createSpin({ from: -1000, to: 10 });
        compare(spin.contentItem._textMetrics.text, "10");
        const measured = spin.contentItem._textMetrics.width;
        const editor = spin.contentItem;
        compare(editor.implicitWidth, Math.max(measured + 2, Math.round(editor.contentWidth)) + editor.leftPadding + editor.rightPadding);
        spin.to = 100000;
        compare(spin.contentItem._textMetrics.text, "100000");
        verify(spin.contentItem._textMetrics.width > measured);
    }

    function test_locale() {
        // The default locale here has group separators...
        compare(Number(12345).toLocaleString(Qt.locale(), "f", 0), "12,345");
        // ...which the spin box leaves out.
        const spin = createSpin({ to: 100000, value: 12345 });
        compare(spin.displayText, "12345");
        compare(spin.contentItem.text, "12345");
        compare(spin.validator.locale, Qt.locale().name);

        // A parent's locale does not reach it.
        const holder = createTemporaryObject(localeParentComponent, testCase);
        compare(holder.spin.locale.name, Qt.locale().name);

        // An application's own locale replaces the document's.
        spin.locale = Qt.locale("de_DE");
        compare(spin.displayText, "12.345");
        compare(spin.validator.locale, "de_DE");
    }

    function test_colors() {
        const reference = createTemporaryObject(plainItemComponent, testCase);
        const spin = createSpin();
        verify(Qt.colorEqual(spin.contentItem.color, reference.Tessaro.Theme.textColor));
        verify(Qt.colorEqual(spin.contentItem.selectionColor, reference.Tessaro.Theme.highlightColor));
        spin.enabled = false;
        verify(Qt.colorEqual(spin.contentItem.color, reference.Tessaro.Theme.textColor));
    }

    function test_subControls() {
        const spin = createSpin();
        const style = spin.background;
        const hint = style.fullRectSizeHint;
        function check() {
            for (const name of ["up", "down"]) {
                const r = style.subControlRect(name);
                const indicator = spin[name].indicator;
                compare(Qt.rect(indicator.x, indicator.y, indicator.width, indicator.height), r, name);
            }
            const edit = style.subControlRect("edit");
            compare(spin.leftPadding, Math.round(Math.max(0, edit.x - style.x)));
            compare(spin.rightPadding, Math.round(Math.max(0, style.x + style.width - edit.x - edit.width)));
        }
        check();
        const upX = spin.up.indicator.x;
        spin.width = spin.implicitWidth + 120;
        spin.height = spin.implicitHeight + 10;
        check();
        verify(spin.up.indicator.x > upX);
        // The minimum stays what it was at creation.
        compare(style.fullRectSizeHint, hint);

        spin.LayoutMirroring.enabled = true;
        check();
        verify(spin.up.indicator.x < upX);
        spin.LayoutMirroring.enabled = false;
        check();
    }

    function test_readOnly() {
        const spin = createSpin({ editable: false, value: 3 });
        verify(spin.contentItem.readOnly);
        modifiedSpy.target = spin;
        modifiedSpy.clear();
        spin.contentItem.forceActiveFocus();
        keyClick(Qt.Key_7);
        compare(spin.value, 3);
        compare(modifiedSpy.count, 0);
    }

    // Each row types keys over the selected text of a spin box from -100 to
    // 100 at 5, and states text, value and valueModified count after each key.
    function test_commitWhileTyping_data() {
        return [
            { tag: "plain number", keys: ["4", "2"],
              steps: [["4", 4, 1], ["42", 42, 2]] },
            { tag: "leading zero", keys: ["0", "7"],
              steps: [["0", 0, 1], ["07", 7, 2]] },
            { tag: "minus sign", keys: ["-", "0", "5"],
              steps: [["-", 5, 0], ["-0", 0, 1], ["-05", -5, 2]] },
            { tag: "plus sign", keys: ["+", "3"],
              steps: [["+", 5, 0], ["+3", 3, 1]] },
            { tag: "same number again", keys: ["5"],
              steps: [["5", 5, 1]] },
            { tag: "not acceptable as final", keys: ["9", "9", "9"],
              steps: [["9", 9, 1], ["99", 99, 2], ["999", 99, 2]] },
            { tag: "deleted", keys: [Qt.Key_Backspace],
              steps: [["", 5, 0]] },
        ];
    }

    function test_commitWhileTyping(data) {
        const spin = createSpin({ from: -100, to: 100, value: 5 });
        const editor = spin.contentItem;
        modifiedSpy.target = spin;
        modifiedSpy.clear();
        mouseClick(editor);
        verify(editor.activeFocus);
        editor.selectAll();
        for (let i = 0; i < data.keys.length; ++i) {
            const key = data.keys[i];
            if (typeof key === "string")
                keyClick(key);
            else
                keyClick(key);
            const step = data.steps[i];
            compare(editor.text, step[0], "text after key " + i);
            compare(spin.value, step[1], "value after key " + i);
            compare(modifiedSpy.count, step[2], "valueModified after key " + i);
            // Nothing is rewritten under the cursor.
            compare(editor.cursorPosition, step[0].length, "cursor after key " + i);
        }
    }

    // The typed form stays while editing; the canonical one comes back when
    // editing ends or the value changes otherwise.
    function test_canonicalTextAfterEditing() {
        const spin = createSpin({ from: -100, to: 100, value: 5 });
        const editor = spin.contentItem;
        mouseClick(editor);
        editor.selectAll();
        keyClick("0");
        keyClick("7");
        compare(editor.text, "07");
        keyClick(Qt.Key_Return);
        compare(spin.value, 7);
        compare(editor.text, "7");

        editor.selectAll();
        keyClick("+");
        keyClick("8");
        compare(editor.text, "+8");
        spin.increase();
        compare(spin.value, 9);
        compare(editor.text, "9");

        editor.selectAll();
        keyClick("0");
        keyClick("4");
        compare(editor.text, "04");
        const up = spin.up.indicator;
        mouseClick(spin, up.x + up.width / 2, up.y + up.height / 2);
        compare(spin.value, 5);
        compare(editor.text, "5");

        // Keys that move the value still work after typing.
        editor.selectAll();
        keyClick("0");
        keyClick("2");
        keyClick(Qt.Key_Up);
        compare(spin.value, 3);
        compare(editor.text, "3");
    }
}
