import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

T.RangeSlider {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            first.implicitHandleWidth + leftPadding + rightPadding,
                            second.implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             first.implicitHandleHeight + topPadding + bottomPadding,
                             second.implicitHandleHeight + topPadding + bottomPadding)

    padding: 6

    first.handle: Rectangle {
        property bool horizontal: control.orientation === Qt.Horizontal

        x: control.leftPadding + (horizontal ? control.first.visualPosition * (control.availableWidth - width)
                                             : (control.availableWidth - width) / 2)
        y: control.topPadding + (horizontal ? (control.availableHeight - height) / 2
                                            : control.first.visualPosition * (control.availableHeight - height))
        implicitWidth: 18
        implicitHeight: 18
        radius: width / 2
        border.color: control.activeFocus
                      ? Tessaro.Theme.highlightColor
                      : Tessaro.ColorUtils.linearInterpolation(Tessaro.Theme.backgroundColor,
                                                               Tessaro.Theme.textColor,
                                                               Tessaro.Theme.frameContrast)
        color: Tessaro.Theme.backgroundColor

        Rectangle {
            z: -1
            x: 1
            y: 1
            width: parent.width
            height: parent.height
            radius: width / 2
            color: Qt.rgba(0, 0, 0, 0.15)
        }
    }

    second.handle: Rectangle {
        property bool horizontal: control.orientation === Qt.Horizontal

        x: control.leftPadding + (horizontal ? control.second.visualPosition * (control.availableWidth - width)
                                             : (control.availableWidth - width) / 2)
        y: control.topPadding + (horizontal ? (control.availableHeight - height) / 2
                                            : control.second.visualPosition * (control.availableHeight - height))
        implicitWidth: 18
        implicitHeight: 18
        radius: width / 2
        border.color: control.activeFocus
                      ? Tessaro.Theme.highlightColor
                      : Tessaro.ColorUtils.linearInterpolation(Tessaro.Theme.backgroundColor,
                                                               Tessaro.Theme.textColor,
                                                               Tessaro.Theme.frameContrast)
        color: Tessaro.Theme.backgroundColor

        Rectangle {
            z: -1
            x: 1
            y: 1
            width: parent.width
            height: parent.height
            radius: width / 2
            color: Qt.rgba(0, 0, 0, 0.15)
        }
    }

    background: Rectangle {
        id: backgroundRectangle

        // Only the control's own state: these bindings still run while an
        // application destroys the groove.
        implicitWidth: control.horizontal ? 200 : 6
        implicitHeight: control.horizontal ? 6 : 200
        width: control.horizontal ? control.availableWidth : implicitWidth
        height: control.horizontal ? implicitHeight : control.availableHeight
        radius: Math.round(Math.min(width / 2, height / 2))
        color: Qt.alpha(Tessaro.Theme.textColor, 0.3)
        anchors.centerIn: parent

        // The selected range, from the first value's point to 6 pixels short
        // of the second's. It mirrors with the control, as the handles do, so
        // that it always lies between them.
        Rectangle {
            // The groove spans the available width or height.
            x: control.horizontal
               ? (control.mirrored ? control.availableWidth - width - control.first.position * control.availableWidth
                                   : control.first.position * control.availableWidth)
               : 0
            y: control.horizontal ? 0 : control.second.visualPosition * control.availableHeight + 6
            width: control.horizontal
                   ? control.second.position * control.availableWidth - control.first.position * control.availableWidth - 6
                   : 6
            height: control.horizontal
                    ? 6
                    : control.second.position * control.availableHeight - control.first.position * control.availableHeight - 6
            color: Tessaro.Theme.highlightColor
        }
    }
}
