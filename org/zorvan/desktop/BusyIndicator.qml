import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

T.BusyIndicator {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // No background of its own: the container that holds it pads it.
    padding: 0
    hoverEnabled: false

    contentItem: Item {
        // Not while anything hides it, not in a hidden window and not with
        // animations turned off.
        readonly property bool animationShouldBeRunning: visible
            && Window.visibility !== Window.Hidden
            && Tessaro.Units.longDuration > 1

        // Starts the spin at the wall clock's angle, so that every busy
        // indicator turns in step whenever it was started. An animator takes
        // no new from and to while it runs, so they are written first.
        function startOrStopAnimation(): void {
            if (rotationAnimator.running === animationShouldBeRunning)
                return;
            if (animationShouldBeRunning) {
                const ms = new Date().valueOf();
                const startAngle = ((ms % rotationAnimator.duration) / rotationAnimator.duration) * 360;
                rotationAnimator.from = startAngle;
                rotationAnimator.to = startAngle + 360;
            }
            rotationAnimator.running = animationShouldBeRunning;
        }

        implicitWidth: Tessaro.Units.gridUnit * 2
        implicitHeight: Tessaro.Units.gridUnit * 2

        // Bound to the animator rather than to the opacity: an animator does
        // not update the animated value at once.
        visible: control.running || opacityAnimator.running
        opacity: control.running ? 1 : 0

        Behavior on opacity {
            enabled: Tessaro.Units.shortDuration > 0
            OpacityAnimator {
                id: opacityAnimator
                duration: Tessaro.Units.shortDuration
                easing.type: Easing.OutCubic
            }
        }

        onAnimationShouldBeRunningChanged: startOrStopAnimation()
        Component.onCompleted: startOrStopAnimation()

        Tessaro.Icon {
            // Sized by hand so that it stays square.
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height)
            height: width
            source: "process-working-symbolic"
            smooth: true

            // A fixed duration: the user's animation speed does not change
            // how fast the spinner turns.
            RotationAnimator on rotation {
                id: rotationAnimator
                from: 0
                to: 360
                duration: 2000
                loops: Animation.Infinite
                running: false
            }
        }
    }
}
