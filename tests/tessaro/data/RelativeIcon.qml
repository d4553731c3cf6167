import QtQuick
import org.zorvan.tessaro as Tessaro

Tessaro.Icon {
    width: 32
    height: 32
    source: "square.png"
}
