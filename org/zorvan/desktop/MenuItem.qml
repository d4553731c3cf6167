import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.desktop.private as Private

T.MenuItem {
    id: controlRoot

    // The arrow's width counts on every row, so rows with and without a
    // sub-menu are equally wide.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding + (arrow?.implicitWidth ?? 0))
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    baselineOffset: (contentItem?.y ?? 0) + (contentItem?.baselineOffset ?? 0)

    // The labels' ids keep Qt from deferring the content item, and a content
    // item the application declares then arrives during completion without a
    // change signal: announce it, so that the baseline follows.
    Component.onCompleted: if (contentItem !== label?.parent) contentItemChanged()

    // A hidden row (also every row of a closed menu) leaves no gap.
    height: visible ? undefined : 0

    padding: Tessaro.Units.smallSpacing
    verticalPadding: Tessaro.Settings.hasTransientTouchInput ? 8 : 4
    hoverEnabled: !Tessaro.Settings.isMobile

    Tessaro.MnemonicData.enabled: enabled && visible
    Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.MenuItem
    Tessaro.MnemonicData.label: text

    Shortcut {
        // Enabled unless the text holds an explicit mnemonic ("&Open"), which the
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
        onActivated: {
            if (controlRoot.checkable)
                controlRoot.toggle()
            else
                controlRoot.clicked()
        }
    }

    contentItem: RowLayout {
        // Room under the check indicator: as wide as the indicator in a menu
        // that has any checkable row, so that the texts of all rows line up.
        // The flags are the menu's list view's own, read by name; another
        // list view lacks them.
        Item {
            Layout.preferredWidth: controlRoot.ListView.view && Reflect.get(controlRoot.ListView.view, "hasCheckables")
                                   || controlRoot.checkable
                                   ? (controlRoot.indicator?.width ?? 0) : Tessaro.Units.smallSpacing
        }

        Tessaro.Icon {
            Layout.alignment: Qt.AlignVCenter
            // A row without an icon keeps an empty square in a menu with icons.
            visible: controlRoot.ListView.view && Reflect.get(controlRoot.ListView.view, "hasIcons")
                     || controlRoot.icon.name !== ""
                     || controlRoot.icon.source.toString() !== ""
            source: controlRoot.icon.name !== "" ? controlRoot.icon.name : controlRoot.icon.source
            // Without a colour of its own a symbolic theme icon takes the
            // text's, as on the tool button; other pictures keep theirs.
            color: symbolic && Qt.colorEqual(controlRoot.icon.color, "transparent")
                   ? label.color : controlRoot.icon.color
            selected: controlRoot.pressed
            Layout.preferredHeight: Tessaro.Settings.hasTransientTouchInput ? Tessaro.Units.iconSizes.smallMedium
                                                                          : Tessaro.Units.iconSizes.small
            Layout.preferredWidth: Layout.preferredHeight
        }

        Label {
            id: label
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
            text: controlRoot.Tessaro.MnemonicData.richTextLabel
            font: controlRoot.font
            // Disabled rows are greyed like the rest of the style's disabled text.
            color: !controlRoot.enabled ? Tessaro.Theme.disabledTextColor
                 : controlRoot.pressed ? Tessaro.Theme.highlightedTextColor : Tessaro.Theme.textColor
            elide: Text.ElideRight
            visible: controlRoot.text.length > 0
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }

        Label {
            id: shortcut
            Layout.alignment: Qt.AlignVCenter
            visible: controlRoot.action !== null && controlRoot.action.shortcut !== undefined
            // Empty while hidden, also in a closed menu.
            text: visible ? itemShortcut.nativeText : ""
            font: controlRoot.font
            color: label.color
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter

            // Gives the platform's text of the action's key sequence, of the
            // first binding of a standard key such as StandardKey.Copy (given
            // as one of the sequences, so no warning is printed for the other
            // bindings). Disabled: with the menu open it would compete with
            // the action's own shortcut, and neither would trigger.
            Shortcut {
                id: itemShortcut
                enabled: false
                sequences: shortcut.visible && controlRoot.action !== null ? [controlRoot.action.shortcut] : []
            }
        }

        Item {
            Layout.preferredWidth: Tessaro.Units.smallSpacing
        }
    }

    arrow: Tessaro.Icon {
        // Placed with the row's padding, not its side paddings.
        x: controlRoot.mirrored ? controlRoot.padding : controlRoot.width - width - controlRoot.padding
        y: controlRoot.topPadding + (controlRoot.availableHeight - height) / 2
        source: controlRoot.mirrored ? "go-next-symbolic-rtl" : "go-next-symbolic"
        width: Tessaro.Units.iconSizes.small
        height: width
        visible: controlRoot.subMenu !== null
        // In the text's colour, as the row's icon; the label may have gone
        // with a content item the application replaced.
        color: !symbolic ? "transparent" : label ? label.color : Tessaro.Theme.textColor
    }

    indicator: Private.CheckIndicator {
        x: controlRoot.mirrored ? controlRoot.width - width - controlRoot.rightPadding : controlRoot.leftPadding
        y: controlRoot.topPadding + (controlRoot.availableHeight - height) / 2
        drawIcon: false
        visible: controlRoot.checkable
        on: controlRoot.checked
        control: controlRoot
    }

    background: Rectangle {
        implicitWidth: Tessaro.Units.gridUnit * 8
        opacity: controlRoot.highlighted || controlRoot.down ? 1 : 0
        color: controlRoot.pressed ? Tessaro.Theme.focusColor : Qt.alpha(Tessaro.Theme.focusColor, 0.3)
        border.color: Tessaro.Theme.focusColor
        border.width: 1
        radius: Tessaro.Units.cornerRadius
    }
}
