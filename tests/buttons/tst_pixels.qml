import QtQuick
import QtTest
import QtQuick.Templates as T
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro
import org.zorvan.halvex.private as StylePrivate
import "util.js" as Util

// What the window shows is the native face: each control's grab equals what
// StyleItem paints for that element at the same size and state, and differs
// from a neighbouring state.
Item {
    id: root
    width: 480
    height: 360

    Component { id: buttonComponent; Button {} }
    Component { id: toolButtonComponent; ToolButton {} }
    Component { id: delayButtonComponent; DelayButton {} }
    Component { id: checkBoxComponent; CheckBox {} }
    Component { id: radioButtonComponent; RadioButton {} }
    Component { id: switchComponent; Switch {} }
    Component { id: styleItemComponent; StylePrivate.StyleItem {} }

    TestCase {
        id: testCase
        name: "Pixels"
        when: windowShown

        function initTestCase() {
            failOnWarning(/.*/)
        }

        property bool altHeld: false

        function init() {
            failOnWarning(/.*/)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function cleanup() {
            if (altHeld)
                keyRelease(Qt.Key_Alt)
            altHeld = false
        }

        // The grab helper crops the window by an item's own x and y, so
        // nested items are compared as regions of one grab of the root.
        function box(item) {
            const r = item.mapToItem(root, 0, 0, item.width, item.height)
            return { x: Math.round(r.x), y: Math.round(r.y), w: Math.round(r.width), h: Math.round(r.height) }
        }

        // Largest channel difference between what two items show.
        function difference(first, second) {
            const image = grabImage(root)
            const a = box(first)
            const b = box(second)
            compare(a.w, b.w)
            compare(a.h, b.h)
            return Util.maxDifference(image, a.x, a.y, image, b.x, b.y, a.w, a.h)
        }

        // A StyleItem beside the control, handed the inputs the control's face
        // should have; the two grabs must match.
        function reference(control, inputs) {
            const item = createTemporaryObject(styleItemComponent, root, Object.assign({
                x: control.x, y: control.y + control.height + 20,
                width: control.width, height: control.height, control: control
            }, inputs))
            verify(item)
            return item
        }

        function compareFaces(control, item, what) {
            let diff = 256
            tryVerify(() => {
                diff = difference(control, item)
                return diff <= 2
            }, 2000, what + ": the window shows the native face")
        }

        function test_buttons_data() {
            return [
                { tag: "Button", component: buttonComponent, element: "button", props: { text: "Open" } },
                { tag: "Button, checked", component: buttonComponent, element: "button",
                  props: { text: "Open", checkable: true, checked: true }, inputs: { on: true } },
                { tag: "Button, default", component: buttonComponent, element: "button",
                  props: { text: "OK", "Accessible.defaultButton": true }, inputs: { activeControl: "default" } },
                { tag: "Button, icon", component: buttonComponent, element: "button",
                  props: { text: "Open", "icon.name": "document-open" } },
                { tag: "ToolButton, raised", component: toolButtonComponent, element: "toolbutton",
                  props: { text: "Cut", "icon.name": "edit-cut", display: T.AbstractButton.TextBesideIcon, flat: false }, font: true },
                { tag: "ToolButton, flat checked", component: toolButtonComponent, element: "toolbutton",
                  props: { text: "Cut", "icon.name": "edit-cut", checkable: true, checked: true }, inputs: { flat: true, on: true }, font: true },
                { tag: "DelayButton, half way", component: delayButtonComponent, element: "delaybutton",
                  props: { text: "Hold", progress: 0.5 }, inputs: { minimum: 0, maximum: 1000, value: 500 } }
            ]
        }

        function test_buttons(data) {
            const control = createTemporaryObject(data.component, root, Object.assign({ x: 20, y: 20 }, data.props))
            verify(control)
            const inputs = Object.assign({
                elementType: data.element,
                text: control.Tessaro.MnemonicData.mnemonicLabel,
                properties: control.background.properties
            }, data.inputs || {})
            if (data.font)
                inputs.font = control.font
            const item = reference(control, inputs)
            compareFaces(control, item, data.tag)

            // The comparison sees a change of state.
            item.on = !item.on
            tryVerify(() => difference(control, item) > 2, 2000, "a checked face differs from an unchecked one")
        }

        function test_mnemonicUnderline_data() {
            return [
                { tag: "Button", component: buttonComponent },
                { tag: "ToolButton", component: toolButtonComponent },
                { tag: "DelayButton", component: delayButtonComponent }
            ]
        }

        // Holding Alt shows the mnemonic in the painted label: the face is
        // repainted when the mnemonic becomes active, and again when it ends.
        function test_mnemonicUnderline(data) {
            const control = createTemporaryObject(data.component, root, { x: 20, y: 20, text: "Open" })
            tryVerify(() => control.Tessaro.MnemonicData.mnemonicLabel !== "Open", 2000, "a mnemonic is marked")
            const r = box(control)
            waitForRendering(control)
            const idle = grabImage(root)
            keyPress(Qt.Key_Alt)
            altHeld = true
            verify(control.Tessaro.MnemonicData.active)
            tryVerify(() => Util.maxDifference(grabImage(root), r.x, r.y, idle, r.x, r.y, r.w, r.h) > 2, 2000,
                      "the underline shows while Alt is held")
            keyRelease(Qt.Key_Alt)
            altHeld = false
            tryVerify(() => Util.maxDifference(grabImage(root), r.x, r.y, idle, r.x, r.y, r.w, r.h) <= 2, 2000,
                      "and goes when it is released")
        }

        function test_indicators_data() {
            return [
                { tag: "CheckBox, unchecked", component: checkBoxComponent, element: "checkbox", props: {}, on: false },
                { tag: "CheckBox, checked", component: checkBoxComponent, element: "checkbox", props: { checked: true }, on: true },
                { tag: "RadioButton, checked", component: radioButtonComponent, element: "radiobutton", props: { checked: true }, on: true }
            ]
        }

        // The check and radio marks are the style's own indicators.
        function test_indicators(data) {
            const control = createTemporaryObject(data.component, root, Object.assign({ x: 20, y: 20, text: "Label" }, data.props))
            const mark = control.indicator
            const item = createTemporaryObject(styleItemComponent, root, {
                x: 20, y: 120, width: mark.width, height: mark.height,
                elementType: data.element, on: data.on, control: control
            })
            tryVerify(() => difference(mark, item) <= 2, 2000, "the window shows the style's indicator")
            control.checked = !control.checked
            tryVerify(() => difference(mark, item) > 2, 2000, "the mark follows the checked state")
        }

        // The switch mark and the toggles' labels are drawn from the theme.
        function test_switch() {
            const control = createTemporaryObject(switchComponent, root, { x: 20, y: 20, text: "Label" })
            const mark = box(control.indicator)
            tryVerify(() => Util.nonUniformPixels(grabImage(root), mark.x, mark.y, mark.w, mark.h) > 0, 2000,
                      "the switch mark is drawn")
            const off = grabImage(root)
            control.checked = true
            tryVerify(() => Util.maxDifference(grabImage(root), mark.x, mark.y, off, mark.x, mark.y, mark.w, mark.h) > 2,
                      3000, "the mark follows the checked state")
        }

        function test_labelColour_data() {
            return [
                { tag: "CheckBox", component: checkBoxComponent },
                { tag: "RadioButton", component: radioButtonComponent },
                { tag: "Switch", component: switchComponent }
            ]
        }

        // The darkest pixel of the label's text is the theme's text colour.
        function test_labelColour(data) {
            const control = createTemporaryObject(data.component, root, {
                x: 20, y: 20, text: "\u2588\u2588\u2588\u2588", "font.pixelSize": 20
            })
            const label = control.contentItem
            const text = label.Tessaro.Theme.textColor
            const drawn = () => {
                const image = grabImage(root)
                const r = box(label)
                for (let y = r.y; y < r.y + r.h; ++y)
                    for (let x = r.x; x < r.x + r.w; ++x)
                        if (Qt.colorEqual(image.pixel(x, y), text))
                            return true
                return false
            }
            tryVerify(drawn, 2000, "text drawn in " + text)
        }
    }
}
