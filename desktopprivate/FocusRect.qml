pragma ComponentBehavior: Bound
import QtQuick
import org.zorvan.tessaro as Tessaro

// A focus frame over the geometry its caller gives; the caller decides when
// it shows. The frame itself is made only while it shows.
Item {
    id: root

    property Item control

    Loader {
        anchors.fill: parent
        active: root.visible
        sourceComponent: Rectangle {
            color: "transparent"
            radius: Math.min(Tessaro.Units.cornerRadius, 2)
            border.width: 1
            border.color: root.Tessaro.Theme.focusColor
        }
    }
}
