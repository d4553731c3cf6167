import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

T.RoundButton {
    id: controlRoot

    Tessaro.Theme.colorSet: !flat && (activeFocus || highlighted) ? Tessaro.Theme.Selection : Tessaro.Theme.Button
    Tessaro.Theme.inherit: flat && !down && !checked

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    // The application may remove the content item.
    baselineOffset: (contentItem?.y ?? 0) + (contentItem?.baselineOffset ?? 0)

    // The ids inside the content grid keep Qt from deferring it, and a content
    // item the application declares then arrives during completion without a
    // change signal: announce it, so the bindings that read it follow.
    Component.onCompleted: if (contentItem !== labelContent.parent) contentItemChanged()

    // Pressed in: the whole button, content included, moves a pixel right and down.
    transform: Translate {
        x: controlRoot.down || controlRoot.checked ? 1 : 0
        y: controlRoot.down || controlRoot.checked ? 1 : 0
    }

    icon.width: Tessaro.Units.iconSizes.smallMedium
    icon.height: Tessaro.Units.iconSizes.smallMedium

    // The button margins of the desktop widget styles.
    padding: 6
    // The fixed icon-to-label spacing of Qt Widgets.
    spacing: 4

    contentItem: GridLayout {
        rowSpacing: controlRoot.spacing
        columnSpacing: controlRoot.spacing
        flow: iconContent.visible && labelContent.visible && controlRoot.display === T.AbstractButton.TextUnderIcon
              ? GridLayout.TopToBottom : GridLayout.LeftToRight

        Tessaro.Icon {
            id: iconContent
            Layout.alignment: {
                if (iconContent.visible && labelContent.visible) {
                    if (controlRoot.display === T.AbstractButton.TextBesideIcon)
                        return Qt.AlignRight | Qt.AlignVCenter
                    if (controlRoot.display === T.AbstractButton.TextUnderIcon)
                        return Qt.AlignHCenter | Qt.AlignBottom
                }
                return Qt.AlignCenter
            }
            color: controlRoot.icon.color
            implicitWidth: controlRoot.icon.width
            implicitHeight: controlRoot.icon.height
            visible: ("" + source) !== "" && controlRoot.display !== T.AbstractButton.TextOnly
            source: controlRoot.icon.name !== "" ? controlRoot.icon.name : controlRoot.icon.source
        }

        Label {
            id: labelContent
            Layout.alignment: {
                if (iconContent.visible && labelContent.visible) {
                    if (controlRoot.display === T.AbstractButton.TextBesideIcon)
                        return Qt.AlignLeft | Qt.AlignVCenter
                    if (controlRoot.display === T.AbstractButton.TextUnderIcon)
                        return Qt.AlignHCenter | Qt.AlignTop
                }
                return Qt.AlignCenter
            }
            text: controlRoot.text
            visible: text.length > 0 && controlRoot.display !== T.AbstractButton.IconOnly
        }
    }

    background: Rectangle {
        property color borderColor: Tessaro.ColorUtils.linearInterpolation(controlRoot.palette.button,
                                                                            controlRoot.palette.buttonText,
                                                                            Tessaro.Theme.frameContrast)

        visible: !controlRoot.flat || controlRoot.hovered || controlRoot.activeFocus || controlRoot.highlighted
                 || controlRoot.checked || controlRoot.down
        implicitWidth: Tessaro.Units.gridUnit + 6 + 6
        implicitHeight: Tessaro.Units.gridUnit + 6 + 6
        radius: controlRoot.radius
        color: {
            if (controlRoot.checked || controlRoot.down)
                return Qt.tint(Tessaro.Theme.textColor, Qt.alpha(borderColor, 0.8))
            if (controlRoot.flat)
                return Qt.alpha(Tessaro.Theme.backgroundColor, 0)
            return Tessaro.Theme.backgroundColor
        }
        border.color: controlRoot.flat ? Tessaro.Theme.highlightColor : borderColor
        border.width: controlRoot.flat && !controlRoot.hovered && !controlRoot.activeFocus && !controlRoot.highlighted ? 0 : 1

        // A light sheen over the fill.
        Rectangle {
            id: gradientRect
            anchors.fill: parent
            radius: controlRoot.radius
            visible: !controlRoot.flat
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(1, 1, 1, 0.13) }
                GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.03) }
            }
        }

        // A one-pixel drop shadow beneath the fill.
        Rectangle {
            id: shadowRect
            z: -1
            anchors.fill: parent
            anchors.topMargin: 1
            anchors.bottomMargin: -1
            radius: controlRoot.radius
            visible: !controlRoot.down && !controlRoot.checked && !controlRoot.flat
            color: Qt.rgba(0, 0, 0, 0.15)
        }
    }
}
