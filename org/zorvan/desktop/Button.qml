import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.halvex.private as StylePrivate

T.Button {
    id: controlRoot

    Tessaro.Theme.colorSet: Tessaro.Theme.Button
    Tessaro.Theme.inherit: false

    // Without text, or showing its icon only, the button is at least as wide as tall.
    implicitWidth: Math.max((text.length > 0 && display !== T.AbstractButton.IconOnly
                             ? implicitBackgroundWidth : implicitHeight) + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    baselineOffset: background ? background.y + background.baselineOffset : 0

    hoverEnabled: Application.styleHints.useHoverEffects

    Tessaro.MnemonicData.enabled: enabled && visible
    Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.ActionElement
    Tessaro.MnemonicData.label: display !== T.AbstractButton.IconOnly ? text : ""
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
        control: controlRoot
        elementType: "button"
        sunken: controlRoot.down
        on: controlRoot.checkable && controlRoot.checked
        flat: controlRoot.flat
        hover: controlRoot.hovered
        text: controlRoot.Tessaro.MnemonicData.mnemonicLabel
        hasFocus: controlRoot.activeFocus || controlRoot.highlighted
        activeControl: controlRoot.Accessible.defaultButton ? "default" : ""
        properties: {
            "icon": controlRoot.display !== T.AbstractButton.TextOnly
                    ? (controlRoot.icon.name !== "" ? controlRoot.icon.name : controlRoot.icon.source)
                    : null,
            "iconColor": Qt.colorEqual(controlRoot.icon.color, "transparent")
                         ? Tessaro.Theme.textColor : controlRoot.icon.color,
            "iconWidth": controlRoot.icon.width,
            "iconHeight": controlRoot.icon.height,
            "menu": controlRoot.Accessible.role === Accessible.ButtonMenu
        }
    }
}
