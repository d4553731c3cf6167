import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.desktop.private as Private

T.CheckBox {
    id: controlRoot

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding,
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    baselineOffset: contentItem ? contentItem.y + contentItem.baselineOffset : 0

    spacing: indicator && typeof indicator.pixelMetric === "function"
             ? indicator.pixelMetric("checkboxlabelspacing") : Tessaro.Units.smallSpacing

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
                controlRoot.toggle()
        }
    }

    indicator: Private.CheckIndicator {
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
        control: controlRoot
        elementType: "checkbox"
    }

    contentItem: Label {
        // The indent past the mark on the indicator's side, in whole pixels.
        readonly property int indicatorEffectiveWidth: {
            const mark = controlRoot.indicator
            if (mark && typeof mark.pixelMetric === "function"
                    && controlRoot.icon.name === "" && ("" + controlRoot.icon.source) === "")
                return mark.pixelMetric("indicatorwidth") + controlRoot.spacing
            // Without an indicator nothing uses the indent; read it as 0.
            return mark?.width ?? 0
        }
        // The application's default font, not the label's.
        property FontMetrics fontMetrics: FontMetrics {}

        text: controlRoot.Tessaro.MnemonicData.richTextLabel
        font: controlRoot.font
        opacity: controlRoot.enabled ? 1 : 0.6
        visible: controlRoot.text.length > 0
        elide: Text.ElideRight
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        // Keeps the first line level with the mark when the text wraps.
        topPadding: Math.max(0, (controlRoot.implicitIndicatorHeight - fontMetrics.height) / 2)
        bottomPadding: topPadding
        leftPadding: controlRoot.indicator && !controlRoot.mirrored ? indicatorEffectiveWidth : 0
        rightPadding: controlRoot.indicator && controlRoot.mirrored ? indicatorEffectiveWidth : 0
        Accessible.ignored: true

        Private.FocusRect {
            control: controlRoot
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.topMargin: parent.topPadding - 1
            anchors.bottomMargin: parent.bottomPadding - 1
            anchors.leftMargin: (controlRoot.mirrored ? parent.rightPadding : parent.leftPadding)
                                - Tessaro.Units.smallSpacing / 2
            width: parent.paintedWidth + Tessaro.Units.smallSpacing
            visible: control.activeFocus
        }
    }
}
