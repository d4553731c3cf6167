import QtQuick
import QtQuick.Layouts
import QtTest
import QtQuick.Templates as T
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro

// RoundButton: its look in each state, the content grid, sizes and the
// fallbacks for replaced parts.
Item {
    id: root
    width: 480
    height: 320

    Component { id: roundComponent; RoundButton {} }
    Component { id: tallIndicatorRound; RoundButton { text: "Go"; indicator: Rectangle { implicitWidth: 300; implicitHeight: 80 } } }

    // Reference colour sets.
    Item {
        id: buttonSet
        Tessaro.Theme.colorSet: Tessaro.Theme.Button
        Tessaro.Theme.inherit: false
    }
    Item {
        id: selectionSet
        Tessaro.Theme.colorSet: Tessaro.Theme.Selection
        Tessaro.Theme.inherit: false
    }
    // A parent with a colour set of its own, which a flat idle button follows.
    Item {
        id: viewParent
        width: 200
        height: 100
        Tessaro.Theme.colorSet: Tessaro.Theme.View
        Tessaro.Theme.inherit: false
    }

    TestCase {
        id: testCase
        name: "RoundButton"
        when: windowShown

        property bool hoverHint

        function initTestCase() {
            failOnWarning(/.*/)
            // The template tracks hovering only with the platform's hover hint.
            hoverHint = Application.styleHints.useHoverEffects
            Application.styleHints.useHoverEffects = true
        }

        function cleanupTestCase() {
            Application.styleHints.useHoverEffects = hoverHint
        }

        // Park the pointer where no button is created.
        function init() {
            failOnWarning(/.*/)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function parts(button) {
            const bg = button.background
            return {
                icon: button.contentItem.children[0],
                label: button.contentItem.children[1],
                bg: bg,
                sheen: bg.children[0],
                shadow: bg.children[1]
            }
        }

        function borderColorOf(button) {
            return Tessaro.ColorUtils.linearInterpolation(button.palette.button, button.palette.buttonText,
                                                          button.background.Tessaro.Theme.frameContrast)
        }

        // The look-by-state table. set: the expected colour set ("button",
        // "selection"); fill: "background", "transparent" or "tinted";
        // border: "frame", "highlight" or "none".
        function test_states_data() {
            return [
                { tag: "idle", flat: false, set: "button", inherit: false, shown: true, fill: "background", border: "frame", sheen: true, shadow: true, offset: 0 },
                { tag: "hovered", flat: false, hover: true, set: "button", inherit: false, shown: true, fill: "background", border: "frame", sheen: true, shadow: true, offset: 0 },
                { tag: "focused", flat: false, focus: true, set: "selection", inherit: false, shown: true, fill: "background", border: "frame", sheen: true, shadow: true, offset: 0 },
                { tag: "highlighted", flat: false, highlighted: true, set: "selection", inherit: false, shown: true, fill: "background", border: "frame", sheen: true, shadow: true, offset: 0 },
                { tag: "down", flat: false, down: true, set: "button", inherit: false, shown: true, fill: "tinted", border: "frame", sheen: true, shadow: false, offset: 1 },
                { tag: "checked", flat: false, checked: true, set: "button", inherit: false, shown: true, fill: "tinted", border: "frame", sheen: true, shadow: false, offset: 1 },
                { tag: "checked, focused", flat: false, checked: true, focus: true, set: "selection", inherit: false, shown: true, fill: "tinted", border: "frame", sheen: true, shadow: false, offset: 1 },
                { tag: "flat idle", flat: true, set: "parent", inherit: true, shown: false, sheen: false, shadow: false, offset: 0 },
                { tag: "flat hovered", flat: true, hover: true, set: "parent", inherit: true, shown: true, fill: "transparent", border: "highlight", sheen: false, shadow: false, offset: 0 },
                { tag: "flat focused", flat: true, focus: true, set: "parent", inherit: true, shown: true, fill: "transparent", border: "highlight", sheen: false, shadow: false, offset: 0 },
                { tag: "flat highlighted", flat: true, highlighted: true, set: "parent", inherit: true, shown: true, fill: "transparent", border: "highlight", sheen: false, shadow: false, offset: 0 },
                { tag: "flat down, focused", flat: true, down: true, focus: true, set: "button", inherit: false, shown: true, fill: "tinted", border: "highlight", sheen: false, shadow: false, offset: 1 },
                { tag: "flat down", flat: true, down: true, set: "button", inherit: false, shown: true, fill: "tinted", border: "none", sheen: false, shadow: false, offset: 1 },
                { tag: "flat checked", flat: true, checked: true, set: "button", inherit: false, shown: true, fill: "tinted", border: "none", sheen: false, shadow: false, offset: 1 }
            ]
        }

        function test_states(data) {
            const button = createTemporaryObject(roundComponent, viewParent, {
                text: "Go", flat: data.flat, highlighted: !!data.highlighted, checkable: true, checked: !!data.checked
            })
            if (data.down)
                button.down = true
            if (data.focus)
                button.forceActiveFocus()
            if (data.hover) {
                mouseMove(button, button.width / 2, button.height / 2)
                verify(button.hovered)
            }
            const p = parts(button)
            const expectedSet = data.set === "button" ? Tessaro.Theme.Button
                              : data.set === "selection" ? Tessaro.Theme.Selection
                              : button.Tessaro.Theme.colorSet
            compare(button.Tessaro.Theme.colorSet === Tessaro.Theme.Selection, data.set === "selection")
            compare(button.Tessaro.Theme.inherit, data.inherit)
            // A flat idle button takes its colours from its parent.
            const reference = data.set === "selection" ? selectionSet : data.set === "button" ? buttonSet : viewParent
            verify(Qt.colorEqual(p.bg.Tessaro.Theme.textColor, reference.Tessaro.Theme.textColor),
                   "text colour of the " + data.set + " colour set")
            verify(Qt.colorEqual(p.label.color, reference.Tessaro.Theme.textColor))

            compare(p.bg.visible, data.shown)
            compare(p.sheen.visible, data.sheen && data.shown)
            compare(p.shadow.visible, data.shadow && data.shown)
            compare(button.transform[0].x, data.offset)
            compare(button.transform[0].y, data.offset)
            if (!data.shown)
                return

            const border = borderColorOf(button)
            verify(Qt.colorEqual(p.bg.borderColor, border))
            if (data.fill === "background")
                verify(Qt.colorEqual(p.bg.color, reference.Tessaro.Theme.backgroundColor))
            else if (data.fill === "transparent")
                compare(p.bg.color.a, 0)
            else
                verify(Qt.colorEqual(p.bg.color, Qt.tint(reference.Tessaro.Theme.textColor, Qt.alpha(border, 0.8))))
            if (data.border === "none") {
                compare(p.bg.border.width, 0)
            } else {
                compare(p.bg.border.width, 1)
                verify(Qt.colorEqual(p.bg.border.color, data.border === "highlight"
                                     ? p.bg.Tessaro.Theme.highlightColor : border))
            }
        }

        // Releasing moves the button back and shows the shadow again.
        function test_pressAndRelease() {
            const button = createTemporaryObject(roundComponent, root, { text: "Go", x: 20, y: 20 })
            const p = parts(button)
            mousePress(button)
            verify(button.down)
            compare(button.transform[0].x, 1)
            verify(!p.shadow.visible)
            mouseRelease(button)
            compare(button.transform[0].x, 0)
            compare(button.transform[0].y, 0)
            verify(p.shadow.visible)
        }

        function test_content_data() {
            return [
                { tag: "beside", text: "Add", name: "list-add", display: T.AbstractButton.TextBesideIcon,
                  icon: true, label: true, flow: GridLayout.LeftToRight,
                  iconAlign: Qt.AlignRight | Qt.AlignVCenter, labelAlign: Qt.AlignLeft | Qt.AlignVCenter },
                { tag: "under", text: "Add", name: "list-add", display: T.AbstractButton.TextUnderIcon,
                  icon: true, label: true, flow: GridLayout.TopToBottom,
                  iconAlign: Qt.AlignHCenter | Qt.AlignBottom, labelAlign: Qt.AlignHCenter | Qt.AlignTop },
                { tag: "icon only", text: "Add", name: "list-add", display: T.AbstractButton.IconOnly,
                  icon: true, label: false, flow: GridLayout.LeftToRight,
                  iconAlign: Qt.AlignCenter, labelAlign: Qt.AlignCenter },
                { tag: "text only", text: "Add", name: "list-add", display: T.AbstractButton.TextOnly,
                  icon: false, label: true, flow: GridLayout.LeftToRight,
                  iconAlign: Qt.AlignCenter, labelAlign: Qt.AlignCenter },
                { tag: "under without icon", text: "Add", name: "", display: T.AbstractButton.TextUnderIcon,
                  icon: false, label: true, flow: GridLayout.LeftToRight,
                  iconAlign: Qt.AlignCenter, labelAlign: Qt.AlignCenter },
                { tag: "nothing", text: "", name: "", display: T.AbstractButton.TextBesideIcon,
                  icon: false, label: false, flow: GridLayout.LeftToRight,
                  iconAlign: Qt.AlignCenter, labelAlign: Qt.AlignCenter }
            ]
        }

        function test_content(data) {
            const button = createTemporaryObject(roundComponent, root, {
                text: data.text, "icon.name": data.name, display: data.display
            })
            const p = parts(button)
            compare(p.icon.visible, data.icon)
            compare(p.label.visible, data.label)
            compare(button.contentItem.flow, data.flow)
            compare(p.icon.Layout.alignment, data.iconAlign)
            compare(p.label.Layout.alignment, data.labelAlign)
            compare(button.contentItem.rowSpacing, 4)
            compare(button.contentItem.columnSpacing, 4)
            compare(button.padding, 6)
            compare(p.icon.implicitWidth, Tessaro.Units.iconSizes.smallMedium)
            compare(p.icon.implicitHeight, Tessaro.Units.iconSizes.smallMedium)
            waitForPolish(button.contentItem)
            if (data.icon && data.label) {
                const iconBox = p.icon.mapToItem(button, 0, 0, p.icon.width, p.icon.height)
                const labelBox = p.label.mapToItem(button, 0, 0, p.label.width, p.label.height)
                if (data.flow === GridLayout.TopToBottom)
                    compare(labelBox.y - (iconBox.y + iconBox.height), 4)
                else
                    compare(labelBox.x - (iconBox.x + iconBox.width), 4)
            }
        }

        function test_iconSource_data() {
            return [
                { tag: "name and source", name: "list-add", source: Qt.resolvedUrl("square.png"), expect: "list-add" },
                { tag: "source only", name: "", source: Qt.resolvedUrl("square.png"), expect: Qt.resolvedUrl("square.png") }
            ]
        }

        function test_iconSource(data) {
            const button = createTemporaryObject(roundComponent, root, { "icon.name": data.name, "icon.source": data.source })
            compare(String(parts(button).icon.source), String(data.expect))
            verify(parts(button).icon.visible)
        }

        function test_implicitSize_data() {
            return [
                { tag: "empty", text: "" },
                { tag: "short text", text: "+" },
                { tag: "long text", text: "A long caption on a round button" }
            ]
        }

        function test_implicitSize(data) {
            const button = createTemporaryObject(roundComponent, root, { text: data.text })
            const minimum = Tessaro.Units.gridUnit + 12
            const label = parts(button).label
            // The grid rounds its implicit size up to whole pixels.
            const grid = button.contentItem
            if (data.text.length > 0) {
                compare(grid.implicitWidth, Math.ceil(label.implicitWidth))
                compare(grid.implicitHeight, Math.ceil(label.implicitHeight))
            } else {
                compare(grid.implicitWidth, 0)
            }
            compare(button.implicitWidth, Math.max(minimum, grid.implicitWidth + 12))
            compare(button.implicitHeight, Math.max(minimum, grid.implicitHeight + 12))
            compare(button.background.implicitWidth, minimum)
            // The template's default radius: half the smaller side.
            button.width = button.implicitWidth
            button.height = button.implicitHeight
            compare(button.radius, Math.min(button.width, button.height) / 2)
            compare(button.background.radius, button.radius)
        }

        function test_squareCorners() {
            const button = createTemporaryObject(roundComponent, root, { text: "Go", radius: 0 })
            const p = parts(button)
            compare(p.bg.radius, 0)
            compare(p.sheen.radius, 0)
            compare(p.shadow.radius, 0)
            compare(p.sheen.gradient.stops.length, 2)
            compare(p.shadow.z, -1)
            compare(p.shadow.y, 1)
            compare(p.shadow.height, p.bg.height)
        }

        function test_replacedContent_data() {
            return [
                { tag: "declared null", declared: true, content: "null" },
                { tag: "declared text", declared: true, content: "Text { text: \"x\"; topPadding: 20 }" },
                { tag: "null at run time", declared: false, content: "null" },
                { tag: "text at run time", declared: false, content: "Text { text: \"x\"; topPadding: 20 }" }
            ]
        }

        // The baseline follows the content item the button ends up with,
        // declared by the application or set later: 0 without one.
        function test_replacedContent(data) {
            const source = "import QtQuick; import org.zorvan.desktop; RoundButton { text: \"Go\""
            let button
            if (data.declared) {
                button = createTemporaryQmlObject(source + "; contentItem: " + data.content + " }", root)
            } else {
                button = createTemporaryQmlObject(source + " }", root)
                verify(button.baselineOffset > 0)
                button.contentItem = data.content === "null" ? null
                        : Qt.createQmlObject("import QtQuick; " + data.content, button)
            }
            const content = button.contentItem
            if (data.content === "null") {
                compare(content, null)
                compare(button.baselineOffset, 0)
            } else {
                compare(content.y, button.topPadding)
                verify(content.baselineOffset > 20)
                compare(button.baselineOffset, content.y + content.baselineOffset)
            }
            waitForRendering(button)
        }

        function test_baseline() {
            const button = createTemporaryObject(roundComponent, root, { text: "Go" })
            verify(button.baselineOffset > 0)
            compare(button.baselineOffset, button.contentItem.y + button.contentItem.baselineOffset)
        }

        // An indicator counts toward the height only.
        function test_indicatorHeight() {
            const button = createTemporaryObject(tallIndicatorRound, root)
            compare(button.implicitHeight, 92)
            verify(button.implicitWidth < 300)
        }

        // What the window shows: a flat idle button draws nothing but its
        // content; a raised one draws its fill and a shadow under its lower edge.
        function test_pixels() {
            const flat = createTemporaryObject(roundComponent, root, { flat: true, x: 10, y: 10 })
            const raised = createTemporaryObject(roundComponent, root, { x: 100, y: 10 })
            waitForRendering(raised)
            const image = grabImage(root)
            const bg = image.pixel(5, 5)
            for (let y = 10; y < 10 + flat.height; y += 2)
                for (let x = 10; x < 10 + flat.width; x += 2)
                    verify(Qt.colorEqual(image.pixel(x, y), bg), "flat idle button draws at " + x + "," + y)
            const cx = Math.floor(100 + raised.width / 2)
            const cy = Math.floor(10 + raised.height / 2)
            verify(!Qt.colorEqual(image.pixel(cx, cy), bg) || !Qt.colorEqual(image.pixel(100, cy), bg),
                   "the raised button shows")
            // Just below the lower edge at the centre: the one-pixel shadow.
            const below = image.pixel(cx, 10 + raised.height)
            verify(below.hslLightness < bg.hslLightness, "shadow darker than the window")
        }
    }
}
