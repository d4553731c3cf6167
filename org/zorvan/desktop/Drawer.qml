import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

T.Drawer {
    id: control

    z: Tessaro.OverlayZStacking.z
    // In the overlay of its window, whatever item declares it.
    parent: T.Overlay.overlay

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    // One pixel free on the inner edge, for the line.
    topPadding: control.edge === Qt.BottomEdge ? 1 : 0
    leftPadding: control.edge === Qt.RightEdge ? 1 : 0
    rightPadding: control.edge === Qt.LeftEdge ? 1 : 0
    bottomPadding: control.edge === Qt.TopEdge ? 1 : 0

    background: Rectangle {
        color: Tessaro.Theme.backgroundColor

        Tessaro.Separator {
            // A drawer that slides sideways has a vertical line.
            readonly property bool horizontal: control.edge === Qt.LeftEdge || control.edge === Qt.RightEdge

            width: horizontal ? 1 : parent.width
            height: horizontal ? parent.height : 1
            x: control.edge === Qt.LeftEdge ? parent.width - 1 : 0
            y: control.edge === Qt.TopEdge ? parent.height - 1 : 0
            Tessaro.Theme.inherit: false
            Tessaro.Theme.colorSet: Tessaro.Theme.Header
        }
    }

    // The drawer runs these on its position: a constant speed of 5 positions
    // a second, 200 ms for a full slide.
    enter: Transition {
        SmoothedAnimation {
            velocity: 5
        }
    }

    exit: Transition {
        SmoothedAnimation {
            velocity: 5
        }
    }
}
