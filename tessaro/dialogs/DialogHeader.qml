import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

// The title row of a dialog: its title in a larger, bold face, elided to the
// width the dialog gives it.
Item {
    id: header

    property T.Dialog dialog
    readonly property alias title: heading.text

    implicitWidth: heading.implicitWidth + leftPadding + rightPadding
    implicitHeight: heading.implicitHeight + topPadding + bottomPadding

    property real leftPadding: Tessaro.Units.largeSpacing
    property real rightPadding: Tessaro.Units.largeSpacing
    property real topPadding: Tessaro.Units.largeSpacing
    property real bottomPadding: Tessaro.Units.smallSpacing

    Text {
        id: heading
        x: header.leftPadding
        y: header.topPadding
        width: Math.max(0, header.width - header.leftPadding - header.rightPadding)
        text: header.dialog ? header.dialog.title : ""
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: Tessaro.Theme.textColor
        font.family: Tessaro.Theme.defaultFont.family
        // A font given in pixels reports no point size; 9 points stand in.
        font.pointSize: (Tessaro.Theme.defaultFont.pointSize > 0 ? Tessaro.Theme.defaultFont.pointSize : 9) * 1.2
        font.bold: true
    }
}
