pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.desktop.private as Private
import org.zorvan.halvex.private as StylePrivate

T.TextField {
    id: controlRoot

    Tessaro.Theme.colorSet: Tessaro.Theme.View
    Tessaro.Theme.inherit: false

    // A field is 200 wide unless its placeholder needs more; typed text never
    // widens it. The text row is at least as high as the password glyphs, so
    // switching the echo mode does not change the height.
    implicitWidth: Math.max(200,
                            placeholderText.length > 0
                            ? placeholder.implicitWidth + leftPadding + rightPadding : 0)
    implicitHeight: Math.max(Math.ceil(Math.max(contentHeight, passwordMeasure.height)) + topPadding + bottomPadding,
                             background ? background.implicitHeight : 0,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    padding: 6

    placeholderTextColor: Tessaro.Theme.disabledTextColor
    color: enabled ? Tessaro.Theme.textColor : Tessaro.Theme.disabledTextColor
    selectionColor: Tessaro.Theme.highlightColor
    selectedTextColor: Tessaro.Theme.highlightedTextColor

    verticalAlignment: TextInput.AlignVCenter

    hoverEnabled: !Tessaro.Settings.tabletMode
    selectByMouse: !Tessaro.Settings.tabletMode

    cursorDelegate: Tessaro.Settings.tabletMode ? mobileCursor : null

    TextMetrics {
        id: passwordMeasure
        font: controlRoot.font
        // The text input may report a taller content for the mask character
        // than for ordinary text. (Joined as a list: the mask is a character,
        // which compiles to native code only that way.)
        text: [Application.styleHints.passwordMaskCharacter, "\u2588"].join("")
    }

    Component {
        id: mobileCursor
        Private.MobileCursor {
            target: controlRoot
        }
    }

    TapHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad | PointerDevice.Stylus
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        // A tap is reported only on release; the long press comes while the
        // button is still down, which is when a context menu opens.
        longPressThreshold: 0.001
        onLongPressed: Private.TextFieldContextMenu.targetClick(point, controlRoot, null, null)
    }

    onFocusChanged: {
        if (focus) {
            Private.MobileTextActionsToolBar.controlRoot = controlRoot;
        }
    }

    onTextChanged: Private.MobileTextActionsToolBar.shouldBeVisible = false

    onPressed: Private.MobileTextActionsToolBar.shouldBeVisible = true

    Keys.onPressed: event => {
        Private.TextFieldContextMenu.targetKeyPressed(event, controlRoot);
        // A password field must not bring back earlier contents.
        if ((echoMode === TextInput.PasswordEchoOnEdit || echoMode === TextInput.Password)
                && event.matches(StandardKey.Undo)) {
            event.accepted = true;
        }
    }

    onPressAndHold: event => {
        if (!Tessaro.Settings.tabletMode) {
            return;
        }
        forceActiveFocus();
        cursorPosition = positionAt(event.x, event.y);
        selectWord();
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
        x: rect.x + controlRoot.leftPadding
        y: rect.y + controlRoot.topPadding
    }

    Text {
        id: placeholder
        x: controlRoot.leftPadding
        y: controlRoot.topPadding
        width: controlRoot.width - controlRoot.leftPadding - controlRoot.rightPadding
        height: controlRoot.height - controlRoot.topPadding - controlRoot.bottomPadding

        text: controlRoot.placeholderText
        font: controlRoot.font
        color: controlRoot.placeholderTextColor
        // The effective alignment is mirrored already.
        LayoutMirroring.enabled: false
        horizontalAlignment: controlRoot.effectiveHorizontalAlignment
        verticalAlignment: controlRoot.verticalAlignment
        visible: controlRoot.length === 0 && controlRoot.preeditText.length === 0
                 && (!controlRoot.activeFocus || controlRoot.horizontalAlignment !== Qt.AlignHCenter)
        elide: Text.ElideRight
    }

    background: StylePrivate.StyleItem {
        control: controlRoot
        elementType: "edit"
        sunken: true
        hasFocus: controlRoot.activeFocus
        hover: controlRoot.hovered
    }
}
