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
    // signal: announce it, so that what reads the popup follows.
    Component.onCompleted: if (popup?.contentItem !== repeater.parent) popupChanged()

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

    // As wide as its widest row, not widened to the face.
    popup: Menu {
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
        implicitWidth: {
            let widest = 0
            for (let i = 0; i < count; ++i)
                widest = Math.max(widest, itemAt(i).implicitWidth)
            return widest + leftPadding + rightPadding
        }

        Repeater {
            id: repeater
            // Only while this menu is the combo box's popup: a popup of the
            // application's own, declared or set later, lists the rows alone.
            // The combo box takes the parent of the menu it replaces before
            // the rows are made, and only then the new popup.
            model: controlRoot.popup?.parent === controlRoot && controlRoot.popup.contentItem === repeater.parent
                   ? controlRoot.delegateModel : null
        }
    }
}
