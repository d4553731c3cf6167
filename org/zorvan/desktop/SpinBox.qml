import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.halvex.private as StylePrivate

T.SpinBox {
    id: controlRoot

    Tessaro.Theme.colorSet: Tessaro.Theme.View
    Tessaro.Theme.inherit: false

    // The content reaches the size only through the style item's content size;
    // the sub-controls' bounding rectangle at creation is the minimum.
    // The sub-control rectangles are the native face's, read while there is a
    // background: an id read while the face is being destroyed would throw.
    implicitWidth: Math.max(background ? styleitem.fullRectSizeHint.width : 0, implicitBackgroundWidth + leftInset + rightInset)
    implicitHeight: Math.max(background ? styleitem.fullRectSizeHint.height : 0, implicitBackgroundHeight + topInset + bottomInset)

    padding: 6
    // The editor fills the native edit field, as a widget spin box's line
    // edit does: a fixed padding would leave less than a line in a style with
    // a thin frame. Whole numbers: the edit rectangle is integral, and
    // fractional paddings can make the layout loop on polish.
    leftPadding: background ? Math.round(Math.max(0, styleitem.editRect.left - styleitem.x)) : undefined
    rightPadding: background ? Math.round(Math.max(0, styleitem.x + styleitem.width - styleitem.editRect.right)) : undefined
    topPadding: background ? Math.round(Math.max(0, styleitem.editRect.top - styleitem.y)) : undefined
    bottomPadding: background ? Math.round(Math.max(0, styleitem.y + styleitem.height - styleitem.editRect.bottom)) : undefined

    hoverEnabled: true
    wheelEnabled: true
    editable: true

    validator: IntValidator {
        locale: controlRoot.locale.name
        bottom: Math.min(controlRoot.from, controlRoot.to)
        top: Math.max(controlRoot.from, controlRoot.to)
    }

    inputMethodHints: Qt.ImhFormattedNumbersOnly

    // A locale of our own without group separators, as widget spin boxes show
    // numbers. The control's default locale object cannot be changed in place
    // (it is not ready before completion), so a new one is made; it does not
    // follow the locale of enclosing controls.
    locale: {
        const l = Qt.locale();
        l.numberOptions = l.numberOptions | Locale.OmitGroupSeparator;
        return l;
    }

    onMirroredChanged: styleitem.recompute()
    Component.onCompleted: styleitem.recompute()

    contentItem: T.TextField {
        // The measured text is sometimes narrower than the drawn one.
        readonly property TextMetrics _textMetrics: TextMetrics {
            text: controlRoot.textFromValue(controlRoot.to, controlRoot.locale)
            font: controlRoot.font
        }

        implicitWidth: Math.max(_textMetrics.width + 2, Math.round(contentWidth)) + leftPadding + rightPadding
        implicitHeight: Math.round(contentHeight) + topPadding + bottomPadding
        z: 2

        font: controlRoot.font
        palette: controlRoot.palette
        text: controlRoot.displayText

        color: Tessaro.Theme.textColor
        selectionColor: Tessaro.Theme.highlightColor
        selectedTextColor: Tessaro.Theme.highlightedTextColor
        selectByMouse: true
        // Hover events go on to the spin box.
        hoverEnabled: false
        verticalAlignment: Qt.AlignVCenter

        readOnly: !controlRoot.editable
        validator: controlRoot.validator
        inputMethodHints: controlRoot.inputMethodHints

        // The value follows the text while the user types. Storing the value
        // changes the shown text to its canonical form ("07" to "7", "-0" to
        // "0"), which would rewrite the text under the cursor and turn "-05"
        // into 5; so the text binding keeps the typed text while the value is
        // stored and follows the shown text again from its next change (the
        // template shows the canonical form when editing ends).
        onTextEdited: {
            if (text.length === 0 || !acceptableInput) {
                return;
            }
            const typed = text;
            let storing = true;
            text = Qt.binding(() => {
                const shown = controlRoot.displayText;
                return storing ? typed : shown;
            });
            try {
                controlRoot.value = controlRoot.valueFromText(typed, controlRoot.locale);
            } finally {
                storing = false;
            }
            controlRoot.valueModified();
        }

        // The editor takes focus, so it is what a screen reader reads.
        Accessible.name: controlRoot.Accessible.name
        Accessible.description: controlRoot.Accessible.description
    }

    up.indicator: Item {
        implicitWidth: controlRoot.background ? styleitem.upRect.width : 0
        implicitHeight: controlRoot.background ? styleitem.upRect.height : 0
        x: controlRoot.background ? styleitem.upRect.x : 0
        y: controlRoot.background ? styleitem.upRect.y : 0
    }

    down.indicator: Item {
        implicitWidth: controlRoot.background ? styleitem.downRect.width : 0
        implicitHeight: controlRoot.background ? styleitem.downRect.height : 0
        x: controlRoot.background ? styleitem.downRect.x : 0
        y: controlRoot.background ? styleitem.downRect.y : 0
    }

    background: StylePrivate.StyleItem {
        id: styleitem
        control: controlRoot
        elementType: "spinbox"
        anchors.fill: parent
        hover: controlRoot.hovered
        hasFocus: controlRoot.activeFocus
        enabled: controlRoot.enabled
        contentWidth: controlRoot.implicitContentWidth
        contentHeight: controlRoot.implicitContentHeight
        // The arrows' state: bit 0 up and bit 1 down hovered or pressed, bit 2
        // up and bit 3 down still possible.
        value: (controlRoot.up.hovered || controlRoot.up.pressed ? 1 : 0)
               | (controlRoot.down.hovered || controlRoot.down.pressed ? 2 : 0)
               | (controlRoot.value !== controlRoot.to ? 4 : 0)
               | (controlRoot.value !== controlRoot.from ? 8 : 0)

        // Minimum sizes, read once at creation.
        property rect upRectSizeHint: styleitem.subControlRect("up")
        property rect downRectSizeHint: styleitem.subControlRect("down")
        property rect editRectSizeHint: styleitem.subControlRect("edit")
        property rect fullRectSizeHint: styleitem.computeBoundingRect([upRectSizeHint, downRectSizeHint, editRectSizeHint])

        // Re-read on every resize and mirroring to keep the arrows in place.
        property rect upRect: upRectSizeHint
        property rect downRect: downRectSizeHint
        property rect editRect: editRectSizeHint

        function recompute(): void {
            upRect = styleitem.subControlRect("up");
            downRect = styleitem.subControlRect("down");
            editRect = styleitem.subControlRect("edit");
        }

        onWidthChanged: recompute()
        onHeightChanged: recompute()
    }
}
