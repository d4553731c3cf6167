pragma ComponentBehavior: Bound

import QtQml.Models
import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.scrivle as Scrivle
import org.zorvan.desktop.private as Private
import org.zorvan.halvex.private as StylePrivate

T.TextArea {
    id: controlRoot

    Tessaro.Theme.colorSet: Tessaro.Theme.View
    Tessaro.Theme.inherit: false

    // The placeholder's width counts even while it is hidden, so a field does
    // not shrink once the user starts typing. A text area that scrolls in a
    // flickable (its background then lies in the flickable) is as wide as
    // the view, and its implicit width is the width it scrolls over: wrapped,
    // that is its text's alone, so that it never scrolls sideways.
    implicitWidth: {
        const textWidth = contentWidth + leftPadding + rightPadding
        const flickable = background !== null ? background.parent as Flickable : null
        if (wrapMode !== TextEdit.NoWrap && flickable !== null)
            return textWidth
        return Math.max(textWidth,
                        implicitBackgroundWidth + leftInset + rightInset,
                        placeholder.implicitWidth + leftPadding + rightPadding)
    }
    implicitHeight: Math.max(contentHeight + topPadding + bottomPadding,
                             implicitBackgroundHeight + topInset + bottomInset,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    padding: 6

    color: Tessaro.Theme.textColor
    selectionColor: Tessaro.Theme.highlightColor
    selectedTextColor: Tessaro.Theme.highlightedTextColor

    // Touch behaviour only when the tablet was last used by touch.
    hoverEnabled: !(Tessaro.Settings.tabletMode && Tessaro.Settings.hasTransientTouchInput)

    verticalAlignment: TextEdit.AlignTop

    selectByMouse: hoverEnabled
    cursorDelegate: hoverEnabled ? null : mobileCursor

    Tessaro.SpellCheck.enabled: !controlRoot.readOnly && Private.GlobalScrivleSettings.checkerEnabledByDefault

    Component {
        id: mobileCursor
        Private.MobileCursor {
            target: controlRoot
        }
    }

    TapHandler {
        enabled: controlRoot.selectByMouse
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad | PointerDevice.Stylus
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        // Reported while the button is still down, unlike a tap.
        longPressThreshold: 0.001
        onLongPressed: Private.TextFieldContextMenu.targetClick(point, controlRoot, spellcheckHighlighterInstantiator,
                                                               controlRoot.positionAt(point.position.x, point.position.y))
    }

    Instantiator {
        id: spellcheckHighlighterInstantiator

        active: controlRoot.Tessaro.SpellCheck.enabled
        asynchronous: true

        delegate: Scrivle.SpellcheckHighlighter {
            active: true
            document: controlRoot.textDocument
            cursorPosition: controlRoot.cursorPosition
            selectionStart: controlRoot.selectionStart
            selectionEnd: controlRoot.selectionEnd
            misspelledColor: Tessaro.Theme.negativeTextColor

            onChangeCursorPosition: (start, end) => {
                controlRoot.cursorPosition = start;
                controlRoot.moveCursorSelection(end, TextEdit.SelectCharacters);
            }
        }
    }

    onTextChanged: Private.MobileTextActionsToolBar.shouldBeVisible = false

    // The template hands its press events over already accepted, so their
    // accepted state tells nothing here: every press counts.
    onPressed: Private.MobileTextActionsToolBar.shouldBeVisible = true

    Keys.onPressed: event => {
        if (controlRoot.selectByMouse) {
            Private.TextFieldContextMenu.targetKeyPressed(event, controlRoot);
        }
    }

    onPressAndHold: event => {
        if (hoverEnabled) {
            return;
        }
        forceActiveFocus();
        cursorPosition = positionAt(event.x, event.y);
        selectWord();
    }

    onFocusChanged: {
        if (focus) {
            Private.MobileTextActionsToolBar.controlRoot = controlRoot;
        }
    }

    // The handle at the end of the selection that the cursor is not at.
    Private.MobileCursor {
        target: controlRoot
        selectionStartHandle: true
        readonly property rect rect: {
            const positionEnd = controlRoot.cursorPosition === controlRoot.selectionStart
                    ? controlRoot.selectionEnd : controlRoot.selectionStart;
            return controlRoot.positionToRectangle(positionEnd);
        }
        x: rect.x
        y: rect.y
    }

    Label {
        id: placeholder
        x: controlRoot.leftPadding
        y: controlRoot.topPadding
        width: controlRoot.width - (controlRoot.leftPadding + controlRoot.rightPadding)
        height: controlRoot.height - (controlRoot.topPadding + controlRoot.bottomPadding)

        text: controlRoot.placeholderText
        font: controlRoot.font
        color: Tessaro.Theme.disabledTextColor
        horizontalAlignment: controlRoot.horizontalAlignment
        verticalAlignment: controlRoot.verticalAlignment
        visible: controlRoot.length === 0 && controlRoot.preeditText.length === 0
                 && (!controlRoot.activeFocus || controlRoot.horizontalAlignment !== Qt.AlignHCenter)
        elide: Text.ElideRight
        wrapMode: Text.Wrap
    }

    background: StylePrivate.StyleItem {
        control: controlRoot
        elementType: "edit"
        implicitWidth: 200
        implicitHeight: 22
        sunken: true
        hasFocus: controlRoot.activeFocus
        hover: controlRoot.hovered
    }
}
