import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.desktop.private as Private

T.SwipeDelegate {
    id: controlRoot

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    spacing: Tessaro.Units.mediumSpacing
    padding: Tessaro.Units.mediumSpacing + Tessaro.Units.smallSpacing
    bottomPadding: Tessaro.Units.smallSpacing
    // An indicator's room is kept on the leading side; under the icon a
    // label needs only the spacing beside it.
    leftPadding: horizontalPadding + (mirrored || !indicator ? 0
        : display === T.AbstractButton.TextUnderIcon ? spacing : implicitIndicatorWidth + spacing)
    rightPadding: horizontalPadding + (!mirrored || !indicator ? 0
        : display === T.AbstractButton.TextUnderIcon ? spacing : implicitIndicatorWidth + spacing)

    icon.width: Tessaro.Units.iconSizes.smallMedium
    icon.height: Tessaro.Units.iconSizes.smallMedium

    // Paced by a velocity in swipe positions per second: closing from the
    // far edge takes longer than returning from a short drag.
    swipe.transition: Transition {
        SmoothedAnimation {
            velocity: Tessaro.Units.longDuration / 80
            easing.type: Easing.InOutCubic
        }
    }

    // The full text while the label is elided. Any content item with a
    // truncated property drives it, the module's own or an application's;
    // with nothing to say no tip opens.
    // qmllint disable missing-property
    T.ToolTip.visible: (Tessaro.Settings.tabletMode ? down : hovered) && (contentItem?.truncated ?? false)
                       && T.ToolTip.text.length > 0
    // qmllint enable missing-property
    // An action's empty tip stands for none.
    T.ToolTip.text: (action as Tessaro.Action)?.tooltip || text
    T.ToolTip.delay: Tessaro.Settings.tabletMode ? Application.styleHints.mousePressAndHoldInterval : Tessaro.Units.toolTipDelay

    // The label's id keeps Qt from deferring the content item, and a content
    // item the application declares then arrives during completion without a
    // change signal: announce it, so the tool tip follows it.
    Component.onCompleted: if (contentItem !== textLabel.parent) contentItemChanged()

    contentItem: RowLayout {
        readonly property alias truncated: textLabel.truncated

        LayoutMirroring.enabled: controlRoot.mirrored
        spacing: controlRoot.spacing

        Tessaro.Icon {
            selected: controlRoot.highlighted || controlRoot.down
            Layout.preferredHeight: controlRoot.icon.height
            Layout.preferredWidth: controlRoot.icon.width
            Layout.alignment: Qt.AlignVCenter
            visible: controlRoot.icon.name.length > 0 || ("" + controlRoot.icon.source).length > 0
            source: controlRoot.icon.name.length > 0 ? controlRoot.icon.name : controlRoot.icon.source
            // Without a colour of its own a symbolic theme icon takes the
            // text's, as on the tool button; other pictures keep theirs.
            color: symbolic && Qt.colorEqual(controlRoot.icon.color, "transparent")
                   ? textLabel.color : controlRoot.icon.color
        }

        Label {
            id: textLabel
            Layout.alignment: Qt.AlignLeft
            Layout.fillWidth: true
            Accessible.ignored: true
            text: controlRoot.text
            font: controlRoot.font
            color: controlRoot.highlighted || controlRoot.down ? Tessaro.Theme.highlightedTextColor
                 : controlRoot.enabled ? Tessaro.Theme.textColor : Tessaro.Theme.disabledTextColor
            elide: Text.ElideRight
            visible: controlRoot.text.length > 0
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
    }

    // Hidden while the row is swiped aside by any amount: what lies behind
    // shows through.
    background: Private.DefaultListItemBackground {
        visible: controlRoot.swipe.position === 0
        control: controlRoot
    }
}
