import QtQuick
import QtTest
import QtQuick.Templates as T
import org.zorvan.desktop

// Every control of this area loads and renders in each state a user sees,
// in both layout directions, without a QML warning.
Item {
    id: root
    width: 480
    height: 320

    Component { id: label; Label {} }
    Component { id: button; Button {} }
    Component { id: toolButton; ToolButton {} }
    Component { id: delayButton; DelayButton {} }
    Component { id: roundButton; RoundButton {} }
    Component { id: checkBox; CheckBox {} }
    Component { id: radioButton; RadioButton {} }
    Component { id: switchControl; Switch {} }
    Component { id: bareButton; Button { text: "Bare"; background: null } }
    Component { id: bareRound; RoundButton { text: "Bare"; contentItem: null; background: null } }
    Component { id: bareCheckBox; CheckBox { text: "Bare"; indicator: null; contentItem: null } }
    Component { id: bareRadioButton; RadioButton { text: "Bare"; indicator: null } }
    Component { id: bareSwitch; Switch { text: "Bare"; indicator: null } }

    TestCase {
        name: "Load"
        when: windowShown

        function initTestCase() {
            failOnWarning(/.*/)
        }

        // Applies to one test function at a time.
        function init() {
            failOnWarning(/.*/)
        }

        function states() {
            const icon = { text: "Open", "icon.name": "document-open" }
            const rows = [
                { tag: "Label", component: label, props: { text: "Text with <a href=\"x\">a link</a>" } },
                { tag: "Button", component: button, props: icon },
                { tag: "Button, default", component: button, props: { text: "OK", "Accessible.defaultButton": true } },
                { tag: "Button, checked", component: button, props: { text: "On", checkable: true, checked: true } },
                { tag: "Button, flat, highlighted", component: button, props: { text: "Flat", flat: true, highlighted: true } },
                { tag: "Button, icon only", component: button, props: { "icon.name": "edit-copy", display: T.AbstractButton.IconOnly } },
                { tag: "Button, disabled", component: button, props: { text: "Off", enabled: false } },
                { tag: "Button, no background", component: bareButton, props: {} },
                { tag: "ToolButton, icon only", component: toolButton, props: Object.assign({ display: T.AbstractButton.IconOnly }, icon) },
                { tag: "ToolButton, text only", component: toolButton, props: Object.assign({ display: T.AbstractButton.TextOnly }, icon) },
                { tag: "ToolButton, beside", component: toolButton, props: Object.assign({ display: T.AbstractButton.TextBesideIcon }, icon) },
                { tag: "ToolButton, under", component: toolButton, props: Object.assign({ display: T.AbstractButton.TextUnderIcon }, icon) },
                { tag: "ToolButton, raised checked", component: toolButton, props: { text: "On", flat: false, checkable: true, checked: true } },
                { tag: "DelayButton", component: delayButton, props: { text: "Hold" } },
                { tag: "DelayButton, half way", component: delayButton, props: { text: "Hold", progress: 0.5 } },
                { tag: "RoundButton", component: roundButton, props: { text: "+" } },
                { tag: "RoundButton, icon", component: roundButton, props: { "icon.name": "list-add" } },
                { tag: "RoundButton, flat checked", component: roundButton, props: { text: "F", flat: true, checkable: true, checked: true } },
                { tag: "RoundButton, highlighted", component: roundButton, props: { text: "H", highlighted: true } },
                { tag: "RoundButton, bare", component: bareRound, props: {} },
                { tag: "CheckBox", component: checkBox, props: { text: "Check" } },
                { tag: "CheckBox, checked", component: checkBox, props: { text: "Check", checked: true } },
                { tag: "CheckBox, partially", component: checkBox, props: { text: "Check", tristate: true, checkState: Qt.PartiallyChecked } },
                { tag: "CheckBox, disabled", component: checkBox, props: { text: "Check", enabled: false, checked: true } },
                { tag: "CheckBox, icon", component: checkBox, props: icon },
                { tag: "CheckBox, bare", component: bareCheckBox, props: {} },
                { tag: "RadioButton", component: radioButton, props: { text: "Radio" } },
                { tag: "RadioButton, checked", component: radioButton, props: { text: "Radio", checked: true } },
                { tag: "RadioButton, disabled", component: radioButton, props: { text: "Radio", enabled: false } },
                { tag: "RadioButton, bare", component: bareRadioButton, props: {} },
                { tag: "Switch", component: switchControl, props: { text: "Switch" } },
                { tag: "Switch, checked", component: switchControl, props: { text: "Switch", checked: true } },
                { tag: "Switch, disabled", component: switchControl, props: { text: "Switch", enabled: false } },
                { tag: "Switch, bare", component: bareSwitch, props: {} }
            ]
            return rows
        }

        function test_load_data() {
            const out = []
            for (const row of states()) {
                out.push(Object.assign({}, row, { mirrored: false }))
                out.push(Object.assign({}, row, { tag: row.tag + ", mirrored", mirrored: true }))
            }
            return out
        }

        function test_load(data) {
            const control = createTemporaryObject(data.component, root, Object.assign({ x: 10, y: 10 }, data.props))
            verify(control)
            control.LayoutMirroring.enabled = data.mirrored
            control.LayoutMirroring.childrenInherit = true
            waitForRendering(control)
            if (data.component !== bareButton && data.component !== bareCheckBox) {
                verify(control.implicitWidth > 0)
                verify(control.implicitHeight > 0)
            }
            // A press and hover in the window raise no error either.
            if (control.enabled && "pressed" in control) {
                mouseMove(control, control.width / 2, control.height / 2)
                mousePress(control)
                mouseRelease(control)
            }
            mouseMove(root, root.width - 1, root.height - 1)
        }
    }
}
