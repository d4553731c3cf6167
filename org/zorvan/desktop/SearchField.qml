pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.halvex.private as StylePrivate

T.SearchField {
    id: controlRoot

    Tessaro.Theme.colorSet: Tessaro.Theme.View
    Tessaro.Theme.inherit: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             searchIndicator.implicitIndicatorHeight + topPadding + bottomPadding,
                             clearIndicator.implicitIndicatorHeight + topPadding + bottomPadding)

    // The search icon's side keeps a spacing unit between icon and text; the
    // clear side has room only while the button shows.
    function __searchSidePadding(): real {
        const indicator = controlRoot.searchIndicator.indicator
        return indicator?.visible ? indicator.width + 3 * Tessaro.Units.smallSpacing : 0
    }
    function __clearSidePadding(): real {
        const indicator = controlRoot.clearIndicator.indicator
        return indicator?.visible ? indicator.width + 1 : 0
    }

    leftPadding: mirrored ? __clearSidePadding() : __searchSidePadding()
    rightPadding: mirrored ? __searchSidePadding() : __clearSidePadding()

    hoverEnabled: !Tessaro.Settings.tabletMode

    delegate: ItemDelegate {
        required property var model
        required property int index
        property bool separatorVisible: false

        // Every row, the last one too, has the same gaps.
        padding: Tessaro.Units.mediumSpacing
        bottomPadding: Tessaro.Units.mediumSpacing
        width: ListView.view.width
        text: model[controlRoot.textRole]
        highlighted: controlRoot.highlightedIndex === index

        Tessaro.Theme.colorSet: controlRoot.Tessaro.Theme.inherit ? controlRoot.Tessaro.Theme.colorSet : Tessaro.Theme.View
        Tessaro.Theme.inherit: controlRoot.Tessaro.Theme.inherit
    }

    searchIndicator.indicator: Tessaro.Icon {
        // At the start edge, on the side of the search padding, also where
        // mirroring does not reach the field's children.
        x: controlRoot.mirrored ? controlRoot.width - width - 2 * Tessaro.Units.smallSpacing : 2 * Tessaro.Units.smallSpacing
        anchors.verticalCenter: controlRoot.verticalCenter
        anchors.verticalCenterOffset: Math.round((controlRoot.topPadding - controlRoot.bottomPadding) / 2)
        implicitWidth: Tessaro.Units.iconSizes.sizeForLabels
        implicitHeight: Tessaro.Units.iconSizes.sizeForLabels
        color: Tessaro.Theme.disabledTextColor
        source: "search"
    }

    clearIndicator.indicator: QQC2.ToolButton {
        x: controlRoot.mirrored ? 1 : controlRoot.width - width - 1
        anchors.verticalCenter: controlRoot.verticalCenter
        anchors.verticalCenterOffset: Math.round((controlRoot.topPadding - controlRoot.bottomPadding) / 2)
        Layout.fillHeight: true
        Layout.preferredWidth: implicitHeight
        text: qsTr("Clear search")
        display: T.ToolButton.IconOnly
        visible: controlRoot.text.length > 0
        // Never focused by a click: the editor keeps the focus.
        focusPolicy: Qt.TabFocus
        icon.color: Tessaro.Theme.textColor
        icon.width: Tessaro.Units.iconSizes.sizeForLabels
        icon.height: Tessaro.Units.iconSizes.sizeForLabels
        // The icon points away from the text: the "-rtl" one in a left-to-right field.
        icon.name: controlRoot.mirrored ? "edit-clear-locationbar-ltr" : "edit-clear-locationbar-rtl"

        QQC2.ToolTip.visible: (hovered || activeFocus) && text.length > 0
        QQC2.ToolTip.text: text

        // The button takes the press that would tell the template, so it
        // clears as the template does: the text first, then the signal.
        onClicked: {
            controlRoot.text = ""
            controlRoot.clearButtonPressed()
        }
    }

    contentItem: T.TextField {
        id: textField
        padding: 0
        text: controlRoot.text
        // Native text rendering is faulty at fractional scale factors.
        renderType: Screen.devicePixelRatio % 1 !== 0 ? Text.QtRendering : Text.NativeRendering
        color: controlRoot.enabled ? Tessaro.Theme.textColor : Tessaro.Theme.disabledTextColor
        selectionColor: Tessaro.Theme.highlightColor
        selectedTextColor: Tessaro.Theme.highlightedTextColor
        font: controlRoot.font
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        opacity: controlRoot.enabled ? 1 : 0.3
    }

    background: StylePrivate.StyleItem {
        control: controlRoot
        elementType: "edit"
        sunken: true
        hasFocus: controlRoot.activeFocus
        hover: controlRoot.hovered
    }

    popup: T.Popup {
        Tessaro.OverlayZStacking.layer: Tessaro.OverlayZStacking.Menu
        z: Tessaro.OverlayZStacking.z
        Tessaro.Theme.colorSet: Tessaro.Theme.View
        Tessaro.Theme.inherit: controlRoot.Tessaro.Theme.inherit

        y: controlRoot.height + 1
        width: controlRoot.width
        implicitHeight: contentItem?.implicitHeight ?? 0
        topMargin: Tessaro.Units.mediumSpacing
        bottomMargin: Tessaro.Units.mediumSpacing

        // Modal with an invisible dimmer: the window is never darkened, and a
        // press anywhere outside lands on the dimmer and only closes the popup.
        modal: true
        dim: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        T.Overlay.modal: Item {}

        contentItem: ScrollView {
            LayoutMirroring.enabled: controlRoot.mirrored
            LayoutMirroring.childrenInherit: true
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

            ListView {
                id: listView
                // Makes a row before the list has a height, so the popup
                // knows its height when it first opens.
                cacheBuffer: 1
                clip: height < contentHeight
                implicitHeight: contentHeight
                // Only while this popup is the field's: a popup of the
                // application's own, declared or set later, lists the rows
                // alone. The field takes the parent of the popup it replaces
                // before the rows are made, and only then the new popup.
                model: controlRoot.popup?.parent === controlRoot && controlRoot.popup.contentItem === listView.parent
                       ? controlRoot.delegateModel : null
                delegate: controlRoot.delegate
                currentIndex: controlRoot.highlightedIndex
                highlightRangeMode: ListView.ApplyRange
                highlightMoveDuration: 0
                boundsBehavior: Flickable.StopAtBounds
            }

            // In place of the native frame, which would add its padding.
            background: Rectangle {
                color: Tessaro.Theme.backgroundColor
                radius: Tessaro.Units.cornerRadius
            }
        }

        background: Tessaro.ShadowedRectangle {
            anchors.fill: parent
            anchors.margins: -1
            radius: Tessaro.Units.cornerRadius
            color: Tessaro.Theme.backgroundColor
            border.width: 1
            border.color: Tessaro.ColorUtils.linearInterpolation(Tessaro.Theme.backgroundColor, Tessaro.Theme.textColor,
                                                                 Tessaro.Theme.frameContrast)
            shadow.xOffset: 0
            shadow.yOffset: 2
            shadow.size: 8
            shadow.color: Qt.rgba(0, 0, 0, 0.3)
        }
    }
}
