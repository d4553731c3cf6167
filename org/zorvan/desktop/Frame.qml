import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

T.Frame {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    padding: 6

    background: Rectangle {
        color: "transparent"
        // The background colour moved toward the text colour.
        border.color: Tessaro.ColorUtils.linearInterpolation(Tessaro.Theme.backgroundColor,
                                                             Tessaro.Theme.textColor,
                                                             Tessaro.Theme.frameContrast)
        radius: Tessaro.Units.cornerRadius
    }
}
