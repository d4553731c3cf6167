import QtQuick
import QtTest
import org.zorvan.tessaro as Tessaro

TestCase {
    id: testCase
    name: "Mnemonics"
    when: windowShown
    width: 300
    height: 300

    // The test case itself is hidden; controls go straight into the window.
    function initTestCase() {
        failOnWarning(/.*/)
    }

    // A control in the shape the style's documents give it.
    component Control: Item {
        id: control
        property string text
        property int type: Tessaro.MnemonicData.ActionElement
        property int clicks: 0
        readonly property string shown: Tessaro.MnemonicData.richTextLabel
        width: 20
        height: 20
        Tessaro.MnemonicData.enabled: enabled && visible
        Tessaro.MnemonicData.controlType: type
        Tessaro.MnemonicData.label: text
        Shortcut {
            sequence: control.Tessaro.MnemonicData.sequence
            enabled: !control.text.match(/\&[^\&]/)
            onActivated: ++control.clicks
        }
    }

    Component {
        id: pair
        Item {
            property alias first: first
            property alias second: second
            Control { id: first }
            Control { id: second }
        }
    }

    function makePair(a, b) {
        const p = createTemporaryObject(pair, testCase.Window.window.contentItem)
        p.first.text = a
        p.second.text = b
        wait(0)
        return p
    }

    function test_assignment_data() {
        return [
            { tag: "distinct first letters", a: "Open", b: "Close", sa: "Alt+O", sb: "Alt+C" },
            { tag: "same first letter", a: "Open", b: "Options", sa: "Alt+O", sb: "Alt+P" },
            { tag: "second word first", a: "Save", b: "Save As", sa: "Alt+S", sb: "Alt+A" },
            { tag: "explicit wins", a: "Save", b: "&Save As", sa: "Alt+A", sb: "Alt+S" },
            { tag: "case folds", a: "apply", b: "Abort", sa: "Alt+A", sb: "Alt+B" },
            { tag: "no letters", a: "...", b: "OK", sa: "", sb: "Alt+O" },
            { tag: "all taken", a: "ab", b: "ba", sa: "Alt+A", sb: "Alt+B" },
            { tag: "moves over to make room", a: "ab", b: "a", sa: "Alt+B", sb: "Alt+A" },
            { tag: "none left", a: "a", b: "a", sa: "Alt+A", sb: "" },
        ]
    }

    function test_assignment(data) {
        const p = makePair(data.a, data.b)
        tryCompare(p.first.Tessaro.MnemonicData, "sequence", data.sa)
        tryCompare(p.second.Tessaro.MnemonicData, "sequence", data.sb)
    }

    function test_labels_data() {
        return [
            { tag: "plain", label: "Open", mnemonic: "&Open", inactive: "Open", active: "<u>O</u>pen" },
            { tag: "explicit", label: "Ex&it", mnemonic: "Ex&it", inactive: "Exit", active: "Ex<u>i</u>t" },
            { tag: "literal ampersand", label: "Tom && Jerry", mnemonic: "&Tom && Jerry", inactive: "Tom & Jerry", active: "<u>T</u>om &amp; Jerry" },
            { tag: "lone ampersand", label: "A & B", mnemonic: "&A && B", inactive: "A & B", active: "<u>A</u> &amp; B" },
            { tag: "markup escaped", label: "<b>", mnemonic: "<&b>", inactive: "<b>", active: "&lt;<u>b</u>&gt;" },
        ]
    }

    function test_labels(data) {
        const p = makePair(data.label, "")
        const m = p.first.Tessaro.MnemonicData
        tryCompare(m, "mnemonicLabel", data.mnemonic)
        compare(m.richTextLabel, data.inactive)
        keyPress(Qt.Key_Alt)
        compare(m.active, true)
        compare(m.richTextLabel, data.active)
        keyRelease(Qt.Key_Alt)
        compare(m.active, false)
        compare(m.richTextLabel, data.inactive)
    }

    function test_disabled_has_no_sequence() {
        const p = makePair("Open", "Other")
        tryCompare(p.first.Tessaro.MnemonicData, "sequence", "Alt+O")
        tryCompare(p.second.Tessaro.MnemonicData, "sequence", "Alt+T")
        const emptied = createTemporaryObject(spyComponent, testCase,
                                              { target: p.first.Tessaro.MnemonicData, signalName: "sequenceChanged" })
        p.first.enabled = false
        // At once, not only after the window reassigns, and notified, so
        // that a Shortcut bound to it lets go of the old key.
        compare(p.first.Tessaro.MnemonicData.sequence, "")
        compare(emptied.count, 1)
        compare(p.first.Tessaro.MnemonicData.mnemonicLabel, "Open")
        // The freed letter goes to the other control.
        tryCompare(p.second.Tessaro.MnemonicData, "sequence", "Alt+O")
        p.first.visible = false
        p.first.enabled = true
        compare(p.first.Tessaro.MnemonicData.sequence, "")
        p.first.visible = true
        tryCompare(p.first.Tessaro.MnemonicData, "sequence", "Alt+O")
        tryCompare(p.second.Tessaro.MnemonicData, "sequence", "Alt+T")
    }

    function test_reassigned_on_label_change() {
        const p = makePair("Open", "Print")
        tryCompare(p.second.Tessaro.MnemonicData, "sequence", "Alt+P")
        p.first.text = "Paste"
        tryCompare(p.first.Tessaro.MnemonicData, "sequence", "Alt+P")
        tryCompare(p.second.Tessaro.MnemonicData, "sequence", "Alt+R")
    }

    function test_type_priority() {
        // Created first, but a dialog button has first pick.
        const p = makePair("Cancel", "Close")
        p.second.type = Tessaro.MnemonicData.DialogButton
        tryCompare(p.second.Tessaro.MnemonicData, "sequence", "Alt+C")
        tryCompare(p.first.Tessaro.MnemonicData, "sequence", "Alt+A")
        compare(p.first.Tessaro.MnemonicData.controlType, Tessaro.MnemonicData.ActionElement)
    }

    Component {
        id: boxButton
        Control {
            // Set from outside, over the control's own binding.
            Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.DialogButton
        }
    }

    function test_outside_control_type_wins() {
        const b = createTemporaryObject(boxButton, testCase.Window.window.contentItem, { text: "Yes" })
        compare(b.Tessaro.MnemonicData.controlType, Tessaro.MnemonicData.DialogButton)
        b.type = Tessaro.MnemonicData.SecondaryControl
        compare(b.Tessaro.MnemonicData.controlType, Tessaro.MnemonicData.DialogButton)
    }

    function test_shortcut_triggers() {
        const p = makePair("Open", "Other")
        tryCompare(p.second.Tessaro.MnemonicData, "sequence", "Alt+T")
        keyClick(Qt.Key_T, Qt.AltModifier)
        compare(p.second.clicks, 1)
        compare(p.first.clicks, 0)
        keyClick(Qt.Key_O, Qt.AltModifier)
        compare(p.first.clicks, 1)
        p.first.enabled = false
        keyClick(Qt.Key_O, Qt.AltModifier)
        compare(p.first.clicks, 1)
    }

    function test_shortcut_right_after_creation() {
        // The letters are settled when Alt goes down, before any event loop ran.
        const p = createTemporaryObject(pair, testCase.Window.window.contentItem)
        p.first.text = "Zoom"
        keyClick(Qt.Key_Z, Qt.AltModifier)
        compare(p.first.clicks, 1)
    }

    function test_active_signal() {
        const p = makePair("Open", "")
        const spy = createTemporaryObject(spyComponent, testCase, { target: p.first.Tessaro.MnemonicData, signalName: "activeChanged" })
        keyPress(Qt.Key_Alt)
        keyRelease(Qt.Key_Alt)
        compare(spy.count, 2)
    }

    Component {
        id: loneControl
        Control {}
    }

    // A control that joins a window while Alt is held there (a dialog opened
    // with Alt down) shows its mnemonic, and says so.
    function test_joins_while_alt_held() {
        const control = createTemporaryObject(loneControl, null, { text: "&Save" })
        const spy = createTemporaryObject(spyComponent, testCase, { target: control.Tessaro.MnemonicData, signalName: "activeChanged" })
        keyPress(Qt.Key_Alt)
        try {
            control.parent = testCase.Window.window.contentItem
            compare(control.Tessaro.MnemonicData.active, true)
            compare(spy.count, 1)
            compare(control.shown, "<u>S</u>ave")
        } finally {
            keyRelease(Qt.Key_Alt)
        }
        compare(spy.count, 2)
        compare(control.shown, "Save")
    }

    Component {
        id: otherWindow
        Window {
            property alias control: control
            width: 50
            height: 50
            transientParent: null
            visible: true
            Control { id: control; text: "Open" }
        }
    }

    function test_windows_are_apart() {
        // Letters are kept apart per window, and Alt counts in its own window only.
        const p = makePair("Open", "")
        const w = createTemporaryObject(otherWindow, testCase)
        tryCompare(p.first.Tessaro.MnemonicData, "sequence", "Alt+O")
        tryCompare(w.control.Tessaro.MnemonicData, "sequence", "Alt+O")
        const own = testCase.Window.window
        own.requestActivate()
        tryVerify(() => own.active)
        keyPress(Qt.Key_Alt)
        compare(p.first.Tessaro.MnemonicData.active, true)
        compare(w.control.Tessaro.MnemonicData.active, false)
        keyRelease(Qt.Key_Alt)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
