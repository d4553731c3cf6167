pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.halvex.private as StylePrivate
import org.zorvan.desktop.private as Private

T.TreeViewDelegate {
    id: controlRoot

    required property int row
    required property int column
    required property var model

    readonly property real __contentIndent: !isTreeNode ? 0
        : depth * indentation + (indicator ? indicator.width + spacing : 0)

    implicitWidth: leftMargin + __contentIndent + implicitContentWidth + rightMargin
                   + (mirrored ? leftPadding : rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight, implicitIndicatorHeight)
                    + topPadding + bottomPadding

    indentation: indicator ? indicator.width : 20
    leftMargin: Tessaro.Units.smallSpacing
    rightMargin: Tessaro.Units.smallSpacing
    spacing: Tessaro.Units.smallSpacing

    leftPadding: !mirrored ? leftMargin + __contentIndent : 0
    rightPadding: mirrored ? leftMargin + __contentIndent : 0
    verticalPadding: Tessaro.Units.smallSpacing

    // Half the general padding, not the indentation; in a tree the cells touch.
    leftInset: TableView.view ? 0 : horizontalPadding / 2
    rightInset: TableView.view ? 0 : horizontalPadding / 2
    topInset: TableView.view ? 0 : Math.ceil(verticalPadding / 2)
    bottomInset: TableView.view ? 0 : Math.ceil(verticalPadding / 2)

    Tessaro.Theme.colorSet: highlighted ? Tessaro.Theme.Selection : Tessaro.Theme.View
    Tessaro.Theme.inherit: false

    // Selected and current cells; with whole-row selection the current row.
    // A delegate outside a tree view (tools, tests) has no view to ask.
    highlighted: selected || current
                 || ((treeView?.selectionBehavior === TableView.SelectRows
                      || treeView?.selectionBehavior === TableView.SelectionDisabled)
                     && row === treeView?.currentRow)

    icon.width: Tessaro.Units.iconSizes.smallMedium
    icon.height: Tessaro.Units.iconSizes.smallMedium

    indicator: mainIndicator.item as Item

    // The full text while the label is elided. Any content item with a
    // truncated property drives it, the module's own or an application's;
    // with nothing to say no tip opens.
    // qmllint disable missing-property
    T.ToolTip.visible: (Tessaro.Settings.tabletMode ? down : hovered) && (contentItem?.truncated ?? false)
                       && T.ToolTip.text.length > 0
    // qmllint enable missing-property
    // An action's empty tip stands for none.
    T.ToolTip.text: (action as Tessaro.Action)?.tooltip || controlRoot.model.display
    T.ToolTip.delay: Tessaro.Settings.tabletMode ? Application.styleHints.mousePressAndHoldInterval : Tessaro.Units.toolTipDelay

    // The label's id keeps Qt from deferring the content item, and a content
    // item the application declares then arrives during completion without a
    // change signal: announce it, so the tool tip follows it.
    Component.onCompleted: if (contentItem !== textLabel.parent) contentItemChanged()

    // The row's own branch indicator: the expand arrow and the nearest lines.
    Loader {
        id: mainIndicator
        active: controlRoot.isTreeNode
        // Hidden while an application's own indicator, or none, replaces it.
        visible: controlRoot.indicator === item
        sourceComponent: StylePrivate.StyleItem {
            readonly property real __indicatorIndent: controlRoot.leftMargin + controlRoot.depth * controlRoot.indentation

            x: !controlRoot.mirrored ? __indicatorIndent : controlRoot.width - __indicatorIndent - width
            height: controlRoot.height
            width: pixelMetric("treeviewindentation")
            hover: hover.hovered
            elementType: "itembranchindicator"
            on: controlRoot.expanded
            selected: controlRoot.highlighted || controlRoot.checked || (controlRoot.pressed && !controlRoot.checked)
            // The template shows the indicator only on rows with children. The
            // line goes on down while the row has a later sibling under its
            // parent; the view's row counts the expanded rows above it too.
            properties: {
                const view = controlRoot.treeView
                const index = view?.index(controlRoot.row, controlRoot.column)
                // Read only to follow rows added or removed after this one.
                void view?.rows
                return {
                    "isItem": true,
                    "hasChildren": true,
                    "hasSibling": index !== undefined && index.row + 1 < (view.model?.rowCount(index.parent) ?? 0)
                }
            }

            HoverHandler {
                id: hover
            }
        }
    }

    // The ancestors' lines: outside the background, so a replaced background
    // keeps them.
    StylePrivate.ItemBranchIndicators {
        visible: controlRoot.isTreeNode
        height: parent.height
        x: !controlRoot.mirrored ? controlRoot.leftMargin : controlRoot.width - controlRoot.leftMargin - width
        modelIndex: controlRoot.treeView?.index(controlRoot.row, controlRoot.column)
        selected: controlRoot.highlighted || controlRoot.checked || (controlRoot.pressed && !controlRoot.checked)
        rootIndex: controlRoot.treeView?.rootIndex
    }

    // The whole cell, whatever the insets; the highlight comes through control.
    background: Private.DefaultListItemBackground {
        Tessaro.Theme.colorSet: Tessaro.Theme.View
        Tessaro.Theme.inherit: false
        anchors.fill: parent
        control: controlRoot
    }

    contentItem: RowLayout {
        readonly property alias truncated: textLabel.truncated

        LayoutMirroring.enabled: controlRoot.mirrored
        spacing: controlRoot.spacing

        Tessaro.Icon {
            Layout.alignment: Qt.AlignVCenter
            visible: controlRoot.icon.name !== "" || ("" + controlRoot.icon.source) !== ""
                     || controlRoot.model.decoration !== undefined
            source: controlRoot.icon.name !== "" ? controlRoot.icon.name
                  : ("" + controlRoot.icon.source) !== "" ? controlRoot.icon.source
                  : controlRoot.model.decoration
            Layout.preferredHeight: controlRoot.icon.height
            Layout.preferredWidth: controlRoot.icon.width
            selected: controlRoot.highlighted || controlRoot.checked || (controlRoot.pressed && !controlRoot.checked)
            // Without a colour of its own a symbolic theme icon takes the
            // text's, as on the tool button; other pictures keep theirs.
            color: symbolic && Qt.colorEqual(controlRoot.icon.color, "transparent")
                   ? textLabel.color : controlRoot.icon.color
        }

        Label {
            id: textLabel
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: controlRoot.model.display
            font: controlRoot.font
            color: controlRoot.highlighted || controlRoot.checked || (controlRoot.pressed && !controlRoot.checked)
                   ? Tessaro.Theme.highlightedTextColor
                   : controlRoot.enabled ? Tessaro.Theme.textColor : Tessaro.Theme.disabledTextColor
            elide: Text.ElideRight
            visible: text !== ""
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
    }
}
