pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.halvex.private as StylePrivate

T.DialogButtonBox {
    id: control

    // Only answers whether the style puts icons on dialog buttons; never shown.
    property Item __style: StylePrivate.StyleItem {
        id: styleItem
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    // The row's own height, however tall the buttons: the template's content
    // height is its tallest button's.
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             (contentItem?.implicitHeight ?? 0) + topPadding + bottomPadding)

    contentWidth: (control.contentItem as ListView)?.contentWidth ?? 0
    spacing: Tessaro.Units.mediumSpacing
    padding: Tessaro.Units.largeSpacing
    alignment: Qt.AlignRight

    delegate: Button {
        // An equal share of the row when the box is too narrow, never wider
        // than the button wants and never below 0.
        width: Math.max(0, Math.floor(Math.min(implicitWidth,
                                               (control.availableWidth - control.spacing * (control.count - 1))
                                               / control.count)))
        Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.DialogButton
    }

    contentItem: ListView {
        // The room the buttons want, not the room their shares give them:
        // the shares follow the box's width, which follows this.  Read by
        // count, not through the list of buttons, which the template
        // reorders on every layout.
        implicitWidth: {
            let width = 0
            for (let i = 0; i < control.count; ++i) {
                const button = control.itemAt(i)
                if (button)
                    width += button.implicitWidth
            }
            return width + spacing * Math.max(0, control.count - 1)
        }
        implicitHeight: 32
        model: control.contentModel
        spacing: control.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        snapMode: ListView.SnapToItem
    }

    // The template makes the standard buttons anew on every change.
    onStandardButtonsChanged: {
        if (!styleItem.styleHint("dialogButtonsHaveIcons"))
            return

        function setStandardIcon(buttonType, iconName) {
            const button = control.standardButton(buttonType)
            if (button && button.icon.name === "" && button.icon.source.toString() === "")
                button.icon.name = iconName
        }

        setStandardIcon(T.Dialog.Ok, "dialog-ok")
        setStandardIcon(T.Dialog.Save, "document-save")
        setStandardIcon(T.Dialog.SaveAll, "document-save-all")
        setStandardIcon(T.Dialog.Open, "document-open")
        setStandardIcon(T.Dialog.Yes, "dialog-ok-apply")
        setStandardIcon(T.Dialog.YesToAll, "dialog-ok")
        setStandardIcon(T.Dialog.No, "dialog-cancel")
        setStandardIcon(T.Dialog.NoToAll, "dialog-cancel")
        setStandardIcon(T.Dialog.Abort, "dialog-cancel")
        setStandardIcon(T.Dialog.Retry, "view-refresh")
        setStandardIcon(T.Dialog.Ignore, "dialog-cancel")
        setStandardIcon(T.Dialog.Close, "dialog-close")
        setStandardIcon(T.Dialog.Cancel, "dialog-cancel")
        setStandardIcon(T.Dialog.Discard, "edit-delete")
        setStandardIcon(T.Dialog.Help, "help-contents")
        setStandardIcon(T.Dialog.Apply, "dialog-ok-apply")
        setStandardIcon(T.Dialog.Reset, "edit-undo")
        setStandardIcon(T.Dialog.RestoreDefaults, "document-revert")
    }
}
