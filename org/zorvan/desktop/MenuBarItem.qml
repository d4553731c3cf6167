import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

T.MenuBarItem {
    id: controlRoot

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    topPadding: Tessaro.Units.smallSpacing
    bottomPadding: Tessaro.Units.smallSpacing
    leftPadding: Tessaro.Units.largeSpacing
    rightPadding: Tessaro.Units.largeSpacing
    hoverEnabled: true

    Tessaro.MnemonicData.enabled: enabled && visible
    Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.MenuItem
    Tessaro.MnemonicData.label: text

    Shortcut {
        // Enabled unless the text holds an explicit mnemonic ("&File"), which the
        // template handles itself. "&&" is an escaped ampersand ("Save && Quit"):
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
        // As the template's own mnemonic does: a click, also on a checkable
        // entry, then the trigger that opens the entry's menu.
        onActivated: {
            controlRoot.clicked()
            controlRoot.triggered()
        }
    }

    contentItem: Label {
        text: controlRoot.Tessaro.MnemonicData.richTextLabel
        font: controlRoot.font
        // The highlighted text colour only over the highlight: a hovered
        // title need not be the highlighted one (another menu opened by key).
        color: controlRoot.hovered && !controlRoot.pressed && (controlRoot.down || controlRoot.highlighted)
               ? Tessaro.Theme.highlightedTextColor : Tessaro.Theme.textColor
        elide: Text.ElideRight
        visible: controlRoot.text.length > 0
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitWidth: 40
        implicitHeight: Tessaro.Units.gridUnit + 2 * Tessaro.Units.smallSpacing
        color: Tessaro.Theme.highlightColor
        opacity: controlRoot.down || controlRoot.highlighted ? 0.7 : 0

        Behavior on opacity {
            enabled: Tessaro.Units.shortDuration > 0
            NumberAnimation {
                duration: Tessaro.Units.shortDuration
            }
        }
    }
}
