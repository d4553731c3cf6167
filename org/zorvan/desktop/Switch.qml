import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.desktop.private as Private

T.Switch {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding,
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    baselineOffset: contentItem ? contentItem.y + contentItem.baselineOffset : 0

    padding: 1
    spacing: Tessaro.Units.smallSpacing

    hoverEnabled: true

    Tessaro.MnemonicData.enabled: enabled && visible
    Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.ActionElement
    Tessaro.MnemonicData.label: text

    Shortcut {
        // Enabled unless the text holds an explicit mnemonic ("&Open"), which the
        // control handles itself. "&&" is an escaped ampersand ("Save && Quit"):
        // only an "&" that starts no "&&" pair and has a character after it marks
        // a mnemonic.
        enabled: {
            const label = control.text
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
        sequence: control.Tessaro.MnemonicData.sequence
        onActivated: {
            if (typeof control.animateClick === "function")
                control.animateClick()
            else
                control.toggle()
        }
    }

    indicator: Private.SwitchIndicator {
        // At the leading edge of the content area; centred when there is no content.
        x: control.contentItem && control.contentItem.width > 0
           ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
           : control.leftPadding + (control.availableWidth - width) / 2
        // Top-aligned beside a label of several lines, else centred.
        y: {
            const content = control.contentItem
            const lines = (content as Text)?.lineCount ?? (content as TextEdit)?.lineCount ?? 0
            return lines > 1 ? control.topPadding
                             : control.topPadding + Math.round((control.availableHeight - height) / 2)
        }
        control: control
    }

    contentItem: Label {
        // The application's default font, not the label's.
        property FontMetrics fontMetrics: FontMetrics {}

        text: control.Tessaro.MnemonicData.richTextLabel
        font: control.font
        color: Tessaro.Theme.textColor
        opacity: control.enabled ? 1 : 0.6
        visible: control.text.length > 0
        elide: Text.ElideRight
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        // Keeps the first line level with the mark when the text wraps.
        topPadding: Math.max(0, (control.implicitIndicatorHeight - fontMetrics.height) / 2)
        bottomPadding: topPadding
        leftPadding: control.indicator && !control.mirrored ? (control.indicator?.width ?? 0) + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? (control.indicator?.width ?? 0) + control.spacing : 0
        Accessible.ignored: true
    }
}
