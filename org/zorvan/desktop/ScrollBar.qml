import QtQuick
import QtQuick.Templates as T
import org.zorvan.halvex.private as StylePrivate
import org.zorvan.tessaro as Tessaro

T.ScrollBar {
    id: controlRoot

    // The native bar's own size, in both modes: in touch mode only the thin
    // handle is drawn, but the bar keeps the room of the native one.
    implicitWidth: mouseArea?.implicitWidth ?? 0
    implicitHeight: mouseArea?.implicitHeight ?? 0

    hoverEnabled: true
    stepSize: 0.02
    interactive: !Tessaro.Settings.hasTransientTouchInput

    // The room of the arrow buttons: the template keeps its drag mapping and
    // the touch handle within the native groove.
    // The native bar is the background: without it there is no groove to keep to.
    topPadding: style?.topScrollbarPadding ?? 0
    leftPadding: style?.leftScrollbarPadding ?? 0
    rightPadding: style?.rightScrollbarPadding ?? 0
    bottomPadding: style?.bottomScrollbarPadding ?? 0

    onPositionChanged: {
        if (!handleGraphics?.visible)
            return;
        // Scrolling while the handle shrinks makes it grow again instead of
        // letting the shrink run on under the finger.
        resetAnim.stop();
        disappearTimer.restart();
        handleGraphics.handleState = Math.min(1, handleGraphics.handleState + 0.1);
    }

    // Set through a delayed Binding rather than bound directly, to work around
    // a Qt issue: the bar shows or hides once a change of size or policy has
    // settled, not within it.
    Binding {
        target: controlRoot
        property: "visible"
        value: controlRoot.size < 1.0 && controlRoot.size > 0
               && controlRoot.policy !== T.ScrollBar.AlwaysOff && controlRoot.parent !== null
        delayed: true
        restoreMode: Binding.RestoreBindingOrValue
    }

    contentItem: Item {
        visible: !controlRoot.interactive

        Rectangle {
            id: handleGraphics

            // 0 at rest (a 2 pixel line at the edge), 1 fully shown (centred).
            property real handleState: 0

            x: controlRoot.vertical
               ? (controlRoot.mirrored
                  ? Math.floor((parent.width / 2 - width / 2) * handleState + 0.5)
                  : Math.floor((parent.width - width) - (parent.width / 2 - width / 2) * handleState + 0.5))
               : 0
            y: controlRoot.horizontal
               ? Math.floor((parent.height - height) - (parent.height / 2 - height / 2) * handleState + 0.5)
               : 0
            width: controlRoot.vertical
                   ? Math.floor(Math.max(2, Tessaro.Units.smallSpacing * handleState) + 0.5)
                   : Math.floor(parent.width + 0.5)
            height: controlRoot.horizontal
                    ? Math.floor(Math.max(2, Tessaro.Units.smallSpacing * handleState) + 0.5)
                    : Math.floor(parent.height + 0.5)
            radius: Math.min(width, height)
            color: Tessaro.Theme.textColor
            opacity: 0.3

            NumberAnimation on handleState {
                id: resetAnim
                from: handleGraphics.handleState
                to: 0
                duration: Tessaro.Units.longDuration
                easing.type: Easing.InOutQuad
                // Runs only through restart().
                running: false
            }

            Timer {
                id: disappearTimer
                interval: 1000
                onTriggered: resetAnim.restart()
            }
        }
    }

    background: MouseArea {
        id: mouseArea

        // Above the template's own handling: every press the area leaves
        // unaccepted reaches the template.
        z: 1
        anchors.fill: parent
        visible: controlRoot.size < 1.0 && controlRoot.interactive
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.MiddleButton
        implicitWidth: style.implicitWidth
        implicitHeight: style.implicitHeight
        state: "inactive"

        onExited: style.activeControl = "groove"

        onPressed: (mouse) => {
            const jumpPosition = style.positionFromMouse(mouse);
            if (mouse.buttons & Qt.MiddleButton) {
                style.activeControl = "handle";
                controlRoot.position = jumpPosition;
                mouse.accepted = true;
                return;
            }
            // The sub-control recorded by the last move, release or exit.
            switch (style.activeControl) {
            case "down":
                buttonTimer.increment = 1;
                break;
            case "up":
                buttonTimer.increment = -1;
                break;
            case "downPage":
                if (style.scrollToClickPosition(mouse)) {
                    mouse.accepted = false;
                    return;
                }
                buttonTimer.increment = controlRoot.size;
                break;
            case "upPage":
                if (style.scrollToClickPosition(mouse)) {
                    mouse.accepted = false;
                    return;
                }
                buttonTimer.increment = -controlRoot.size;
                break;
            default:
                // The handle (the template drags it), the groove or nothing.
                mouse.accepted = false;
                return;
            }
            buttonTimer.start();
            mouse.accepted = true;
        }

        onPositionChanged: (mouse) => {
            style.activeControl = style.hitTest(mouse.x, mouse.y);
            if (mouse.buttons & Qt.MiddleButton) {
                style.activeControl = "handle";
                controlRoot.position = style.positionFromMouse(mouse);
                mouse.accepted = true;
            } else {
                mouse.accepted = false;
            }
        }

        onReleased: (mouse) => {
            style.activeControl = style.hitTest(mouse.x, mouse.y);
            buttonTimer.stop();
            mouse.accepted = false;
        }

        onCanceled: buttonTimer.stop()

        Timer {
            id: buttonTimer

            // 1 steps forward, -1 back; any other value is added to the position.
            property real increment

            repeat: true
            interval: 150
            triggeredOnStart: true

            onTriggered: {
                if (increment === 1)
                    controlRoot.increase();
                else if (increment === -1)
                    controlRoot.decrease();
                else
                    controlRoot.position = Math.min(1 - controlRoot.size,
                                                    Math.max(0, controlRoot.position + increment));
            }
        }

        StylePrivate.StyleItem {
            id: style

            // The native bar is handed a document in pixels of which one page
            // is the bar's own length.
            readonly property real length: controlRoot.vertical ? height : width
            property rect grooveRect: Qt.rect(0, 0, 0, 0)
            readonly property real topScrollbarPadding: grooveRect.top
            readonly property real bottomScrollbarPadding: height - grooveRect.bottom
            readonly property real leftScrollbarPadding: grooveRect.left
            readonly property real rightScrollbarPadding: width - grooveRect.right

            function computeRects() {
                grooveRect = subControlRect("groove");
            }

            // The position that puts the handle's centre at the pointer's
            // fraction of the whole bar, arrow buttons included.
            function positionFromMouse(mouse: MouseEvent): real {
                const fraction = controlRoot.horizontal ? mouse.x / width : mouse.y / height;
                return Math.min(1 - controlRoot.size, Math.max(0, fraction - controlRoot.size / 2));
            }

            // Whether a groove press jumps to the click position; Alt inverts
            // the style's choice.
            function scrollToClickPosition(mouse: MouseEvent): bool {
                let jump = styleHint("scrollToClickPosition");
                if (mouse.modifiers & Qt.AltModifier)
                    jump = !jump;
                return jump;
            }

            anchors.fill: parent
            control: controlRoot
            elementType: "scrollbar"
            activeControl: "none"
            hover: activeControl !== "none"
            sunken: controlRoot.pressed
            minimum: 0
            // The visual size has a floor only against a division by zero.
            maximum: Math.floor(length / Math.max(0.001, controlRoot.visualSize) - length + 0.5)
            value: Math.floor(length / Math.max(0.001, controlRoot.visualSize)
                              * Math.min(0.999, controlRoot.visualPosition) + 0.5)
            horizontal: controlRoot.horizontal
            enabled: controlRoot.enabled
            visible: controlRoot.size < 1.0
            opacity: 1

            onWidthChanged: computeRects()
            onHeightChanged: computeRects()
            onStyleNameChanged: computeRects()
            Component.onCompleted: computeRects()
        }

        StylePrivate.StyleItem {
            id: inactiveStyle

            anchors.fill: parent
            control: controlRoot
            elementType: "scrollbar"
            activeControl: "none"
            sunken: false
            minimum: 0
            maximum: style.maximum
            value: style.value
            horizontal: style.horizontal
            enabled: controlRoot.enabled
            visible: controlRoot.size < 1.0
            opacity: 1
        }

        states: [
            State {
                name: "hover"
                when: mouseArea.containsMouse
                PropertyChanges {
                    style.opacity: 1
                    inactiveStyle.opacity: 0
                }
            },
            State {
                name: "inactive"
                when: !mouseArea.containsMouse
                PropertyChanges {
                    style.opacity: 0
                    inactiveStyle.opacity: 1
                }
            }
        ]

        transitions: Transition {
            NumberAnimation {
                targets: [style, inactiveStyle]
                property: "opacity"
                duration: Tessaro.Units.longDuration
                easing.type: Easing.InOutQuad
            }
        }
    }
}
