import QtQuick
import QtQuick.Templates as T
import org.zorvan.halvex.private as StylePrivate
import org.zorvan.tessaro as Tessaro
import org.zorvan.desktop.private as Private

T.Slider {
    id: controlRoot

    Tessaro.Theme.colorSet: Tessaro.Theme.Button

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    baselineOffset: background ? background.y + background.baselineOffset : 0

    hoverEnabled: true
    snapMode: T.Slider.SnapOnRelease

    handle: Private.DefaultSliderHandle {
        control: controlRoot
    }

    // The native slider sees the range on a fixed scale of 0..100000,
    // whatever the slider's own from and to.
    background: StylePrivate.StyleItem {
        control: controlRoot
        elementType: "slider"
        sunken: controlRoot.pressed
        minimum: 0
        maximum: 100000
        step: 100000 * (controlRoot.stepSize / (controlRoot.to - controlRoot.from))
        value: 100000 * controlRoot.position
        horizontal: controlRoot.orientation === Qt.Horizontal
        enabled: controlRoot.enabled
        hasFocus: controlRoot.activeFocus
        hover: controlRoot.hovered
        activeControl: controlRoot.stepSize > 0 && controlRoot.Tessaro.StyleHints.tickMarkStepSize >= 0 ? "ticks" : ""
        properties: ({
            "tickMarkStepSize": 100000 * (controlRoot.Tessaro.StyleHints.tickMarkStepSize / (controlRoot.to - controlRoot.from))
        })

        // Wheel stepping by whole notches: every 120 units of angle delta is
        // one step, the remainder is kept for the next event. The template's
        // own wheel handling does not snap to the ticks.
        MouseArea {
            property int wheelDelta: 0

            anchors.fill: parent
            anchors.leftMargin: controlRoot.leftPadding
            anchors.rightMargin: controlRoot.rightPadding
            LayoutMirroring.enabled: false
            // Presses and drags stay with the template.
            acceptedButtons: Qt.NoButton

            onWheel: (wheel) => {
                const lastValue = controlRoot.value;
                // Positive for scrolling up or to the right, whatever the
                // system's inverted-scrolling setting.
                const delta = (wheel.angleDelta.y !== 0 ? wheel.angleDelta.y : -wheel.angleDelta.x)
                            * (wheel.inverted ? -1 : 1);
                wheelDelta += delta;
                while (wheelDelta >= 120) {
                    wheelDelta -= 120;
                    controlRoot.increase();
                }
                while (wheelDelta <= -120) {
                    wheelDelta += 120;
                    controlRoot.decrease();
                }
                if (lastValue !== controlRoot.value)
                    controlRoot.moved();
            }
        }
    }
}
