import QtQuick
import QtQuick.Templates as T
import QtTest
import org.zorvan.desktop
import org.zorvan.desktop.private as Private
import org.zorvan.tessaro as Tessaro

// The combo box: the face's content size from the items, paddings, colour
// sets and the editor, the icon hints, the pressed look while the menu fades,
// the menu's rows for each kind of model, made when it first opens and kept
// in the model's order, its width, edge and keyboard selection, a long list
// that keeps the highlighted row in view, an emptied list, the touch bar's
// editor, touch selection, replaced parts and the editor's text rendering at
// each scale factor.
Item {
    id: root
    width: 480
    height: 400

    Component { id: comboComponent; ComboBox {} }
    Component { id: fieldComponent; TextField {} }
    Component { id: scopeComponent; FocusScope { width: 200; height: 50 } }

    ListModel {
        id: fruit
        ListElement { name: "Apple"; colour: "green" }
        ListElement { name: "Pear"; colour: "yellow" }
    }

    // Item texts measured in the default font and in a large one.
    FontMetrics { id: defaultFont }
    FontMetrics { id: largeFont; font.pixelSize: 30 }

    Component {
        id: popupWithoutExit
        T.Popup { width: 100; height: 60 }
    }
    Component {
        id: declaredPopup
        ComboBox { model: ["One", "Two"]; popup: T.Popup { width: 100; height: 60 } }
    }
    // An application's own popup listing the rows of the combo box's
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
        ComboBox {
            id: declaredListCombo
            // What the application reads of the popup while it is made.
            readonly property Item popupContent: popup.contentItem
            model: ["One", "Two", "Three"]
            popup: T.Popup {
                width: 200
                height: 120
                contentItem: ListView { model: declaredListCombo.delegateModel }
            }
        }
    }
    Component {
        id: declaredContent
        ComboBox { model: ["One"]; width: 200; height: 60; contentItem: Text { text: "x"; topPadding: 20 } }
    }
    Component {
        id: declaredThinFace
        ComboBox { background: Rectangle { implicitHeight: 8 } }
    }
    Component {
        id: declaredNoContent
        ComboBox { model: ["One"]; width: 200; height: 60; contentItem: null }
    }

    // A long list in a window of its own, 500 high.
    Component {
        id: tallWindow
        Window {
            width: 300
            height: 500
            visible: true
            property alias combo: tallCombo
            ComboBox { id: tallCombo }
        }
    }

    ListModel { id: letters }

    Component {
        id: windowComponent
        Window {
            width: 300
            height: 200
            visible: true
            property alias combo: combo
            property alias search: search
            ComboBox { id: combo; editable: true; model: ["One"] }
            SearchField { id: search; y: 40 }
        }
    }

    SignalSpy { id: activatedSpy; signalName: "activated" }

    TestCase {
        id: testCase
        name: "ComboBox"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function cleanup() {
            Tessaro.Settings.tabletMode = false
            activatedSpy.clear()
            activatedSpy.target = null
        }

        function createCombo(properties) {
            return createTemporaryObject(comboComponent, root, properties ?? {})
        }

        // A click on the face; an editable combo box opens from the arrow's side.
        function openMenu(combo) {
            mouseClick(combo, combo.editable && !combo.mirrored ? combo.width - 10 : combo.width / 2, combo.height / 2)
            tryVerify(() => combo.popup.opened)
        }

        // The rows from top to bottom, as the list lays them out.
        function shownTexts(combo) {
            const rows = []
            for (let i = 0; i < combo.popup.count; ++i)
                rows.push(combo.popup.itemAt(i))
            return rows.sort((a, b) => a.y - b.y).map(row => row.text)
        }

        function rowTexts(combo) {
            const texts = []
            for (let i = 0; i < combo.popup.count; ++i)
                texts.push(combo.popup.itemAt(i).text)
            return texts
        }

        function test_contentWidth_data() {
            const long = "A rather longer third entry"
            return [
                { tag: "short texts", model: ["One", "Two"], expected: 75 },
                { tag: "widest text", model: ["One", long, "Two"], expected: Math.trunc(defaultFont.boundingRect(long).width) },
                // The face measures in its own font, also one given after the items.
                { tag: "large font", model: ["One", long], font: 30, expected: Math.trunc(largeFont.boundingRect(long).width) },
                { tag: "object model", model: [{ name: "x" }, { name: long }], textRole: "name",
                  expected: Math.trunc(defaultFont.boundingRect(long).width) },
            ]
        }

        function test_contentWidth(data) {
            const combo = createCombo({ textRole: data.textRole ?? "", model: data.model })
            if (data.font)
                combo.font.pixelSize = data.font
            verify(data.expected >= 75)
            compare(combo.background.contentWidth, data.expected)
        }

        // Measured again when the number of items changes, not when an item is renamed.
        function test_contentWidthFollowsCount() {
            const model = Qt.createQmlObject("import QtQml.Models; ListModel {}", testCase)
            const combo = createCombo({ textRole: "name" })
            // Never measured while nothing came.
            compare(combo.background.contentWidth, 0)
            // The template announces a count with every model it is given.
            combo.model = model
            compare(combo.background.contentWidth, 75)
            const wide = "An entry wider than the narrowest face"
            model.append({ name: wide })
            const wideWidth = Math.trunc(defaultFont.boundingRect(wide).width)
            compare(combo.background.contentWidth, wideWidth)
            // A rename keeps the width.
            model.setProperty(0, "name", "One")
            compare(combo.background.contentWidth, wideWidth)
            model.append({ name: "Two" })
            compare(combo.background.contentWidth, 75)
            model.append({ name: wide })
            compare(combo.background.contentWidth, wideWidth)
            model.clear()
            compare(combo.count, 0)
            compare(combo.background.contentWidth, 75)
            model.destroy()
        }

        function test_contentHeight_data() {
            return [
                { tag: "default font (at least 14)", font: defaultFont, expected: 16 },
                { tag: "large font", font: largeFont, expected: Math.ceil(largeFont.height) + 2 },
            ]
        }

        function test_contentHeight(data) {
            verify(defaultFont.height <= 14)
            const combo = createCombo({ model: ["One"], font: data.font.font })
            compare(combo.background.contentHeight, data.expected)
        }

        function test_paddings_data() {
            return [
                { tag: "editable", editable: true, mirrored: false, left: 5, right: 24 },
                { tag: "editable, mirrored", editable: true, mirrored: true, left: 24, right: 5 },
                { tag: "not editable", editable: false, mirrored: false, left: 5, right: 5 },
                { tag: "not editable, mirrored", editable: false, mirrored: true, left: 5, right: 5 },
            ]
        }

        function test_paddings(data) {
            const combo = createCombo({ model: ["One"], width: 200, editable: data.editable })
            combo.LayoutMirroring.enabled = data.mirrored
            compare(combo.mirrored, data.mirrored)
            compare(combo.leftPadding, data.left)
            compare(combo.rightPadding, data.right)
            // Above and below, the native edit field.
            const field = combo.background.subControlRect("edit")
            verify(field.height > 0)
            compare(combo.topPadding, field.y)
            compare(combo.bottomPadding, combo.height - field.y - field.height)
            // The editor lies between them.
            compare(combo.contentItem.x, data.left)
            compare(combo.contentItem.width, 200 - data.left - data.right)
            compare(combo.contentItem.y, field.y)
            compare(combo.contentItem.height, field.height)
            // The face fills the whole combo box.
            compare(combo.background.width, 200)
        }

        // The editor holds a whole line of its font, and the combo box grows
        // to hold it: with the default and a
        // large font, set at once or while shown, and on a face of the
        // application's own that is thinner than a line.
        function test_editorHoldsALine_data() {
            return [
                { tag: "default font", font: 0 },
                { tag: "large font", font: 30 },
                { tag: "large font set while shown", font: 30, later: true },
                { tag: "thin face of its own", font: 0, face: "Rectangle { implicitHeight: 8 }" },
                { tag: "thin face of its own, declared", font: 0, declared: true },
            ]
        }

        function test_editorHoldsALine(data) {
            const props = { model: ["gpqy", "Apple"], editable: true, editText: "gpqy Apple" }
            if (data.font && !data.later)
                props["font.pixelSize"] = data.font
            const combo = data.declared ? createTemporaryObject(declaredThinFace, root, props) : createCombo(props)
            if (data.face)
                combo.background = Qt.createQmlObject("import QtQuick; " + data.face, combo)
            if (data.later)
                combo.font.pixelSize = data.font
            waitForRendering(combo)
            const editor = combo.contentItem
            const metrics = Qt.createQmlObject("import QtQuick; FontMetrics {}", combo)
            metrics.font = combo.font
            const line = Math.ceil(metrics.height)
            verify(editor.height >= line, "the editor is " + editor.height + " high for a line of " + line)
            compare(editor.height, combo.height - combo.topPadding - combo.bottomPadding)
            compare(combo.height, combo.implicitHeight)
            verify(combo.implicitHeight >= line + combo.topPadding + combo.bottomPadding)
            if (data.face || data.declared) {
                // A face of the application's own: the plain padding.
                compare(combo.topPadding, combo.padding)
                compare(combo.bottomPadding, combo.padding)
            } else {
                // In the native edit field, where the face paints its text.
                const rect = combo.background.subControlRect("edit")
                compare(editor.y, rect.y)
                compare(editor.height, rect.height)
            }
        }

        function test_editable_data() {
            return [
                { tag: "not editable", editable: false, colorSet: Tessaro.Theme.Button },
                { tag: "editable", editable: true, colorSet: Tessaro.Theme.View },
            ]
        }

        function test_editable(data) {
            const combo = createCombo({ model: ["One", "Two"], editable: data.editable })
            const editor = combo.contentItem
            compare(combo.Tessaro.Theme.colorSet, data.colorSet)
            compare(combo.Tessaro.Theme.inherit, false)
            compare(editor.visible, data.editable)
            compare(editor.enabled, data.editable)
            compare(combo.background.properties.editable, data.editable)
            // The face always shows the current text, painted while there is no editor.
            compare(combo.background.text, "One")
            compare(combo.background.properties.iconColor, combo.Tessaro.Theme.textColor)
            if (data.editable) {
                combo.editText = "Typed"
                compare(editor.text, "Typed")
            } else {
                compare(editor.text, "One")
            }
            // Switching at run time takes the other look.
            combo.editable = !data.editable
            compare(combo.Tessaro.Theme.colorSet, data.editable ? Tessaro.Theme.Button : Tessaro.Theme.View)
            compare(combo.background.properties.editable, !data.editable)
            compare(combo.background.properties.iconColor, combo.Tessaro.Theme.textColor)
        }

        function test_disabledEditor() {
            const combo = createCombo({ model: ["One"], editable: true })
            const editor = combo.contentItem
            compare(editor.color, editor.Tessaro.Theme.textColor)
            compare(editor.opacity, 1)
            combo.enabled = false
            compare(editor.color, editor.Tessaro.Theme.disabledTextColor)
            compare(editor.opacity, 0.3)
            verify(!Qt.colorEqual(editor.Tessaro.Theme.textColor, editor.Tessaro.Theme.disabledTextColor))
        }

        function test_icon_data() {
            return [
                { tag: "name", name: "document-open", source: "", expected: "document-open" },
                { tag: "name before source", name: "document-open", source: "file:///icon.png", expected: "document-open" },
                { tag: "source", name: "", source: "file:///icon.png", expected: "file:///icon.png" },
                { tag: "none", name: "", source: "", expected: "" },
            ]
        }

        function test_icon(data) {
            const combo = createCombo({ model: ["One"] })
            combo.Tessaro.StyleHints.iconName = data.name
            combo.Tessaro.StyleHints.iconSource = data.source
            compare(String(combo.background.properties.currentIcon), data.expected)
            compare(combo.background.properties.iconColor, combo.Tessaro.Theme.textColor)
        }

        // The face looks pressed while the menu is open, and is released the
        // moment the menu starts to fade out.
        function test_pressedLook() {
            const combo = createCombo({ model: ["One", "Two"] })
            verify(!combo.background.on)
            openMenu(combo)
            verify(combo.down)
            verify(combo.background.on)
            combo.popup.close()
            verify(combo.popup.exit.running)
            verify(combo.popup.visible)
            verify(combo.down)
            verify(!combo.background.on)
            tryVerify(() => !combo.popup.visible)
            verify(!combo.down)
            verify(!combo.background.on)
        }

        // An application's popup without an exit transition, declared or set
        // later: pressing shows the pressed face and prints nothing.
        function test_pressedLookOwnPopup_data() {
            return [ { tag: "declared", declared: true }, { tag: "set later", declared: false } ]
        }

        function test_pressedLookOwnPopup(data) {
            const combo = data.declared ? createTemporaryObject(declaredPopup, root)
                                        : createCombo({ model: ["One", "Two"] })
            if (!data.declared)
                combo.popup = createTemporaryObject(popupWithoutExit, root)
            const popup = combo.popup
            verify(!(popup instanceof T.Menu))
            compare(popup.exit, null)
            mousePress(combo)
            verify(combo.background.on)
            mouseRelease(combo)
            tryVerify(() => popup.opened)
            verify(combo.background.on)
            popup.close()
            verify(!combo.background.on)
        }

        // The rows go to the list of the popup the combo box ends up with,
        // declared or set later after its own menu was shown: each one in
        // that list, in order, at its place.
        function test_ownListPopup_data() {
            return [ { tag: "declared", declared: true }, { tag: "set later", declared: false } ]
        }

        function test_ownListPopup(data) {
            let combo = null
            if (data.declared) {
                combo = createTemporaryObject(declaredListPopup, root)
            } else {
                combo = createCombo({ model: ["One", "Two", "Three"] })
                openMenu(combo)
                compare(rowTexts(combo), ["One", "Two", "Three"])
                combo.popup.close()
                tryVerify(() => !combo.popup.visible)
                const popup = createTemporaryObject(listPopup, root)
                combo.popup = popup
                popup.list.model = combo.delegateModel
            }
            const list = combo.popup.contentItem as ListView
            verify(!(combo.popup instanceof T.Menu))
            if (data.declared)
                compare(combo.popupContent, list)
            combo.popup.open()
            tryVerify(() => combo.popup.opened)
            compare(list.count, 3)
            waitForPolish(list)
            for (let i = 0; i < 3; ++i) {
                const row = list.itemAtIndex(i)
                verify(row)
                compare(row.text, ["One", "Two", "Three"][i])
                compare(row.parent, list.contentItem)
                compare(row.y, i * row.height)
                verify(row.visible)
            }
        }

        function test_models_data() {
            return [
                { tag: "string list", model: ["One", "Two"], textRole: "", rows: ["One", "Two"] },
                { tag: "number", model: 2, textRole: "", rows: ["0", "1"] },
                { tag: "objects, text role", model: [{ name: "Apple" }, { name: "Pear" }], textRole: "name",
                  rows: ["Apple", "Pear"] },
                // No one text: the rows show what the face shows.
                { tag: "objects, no text role", model: [{ name: "Apple" }, { name: "Pear" }], textRole: "",
                  rows: ["Apple", "Pear"] },
                { tag: "objects, missing role", model: [{ name: "Apple" }, { name: "Pear" }], textRole: "size",
                  rows: ["", ""] },
                { tag: "list model, text role", model: fruit, textRole: "colour", rows: ["green", "yellow"] },
                { tag: "list model, no text role", model: fruit, textRole: "", rows: ["", ""] },
            ]
        }

        function test_models(data) {
            const combo = createCombo({ textRole: data.textRole, model: data.model })
            openMenu(combo)
            compare(rowTexts(combo), data.rows)
            compare(combo.background.text, data.rows[0])
            compare(combo.popup.itemAt(0).highlighted, true)
            compare(combo.popup.itemAt(1).highlighted, false)
        }

        // Exactly as wide as its widest row plus its paddings, also when that
        // is narrower than the face; right below the face, at its leading edge.
        function test_menuWidth_data() {
            return [
                { tag: "narrower than the face", width: 400, x: 0, mirrored: false },
                { tag: "wider than the face", width: 60, x: 0, mirrored: false },
                { tag: "narrower than the face, mirrored", width: 400, x: 60, mirrored: true },
                { tag: "wider than the face, mirrored", width: 60, x: 400, mirrored: true },
            ]
        }

        function test_menuWidth(data) {
            const combo = createCombo({ model: ["One", "A somewhat longer entry", "Two"], width: data.width, x: data.x })
            combo.LayoutMirroring.enabled = data.mirrored
            openMenu(combo)
            const menu = combo.popup
            let widest = 0
            for (let i = 0; i < menu.count; ++i)
                widest = Math.max(widest, menu.itemAt(i).implicitWidth)
            compare(menu.width, widest + menu.leftPadding + menu.rightPadding)
            verify(data.width > menu.width === (data.width === 400))
            const origin = menu.contentItem.parent.mapToItem(combo, 0, 0)
            compare(menu.y, combo.height)
            if (data.mirrored)
                compare(origin.x + menu.width, combo.width)
            else
                compare(origin.x, 0)
        }

        // No row exists before the list is first wanted; opened, the menu
        // holds one row per item, and keeps them for the next opening.
        function test_rowsMadeWhenOpened() {
            const combo = createCombo({ model: 1000, currentIndex: 2 })
            compare(combo.count, 1000)
            compare(combo.popup.count, 0)
            compare(combo.displayText, "2")
            openMenu(combo)
            compare(combo.popup.count, 1000)
            compare(combo.popup.itemAt(999).text, "999")
            const first = combo.popup.itemAt(0)
            combo.popup.close()
            tryVerify(() => !combo.popup.visible)
            openMenu(combo)
            compare(combo.popup.itemAt(0), first)
        }

        function rowInView(combo, index) {
            const list = combo.popup.contentItem as ListView
            const row = combo.popup.itemAt(index)
            const top = row.mapToItem(list, 0, 0).y
            return row.visible && top >= 0 && top + row.height <= list.height
        }

        // The open list shows the current row, and follows the highlight as
        // keys or typing move it, in a window 500 high.
        function test_highlightInView_data() {
            const names = []
            for (let i = 0; i < 99; ++i)
                names.push("Row " + i)
            names.push("Zebra")
            return [
                { tag: "opened at row 300 of 1000", model: 1000, current: 300, keys: [], highlighted: 300 },
                { tag: "20 presses of Down", model: 100, current: 0, keys: Array(20).fill(Qt.Key_Down), highlighted: 20 },
                { tag: "End, then Up", model: 100, current: 50, keys: [Qt.Key_End, Qt.Key_Up], highlighted: 98 },
                { tag: "Home", model: 1000, current: 600, keys: [Qt.Key_Home], highlighted: 0 },
                { tag: "typing", model: names, current: 0, keys: [Qt.Key_Z], highlighted: 99 },
            ]
        }

        function test_highlightInView(data) {
            const window = createTemporaryObject(tallWindow, null)
            window.requestActivate()
            tryVerify(() => window.active)
            const combo = window.combo
            combo.model = data.model
            combo.currentIndex = data.current
            combo.forceActiveFocus()
            combo.popup.open()
            tryVerify(() => combo.popup.opened)
            const list = combo.popup.contentItem as ListView
            // The list is shorter than its rows.
            verify(list.height < list.contentHeight)
            verify(combo.popup.height <= window.height)
            verify(rowInView(combo, data.current))
            for (const key of data.keys) {
                keyClick(key)
                verify(rowInView(combo, combo.highlightedIndex))
            }
            compare(combo.highlightedIndex, data.highlighted)
            verify(combo.popup.itemAt(data.highlighted).highlighted)
        }

        // Rows added, moved or removed while the menu is open stay in the
        // model's order, also at the next opening.
        function test_rowsFollowModel_data() {
            return [
                { tag: "inserted first", change: m => m.insert(0, { text: "A" }), rows: ["A", "B", "C"] },
                { tag: "inserted between", change: m => m.insert(1, { text: "A" }), rows: ["B", "A", "C"] },
                { tag: "appended", change: m => m.append({ text: "D" }), rows: ["B", "C", "D"] },
                { tag: "moved to the end", change: m => m.move(0, 1, 1), rows: ["C", "B"] },
                { tag: "two moved first", change: m => { m.append({ text: "D" }); m.move(1, 0, 2) },
                  rows: ["C", "D", "B"] },
                { tag: "removed", change: m => m.remove(0), rows: ["C"] },
            ]
        }

        function test_rowsFollowModel(data) {
            letters.clear()
            letters.append({ text: "B" })
            letters.append({ text: "C" })
            const combo = createCombo({ textRole: "text", model: letters })
            openMenu(combo)
            compare(rowTexts(combo), ["B", "C"])
            data.change(letters)
            tryVerify(() => rowTexts(combo).join() === data.rows.join())
            tryVerify(() => shownTexts(combo).join() === data.rows.join())
            combo.popup.close()
            tryVerify(() => !combo.popup.visible)
            openMenu(combo)
            compare(rowTexts(combo), data.rows)
            tryVerify(() => shownTexts(combo).join() === data.rows.join())
        }

        function test_keyboard_data() {
            return [
                { tag: "down, return", keys: [Qt.Key_Down, Qt.Key_Return], current: 1, activated: 1 },
                { tag: "down twice, up, enter", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Up, Qt.Key_Enter], current: 1, activated: 1 },
                { tag: "down past the end", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Down, Qt.Key_Return], current: 2, activated: 1 },
                { tag: "down, escape", keys: [Qt.Key_Down, Qt.Key_Escape], current: 0, activated: 0 },
                // The pointer on the last row, then away from the menu: the
                // row stays highlighted and the keys move on from it.
                { tag: "after hovering", hovered: 2, keys: [Qt.Key_Up, Qt.Key_Return], current: 1, activated: 1 },
                { tag: "editable, after hovering", editable: true, hovered: 2, keys: [Qt.Key_Up, Qt.Key_Return],
                  current: 1, activated: 1 },
            ]
        }

        function test_keyboard(data) {
            const combo = createCombo({ model: ["One", "Two", "Three"], editable: data.editable ?? false })
            activatedSpy.target = combo
            openMenu(combo)
            if (data.hovered !== undefined) {
                const row = combo.popup.itemAt(data.hovered)
                mouseMove(row)
                tryVerify(() => row.hovered)
                mouseMove(root, root.width - 1, root.height - 1)
                tryVerify(() => !row.hovered)
                verify(row.highlighted)
                compare(combo.highlightedIndex, data.hovered)
                // The keys, and the editor's focus, stay with the combo box.
                verify(data.editable ? combo.contentItem.activeFocus : combo.activeFocus)
            }
            for (const key of data.keys) {
                keyClick(key)
                if (key === Qt.Key_Down || key === Qt.Key_Up)
                    verify(combo.popup.itemAt(combo.highlightedIndex).highlighted)
            }
            tryVerify(() => !combo.popup.visible)
            compare(combo.currentIndex, data.current)
            compare(combo.displayText, ["One", "Two", "Three"][data.current])
            compare(activatedSpy.count, data.activated)
        }

        // An emptied list closes and leaves the face released; emptied and
        // filled again in one go, it stays open with the new rows.
        function test_emptiedWhileOpen_data() {
            return [
                { tag: "cleared", change: (m, combo) => m.clear(), rows: [] },
                { tag: "given an empty model", change: (m, combo) => { combo.model = [] }, rows: [] },
                { tag: "cleared and filled again", change: (m, combo) => { m.clear(); m.append({ text: "D" }) },
                  rows: ["D"] },
            ]
        }

        function test_emptiedWhileOpen(data) {
            letters.clear()
            letters.append({ text: "B" })
            letters.append({ text: "C" })
            const combo = createCombo({ textRole: "text", model: letters })
            openMenu(combo)
            data.change(letters, combo)
            if (data.rows.length === 0) {
                tryVerify(() => !combo.popup.visible)
                verify(!combo.down)
                verify(!combo.background.on)
                compare(combo.popup.count, 0)
            } else {
                wait(50)
                verify(combo.popup.opened)
                tryVerify(() => rowTexts(combo).join() === data.rows.join())
                verify(combo.popup.width > combo.popup.leftPadding + combo.popup.rightPadding)
            }
        }

        function test_clickRow() {
            const combo = createCombo({ model: ["One", "Two", "Three"] })
            activatedSpy.target = combo
            openMenu(combo)
            const row = combo.popup.itemAt(2)
            mouseMove(row)
            tryVerify(() => combo.highlightedIndex === 2)
            verify(row.highlighted)
            mouseClick(row)
            tryVerify(() => !combo.popup.visible)
            compare(combo.currentIndex, 2)
            compare(activatedSpy.count, 1)
        }

        // The shared touch bar acts on the editor that last took active
        // focus, each time it does. The combo box stands in a focus scope of
        // its own, as in a page or a popup: the editor keeps its focus in it
        // while the text field is focused.
        function test_toolBarTarget() {
            const field = createTemporaryObject(fieldComponent, root, { y: 100 })
            const scope = createTemporaryObject(scopeComponent, root)
            const combo = createTemporaryObject(comboComponent, scope, { model: ["One"], editable: true })
            const bar = Private.MobileTextActionsToolBar
            for (let round = 0; round < 2; ++round) {
                field.forceActiveFocus()
                compare(bar.controlRoot, field)
                mouseClick(combo.contentItem)
                verify(combo.contentItem.activeFocus)
                compare(bar.controlRoot, combo.contentItem)
            }
            bar.shouldBeVisible = false
            mouseClick(combo.contentItem)
            verify(bar.shouldBeVisible)
            combo.editText = "Changed"
            verify(!bar.shouldBeVisible)
        }

        function test_pressAndHold_data() {
            return [
                { tag: "tablet", tablet: true, selected: "second" },
                { tag: "desktop", tablet: false, selected: "" },
            ]
        }

        function test_pressAndHold(data) {
            Tessaro.Settings.tabletMode = data.tablet
            const combo = createCombo({ model: ["first second third"], editable: true, width: 300 })
            const editor = combo.contentItem
            compare(editor.selectByMouse, !data.tablet)
            compare(editor.cursorDelegate !== null, data.tablet)
            const word = editor.positionToRectangle(8)
            const held = Application.styleHints.mousePressAndHoldInterval
            mousePress(editor, word.x, editor.height / 2)
            // Held longer than the press-and-hold interval.
            wait(held + 100)
            mouseRelease(editor, word.x, editor.height / 2)
            compare(editor.selectedText, data.selected)
        }

        // The selection's start handle stands at fixed offsets from the
        // start of the selection in the editor.
        function test_selectionHandle() {
            Tessaro.Settings.tabletMode = true
            const combo = createCombo({ model: ["first second third"], editable: true, width: 300 })
            const editor = combo.contentItem
            const handle = combo.children.find(child => child instanceof Private.MobileCursor && child.selectionStartHandle)
            verify(handle)
            compare(handle.target, editor)
            editor.select(6, 12)
            const start = editor.positionToRectangle(6)
            compare(handle.x, start.x + 5)
            compare(handle.y, start.y + 6)
        }

        // The baseline follows the content item the combo box ends up with,
        // declared or set later.
        function test_replacedContent_data() {
            return [
                { tag: "declared item", declared: declaredContent, ownItem: true },
                { tag: "declared null", declared: declaredNoContent, ownItem: false },
                { tag: "item set later", declared: null, ownItem: true },
                { tag: "null set later", declared: null, ownItem: false },
            ]
        }

        function test_replacedContent(data) {
            const combo = data.declared ? createTemporaryObject(data.declared, root)
                                        : createCombo({ model: ["One"], width: 200, height: 60 })
            if (!data.declared) {
                combo.contentItem = data.ownItem
                    ? Qt.createQmlObject("import QtQuick; Text { text: 'x'; topPadding: 20 }", combo) : null
            }
            if (data.ownItem) {
                verify(combo.contentItem instanceof Text)
                verify(combo.contentItem.baselineOffset > 20)
                compare(combo.baselineOffset, combo.contentItem.y + combo.contentItem.baselineOffset)
            } else {
                compare(combo.contentItem, null)
                compare(combo.baselineOffset, 0)
            }
            openMenu(combo)
            combo.popup.close()
        }

        // Native text rendering is faulty at fractional scale factors; the
        // platform has a screen at 1, 1.25 and 2.
        function test_renderType_data() {
            return [
                { tag: "1", screen: "whole", renderType: Text.NativeRendering },
                { tag: "1.25", screen: "fractional", renderType: Text.QtRendering },
                { tag: "2", screen: "double", renderType: Text.NativeRendering },
            ]
        }

        function test_renderType(data) {
            const screen = Qt.application.screens.find(s => s.name === data.screen)
            verify(screen)
            const window = createTemporaryObject(windowComponent, null, { screen: screen, x: screen.virtualX + 10, y: 10 })
            tryCompare(window.combo.contentItem.Screen, "devicePixelRatio", screen.devicePixelRatio)
            compare(window.combo.contentItem.renderType, data.renderType)
            compare(window.search.contentItem.renderType, data.renderType)
        }
    }
}
