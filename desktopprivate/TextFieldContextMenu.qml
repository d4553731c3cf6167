pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick
import QtQml.Models
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.scrivle as Scrivle
import org.zorvan.desktop

// The editing menu of text fields and text areas, opened by a right button
// press at the pointer or by the context-menu key at the cursor. In a text
// area whose spell checker marks the word under the pointer it starts with
// the dictionary's suggestions. For a field that hides its text (any echo
// mode but Normal) it offers no Undo, Redo, Cut or Copy and reads no text.
QtObject {
    id: root

    // Called while a mouse, touchpad or stylus button is down on a text
    // control; point is the tap handler's point in the control's coordinates.
    function targetClick(point, item: Item, spellcheckHighlighterInstantiator, mousePosition) {
        if (!item)
            return
        const buttons = point?.pressedButtons ?? Qt.NoButton
        if (buttons & Qt.RightButton) {
            const position = point?.position ?? Qt.point(0, 0)
            const highlighter = spellcheckHighlighterInstantiator?.object as Scrivle.SpellcheckHighlighter
            root.__open(item, position.x, position.y, highlighter,
                        typeof mousePosition === "number" ? mousePosition : -1)
        } else if (menu.opened) {
            menu.close()
        }
    }

    // Called with a text control's key presses before the control sees them.
    // Only the context-menu key is acted on; the event is not kept.
    function targetKeyPressed(event, item: Item) {
        if (!item || !event || event.key !== Qt.Key_Menu)
            return
        const cursor = (item as TextInput)?.cursorRectangle ?? (item as TextEdit)?.cursorRectangle ?? Qt.rect(0, 0, 0, 0)
        root.__open(item, cursor.x, cursor.y + cursor.height, null, -1)
        event.accepted = true
    }

    function __open(item: Item, x: real, y: real, highlighter: Scrivle.SpellcheckHighlighter, position: int) {
        if (menu.opened)
            menu.close()
        menu.target = item
        const input = item as TextInput
        const edit = item as TextEdit
        // Positions only, never the text: a click may clear the selection
        // before an action runs, so it is set back first.
        menu.selectionStart = input?.selectionStart ?? edit?.selectionStart ?? 0
        menu.selectionEnd = input?.selectionEnd ?? edit?.selectionEnd ?? 0
        menu.cursorPosition = input?.cursorPosition ?? edit?.cursorPosition ?? 0
        menu.highlighter = null
        menu.spellingPosition = -1
        menu.suggestions = []
        if (highlighter && highlighter.active && position >= 0 && menu.plain && highlighter.isMisspelledAt(position)) {
            menu.highlighter = highlighter
            menu.spellingPosition = position
            menu.suggestions = highlighter.suggestionsAt(position, 5)
        }
        menu.popup(item, x, y)
    }

    readonly property T.Menu __menu: Menu {
        id: menu

        property Item target
        property Scrivle.SpellcheckHighlighter highlighter
        property int spellingPosition: -1
        property list<string> suggestions
        property int selectionStart
        property int selectionEnd
        property int cursorPosition

        readonly property TextInput input: menu.target as TextInput
        readonly property TextEdit edit: menu.target as TextEdit
        readonly property bool plain: menu.input === null || menu.input.echoMode === TextInput.Normal
        readonly property bool readOnly: menu.input?.readOnly ?? menu.edit?.readOnly ?? true
        readonly property bool hasSelection: menu.selectionStart !== menu.selectionEnd
        readonly property int length: menu.input?.length ?? menu.edit?.length ?? 0
        readonly property bool spelling: menu.highlighter !== null && menu.spellingPosition >= 0

        // The menu goes with its text control.
        onTargetChanged: if (!menu.target && menu.opened) menu.close()
        onClosed: {
            // Give focus back to the text control unless the user moved it on.
            menu.focusBack = menu.target
            menu.target = null
            menu.highlighter = null
            menu.suggestions = []
            Qt.callLater(menu.restoreFocus)
        }
        property Item focusBack
        function restoreFocus() {
            const item = menu.focusBack
            menu.focusBack = null
            if (!item || menu.visible)
                return
            const focusItem = item.Window.activeFocusItem
            if (!focusItem || focusItem === item.Window.contentItem)
                item.forceActiveFocus()
        }

        function restoreSelection() {
            if (menu.input) {
                menu.input.forceActiveFocus()
                if (menu.selectionStart !== menu.selectionEnd)
                    menu.input.select(menu.cursorPosition === menu.selectionStart ? menu.selectionEnd : menu.selectionStart,
                                      menu.cursorPosition)
            } else if (menu.edit) {
                menu.edit.forceActiveFocus()
                if (menu.selectionStart !== menu.selectionEnd)
                    menu.edit.select(menu.cursorPosition === menu.selectionStart ? menu.selectionEnd : menu.selectionStart,
                                     menu.cursorPosition)
            }
        }

        function act(action: string) {
            const input = menu.input
            const edit = menu.edit
            menu.restoreSelection()
            switch (action) {
            case "undo":
                if (menu.plain) { input?.undo(); edit?.undo() }
                break
            case "redo":
                if (menu.plain) { input?.redo(); edit?.redo() }
                break
            case "cut":
                if (menu.plain && !menu.readOnly) { input?.cut(); edit?.cut() }
                break
            case "copy":
                if (menu.plain) { input?.copy(); edit?.copy() }
                break
            case "paste":
                if (!menu.readOnly) { input?.paste(); edit?.paste() }
                break
            case "delete":
                if (!menu.readOnly && menu.hasSelection) {
                    input?.remove(menu.selectionStart, menu.selectionEnd)
                    edit?.remove(menu.selectionStart, menu.selectionEnd)
                }
                break
            case "selectAll":
                input?.selectAll()
                edit?.selectAll()
                break
            }
        }

        function replaceWith(word: string) {
            const highlighter = menu.highlighter
            const position = menu.spellingPosition
            menu.edit?.forceActiveFocus()
            highlighter?.replaceWordAt(position, word)
        }

        // The colours of the style's other menus, whatever control it opens on.
        Tessaro.Theme.colorSet: Tessaro.Theme.Window
        Tessaro.Theme.inherit: false

        // Spelling: suggestions first, then the dictionary actions.
        property Instantiator suggestionRows: Instantiator {
            model: menu.spelling ? menu.suggestions : []
            delegate: MenuItem {
                required property string modelData
                objectName: "suggestion"
                text: modelData
                font.bold: true
                onTriggered: menu.replaceWith(modelData)
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object as Item)
            onObjectRemoved: (index, object) => menu.removeItem(object as Item)
        }
        MenuItem {
            objectName: "noSuggestions"
            text: qsTr("No suggestions")
            visible: menu.spelling && menu.suggestions.length === 0
            enabled: false
        }
        MenuItem {
            objectName: "addToDictionary"
            text: qsTr("Add to dictionary")
            visible: menu.spelling
            onTriggered: {
                const highlighter = menu.highlighter
                highlighter?.addToDictionary(highlighter.wordAt(menu.spellingPosition))
            }
        }
        MenuItem {
            objectName: "ignore"
            text: qsTr("Ignore")
            visible: menu.spelling
            onTriggered: {
                const highlighter = menu.highlighter
                highlighter?.ignoreWord(highlighter.wordAt(menu.spellingPosition))
            }
        }
        MenuSeparator { visible: menu.spelling }

        // The rows' actions only carry the shortcut, which the rows show as
        // the style's menus do; each row acts in its own triggered handler.

        MenuItem {
            objectName: "undo"
            text: qsTr("Undo")
            icon.name: "edit-undo"
            visible: menu.plain
            enabled: !menu.readOnly && (menu.input?.canUndo ?? menu.edit?.canUndo ?? false)
            action: T.Action { shortcut: StandardKey.Undo }
            onTriggered: menu.act("undo")
        }
        MenuItem {
            objectName: "redo"
            text: qsTr("Redo")
            icon.name: "edit-redo"
            visible: menu.plain
            enabled: !menu.readOnly && (menu.input?.canRedo ?? menu.edit?.canRedo ?? false)
            action: T.Action { shortcut: StandardKey.Redo }
            onTriggered: menu.act("redo")
        }
        MenuSeparator { visible: menu.plain }
        MenuItem {
            objectName: "cut"
            text: qsTr("Cut")
            icon.name: "edit-cut"
            visible: menu.plain
            enabled: menu.plain && menu.hasSelection && !menu.readOnly
            action: T.Action { shortcut: StandardKey.Cut }
            onTriggered: menu.act("cut")
        }
        MenuItem {
            objectName: "copy"
            text: qsTr("Copy")
            icon.name: "edit-copy"
            visible: menu.plain
            enabled: menu.plain && menu.hasSelection
            action: T.Action { shortcut: StandardKey.Copy }
            onTriggered: menu.act("copy")
        }
        MenuItem {
            objectName: "paste"
            text: qsTr("Paste")
            icon.name: "edit-paste"
            enabled: !menu.readOnly && (menu.input?.canPaste ?? menu.edit?.canPaste ?? false)
            action: T.Action { shortcut: StandardKey.Paste }
            onTriggered: menu.act("paste")
        }
        MenuItem {
            objectName: "delete"
            text: qsTr("Delete")
            icon.name: "edit-delete"
            enabled: !menu.readOnly && menu.hasSelection
            onTriggered: menu.act("delete")
        }
        MenuSeparator {}
        MenuItem {
            objectName: "selectAll"
            text: qsTr("Select All")
            icon.name: "edit-select-all"
            enabled: menu.length > 0
            action: T.Action { shortcut: StandardKey.SelectAll }
            onTriggered: menu.act("selectAll")
        }

    }
}
