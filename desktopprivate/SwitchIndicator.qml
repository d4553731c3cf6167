import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

// The switch's track and knob, in theme colours. The knob follows the
// control's position while it is dragged and glides to its end otherwise.
Item {
    id: root

    property T.AbstractButton control

    readonly property real __position: (root.control as T.Switch)?.visualPosition
        ?? (root.control as T.SwitchDelegate)?.visualPosition
        ?? (root.control?.checked ? (root.control.mirrored ? 0 : 1) : (root.control?.mirrored ? 1 : 0))
    readonly property real __progress: (root.control as T.Switch)?.position
        ?? (root.control as T.SwitchDelegate)?.position
        ?? (root.control?.checked ? 1 : 0)
    readonly property bool __enabled: root.control?.enabled ?? true
    readonly property bool __focused: root.control?.visualFocus ?? false
    readonly property bool __hovered: root.control?.hovered ?? false
    readonly property bool __down: root.control?.down ?? false
    readonly property color __frame: Tessaro.ColorUtils.linearInterpolation(
        root.Tessaro.Theme.backgroundColor, root.Tessaro.Theme.textColor, root.Tessaro.Theme.frameContrast)

    implicitWidth: Math.round(Tessaro.Units.gridUnit * 2)
    implicitHeight: Math.round(Tessaro.Units.gridUnit)

    Rectangle {
        id: track
        anchors.fill: parent
        radius: height / 2
        opacity: root.__enabled ? 1 : 0.5
        color: Tessaro.ColorUtils.linearInterpolation(
            Tessaro.ColorUtils.linearInterpolation(root.Tessaro.Theme.backgroundColor, root.Tessaro.Theme.textColor, 0.15),
            root.Tessaro.Theme.highlightColor,
            Math.max(0, Math.min(1, root.__progress)))
        border.width: 1
        border.color: root.__focused ? root.Tessaro.Theme.focusColor
                    : root.__progress > 0.5 ? Qt.darker(root.Tessaro.Theme.highlightColor, 1.2) : root.__frame

        Behavior on color {
            enabled: !root.__down && Tessaro.Units.shortDuration > 0
            ColorAnimation { duration: Tessaro.Units.shortDuration }
        }
    }

    Rectangle {
        id: knob
        readonly property real travel: root.width - width
        width: root.height
        height: root.height
        radius: height / 2
        x: Math.round(Math.max(0, Math.min(1, root.__position)) * travel)
        opacity: root.__enabled ? 1 : 0.5
        color: root.__down ? Qt.darker(knob.Tessaro.Theme.backgroundColor, 1.08) : knob.Tessaro.Theme.backgroundColor
        border.width: 1
        border.color: root.__focused || root.__hovered ? root.Tessaro.Theme.focusColor : root.__frame
        Tessaro.Theme.colorSet: Tessaro.Theme.Button
        Tessaro.Theme.inherit: false

        Behavior on x {
            enabled: !root.__down && Tessaro.Units.shortDuration > 0
            NumberAnimation {
                duration: Tessaro.Units.shortDuration
                easing.type: Easing.InOutQuad
            }
        }
    }
}
