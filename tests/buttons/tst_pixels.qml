import QtQuick
import QtTest
import QtQuick.Templates as T
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro
import org.zorvan.halvex.private as StylePrivate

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

        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function difference(a, b) {
            let worst = 0
            for (let y = 0; y < a.height; ++y) {
                for (let x = 0; x < a.width; ++x) {
                    worst = Math.max(worst,
                                     Math.abs(a.red(x, y) - b.red(x, y)),
                                     Math.abs(a.green(x, y) - b.green(x, y)),
                                     Math.abs(a.blue(x, y) - b.blue(x, y)),
                                     Math.abs(a.alpha(x, y) - b.alpha(x, y)))
                }
            }
            return worst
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
            waitForRendering(item)
            const shown = grabImage(control)
            const painted = grabImage(item)
            compare(shown.width, painted.width)
            compare(shown.height, painted.height)
            const diff = difference(shown, painted)
            verify(diff <= 2, what + ": the window shows the native face (difference " + diff + ")")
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
            waitForRendering(item)
            verify(difference(grabImage(control), grabImage(item)) > 2, "a checked face differs from an unchecked one")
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
            waitForRendering(item)
            const shown = grabImage(mark)
            const painted = grabImage(item)
            const diff = difference(shown, painted)
            verify(diff <= 2, "the window shows the style's indicator (difference " + diff + ")")
            control.checked = !control.checked
            waitForRendering(mark)
            verify(difference(grabImage(mark), painted) > 2, "the mark follows the checked state")
        }

        // The switch mark and the toggles' labels are drawn from the theme.
        function test_switch() {
            const control = createTemporaryObject(switchComponent, root, { x: 20, y: 20, text: "Label" })
            waitForRendering(control)
            const off = grabImage(control.indicator)
            let uniform = true
            for (let y = 0; y < off.height && uniform; ++y)
                for (let x = 0; x < off.width && uniform; ++x)
                    uniform = Qt.colorEqual(off.pixel(x, y), off.pixel(0, 0))
            verify(!uniform, "the switch mark is drawn")
            control.checked = true
            tryVerify(() => { waitForRendering(control); return difference(grabImage(control.indicator), off) > 2 }, 2000)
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
            waitForRendering(control)
            const image = grabImage(label)
            const text = label.Tessaro.Theme.textColor
            let found = false
            for (let y = 0; y < image.height && !found; ++y)
                for (let x = 0; x < image.width && !found; ++x)
                    found = Qt.colorEqual(image.pixel(x, y), text)
            verify(found, "text drawn in " + text)
        }
    }
}
