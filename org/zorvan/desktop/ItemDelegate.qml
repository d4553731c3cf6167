import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.desktop.private as Private

T.ItemDelegate {
    id: controlRoot

    readonly property int __iconSize: display === T.AbstractButton.TextUnderIcon ? Tessaro.Units.iconSizes.medium
                                                                                  : Tessaro.Units.iconSizes.smallMedium

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    hoverEnabled: true

    spacing: Tessaro.Units.mediumSpacing
    padding: Tessaro.Units.mediumSpacing + Tessaro.Units.smallSpacing
    // The rows space themselves: the last row of a list view closes with the
    // same gap below its background as the rows have above theirs. The view
    // gives its delegates an unqualified index.
    // qmllint disable unqualified
    bottomPadding: typeof index !== "undefined" && ListView.view?.count === index + 1 ? topPadding
                                                                                      : Tessaro.Units.smallSpacing
    // qmllint enable unqualified
    // An indicator's room is kept on the leading side; under the icon a
    // label needs only the spacing beside it.
    leftPadding: horizontalPadding + (mirrored || !indicator ? 0
        : display === T.AbstractButton.TextUnderIcon ? spacing : implicitIndicatorWidth + spacing)
    rightPadding: horizontalPadding + (!mirrored || !indicator ? 0
        : display === T.AbstractButton.TextUnderIcon ? spacing : implicitIndicatorWidth + spacing)

    icon.width: __iconSize
    icon.height: __iconSize

    // The content lies smallSpacing inside the background; in a table the
    // cells touch.
    leftInset: TableView.view ? 0 : Math.max(0, leftPadding - Tessaro.Units.smallSpacing)
    rightInset: TableView.view ? 0 : Math.max(0, rightPadding - Tessaro.Units.smallSpacing)
    topInset: TableView.view ? 0 : Math.max(0, topPadding - Tessaro.Units.smallSpacing)
    bottomInset: TableView.view ? 0 : Math.max(0, bottomPadding - Tessaro.Units.smallSpacing)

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
            selected: controlRoot.highlighted || controlRoot.down
            Layout.preferredHeight: controlRoot.icon.height
            Layout.preferredWidth: controlRoot.icon.width
            Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter
            visible: controlRoot.display !== T.AbstractButton.TextOnly
                     && (controlRoot.icon.name.length > 0 || ("" + controlRoot.icon.source).length > 0)
            source: controlRoot.icon.name.length > 0 ? controlRoot.icon.name : controlRoot.icon.source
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
            color: controlRoot.highlighted || controlRoot.down ? Tessaro.Theme.highlightedTextColor
                 : controlRoot.enabled ? Tessaro.Theme.textColor : Tessaro.Theme.disabledTextColor
            elide: Text.ElideRight
            visible: controlRoot.display !== T.AbstractButton.IconOnly && controlRoot.text.length > 0
            wrapMode: controlRoot.display === T.AbstractButton.TextUnderIcon ? Text.Wrap : Text.NoWrap
            horizontalAlignment: controlRoot.display === T.AbstractButton.TextUnderIcon ? Text.AlignHCenter : Text.AlignLeft
            verticalAlignment: controlRoot.display === T.AbstractButton.TextUnderIcon ? Text.AlignTop : Text.AlignVCenter
        }
    }

    background: Private.DefaultListItemBackground {
        control: controlRoot
    }
}
