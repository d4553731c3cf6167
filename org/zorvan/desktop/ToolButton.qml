import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.halvex.private as StylePrivate

T.ToolButton {
    id: controlRoot

    implicitWidth: Math.max((text.length > 0 && display !== T.AbstractButton.IconOnly
                             ? implicitBackgroundWidth : implicitHeight) + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    baselineOffset: background ? background.y + background.baselineOffset : 0

    hoverEnabled: Application.styleHints.useHoverEffects

    flat: true

    // A flat tool button takes the colours of the item that holds it.
    Tessaro.Theme.colorSet: flat ? Tessaro.Theme.Window : Tessaro.Theme.Button
    Tessaro.Theme.inherit: flat

    Tessaro.MnemonicData.enabled: enabled && visible
    Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.SecondaryControl
    Tessaro.MnemonicData.label: text
    Tessaro.MnemonicData.onActiveChanged: {
        // Repaint the painted label with or without its mnemonic underline.
        const face = background as StylePrivate.StyleItem
        if (face)
            face.updateItem()
    }

    Shortcut {
        // Enabled unless the text holds an explicit mnemonic ("&Open"), which the
        // control handles itself. "&&" is an escaped ampersand ("Save && Quit"):
        // only an "&" that starts no "&&" pair and has a character after it marks
        // a mnemonic.
        enabled: {
            const label = controlRoot.text
            let i = 0
            while (i < label.length) {
                if (label[i] !== "&") {
                    i += 1
                } else if (i + 1 < label.length && label[i + 1] !== "&") {
                    return false
                } else {
                    i += 2
                }
            }
            return true
        }
        sequence: controlRoot.Tessaro.MnemonicData.sequence
        onActivated: {
            if (typeof controlRoot.animateClick === "function")
                controlRoot.animateClick()
            else
                controlRoot.clicked()
        }
    }

    background: StylePrivate.StyleItem {
        // Qt::ToolButtonStyle for the display mode; DelayButton maps it the same way.
        readonly property int toolButtonStyle: {
            switch (controlRoot.display) {
            case T.AbstractButton.IconOnly:
                return Qt.ToolButtonIconOnly
            case T.AbstractButton.TextOnly:
                return Qt.ToolButtonTextOnly
            case T.AbstractButton.TextBesideIcon:
            case T.AbstractButton.TextUnderIcon: {
                const hasIcon = controlRoot.icon.name !== "" || ("" + controlRoot.icon.source) !== ""
                if (!hasIcon)
                    return Qt.ToolButtonTextOnly
                return controlRoot.display === T.AbstractButton.TextBesideIcon
                        ? Qt.ToolButtonTextBesideIcon : Qt.ToolButtonTextUnderIcon
            }
            default:
                return Qt.ToolButtonFollowStyle
            }
        }

        control: controlRoot
        elementType: "toolbutton"
        sunken: controlRoot.down
        on: controlRoot.checkable && controlRoot.checked
        hover: controlRoot.hovered
        text: controlRoot.Tessaro.MnemonicData.mnemonicLabel
        hasFocus: controlRoot.visualFocus || (!controlRoot.flat && controlRoot.pressed) || controlRoot.highlighted
        flat: controlRoot.flat
        font: controlRoot.font
        properties: {
            "icon": controlRoot.icon.name !== "" ? controlRoot.icon.name : controlRoot.icon.source,
            "iconColor": Qt.colorEqual(controlRoot.icon.color, "transparent")
                         ? Tessaro.Theme.textColor : controlRoot.icon.color,
            "iconWidth": controlRoot.icon.width,
            "iconHeight": controlRoot.icon.height,
            "menu": controlRoot.Accessible.role === Accessible.ButtonMenu,
            "toolButtonStyle": toolButtonStyle
        }
    }
}
