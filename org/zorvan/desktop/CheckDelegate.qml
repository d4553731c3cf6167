import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.desktop.private as Private

T.CheckDelegate {
    id: controlRoot

    readonly property int __iconSize: display === T.AbstractButton.TextUnderIcon ? Tessaro.Units.iconSizes.medium
                                                                                  : Tessaro.Units.iconSizes.smallMedium

    // The indicator's room lies inside the leading padding.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    hoverEnabled: true

    spacing: Tessaro.Units.mediumSpacing
    padding: Tessaro.Units.mediumSpacing + Tessaro.Units.smallSpacing
    bottomPadding: Tessaro.Units.smallSpacing
    // Under the icon a label needs only the spacing beside the indicator.
    leftPadding: horizontalPadding + (mirrored || !indicator ? 0
        : spacing + (display === T.AbstractButton.TextUnderIcon ? 0 : implicitIndicatorWidth))
    rightPadding: horizontalPadding + (!mirrored || !indicator ? 0
        : spacing + (display === T.AbstractButton.TextUnderIcon ? 0 : implicitIndicatorWidth))

    // The side insets follow the padding, so the indicator's room does not
    // move the background's edges; in a table the cells touch.
    leftInset: TableView.view ? 0 : Math.max(0, padding - Tessaro.Units.smallSpacing)
    rightInset: TableView.view ? 0 : Math.max(0, padding - Tessaro.Units.smallSpacing)
    topInset: TableView.view ? 0 : Math.max(0, topPadding - Tessaro.Units.smallSpacing)
    bottomInset: TableView.view ? 0 : Math.max(0, bottomPadding - Tessaro.Units.smallSpacing)

    icon.width: __iconSize
    icon.height: __iconSize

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

    contentItem: GridLayout {
        readonly property alias truncated: textLabel.truncated

        LayoutMirroring.enabled: controlRoot.mirrored
        rows: controlRoot.display === T.AbstractButton.TextUnderIcon ? 2 : 1
        columns: controlRoot.display === T.AbstractButton.TextBesideIcon ? 2 : 1
        rowSpacing: controlRoot.spacing
        columnSpacing: controlRoot.spacing

        Tessaro.Icon {
            Layout.preferredWidth: controlRoot.icon.width
            Layout.preferredHeight: controlRoot.icon.height
            Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
            visible: controlRoot.display !== T.AbstractButton.TextOnly
                     && (controlRoot.icon.name !== "" || ("" + controlRoot.icon.source) !== "")
            source: controlRoot.icon.name !== "" ? controlRoot.icon.name : controlRoot.icon.source
            // Without a colour of its own a symbolic theme icon takes the
            // text's, as on the tool button; other pictures keep theirs.
            color: symbolic && Qt.colorEqual(controlRoot.icon.color, "transparent")
                   ? textLabel.color : controlRoot.icon.color
        }

        Label {
            id: textLabel
            Layout.fillWidth: true
            Layout.fillHeight: true
            Accessible.ignored: true
            text: controlRoot.text
            font: controlRoot.font
            // A derived delegate may declare sectionDelegate, read by name: its
            // section rows keep the text colour. A disabled row reads as disabled.
            // qmllint disable missing-property
            color: ((controlRoot.pressed && !controlRoot.checked) || controlRoot.highlighted)
                   && !controlRoot.sectionDelegate ? Tessaro.Theme.highlightedTextColor
                 : controlRoot.enabled ? Tessaro.Theme.textColor : Tessaro.Theme.disabledTextColor
            // qmllint enable missing-property
            elide: Text.ElideRight
            visible: controlRoot.display !== T.AbstractButton.IconOnly && controlRoot.text !== ""
            wrapMode: controlRoot.display === T.AbstractButton.TextUnderIcon ? Text.Wrap : Text.NoWrap
            horizontalAlignment: controlRoot.display === T.AbstractButton.TextUnderIcon ? Text.AlignHCenter : Text.AlignLeft
            verticalAlignment: controlRoot.display === T.AbstractButton.TextUnderIcon ? Text.AlignTop : Text.AlignVCenter
        }
    }

    indicator: Private.CheckIndicator {
        x: controlRoot.mirrored ? controlRoot.width - width - controlRoot.horizontalPadding : controlRoot.horizontalPadding
        y: controlRoot.topPadding + (controlRoot.display === T.AbstractButton.TextUnderIcon
                                     ? 0 : (controlRoot.availableHeight - height) / 2)
        control: controlRoot
        elementType: "checkbox"
        drawIcon: false
    }

    background: Private.DefaultListItemBackground {
        control: controlRoot
    }
}
