import QtQuick
import QtTest
import QtQuick.Templates as T
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro

// Button, ToolButton and DelayButton: sizes, what the native face is handed,
// focus looks, colour sets and the delay button's progress.
Item {
    id: root
    width: 480
    height: 320

    Component { id: buttonComponent; Button {} }
    Component { id: toolButtonComponent; ToolButton {} }
    Component { id: delayButtonComponent; DelayButton {} }
    Component { id: noBackgroundButton; Button { text: "Open"; background: null } }
    Component { id: noBackgroundToolButton; ToolButton { text: "Open"; background: null } }
    Component { id: noBackgroundDelayButton; DelayButton { text: "Open"; background: null } }

    TestCase {
        id: testCase
        name: "PushButtons"
        when: windowShown

        readonly property string iconUrl: Qt.resolvedUrl("square.png")

        readonly property var kinds: [
            { kind: "Button", component: buttonComponent, element: "button" },
            { kind: "ToolButton", component: toolButtonComponent, element: "toolbutton" },
            { kind: "DelayButton", component: delayButtonComponent, element: "delaybutton" }
        ]

        property bool hoverHint

        function initTestCase() {
            failOnWarning(/.*/)
            hoverHint = Application.styleHints.useHoverEffects
        }

        // Applies to one test function at a time.
        function init() {
            failOnWarning(/.*/)
        }

        function cleanup() {
            Application.styleHints.useHoverEffects = hoverHint
        }

        // Every row of a table once per button kind.
        function perKind(rows, kinds) {
            const out = []
            for (const k of testCase.kinds) {
                if (kinds && kinds.indexOf(k.kind) < 0)
                    continue
                for (const row of rows) {
                    const r = Object.assign({}, row, k)
                    r.tag = k.kind + ": " + row.tag
                    out.push(r)
                }
            }
            return out
        }

        function test_implicitWidth_data() {
            return perKind([
                { tag: "empty text", text: "", display: T.AbstractButton.TextBesideIcon, square: true },
                { tag: "empty text, text only", text: "", display: T.AbstractButton.TextOnly, square: true },
                { tag: "icon only", text: "Open", display: T.AbstractButton.IconOnly, square: true },
                { tag: "text only", text: "Open", display: T.AbstractButton.TextOnly, square: false },
                { tag: "text beside icon", text: "Open", display: T.AbstractButton.TextBesideIcon, square: false },
                { tag: "text under icon", text: "A much longer caption", display: T.AbstractButton.TextUnderIcon, square: false }
            ])
        }

        function test_implicitWidth(data) {
            const button = createTemporaryObject(data.component, root, {
                text: data.text, display: data.display, "icon.name": "document-open",
                leftInset: 3, rightInset: 2
            })
            verify(button)
            verify(button.implicitHeight > 0)
            verify(button.implicitBackgroundWidth > 0)
            compare(button.implicitHeight, Math.max(button.implicitBackgroundHeight + button.topInset + button.bottomInset,
                                                    button.implicitContentHeight + button.topPadding + button.bottomPadding))
            if (data.square)
                compare(button.implicitWidth, button.implicitHeight + 5)
            else
                compare(button.implicitWidth, button.implicitBackgroundWidth + 5)
        }

        function test_baseline_data() {
            return perKind([{ tag: "text" }])
        }

        function test_baseline(data) {
            const button = createTemporaryObject(data.component, root, { text: "Open", y: 10 })
            verify(button.background.baselineOffset > 0)
            compare(button.baselineOffset, button.background.y + button.background.baselineOffset)
        }

        function test_noBackground_data() {
            return [
                { tag: "Button", component: noBackgroundButton },
                { tag: "ToolButton", component: noBackgroundToolButton },
                { tag: "DelayButton", component: noBackgroundDelayButton }
            ]
        }

        // Without a background the baseline is 0, and a change of the mnemonic's
        // active state (Alt held in the window) repaints nothing and raises no error.
        function test_noBackground(data) {
            const button = createTemporaryObject(data.component, root)
            verify(button)
            compare(button.baselineOffset, 0)
            const spy = createTemporaryObject(signalSpy, testCase, {
                target: button.Tessaro.MnemonicData, signalName: "activeChanged"
            })
            keyPress(Qt.Key_Alt)
            keyRelease(Qt.Key_Alt)
            compare(spy.count, 2)
        }

        function test_mnemonicLabel_data() {
            return perKind([
                { tag: "text beside icon", display: T.AbstractButton.TextBesideIcon, blanked: false },
                { tag: "text only", display: T.AbstractButton.TextOnly, blanked: false },
                { tag: "icon only", display: T.AbstractButton.IconOnly, blanked: true }
            ])
        }

        function test_mnemonicLabel(data) {
            const button = createTemporaryObject(data.component, root, { text: "Open", display: data.display })
            // A tool button's label is its text in every display mode.
            const blanked = data.blanked && data.kind !== "ToolButton"
            compare(button.Tessaro.MnemonicData.label, blanked ? "" : "Open")
            const expected = data.kind === "ToolButton" ? Tessaro.MnemonicData.SecondaryControl
                                                        : Tessaro.MnemonicData.ActionElement
            compare(button.Tessaro.MnemonicData.controlType, expected)
            compare(button.background.text, button.Tessaro.MnemonicData.mnemonicLabel)
            compare(button.background.elementType, data.element)
            compare(button.background.control, button)
        }

        function test_icon_data() {
            return perKind([
                { tag: "name and source", name: "document-open", source: testCase.iconUrl, display: T.AbstractButton.TextBesideIcon, expect: "document-open" },
                { tag: "source only", name: "", source: testCase.iconUrl, display: T.AbstractButton.TextBesideIcon, expect: testCase.iconUrl },
                { tag: "neither", name: "", source: "", display: T.AbstractButton.IconOnly, expect: "" },
                { tag: "text only", name: "document-open", source: "", display: T.AbstractButton.TextOnly, expect: "document-open", buttonExpect: null }
            ])
        }

        // The name is preferred over the source; only the push button drops the
        // icon when it shows its text only.
        function test_icon(data) {
            const button = createTemporaryObject(data.component, root, {
                text: "Open", display: data.display, "icon.name": data.name, "icon.source": data.source,
                "icon.width": 20, "icon.height": 22
            })
            const props = button.background.properties
            const expect = data.kind === "Button" && data.buttonExpect !== undefined ? data.buttonExpect : data.expect
            if (expect === null)
                compare(props.icon, null)
            else
                compare(String(props.icon), expect)
            compare(props.iconWidth, 20)
            compare(props.iconHeight, 22)
        }

        function test_iconColor_data() {
            return perKind([
                { tag: "transparent", color: "transparent", theme: true },
                { tag: "explicit", color: "#ff2040", theme: false }
            ])
        }

        function test_iconColor(data) {
            const button = createTemporaryObject(data.component, root, {
                text: "Open", "icon.name": "document-open", "icon.color": data.color
            })
            if (data.kind === "ToolButton")
                button.flat = false
            const props = button.background.properties
            if (data.theme) {
                verify(Qt.colorEqual(props.iconColor, button.background.Tessaro.Theme.textColor))
                // The button colour set, whatever surrounds the button.
                verify(Qt.colorEqual(props.iconColor, buttonTheme.Tessaro.Theme.textColor))
            } else {
                verify(Qt.colorEqual(props.iconColor, data.color))
            }
        }

        function test_menuHint_data() {
            return perKind([
                { tag: "menu role", role: Accessible.ButtonMenu, menu: true },
                { tag: "plain role", role: Accessible.Button, menu: false }
            ])
        }

        function test_menuHint(data) {
            const button = createTemporaryObject(data.component, root, { text: "Open", "Accessible.role": data.role })
            const props = button.background.properties
            if (data.kind === "DelayButton")
                verify(!("menu" in props))
            else
                compare(props.menu, data.menu)
        }

        function test_toolButtonStyle_data() {
            return perKind([
                { tag: "icon only without icon", display: T.AbstractButton.IconOnly, name: "", source: "", style: Qt.ToolButtonIconOnly },
                { tag: "icon only", display: T.AbstractButton.IconOnly, name: "document-open", source: "", style: Qt.ToolButtonIconOnly },
                { tag: "text only", display: T.AbstractButton.TextOnly, name: "document-open", source: "", style: Qt.ToolButtonTextOnly },
                { tag: "beside, no icon", display: T.AbstractButton.TextBesideIcon, name: "", source: "", style: Qt.ToolButtonTextOnly },
                { tag: "beside, source only", display: T.AbstractButton.TextBesideIcon, name: "", source: testCase.iconUrl, style: Qt.ToolButtonTextBesideIcon },
                { tag: "beside, name", display: T.AbstractButton.TextBesideIcon, name: "document-open", source: "", style: Qt.ToolButtonTextBesideIcon },
                { tag: "under, name", display: T.AbstractButton.TextUnderIcon, name: "document-open", source: "", style: Qt.ToolButtonTextUnderIcon },
                { tag: "under, no icon", display: T.AbstractButton.TextUnderIcon, name: "", source: "", style: Qt.ToolButtonTextOnly }
            ], ["ToolButton", "DelayButton"])
        }

        function test_toolButtonStyle(data) {
            const button = createTemporaryObject(data.component, root, {
                text: "Open", display: data.display, "icon.name": data.name, "icon.source": data.source
            })
            compare(button.background.toolButtonStyle, data.style)
            compare(button.background.properties.toolButtonStyle, data.style)
            // Follows a change of the icon.
            button.icon.name = "edit-copy"
            const withIcon = data.display === T.AbstractButton.TextBesideIcon ? Qt.ToolButtonTextBesideIcon
                           : data.display === T.AbstractButton.TextUnderIcon ? Qt.ToolButtonTextUnderIcon
                           : data.style
            compare(button.background.properties.toolButtonStyle, withIcon)
        }

        function test_states_data() {
            return perKind([{ tag: "states" }])
        }

        // sunken follows down, on needs checkable and checked, flat is the
        // button's except on the delay button.
        function test_states(data) {
            const button = createTemporaryObject(data.component, root, { text: "Open" })
            const face = button.background
            verify(!face.sunken)
            button.down = true
            verify(face.sunken)
            button.down = undefined
            verify(!face.sunken)
            // A delay button is checkable by default.
            button.checkable = false
            button.checked = true
            verify(!face.on)
            button.checkable = true
            verify(face.on)
            if (data.kind === "DelayButton") {
                // A delay button has no flat look.
                verify(!("flat" in button))
                verify(!face.flat)
            } else {
                button.flat = false
                verify(!face.flat)
                button.flat = true
                verify(face.flat)
            }
        }

        function test_defaultButton() {
            const button = createTemporaryObject(buttonComponent, root, { text: "OK" })
            compare(button.background.activeControl, "")
            button.Accessible.defaultButton = true
            compare(button.background.activeControl, "default")
        }

        function test_focusLook_data() {
            return [
                { tag: "Button: idle", component: buttonComponent, focus: false, expect: false },
                { tag: "Button: active focus", component: buttonComponent, focus: true, expect: true },
                { tag: "Button: highlighted", component: buttonComponent, highlighted: true, expect: true },
                { tag: "ToolButton: flat pressed", component: toolButtonComponent, flat: true, press: true, expect: false },
                { tag: "ToolButton: raised pressed", component: toolButtonComponent, flat: false, press: true, expect: true },
                { tag: "ToolButton: flat highlighted", component: toolButtonComponent, flat: true, highlighted: true, expect: true },
                { tag: "ToolButton: raised highlighted", component: toolButtonComponent, flat: false, highlighted: true, expect: true },
                { tag: "ToolButton: tab focus", component: toolButtonComponent, flat: true, tabFocus: true, expect: true },
                { tag: "DelayButton: pressed", component: delayButtonComponent, press: true, expect: true },
                { tag: "DelayButton: tab focus", component: delayButtonComponent, tabFocus: true, expect: true }
            ]
        }

        function test_focusLook(data) {
            const props = { text: "Open" }
            if (data.highlighted)
                props.highlighted = true
            if (data.flat !== undefined)
                props.flat = data.flat
            const button = createTemporaryObject(data.component, root, props)
            verify(!button.background.hasFocus || data.highlighted)
            if (data.focus)
                button.forceActiveFocus()
            if (data.tabFocus)
                button.forceActiveFocus(Qt.TabFocusReason)
            if (data.press)
                mousePress(button)
            compare(button.background.hasFocus, data.expect)
            if (data.press) {
                mouseRelease(button)
                verify(!button.background.hasFocus || data.highlighted)
            }
        }

        // A flat tool button follows the colours of the item that holds it; the
        // other buttons always use the button colour set.
        function test_colorSet_data() {
            return [
                { tag: "Button", component: buttonComponent, flat: false, follows: false },
                { tag: "Button, flat", component: buttonComponent, flat: true, follows: false },
                { tag: "ToolButton, flat", component: toolButtonComponent, flat: true, follows: true },
                { tag: "ToolButton, raised", component: toolButtonComponent, flat: false, follows: false },
                { tag: "DelayButton", component: delayButtonComponent, follows: false }
            ]
        }

        function test_colorSet(data) {
            const props = { text: "Open" }
            if (data.flat !== undefined)
                props.flat = data.flat
            const button = createTemporaryObject(data.component, viewParent, props)
            compare(button.Tessaro.Theme.inherit, data.follows)
            const reference = data.follows ? viewParent : buttonTheme
            verify(Qt.colorEqual(button.Tessaro.Theme.textColor, reference.Tessaro.Theme.textColor))
            verify(Qt.colorEqual(button.Tessaro.Theme.backgroundColor, reference.Tessaro.Theme.backgroundColor))
            verify(Qt.colorEqual(button.background.Tessaro.Theme.textColor, reference.Tessaro.Theme.textColor))
            if (data.follows)
                compare(button.Tessaro.Theme.colorSet, Tessaro.Theme.View)
            else
                compare(button.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
        }

        function test_toolButtonFlatByDefault() {
            const button = createTemporaryObject(toolButtonComponent, root)
            verify(button.flat)
            verify(button.background.flat)
            compare(button.background.font, button.font)
            button.font.pixelSize = 31
            compare(button.background.font.pixelSize, 31)
        }

        function test_hoverHint_data() {
            return perKind([
                { tag: "hover effects on", hint: true },
                { tag: "hover effects off", hint: false }
            ])
        }

        function test_hoverHint(data) {
            Application.styleHints.useHoverEffects = data.hint
            const button = createTemporaryObject(data.component, root, { text: "Open" })
            compare(button.hoverEnabled, data.hint)
            mouseMove(button, button.width / 2, button.height / 2)
            compare(button.hovered, data.hint)
            compare(button.background.hover, data.hint)
            mouseMove(root, root.width - 1, root.height - 1)
            verify(!button.background.hover)
        }

        function test_delayValue_data() {
            return [
                { tag: "0", progress: 0, value: 0 },
                { tag: "0.0005", progress: 0.0005, value: 0 },
                { tag: "0.5", progress: 0.5, value: 500 },
                { tag: "0.9999", progress: 0.9999, value: 999 },
                { tag: "1", progress: 1, value: 1000 }
            ]
        }

        function test_delayValue(data) {
            const button = createTemporaryObject(delayButtonComponent, root, { text: "Hold" })
            button.progress = data.progress
            compare(button.background.minimum, 0)
            compare(button.background.maximum, 1000)
            compare(button.background.value, data.value)
        }

        // Holding the button fills the progress to 1, the painted value
        // following the animation on the way; the button is then activated
        // and checked, and stays full.
        function test_delayFill() {
            const button = createTemporaryObject(delayButtonComponent, root, { text: "Hold", delay: 200 })
            const activated = createTemporaryObject(signalSpy, testCase, { target: button, signalName: "activated" })
            const values = []
            button.background.valueChanged.connect(() => values.push(button.background.value))
            mousePress(button)
            activated.wait(2000)
            compare(button.progress, 1)
            compare(button.background.value, 1000)
            verify(values.length > 2, "painted value moved in steps: " + values)
            mouseRelease(button)
            verify(button.checked)
            compare(button.background.value, 1000)
        }

        // Released before the delay, the progress drains back to 0.
        function test_delayDrain() {
            const button = createTemporaryObject(delayButtonComponent, root, { text: "Hold", delay: 1000 })
            mousePress(button)
            tryVerify(() => button.background.value > 100, 2000)
            mouseRelease(button)
            tryCompare(button.background, "value", 0, 2000)
            compare(button.progress, 0)
            verify(!button.checked)
        }
    }

    // Reference theme of the button colour set, for comparisons.
    Item {
        id: buttonTheme
        Tessaro.Theme.colorSet: Tessaro.Theme.Button
        Tessaro.Theme.inherit: false
    }

    // A parent with a colour set of its own.
    Item {
        id: viewParent
        width: 300
        height: 100
        Tessaro.Theme.colorSet: Tessaro.Theme.View
        Tessaro.Theme.inherit: false
    }

    Component { id: signalSpy; SignalSpy {} }
}
