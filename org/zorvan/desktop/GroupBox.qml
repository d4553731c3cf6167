import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

T.GroupBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            implicitLabelWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    padding: 6
    // The title line is inside the top padding; an empty title takes no room.
    topPadding: padding + (label && label.implicitWidth > 0 ? label.implicitHeight + spacing : 0)

    label: Label {
        x: control.leftPadding
        width: control.availableWidth

        text: control.title
        font: control.font
        color: Tessaro.Theme.textColor
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }

    // The frame's border, with square corners, around the whole box, title included.
    background: Rectangle {
        color: "transparent"
        border.color: Tessaro.ColorUtils.linearInterpolation(Tessaro.Theme.backgroundColor,
                                                             Tessaro.Theme.textColor,
                                                             Tessaro.Theme.frameContrast)
    }
}
