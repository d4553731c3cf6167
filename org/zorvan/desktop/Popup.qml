import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

T.Popup {
    id: control

    Tessaro.OverlayZStacking.layer: Tessaro.OverlayZStacking.DefaultLowest
    z: Tessaro.OverlayZStacking.z

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    padding: 12

    // No guard on the duration: at 0 the fade ends at once.
    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            easing.type: Easing.InOutQuad
            duration: Tessaro.Units.longDuration
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            easing.type: Easing.InOutQuad
            duration: Tessaro.Units.longDuration
        }
    }

    background: Tessaro.ShadowedRectangle {
        radius: Tessaro.Units.cornerRadius
        color: Tessaro.Theme.backgroundColor
        border.color: Tessaro.ColorUtils.linearInterpolation(Tessaro.Theme.backgroundColor, Tessaro.Theme.textColor,
                                                             Tessaro.Theme.frameContrast)
        border.width: 1
        shadow.xOffset: 0
        shadow.yOffset: 4
        shadow.color: "#4d000000" // black at 30 %
        shadow.size: 8
    }
}
