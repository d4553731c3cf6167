import QtQuick
import QtQuick.Templates as T
import QtTest
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro

// The tool tip: placement, size and wrapping, the mnemonic ampersands, the
// colour set, when it shows (also the shared instance behind attached tool
// tips) and how it closes.
Item {
    id: root
    width: 480
    height: 360

    Component {
        id: tipComponent
        ToolTip {}
    }

    Component {
        id: declaredContentTip
        ToolTip { contentItem: Item { implicitWidth: 100.2; implicitHeight: 17.5 } }
    }

    Component {
        id: ownerComponent
        Item {
            x: 150
            y: 150
            width: 200
            height: 30
        }
    }

    // An owner with a writable hovered and pressed, like a control.
    Component {
        id: controlOwner
        Item {
            property bool hovered: false
            property bool pressed: false
            property bool containsMouse: false
            x: 150
            y: 150
            width: 100
            height: 30
        }
    }

    Component {
        id: mouseAreaOwner
        MouseArea {
            x: 150
            y: 150
            width: 100
            height: 30
            hoverEnabled: true
        }
    }

    Component {
        id: attachedComponent
        Item {
            id: holder
            property bool wanted: true
            property alias first: first
            property alias second: second
            Button {
                id: first
                x: 40; y: 100
                width: 120
                hoverEnabled: true
                text: "First"
                T.ToolTip.visible: hovered && holder.wanted
                T.ToolTip.text: "First tip"
                T.ToolTip.delay: 500
            }
            Button {
                id: second
                x: 40; y: 200
                width: 120
                hoverEnabled: true
                text: "Second"
                // No delay of its own.
                T.ToolTip.visible: hovered
                T.ToolTip.text: "Second tip"
            }
        }
    }

    TestCase {
        id: testCase
        name: "ToolTip"
        when: windowShown

        property int toolTipDelay

        function initTestCase() {
            failOnWarning(/.*/)
            toolTipDelay = Tessaro.Units.toolTipDelay
        }

        function init() {
            failOnWarning(/.*/)
            mouseMove(root, root.width - 1, root.height - 1)
            Tessaro.Units.toolTipDelay = 0
        }

        function cleanup() {
            Tessaro.Settings.tabletMode = false
            Tessaro.Units.toolTipDelay = toolTipDelay
        }

        function label(tip) {
            return tip.contentItem.children[0]
        }

        function test_placement_data() {
            return [
                { tag: "wider parent", parentWidth: 200, width: 51, x: 75 },
                { tag: "narrower parent", parentWidth: 40, width: 51, x: -5 },
                { tag: "even", parentWidth: 100, width: 50, x: 25 },
            ]
        }

        function test_placement(data) {
            const owner = createTemporaryObject(controlOwner, root, { width: data.parentWidth, hovered: true })
            const tip = createTemporaryObject(tipComponent, owner, { text: "Tip", implicitWidth: data.width,
                                                                     implicitHeight: 30 })
            tryVerify(() => tip.opened)
            compare(tip.x, data.x)
            compare(tip.y, -33)
            compare(tip.margins, 6)
        }

        function test_withoutParent() {
            const tip = createTemporaryObject(tipComponent, null, { text: "Tip" })
            compare(tip.x, 0)
            verify(!tip.visible)
        }

        function test_size_data() {
            return [
                { tag: "declared content", component: declaredContentTip },
                { tag: "content set at run time", component: tipComponent },
            ]
        }

        // Content sizes are rounded up before the paddings are added; the
        // size follows a content item of the application's own.
        function test_size(data) {
            const tip = createTemporaryObject(data.component, root)
            if (data.component === tipComponent)
                tip.contentItem = Qt.createQmlObject("import QtQuick; Item { implicitWidth: 100.2; implicitHeight: 17.5 }",
                                                     root)
            compare(tip.padding, 6)
            compare(tip.implicitWidth, 113)
            compare(tip.implicitHeight, 30)
        }

        // A text twice as wide as the maximum wraps into lines no wider than
        // it; a single long word is broken inside the word.
        function test_wrapping_data() {
            return [
                { tag: "short", text: "Short", lines: 1 },
                { tag: "long", text: "Words that go on ".repeat(30), lines: 2 },
                { tag: "one long word", text: "https://example.org/" + "a".repeat(300), lines: 2 },
            ]
        }

        function test_wrapping(data) {
            const tip = createTemporaryObject(tipComponent, root, { text: data.text })
            const text = label(tip)
            const max = Tessaro.Units.gridUnit * 14
            compare(text.maxTextLength, max)
            verify(text.lineCount >= data.lines, text.lineCount)
            verify(tip.contentItem.implicitWidth <= max)
            verify(text.contentWidth <= max + 0.5)
            if (data.lines === 1)
                compare(tip.contentItem.implicitWidth, text.contentWidth)
            else
                verify(tip.contentItem.implicitWidth > max / 2)
            compare(tip.implicitWidth, Math.ceil(tip.contentItem.implicitWidth) + 12)
        }

        function test_ampersands_data() {
            return [
                { tag: "leading", text: "&Open", shown: "Open" },
                { tag: "inside", text: "Save &As", shown: "Save As" },
                { tag: "before a space", text: "Fish & Chips", shown: "Fish & Chips" },
                { tag: "entity", text: "Bread &amp; Butter", shown: "Bread &amp; Butter" },
                { tag: "between letters", text: "R&D", shown: "RD" },
                { tag: "at the end", text: "Rock &", shown: "Rock &" },
                { tag: "doubled", text: "Salt&&Pepper", shown: "SaltPepper" },
                { tag: "entity in a word", text: "a&b;", shown: "a&b;" },
            ]
        }

        function test_ampersands(data) {
            const tip = createTemporaryObject(tipComponent, root, { text: data.text })
            compare(label(tip).text, data.shown)
            compare(tip.text, data.text)
        }

        function test_colourSet_data() {
            return [
                { tag: "View", set: Tessaro.Theme.View, expected: Tessaro.Theme.Tooltip },
                { tag: "Window", set: Tessaro.Theme.Window, expected: Tessaro.Theme.Tooltip },
                { tag: "Tooltip", set: Tessaro.Theme.Tooltip, expected: Tessaro.Theme.Tooltip },
                { tag: "Complementary", set: Tessaro.Theme.Complementary, expected: Tessaro.Theme.Complementary },
            ]
        }

        function test_colourSet(data) {
            const owner = createTemporaryObject(ownerComponent, root)
            owner.Tessaro.Theme.inherit = false
            owner.Tessaro.Theme.colorSet = data.set
            const tip = createTemporaryObject(tipComponent, owner, { text: "Tip" })
            compare(tip.Tessaro.Theme.colorSet, data.expected)
            compare(label(tip).Tessaro.Theme.colorSet, data.expected)
            compare(tip.background.Tessaro.Theme.colorSet, data.expected)
            verify(Qt.colorEqual(label(tip).color, label(tip).Tessaro.Theme.textColor))
            verify(Qt.colorEqual(tip.background.color, tip.background.Tessaro.Theme.backgroundColor))
            verify(Qt.colorEqual(tip.background.border.color, Tessaro.ColorUtils.linearInterpolation(
                tip.background.color, tip.background.Tessaro.Theme.textColor, tip.background.Tessaro.Theme.frameContrast)))
        }

        // Shown while the parent is hovered; a parent without hovered (a mouse
        // area) through containsMouse; never with an empty text.
        function test_visibility_data() {
            return [
                { tag: "hovered", owner: controlOwner, set: { hovered: true }, text: "Tip", shown: true },
                { tag: "not hovered", owner: controlOwner, set: {}, text: "Tip", shown: false },
                { tag: "hovered false, containsMouse true", owner: controlOwner, set: { containsMouse: true },
                  text: "Tip", shown: false },
                { tag: "empty text", owner: controlOwner, set: { hovered: true }, text: "", shown: false },
                { tag: "plain item", owner: ownerComponent, set: {}, text: "Tip", shown: false },
                { tag: "tablet, hovered", owner: controlOwner, tablet: true, set: { hovered: true }, text: "Tip",
                  shown: false },
                { tag: "tablet, pressed", owner: controlOwner, tablet: true, set: { pressed: true }, text: "Tip",
                  shown: true },
                { tag: "tablet, no pressed", owner: ownerComponent, tablet: true, set: {}, text: "Tip", shown: false },
            ]
        }

        function test_visibility(data) {
            Tessaro.Settings.tabletMode = data.tablet ?? false
            const owner = createTemporaryObject(data.owner, root)
            const tip = createTemporaryObject(tipComponent, owner, { text: data.text })
            for (const name in data.set)
                owner[name] = data.set[name]
            if (data.shown) {
                tryVerify(() => tip.opened)
            } else {
                wait(50)
                verify(!tip.visible)
            }
        }

        function test_mouseArea() {
            const owner = createTemporaryObject(mouseAreaOwner, root)
            const tip = createTemporaryObject(tipComponent, owner, { text: "Tip" })
            mouseMove(owner, 10, 10)
            tryVerify(() => tip.opened)
            mouseMove(root, 5, 5)
            tryVerify(() => !tip.visible)
        }

        function test_delay_data() {
            return [
                { tag: "pointer", tablet: false },
                { tag: "tablet", tablet: true },
            ]
        }

        // It waits the style's delay, the press-and-hold interval in tablet
        // mode, and never closes on a timer.
        function test_delay(data) {
            Tessaro.Units.toolTipDelay = 600
            Tessaro.Settings.tabletMode = data.tablet
            const owner = createTemporaryObject(controlOwner, root)
            const tip = createTemporaryObject(tipComponent, owner, { text: "Tip" })
            compare(tip.delay, data.tablet ? Application.styleHints.mousePressAndHoldInterval : 600)
            compare(tip.timeout, -1)
            owner[data.tablet ? "pressed" : "hovered"] = true
            verify(!tip.visible)
            tryVerify(() => tip.opened, 5000)
        }

        function test_closing_data() {
            return [
                { tag: "escape", how: "escape" },
                { tag: "press outside", how: "press" },
                { tag: "release outside", how: "release" },
            ]
        }

        // Escape closes a tool tip that has the focus (Qt closes a popup on
        // Escape only then), a press or a release outside its parent closes
        // any; no time-out does.
        function test_closing(data) {
            const owner = createTemporaryObject(mouseAreaOwner, root)
            const tip = createTemporaryObject(tipComponent, owner, { text: "Tip", focus: data.how === "escape" })
            mouseMove(owner, 5, 5)
            tryVerify(() => tip.opened)
            if (data.how === "escape") {
                keyClick(Qt.Key_Escape)
            } else if (data.how === "press") {
                mousePress(root, 10, 10)
                tryVerify(() => !tip.visible)
                mouseRelease(root, 10, 10)
            } else {
                // Pressed on the parent, released outside it.
                mousePress(owner, 5, 5)
                verify(tip.visible)
                mouseMove(root, 10, 10)
                mouseRelease(root, 10, 10)
            }
            tryVerify(() => !tip.visible)
        }

        // Qt shows every attached tool tip with one shared instance of this
        // type. It waits the delay its attacher gives, or the style's when it
        // gives none, closes when the attacher's condition turns false, and a
        // later hover of that item, whose condition is still false, does not
        // bring it back.
        function test_sharedAttachedToolTip() {
            Tessaro.Units.toolTipDelay = 400
            const holder = createTemporaryObject(attachedComponent, root)
            mouseMove(holder.first, 10, 10)
            const tip = holder.first.T.ToolTip.toolTip
            tryCompare(tip, "parent", holder.first)
            // This style's document.
            verify(tip.__shared)
            compare(tip.delay, 500)
            verify(!tip.visible)
            tryVerify(() => tip.opened)
            compare(tip.parent, holder.first)
            compare(label(tip).text, "First tip")

            holder.wanted = false
            tryVerify(() => !tip.visible)
            mouseMove(root, 5, 5)
            mouseMove(holder.first, 20, 10)
            tryVerify(() => holder.first.hovered)
            wait(500)
            verify(!tip.visible)

            // An attacher without a delay gets the style's.
            mouseMove(holder.second, 10, 10)
            tryVerify(() => tip.parent === holder.second)
            compare(tip.delay, 400)
            verify(!tip.visible)
            tryVerify(() => tip.opened)
            compare(label(tip).text, "Second tip")
            mouseMove(root, 5, 5)
            tryVerify(() => !tip.visible)

            // And the first item's tip comes back once it is wanted again.
            holder.wanted = true
            mouseMove(holder.first, 10, 10)
            tryVerify(() => tip.opened && tip.parent === holder.first)
            compare(tip.delay, 500)
        }
    }
}
