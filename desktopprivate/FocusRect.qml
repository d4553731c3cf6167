import QtQuick
import org.zorvan.tessaro as Tessaro

// A focus frame over the geometry its caller gives; the caller decides when
// it shows.
Rectangle {
    id: root

    property Item control

    color: "transparent"
    radius: Math.min(Tessaro.Units.cornerRadius, 2)
    border.width: 1
    border.color: root.Tessaro.Theme.focusColor
}
