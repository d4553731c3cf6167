import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtTest
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro

// The search field: paddings and indicators by text and direction, the clear
// button (clearing through the template's signal, its tool tip), the editor's
// colours, and the suggestion popup: geometry, margins, no dimming, rows and
// their colours, and what clicks do while it is open.
Item {
    id: root
    width: 400
    height: 300

    readonly property int s: Tessaro.Units.smallSpacing
    readonly property int m: Tessaro.Units.mediumSpacing
    readonly property var fruit: ["apple", "apricot", "banana", "blackberry", "cherry"]

    Component {
        id: fieldComponent
        SearchField { width: 200; suggestionModel: root.fruit }
    }

    SignalSpy { id: clearSpy; signalName: "clearButtonPressed" }

    component OwnIndicator: Rectangle { implicitWidth: 30; implicitHeight: 10; color: "red" }
    Component { id: ownIndicator; OwnIndicator {} }
    Component {
        id: declaredIndicators
        SearchField {
            width: 200
            text: "apple"
            searchIndicator.indicator: OwnIndicator {}
            clearIndicator.indicator: null
            contentItem: TextInput {}
        }
    }

    // An application's own popup listing the suggestions of the field's
    // delegate model, declared or set later.
    Component {
        id: listPopup
        T.Popup {
            property alias list: ownList
            width: 200
            height: 120
            contentItem: ListView { id: ownList }
        }
    }
    Component {
        id: declaredListPopup
        SearchField {
            id: declaredListField
            width: 200
            suggestionModel: root.fruit
            popup: T.Popup {
                width: 200
                height: 120
                contentItem: ListView { model: declaredListField.delegateModel }
            }
        }
    }

    TestCase {
        id: testCase
        name: "SearchField"
        when: windowShown

        property int toolTipDelay

        property bool hoverHint

        function initTestCase() {
            toolTipDelay = Tessaro.Units.toolTipDelay
            hoverHint = Application.styleHints.useHoverEffects
        }

        function init() {
            failOnWarning(/.*/)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function cleanup() {
            Tessaro.Units.toolTipDelay = toolTipDelay
            Application.styleHints.useHoverEffects = hoverHint
            Tessaro.Settings.tabletMode = false
            clearSpy.clear()
            clearSpy.target = null
        }

        function createField(properties) {
            return createTemporaryObject(fieldComponent, root, properties ?? {})
        }

        function list(field) {
            return field.popup.contentItem.contentItem as ListView
        }

        // Opens the suggestions by typing, as a user does.
        function typeIntoField(field, text) {
            field.forceActiveFocus()
            for (const character of text)
                keyClick(character)
            tryVerify(() => field.popup.opened)
            // The list makes its rows when it is laid out.
            waitForPolish(list(field))
        }

        function test_paddings_data() {
            return [
                { tag: "empty", mirrored: false, text: "" },
                { tag: "with text", mirrored: false, text: "apple" },
                { tag: "empty, mirrored", mirrored: true, text: "" },
                { tag: "with text, mirrored", mirrored: true, text: "apple" },
                // Mirroring that does not reach the field's children: the
                // icon still moves to the other side with the paddings.
                { tag: "with text, mirrored alone", mirrored: true, text: "apple", alone: true },
            ]
        }

        function test_paddings(data) {
            const field = createField({ text: data.text })
            field.LayoutMirroring.enabled = data.mirrored
            field.LayoutMirroring.childrenInherit = !data.alone
            compare(field.mirrored, data.mirrored)
            const icon = field.searchIndicator.indicator
            const button = field.clearIndicator.indicator
            const searchSide = icon.width + 3 * s
            const clearSide = data.text.length > 0 ? button.width + 1 : 0
            compare(icon.width, Tessaro.Units.iconSizes.sizeForLabels)
            compare(button.visible, data.text.length > 0)
            compare(field.leftPadding, data.mirrored ? clearSide : searchSide)
            compare(field.rightPadding, data.mirrored ? searchSide : clearSide)
            // The icon 2 spacing units from the start edge, the button 1 pixel from the end.
            compare(icon.x, data.mirrored ? field.width - icon.width - 2 * s : 2 * s)
            compare(button.x, data.mirrored ? 1 : field.width - button.width - 1)
            // The "-rtl" icon in a left-to-right field.
            compare(button.icon.name, data.mirrored ? "edit-clear-locationbar-ltr" : "edit-clear-locationbar-rtl")
            compare(button.display, T.AbstractButton.IconOnly)
            compare(button.width, button.height)
            // The editor lies between them.
            compare(field.contentItem.x, field.leftPadding)
            compare(field.contentItem.width, field.width - field.leftPadding - field.rightPadding)
        }

        // Typing shows the button and narrows the editor; clearing reverses both.
        function test_paddingFollowsText() {
            const field = createField()
            const button = field.clearIndicator.indicator
            compare(field.rightPadding, 0)
            field.text = "a"
            compare(field.rightPadding, button.width + 1)
            field.text = ""
            compare(field.rightPadding, 0)
        }

        // The paddings follow the indicators the field ends up with, declared
        // or set later; a missing one leaves no room.
        function test_replacedParts_data() {
            return [ { tag: "declared", declared: true }, { tag: "set later", declared: false } ]
        }

        function test_replacedParts(data) {
            const field = data.declared ? createTemporaryObject(declaredIndicators, root)
                                        : createField({ text: "apple" })
            if (!data.declared) {
                field.searchIndicator.indicator = createTemporaryObject(ownIndicator, field)
                field.clearIndicator.indicator = null
                field.contentItem = Qt.createQmlObject("import QtQuick; TextInput {}", field)
            }
            compare(field.searchIndicator.indicator.width, 30)
            compare(field.leftPadding, 30 + 3 * s)
            compare(field.rightPadding, 0)
            verify(field.contentItem instanceof TextInput)
            compare(field.contentItem.x, 30 + 3 * s)
            compare(field.contentItem.width, field.width - 30 - 3 * s)
            field.searchIndicator.indicator = null
            compare(field.leftPadding, 0)
        }

        function test_indicatorOffset_data() {
            return [
                { tag: "top 3", top: 3, bottom: 0, offset: 2 },
                { tag: "bottom 3", top: 0, bottom: 3, offset: -1 },
                { tag: "even", top: 2, bottom: 2, offset: 0 },
            ]
        }

        function test_indicatorOffset(data) {
            const field = createField({ text: "apple", height: 40, topPadding: data.top, bottomPadding: data.bottom })
            for (const indicator of [field.searchIndicator.indicator, field.clearIndicator.indicator]) {
                compare(indicator.anchors.verticalCenterOffset, data.offset)
                // Centred at whole pixels.
                fuzzyCompare(indicator.y + indicator.height / 2, field.height / 2 + data.offset, 0.5)
            }
        }

        // The button clears as the template's own indicator does: the text
        // first, then clearButtonPressed, with the focus left in the editor.
        function test_clear() {
            const field = createField({ suggestionModel: [] })
            clearSpy.target = field
            let textAtSignal = null
            field.clearButtonPressed.connect(() => textAtSignal = field.text)
            field.forceActiveFocus()
            keyClick(Qt.Key_Z)
            compare(field.text, "z")
            const button = field.clearIndicator.indicator
            verify(button.visible)
            mouseClick(button)
            compare(field.text, "")
            compare(field.contentItem.text, "")
            compare(clearSpy.count, 1)
            compare(textAtSignal, "")
            verify(!button.visible)
            compare(field.rightPadding, 0)
            verify(field.contentItem.activeFocus)
            // Typing goes on in the editor.
            keyClick(Qt.Key_Y)
            compare(field.text, "y")
        }

        function test_toolTip_data() {
            return [
                { tag: "hovered", hover: true, focus: false, shown: true },
                { tag: "active focus", hover: false, focus: true, shown: true },
                { tag: "neither", hover: false, focus: false, shown: false },
            ]
        }

        function test_toolTip(data) {
            // As on a desktop.
            Application.styleHints.useHoverEffects = true
            Tessaro.Units.toolTipDelay = 0
            const field = createField({ text: "apple" })
            const button = field.clearIndicator.indicator
            compare(button.text, "Clear search")
            compare(button.QQC2.ToolTip.text, "Clear search")
            if (data.hover)
                mouseMove(button)
            if (data.focus) {
                // Reached with the Tab key only.
                field.forceActiveFocus()
                keyClick(Qt.Key_Tab)
                verify(button.activeFocus)
            }
            tryCompare(button.QQC2.ToolTip, "visible", data.shown)
            if (data.shown) {
                const tip = button.QQC2.ToolTip.toolTip
                tryVerify(() => tip.opened)
                compare(tip.text, "Clear search")
                compare(tip.parent, button)
            }
        }

        function test_editorColours() {
            const field = createField({ text: "apple" })
            const editor = field.contentItem
            const icon = field.searchIndicator.indicator
            compare(field.Tessaro.Theme.colorSet, Tessaro.Theme.View)
            compare(editor.color, editor.Tessaro.Theme.textColor)
            compare(editor.opacity, 1)
            compare(icon.color, icon.Tessaro.Theme.disabledTextColor)
            field.enabled = false
            compare(editor.color, editor.Tessaro.Theme.disabledTextColor)
            compare(editor.opacity, 0.3)
            compare(icon.color, icon.Tessaro.Theme.disabledTextColor)
            verify(!Qt.colorEqual(editor.Tessaro.Theme.textColor, editor.Tessaro.Theme.disabledTextColor))
        }

        function test_hoverInTabletMode() {
            const field = createField()
            verify(field.hoverEnabled)
            Tessaro.Settings.tabletMode = true
            verify(!field.hoverEnabled)
        }

        // One pixel below the field, exactly as wide, at once, and without
        // darkening the window.
        function test_popupGeometry() {
            const field = createField({ x: 40, y: 30 })
            const plain = grabImage(root)
            field.popup.open()
            verify(field.popup.opened)
            compare(field.popup.opacity, 1)
            const origin = field.popup.contentItem.mapToItem(field, 0, 0)
            compare(field.popup.y, field.height + 1)
            compare(origin.y - field.popup.topPadding, field.height + 1)
            compare(origin.x - field.popup.leftPadding, 0)
            compare(field.popup.width, field.width)
            compare(field.popup.topMargin, m)
            compare(field.popup.bottomMargin, m)
            verify(field.popup.modal)
            // Far from the popup the window looks as before.
            const dimmed = grabImage(root)
            compare(dimmed.pixel(root.width - 5, root.height - 5), plain.pixel(root.width - 5, root.height - 5))
            compare(dimmed.pixel(5, 5), plain.pixel(5, 5))
            // The shadowed surface reaches one pixel beyond the popup.
            const surface = field.popup.background
            compare(surface.x, -1)
            compare(surface.width, field.popup.width + 2)
        }

        // More suggestions than fit: the popup stays mediumSpacing from the
        // window's bottom, the list clips and scrolls vertically only.
        function test_popupOverflow() {
            const many = []
            for (let i = 0; i < 40; ++i)
                many.push("suggestion " + i)
            const field = createField({ y: 20, suggestionModel: many })
            field.popup.open()
            verify(field.popup.opened)
            const window = root.Window.window
            const bottom = field.popup.contentItem.mapToItem(null, 0, 0).y - field.popup.topPadding + field.popup.height
            compare(bottom, window.height - m)
            const view = list(field)
            verify(view.contentHeight > view.height)
            verify(view.clip)
            const scrollView = field.popup.contentItem
            tryVerify(() => scrollView.ScrollBar.vertical.visible)
            verify(!scrollView.ScrollBar.horizontal.visible)
            compare(scrollView.ScrollBar.horizontal.policy, T.ScrollBar.AlwaysOff)
            // Few suggestions: the popup is as tall as its rows, and does not clip.
            field.suggestionModel = ["one", "two"]
            tryCompare(view, "count", 2)
            tryVerify(() => !view.clip)
            compare(field.popup.height, view.contentHeight + field.popup.topPadding + field.popup.bottomPadding)
        }

        // Every row has mediumSpacing around its text, the last one too. The
        // popup knows its height as it opens, before all rows are made.
        function test_rows() {
            const field = createField({ suggestionModel: ["one", "two", "three"] })
            field.popup.open()
            const view = list(field)
            const opening = field.popup.height
            tryVerify(() => view.itemAtIndex(2) !== null)
            let rowsHeight = 0
            for (let i = 0; i < 3; ++i) {
                const row = view.itemAtIndex(i)
                compare(row.text, ["one", "two", "three"][i])
                compare(row.topPadding, m)
                compare(row.bottomPadding, m)
                compare(row.leftPadding, m)
                compare(row.rightPadding, m)
                compare(row.topInset, Math.max(0, m - s))
                compare(row.bottomInset, Math.max(0, m - s))
                compare(row.width, view.width)
                compare(row.separatorVisible, false)
                rowsHeight += row.height
            }
            compare(opening, rowsHeight + field.popup.topPadding + field.popup.bottomPadding)
            compare(field.popup.height, opening)
        }

        // Rows and popup use the View colours and do not inherit, unless the
        // application lets the field inherit. Then the rows are given the
        // field's colour set and inherit, which puts them in the colours of
        // the list they stand in: the scroll view's, whose background shows.
        function test_theme_data() {
            return [
                { tag: "own colours", inherit: false },
                { tag: "inherited", inherit: true },
            ]
        }

        function test_theme(data) {
            const field = createField()
            field.Tessaro.Theme.inherit = data.inherit
            field.Tessaro.Theme.colorSet = Tessaro.Theme.Window
            field.popup.open()
            const view = list(field)
            tryCompare(view, "count", root.fruit.length)
            const row = view.itemAtIndex(0)
            compare(row.Tessaro.Theme.inherit, data.inherit)
            compare(row.Tessaro.Theme.colorSet, Tessaro.Theme.View)
            compare(row.Tessaro.Theme.backgroundColor, field.popup.contentItem.Tessaro.Theme.backgroundColor)
            compare(field.popup.Tessaro.Theme.inherit, data.inherit)
        }

        // The suggestions go to the list of the popup the field ends up
        // with, declared or set later: each one in that list, in order.
        function test_ownListPopup_data() {
            return [ { tag: "declared", declared: true }, { tag: "set later", declared: false } ]
        }

        function test_ownListPopup(data) {
            let field = null
            if (data.declared) {
                field = createTemporaryObject(declaredListPopup, root)
            } else {
                field = createField()
                const popup = createTemporaryObject(listPopup, root)
                field.popup = popup
                popup.list.model = field.delegateModel
            }
            const list = field.popup.contentItem as ListView
            field.popup.open()
            verify(field.popup.opened)
            compare(list.count, root.fruit.length)
            waitForPolish(list)
            for (let i = 0; i < 3; ++i) {
                const row = list.itemAtIndex(i)
                verify(row)
                compare(row.text, root.fruit[i])
                compare(row.parent, list.contentItem)
                compare(row.y, i * row.height)
            }
        }

        function test_highlightFollowsKeys() {
            const field = createField()
            typeIntoField(field, "ap")
            const view = list(field)
            compare(view.currentIndex, field.highlightedIndex)
            keyClick(Qt.Key_Down)
            compare(field.highlightedIndex, 1)
            verify(view.itemAtIndex(1).highlighted)
            verify(!view.itemAtIndex(0).highlighted)
            compare(view.currentIndex, 1)
            keyClick(Qt.Key_Return)
            compare(field.text, "apricot")
            verify(!field.popup.visible)
        }

        // With the suggestions open, a press anywhere outside them only
        // closes them: a click into the field leaves text and cursor alone,
        // and a click on the clear button does not clear. The next click
        // reaches what is under it.
        function test_clicksWhileOpen_data() {
            return [ { tag: "into the field", onButton: false }, { tag: "on the clear button", onButton: true } ]
        }

        function test_clicksWhileOpen(data) {
            const field = createField()
            clearSpy.target = field
            typeIntoField(field, "ap")
            const editor = field.contentItem
            const button = field.clearIndicator.indicator
            compare(editor.cursorPosition, 2)
            const target = data.onButton ? button : editor
            const x = data.onButton ? button.width / 2 : 2
            mouseClick(target, x, target.height / 2)
            verify(!field.popup.visible)
            compare(field.text, "ap")
            compare(editor.cursorPosition, 2)
            compare(clearSpy.count, 0)
            verify(editor.activeFocus)
            mouseClick(target, x, target.height / 2)
            if (data.onButton) {
                compare(field.text, "")
                compare(clearSpy.count, 1)
            } else {
                compare(field.text, "ap")
                compare(editor.cursorPosition, 0)
            }
            verify(editor.activeFocus)
        }
    }
}
