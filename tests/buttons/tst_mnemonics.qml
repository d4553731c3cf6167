import QtQuick
import QtTest
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro
import "util.js" as Util

// The keyboard mnemonic of every button and toggle, in a shown window: which
// texts keep the automatic shortcut, what activating it does, and that it does
// nothing while the control is disabled or hidden.
Item {
    id: root
    width: 480
    height: 320

    Component { id: buttonComponent; Button {} }
    Component { id: toolButtonComponent; ToolButton {} }
    Component { id: delayButtonComponent; DelayButton {} }
    Component { id: checkBoxComponent; CheckBox {} }
    Component { id: radioButtonComponent; RadioButton {} }
    Component { id: switchComponent; Switch {} }
    Component { id: signalSpy; SignalSpy {} }

    TestCase {
        id: testCase
        name: "Mnemonics"
        when: windowShown

        // effect: what an activation does ("clicked", "toggled" or "checked").
        readonly property var kinds: [
            { kind: "Button", component: buttonComponent, effect: "clicked" },
            { kind: "ToolButton", component: toolButtonComponent, effect: "clicked" },
            { kind: "DelayButton", component: delayButtonComponent, effect: "clicked" },
            { kind: "CheckBox", component: checkBoxComponent, effect: "toggled" },
            { kind: "RadioButton", component: radioButtonComponent, effect: "checked" },
            { kind: "Switch", component: switchComponent, effect: "toggled" }
        ]

        function initTestCase() {
            failOnWarning(/.*/)
        }

        // Applies to one test function at a time.
        function init() {
            failOnWarning(/.*/)
        }

        function perKind(rows) {
            const out = []
            for (const k of kinds) {
                for (const row of rows) {
                    const r = Object.assign({}, row, k)
                    r.tag = k.kind + ": " + row.tag
                    out.push(r)
                }
            }
            return out
        }

        function test_shortcutEnabled_data() {
            return perKind([
                { tag: "plain", text: "Open", enabled: true },
                { tag: "empty", text: "", enabled: true },
                { tag: "explicit", text: "&Open", enabled: false },
                { tag: "explicit inside", text: "Save &As", enabled: false },
                { tag: "explicit before a space", text: "Fish & Chips", enabled: false },
                { tag: "trailing ampersand", text: "Open&", enabled: true },
                { tag: "escaped", text: "Save && Quit", enabled: true },
                { tag: "escaped before a letter", text: "Salt&&Pepper", enabled: true },
                { tag: "escaped at the end", text: "Rock &&", enabled: true },
                { tag: "escaped then explicit", text: "&&&Open", enabled: false },
                { tag: "escaped and explicit", text: "Tom && &Jerry", enabled: false },
                { tag: "escaped then trailing", text: "A &&&", enabled: true },
                { tag: "two escapes", text: "&&&&Go", enabled: true }
            ])
        }

        function test_shortcutEnabled(data) {
            const control = createTemporaryObject(data.component, root, { text: data.text })
            const shortcut = Util.shortcutOf(control)
            verify(shortcut, "the control holds a Shortcut")
            compare(shortcut.enabled, data.enabled)
            compare(String(shortcut.sequence), String(control.Tessaro.MnemonicData.sequence))
            compare(control.Tessaro.MnemonicData.label, data.text)
            compare(control.Tessaro.MnemonicData.controlType,
                    data.kind === "ToolButton" ? Tessaro.MnemonicData.SecondaryControl
                                               : Tessaro.MnemonicData.ActionElement)
        }

        // Watches what an activation would do; returns a function giving the
        // number of effects seen.
        function watch(control, effect) {
            if (effect === "clicked") {
                const spy = createTemporaryObject(signalSpy, testCase, { target: control, signalName: "clicked" })
                return () => spy.count
            }
            const spy = createTemporaryObject(signalSpy, testCase, { target: control, signalName: "checkedChanged" })
            return () => spy.count
        }

        function test_activation_data() {
            return perKind([
                { tag: "plain text", text: "Open" },
                // "&&" marks no mnemonic, so the automatic one stays usable.
                { tag: "escaped ampersand", text: "Save && Quit" }
            ])
        }

        function test_activation(data) {
            const control = createTemporaryObject(data.component, root, { text: data.text })
            tryVerify(() => String(control.Tessaro.MnemonicData.sequence).length > 0, 2000,
                      "an automatic mnemonic was assigned")
            const sequence = control.Tessaro.MnemonicData.sequence
            const effects = watch(control, data.effect)
            keySequence(sequence)
            tryVerify(() => effects() === 1, 2000)
            if (data.effect === "toggled") {
                verify(control.checked)
                keySequence(sequence)
                tryVerify(() => effects() === 2, 2000)
                verify(!control.checked)
            } else if (data.effect === "checked") {
                verify(control.checked)
                // An already checked radio button stays checked.
                keySequence(sequence)
                wait(300)
                verify(control.checked)
            }
        }

        function test_inactive_data() {
            return perKind([
                { tag: "disabled", property: "enabled" },
                { tag: "hidden", property: "visible" }
            ])
        }

        // The sequence that worked while the control was enabled and visible
        // does nothing once it is disabled or hidden.
        function test_inactive(data) {
            const control = createTemporaryObject(data.component, root, { text: "Open" })
            tryVerify(() => String(control.Tessaro.MnemonicData.sequence).length > 0, 2000)
            const sequence = control.Tessaro.MnemonicData.sequence
            const effects = watch(control, data.effect)
            control[data.property] = false
            verify(!control.Tessaro.MnemonicData.enabled)
            tryVerify(() => String(control.Tessaro.MnemonicData.sequence).length === 0, 2000)
            keySequence(sequence)
            wait(300)
            compare(effects(), 0)
            compare(control.checked, false)
        }

        // An explicit mnemonic is the template's own: it clicks the control
        // exactly once, without the automatic shortcut competing for it.
        function test_explicitMnemonic_data() {
            return perKind([{ tag: "explicit", text: "&Open" }])
        }

        function test_explicitMnemonic(data) {
            const control = createTemporaryObject(data.component, root, { text: data.text })
            verify(!Util.shortcutOf(control).enabled)
            const effects = watch(control, "clicked")
            keySequence("Alt+O")
            tryVerify(() => effects() >= 1, 2000)
            wait(300)
            compare(effects(), 1)
        }
    }
}
