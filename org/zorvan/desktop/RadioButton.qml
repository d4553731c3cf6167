import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.desktop.private as Private

T.RadioButton {
    id: controlRoot

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding,
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    baselineOffset: contentItem ? contentItem.y + contentItem.baselineOffset : 0

    // The style's label spacing, from the module's own indicator; an
    // application's own indicator (or none) gets the small spacing.
    spacing: {
        const mark = indicator as Private.CheckIndicator
        return mark ? mark.pixelMetric("radiobuttonlabelspacing") : Tessaro.Units.smallSpacing
    }

    hoverEnabled: true

    // The label's id keeps Qt from deferring the content item, and a content
    // item the application declares then arrives during completion without a
    // change signal: announce it, so the bindings that read it follow.
    Component.onCompleted: if (contentItem !== contentLabel) contentItemChanged()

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
                controlRoot.checked = true
        }
    }

    indicator: Private.CheckIndicator {
        // Placed through its own control, the root. At the leading edge of the
        // content area; centred when there is no content.
        x: {
            const button = control as T.AbstractButton
            if (!button)
                return 0
            const content = button.contentItem
            if (content && content.width > 0)
                return button.mirrored ? button.width - width - button.rightPadding : button.leftPadding
            return button.leftPadding + (button.availableWidth - width) / 2
        }
        // Top-aligned beside a label of several lines, else centred.
        y: {
            const button = control as T.AbstractButton
            if (!button)
                return 0
            const content = button.contentItem
            const lines = (content as Text)?.lineCount ?? (content as TextEdit)?.lineCount ?? 0
            return lines > 1 ? button.topPadding
                             : button.topPadding + Math.round((button.availableHeight - height) / 2)
        }
        control: controlRoot
        elementType: "radiobutton"
    }

    contentItem: Label {
        id: contentLabel
        // The indent past the mark on the indicator's side, in whole pixels.
        readonly property int indicatorEffectiveWidth: {
            const mark = controlRoot.indicator as Private.CheckIndicator
            if (mark && controlRoot.icon.name === "" && ("" + controlRoot.icon.source) === "")
                return mark.pixelMetric("exclusiveindicatorwidth") + controlRoot.spacing
            // An icon, or an application's own indicator: its width alone. Without
            // an indicator nothing uses the indent; it reads as 0.
            return controlRoot.indicator?.width ?? 0
        }
        // The application's default font, not the label's.
        property FontMetrics fontMetrics: FontMetrics {}

        text: controlRoot.Tessaro.MnemonicData.richTextLabel
        font: controlRoot.font
        opacity: controlRoot.enabled ? 1 : 0.6
        visible: controlRoot.text.length > 0
        elide: Text.ElideRight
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
            // The frame's parent is the label.
            anchors.topMargin: (parent as T.Label).topPadding - 1
            anchors.bottomMargin: (parent as T.Label).bottomPadding - 1
            anchors.leftMargin: (controlRoot.mirrored ? (parent as T.Label).rightPadding : (parent as T.Label).leftPadding)
                                - Tessaro.Units.smallSpacing / 2
            width: (parent as T.Label).paintedWidth + Tessaro.Units.smallSpacing
            visible: control.activeFocus
        }
    }
}
