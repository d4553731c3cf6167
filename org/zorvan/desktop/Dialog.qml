import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.tessaro.dialogs as TessaroDialogs

T.Dialog {
    id: control

    parent: T.Overlay.overlay
    anchors.centerIn: T.Overlay.overlay
    z: Tessaro.OverlayZStacking.z

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            implicitHeaderWidth,
                            implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))

    // A scroll view set as the content runs to the edges.
    padding: control.contentItem instanceof QQC2.ScrollView ? 0 : Tessaro.Units.gridUnit
    margins: Tessaro.Units.gridUnit

    T.Overlay.modal: Rectangle {
        color: "#4d000000" // black at 30 %

        Behavior on opacity {
            enabled: Tessaro.Units.longDuration > 0
            OpacityAnimator {
                duration: Tessaro.Units.longDuration
                easing.type: Easing.InOutQuad
            }
        }
    }

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            easing.type: Easing.InOutQuad
            duration: Tessaro.Units.longDuration
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            easing.type: Easing.InOutQuad
            duration: Tessaro.Units.longDuration
        }
    }

    // A single child gives its size, as the template's own content item does;
    // stated here, the size follows the child's as it changes.
    contentItem: Item {
        implicitWidth: children.length === 1 ? children[0].implicitWidth : 0
        implicitHeight: children.length === 1 ? children[0].implicitHeight : 0
    }

    // In a window of its own the dialog has no corners, border or shadow: the
    // window manager draws its frame. Without popupType it is in the scene.
    background: Tessaro.ShadowedRectangle {
        Tessaro.Theme.colorSet: Tessaro.Theme.View
        Tessaro.Theme.inherit: false

        color: Tessaro.Theme.backgroundColor
        radius: !control.hasOwnProperty("popupType") || control.popupType === T.Popup.Item
                ? Tessaro.Units.cornerRadius : 0
        shadow.size: radius * 2
        shadow.color: "#4d000000" // black at 30 %
        shadow.yOffset: 1
        border.width: !control.hasOwnProperty("popupType") || control.popupType === T.Popup.Item ? 1 : 0
        border.color: Tessaro.ColorUtils.linearInterpolation(Tessaro.Theme.backgroundColor, Tessaro.Theme.textColor,
                                                             Tessaro.Theme.frameContrast)
    }

    header: TessaroDialogs.DialogHeader {
        visible: (!control.hasOwnProperty("popupType") || control.popupType === T.Popup.Item)
                 && control.title.length > 0
        dialog: control
    }

    footer: QQC2.DialogButtonBox {
        visible: count > 0

        background: Item {
            // Above the buttons only while the content scrolls.
            Tessaro.Separator {
                visible: {
                    const pane = control.contentItem as T.Pane
                    if (pane)
                        return pane.height < pane.contentHeight
                    const flickable = control.contentItem as Flickable
                    if (flickable)
                        return flickable.height < flickable.contentHeight
                    return false
                }
                width: parent.width
                anchors.top: parent.top
            }
        }
    }
}
