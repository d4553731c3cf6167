pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.desktop.private as Private
import org.zorvan.halvex.private as StylePrivate

T.ComboBox {
    id: controlRoot

    Tessaro.Theme.colorSet: editable ? Tessaro.Theme.View : Tessaro.Theme.Button
    Tessaro.Theme.inherit: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    // The editor's baseline, also while it is hidden.
    baselineOffset: (contentItem?.y ?? 0) + (contentItem?.baselineOffset ?? 0)

    hoverEnabled: true
    wheelEnabled: true

    // The repeater's id keeps Qt from deferring the popup, and a popup the
    // application declares then arrives during completion without a change
    // signal: announce it, so that what reads the popup follows. The menu's
    // own repeater moves in beside the rows its list has laid out, so that
    // the rows it makes later can be stacked among them.
    Component.onCompleted: {
        const list = popup?.contentItem as Flickable
        if (popup?.contentItem !== repeater.parent)
            popupChanged()
        else if (list)
            repeater.parent = list.contentItem
    }

    // An editable combo box keeps the arrow's side free.
    padding: 5
    leftPadding: editable && mirrored ? 24 : padding
    rightPadding: editable && !mirrored ? 24 : padding
    // Above and below, the editor fills the native edit field, where the face
    // paints the current text: a fixed padding would leave less than a line
    // in a style with a thin frame. A background of the application's own
    // takes the face's place, and its parent, without a change signal.
    topPadding: styleitem?.parent === controlRoot ? styleitem.topPadding : undefined
    bottomPadding: styleitem?.parent === controlRoot ? styleitem.bottomPadding : undefined

    delegate: MenuItem {
        required property var model
        required property int index

        // Without a text role, a row of an object model has no one text: it
        // shows what the face shows for it.
        text: {
            const value = model[controlRoot.textRole]
            return typeof value === "object" && value !== null ? controlRoot.textAt(index) : value
        }
        // The menu writes the highlight of the row it takes as current (the
        // one under the pointer, or none once the pointer leaves); read again
        // then, the combo box's highlighted row stays the one shown.
        highlighted: (menu?.currentIndex ?? -1) >= -1 && (controlRoot?.highlightedIndex ?? -1) === index

        // A row the model moved: the menu takes its rows back into the
        // model's order once the change is done.
        onIndexChanged: if (index >= 0 && menu && menu.itemAt(index) !== this) Qt.callLater(repeater.orderRows)
    }

    // The arrow is part of the painted face.
    indicator: Item {}

    // Measures in the combo box's font, the one its face paints with.
    FontMetrics {
        id: fontMetrics
        font: controlRoot.font

        // The face is as wide as the widest item, measured again when the
        // number of items or the font changes.
        function measure() {
            let widest = 75
            for (let i = 0; i < controlRoot.count; ++i)
                widest = Math.max(widest, boundingRect(controlRoot.textAt(i)).width)
            styleitem.contentWidth = widest
        }
        onFontChanged: measure()
    }
    onCountChanged: fontMetrics.measure()

    // The open list keeps the highlighted row in view when keys or typing
    // move it; a row under the pointer is in view already.
    onHighlightedIndexChanged: {
        const menu = repeater.model ? controlRoot.popup as T.Menu : null
        const row = menu?.visible ? menu.itemAt(controlRoot.highlightedIndex) as T.MenuItem : null
        const list = row && !row.hovered ? menu.contentItem as ListView : null
        if (list)
            list.positionViewAtIndex(controlRoot.highlightedIndex, ListView.Contain)
    }

    contentItem: T.TextField {
        padding: 0
        // A whole line of the font, which the combo box grows to hold.
        implicitHeight: Math.ceil(contentHeight) + topPadding + bottomPadding
        text: controlRoot.editable ? controlRoot.editText : controlRoot.displayText
        enabled: controlRoot.editable
        autoScroll: controlRoot.editable
        readOnly: controlRoot.down
        focus: true
        visible: controlRoot.editable
        inputMethodHints: controlRoot.inputMethodHints
        validator: controlRoot.validator
        // Native text rendering is faulty at fractional scale factors.
        renderType: Screen.devicePixelRatio % 1 !== 0 ? Text.QtRendering : Text.NativeRendering
        color: controlRoot.enabled ? Tessaro.Theme.textColor : Tessaro.Theme.disabledTextColor
        selectionColor: Tessaro.Theme.highlightColor
        selectedTextColor: Tessaro.Theme.highlightedTextColor
        selectByMouse: !Tessaro.Settings.tabletMode
        cursorDelegate: Tessaro.Settings.tabletMode ? mobileCursor : null
        font: controlRoot.font
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        opacity: controlRoot.enabled ? 1 : 0.3

        // Scope focus is true from creation; active focus comes and goes
        // each time the user enters the combo box, as with the text field.
        onActiveFocusChanged: {
            if (activeFocus)
                Private.MobileTextActionsToolBar.controlRoot = this
        }

        onTextChanged: Private.MobileTextActionsToolBar.shouldBeVisible = false

        onPressed: Private.MobileTextActionsToolBar.shouldBeVisible = true

        onPressAndHold: event => {
            if (!Tessaro.Settings.tabletMode)
                return
            forceActiveFocus()
            cursorPosition = positionAt(event.x, event.y)
            selectWord()
        }
    }

    Component {
        id: mobileCursor
        Private.MobileCursor {
            target: controlRoot.contentItem
        }
    }

    // The selection's start handle, placed by fixed offsets from the editor's
    // rectangle of that position.
    Private.MobileCursor {
        target: controlRoot.contentItem
        selectionStartHandle: true
        readonly property rect rect: {
            const editor = target as TextInput
            if (!editor)
                return Qt.rect(0, 0, 0, 0)
            return editor.positionToRectangle(editor.selectionStart)
        }
        x: rect.x + 5
        y: rect.y + 6
    }

    background: StylePrivate.StyleItem {
        id: styleitem
        control: controlRoot
        elementType: "combobox"
        flat: controlRoot.flat
        anchors.fill: parent
        hover: controlRoot.hovered
        // Released as soon as the menu starts to fade out. A popup of the
        // application's own may have no exit transition.
        on: controlRoot.down && !(controlRoot.popup?.exit?.running ?? false)
        hasFocus: controlRoot.activeFocus
        enabled: controlRoot.enabled
        contentHeight: Math.max(Math.ceil(textHeight("")), 14) + 2
        text: controlRoot.displayText
        properties: {
            "editable": controlRoot.editable,
            "currentIcon": controlRoot.Tessaro.StyleHints.iconName.length > 0 ? controlRoot.Tessaro.StyleHints.iconName
                                                                                : controlRoot.Tessaro.StyleHints.iconSource,
            "iconColor": controlRoot.Tessaro.Theme.textColor
        }
    }

    // As wide as its widest row, not widened to the face, and lined up with
    // the face's trailing edge.
    popup: Menu {
        x: controlRoot.mirrored ? controlRoot.width - width : 0
        y: controlRoot.height
        // Keys stay with the combo box, which moves the highlight, accepts
        // and closes; the menu could not move among the rows, which the combo
        // box makes unfocusable. The menu focuses the row under the pointer:
        // the focus goes back at once, to the editor where there is one.
        focus: false
        onActiveFocusChanged: {
            if (!activeFocus)
                return
            const editor = controlRoot.editable ? controlRoot.contentItem : null
            const owner = editor ?? controlRoot
            owner.forceActiveFocus(Qt.PopupFocusReason)
        }
        // The rows are made when the list is first wanted, not with every
        // combo box.
        onAboutToShow: repeater.wanted = true
        // An emptied list leaves nothing to choose: the menu closes, unless
        // rows come back before the change is over.
        onCountChanged: if (count === 0 && visible) Qt.callLater(closeIfEmpty)
        function closeIfEmpty() {
            if (count === 0 && visible)
                close()
        }
        // Measured as the menu's list measures: while the menu shows, and as
        // the list takes rows in, once for all the rows that come together.
        implicitWidth: {
            const rows = visible ? (contentItem as ListView)?.count ?? count : 0
            let widest = 0
            for (let i = 0; i < rows; ++i)
                widest = Math.max(widest, (itemAt(i) as Item)?.implicitWidth ?? 0)
            return widest + leftPadding + rightPadding
        }

        Repeater {
            id: repeater
            // Only while this menu is the combo box's popup: a popup of the
            // application's own, declared or set later, lists the rows alone.
            // The combo box takes the parent of the menu it replaces before
            // the rows are made, and only then the new popup.
            model: repeater.wanted && controlRoot.popup?.parent === controlRoot
                   && (controlRoot.popup.contentItem as Flickable)?.contentItem === repeater.parent
                   ? controlRoot.delegateModel : null
            property bool wanted: false

            // Each row goes into the menu at its place in the model, and back
            // beside the rows the list has laid out.
            onItemAdded: function(index: int, item: Item) {
                const menu = controlRoot.popup as T.Menu
                if (menu)
                    menu.insertItem(index, item)
                item.parent = repeater.parent
            }

            function orderRows() {
                const menu = model ? controlRoot.popup as T.Menu : null
                for (let i = 0; menu && i < count; ++i) {
                    const row = itemAt(i)
                    if (!row || menu.itemAt(i) === row)
                        continue
                    for (let from = i + 1; from < menu.count; ++from) {
                        if (menu.itemAt(from) === row) {
                            menu.moveItem(from, i)
                            break
                        }
                    }
                }
            }
        }
    }
}
