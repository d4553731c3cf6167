pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQml.Models
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.scrivle as Scrivle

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

    readonly property T.Menu __menu: T.Menu {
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

        Tessaro.Theme.colorSet: Tessaro.Theme.Window
        Tessaro.Theme.inherit: false
        Tessaro.OverlayZStacking.layer: Tessaro.OverlayZStacking.Menu
        z: Tessaro.OverlayZStacking.z

        padding: Tessaro.Units.smallSpacing
        // As wide as the widest row.
        readonly property real widestRow: {
            let widest = 0
            for (let i = 0; i < menu.count; ++i)
                widest = Math.max(widest, menu.itemAt(i)?.implicitWidth ?? 0)
            return widest
        }
        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                menu.widestRow + leftPadding + rightPadding)
        implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                 implicitContentHeight + topPadding + bottomPadding)
        margins: 0
        overlap: 1

        enter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Tessaro.Units.shortDuration }
        }
        exit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Tessaro.Units.shortDuration }
        }

        delegate: MenuRow {}

        contentItem: ListView {
            implicitHeight: contentHeight
            model: menu.contentModel
            interactive: Window.window ? contentHeight + menu.topPadding + menu.bottomPadding > Window.window.height : false
            clip: true
            currentIndex: menu.currentIndex
        }

        background: Tessaro.ShadowedRectangle {
            implicitWidth: Tessaro.Units.gridUnit * 8
            radius: Tessaro.Units.cornerRadius
            color: Tessaro.Theme.backgroundColor
            border.width: 1
            border.color: Tessaro.ColorUtils.linearInterpolation(Tessaro.Theme.backgroundColor, Tessaro.Theme.textColor,
                                                                 Tessaro.Theme.frameContrast)
            shadow.size: Tessaro.Units.gridUnit / 2
            shadow.yOffset: 2
            shadow.color: Qt.rgba(0, 0, 0, 0.3)
        }

        // Spelling: suggestions first, then the dictionary actions.
        property Instantiator suggestionRows: Instantiator {
            model: menu.spelling ? menu.suggestions : []
            delegate: MenuRow {
                required property string modelData
                objectName: "suggestion"
                text: modelData
                font.bold: true
                onTriggered: menu.replaceWith(modelData)
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object as Item)
            onObjectRemoved: (index, object) => menu.removeItem(object as Item)
        }
        MenuRow {
            objectName: "noSuggestions"
            text: qsTr("No suggestions")
            visible: menu.spelling && menu.suggestions.length === 0
            enabled: false
        }
        MenuRow {
            objectName: "addToDictionary"
            text: qsTr("Add to dictionary")
            visible: menu.spelling
            onTriggered: {
                const highlighter = menu.highlighter
                highlighter?.addToDictionary(highlighter.wordAt(menu.spellingPosition))
            }
        }
        MenuRow {
            objectName: "ignore"
            text: qsTr("Ignore")
            visible: menu.spelling
            onTriggered: {
                const highlighter = menu.highlighter
                highlighter?.ignoreWord(highlighter.wordAt(menu.spellingPosition))
            }
        }
        MenuRule { visible: menu.spelling }

        MenuRow {
            objectName: "undo"
            text: qsTr("Undo")
            iconName: "edit-undo"
            visible: menu.plain
            enabled: !menu.readOnly && (menu.input?.canUndo ?? menu.edit?.canUndo ?? false)
            shortcutText: StandardKeys.nativeText(StandardKey.Undo)
            onTriggered: menu.act("undo")
        }
        MenuRow {
            objectName: "redo"
            text: qsTr("Redo")
            iconName: "edit-redo"
            visible: menu.plain
            enabled: !menu.readOnly && (menu.input?.canRedo ?? menu.edit?.canRedo ?? false)
            shortcutText: StandardKeys.nativeText(StandardKey.Redo)
            onTriggered: menu.act("redo")
        }
        MenuRule { visible: menu.plain }
        MenuRow {
            objectName: "cut"
            text: qsTr("Cut")
            iconName: "edit-cut"
            visible: menu.plain
            enabled: menu.plain && menu.hasSelection && !menu.readOnly
            shortcutText: StandardKeys.nativeText(StandardKey.Cut)
            onTriggered: menu.act("cut")
        }
        MenuRow {
            objectName: "copy"
            text: qsTr("Copy")
            iconName: "edit-copy"
            visible: menu.plain
            enabled: menu.plain && menu.hasSelection
            shortcutText: StandardKeys.nativeText(StandardKey.Copy)
            onTriggered: menu.act("copy")
        }
        MenuRow {
            objectName: "paste"
            text: qsTr("Paste")
            iconName: "edit-paste"
            enabled: !menu.readOnly && (menu.input?.canPaste ?? menu.edit?.canPaste ?? false)
            shortcutText: StandardKeys.nativeText(StandardKey.Paste)
            onTriggered: menu.act("paste")
        }
        MenuRow {
            objectName: "delete"
            text: qsTr("Delete")
            iconName: "edit-delete"
            enabled: !menu.readOnly && menu.hasSelection
            onTriggered: menu.act("delete")
        }
        MenuRule {}
        MenuRow {
            objectName: "selectAll"
            text: qsTr("Select All")
            iconName: "edit-select-all"
            enabled: menu.length > 0
            shortcutText: StandardKeys.nativeText(StandardKey.SelectAll)
            onTriggered: menu.act("selectAll")
        }

    }

    // One row of the menu: icon, text, shortcut, in the theme's colours.
    component MenuRow: T.MenuItem {
        id: row

        property string iconName
        property string shortcutText

        height: visible ? implicitHeight : 0
        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                 implicitContentHeight + topPadding + bottomPadding)
        padding: Tessaro.Units.smallSpacing
        verticalPadding: Tessaro.Settings.hasTransientTouchInput ? 8 : 4
        spacing: Tessaro.Units.smallSpacing
        hoverEnabled: !Tessaro.Settings.isMobile

        contentItem: RowLayout {
            spacing: row.spacing
            Tessaro.Icon {
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: Tessaro.Units.iconSizes.small
                Layout.preferredHeight: Tessaro.Units.iconSizes.small
                source: row.iconName
                selected: row.pressed
                opacity: row.enabled ? 1 : 0.4
            }
            Text {
                id: label
                Layout.alignment: Qt.AlignVCenter
                Layout.fillWidth: true
                text: row.text
                font: row.font
                elide: Text.ElideRight
                color: !row.enabled ? row.Tessaro.Theme.disabledTextColor
                     : row.pressed ? row.Tessaro.Theme.highlightedTextColor : row.Tessaro.Theme.textColor
            }
            Text {
                Layout.alignment: Qt.AlignVCenter
                Layout.leftMargin: Tessaro.Units.gridUnit
                visible: row.shortcutText.length > 0
                text: row.shortcutText
                font: row.font
                color: label.color
                opacity: 0.7
            }
        }

        background: Rectangle {
            implicitWidth: Tessaro.Units.gridUnit * 8
            opacity: row.highlighted || row.down ? 1 : 0
            color: row.pressed ? row.Tessaro.Theme.focusColor : Qt.alpha(row.Tessaro.Theme.focusColor, 0.3)
            border.color: row.Tessaro.Theme.focusColor
            border.width: 1
            radius: Tessaro.Units.cornerRadius
        }
    }

    component MenuRule: T.MenuSeparator {
        height: visible ? implicitHeight : 0
        implicitWidth: Tessaro.Units.gridUnit * 8
        implicitHeight: 1 + 2 * Tessaro.Units.smallSpacing
        verticalPadding: Tessaro.Units.smallSpacing
        contentItem: Rectangle {
            implicitHeight: 1
            color: Tessaro.ColorUtils.linearInterpolation(Tessaro.Theme.backgroundColor, Tessaro.Theme.textColor,
                                                          Tessaro.Theme.frameContrast)
        }
    }
}
