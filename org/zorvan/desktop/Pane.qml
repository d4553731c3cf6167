import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

T.Pane {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    padding: Tessaro.Units.largeSpacing

    background: Rectangle {
        color: Tessaro.Theme.backgroundColor
    }
}
