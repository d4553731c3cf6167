import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

T.ToolTip {
    id: control

    // Complementary only under a complementary parent, else the tool-tip colours.
    Tessaro.Theme.colorSet: control.parent && control.parent.Tessaro.Theme.colorSet === Tessaro.Theme.Complementary
                            ? Tessaro.Theme.Complementary : Tessaro.Theme.Tooltip
    Tessaro.Theme.inherit: false

    // Centred above the parent.
    x: control.parent ? Math.round((control.parent.width - implicitWidth) / 2) : 0
    y: -implicitHeight - 3
    z: Tessaro.OverlayZStacking.z

    // Whole pixels: sharp edges, and no wrap for want of a fraction of a pixel.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.ceil(contentWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             Math.ceil(contentHeight) + topPadding + bottomPadding)

    margins: 6
    padding: 6

    // Qt shows every attached tool tip (ToolTip.text and ToolTip.visible set
    // on an item) with one shared instance of this type, made the attaching
    // item's child on each showing. That instance shows and hides as its
    // attacher says: following the item's hovering by itself, it would come
    // back on a later hover of an item whose own condition is false.
    readonly property bool __shared: control.parent?.T.ToolTip.toolTip === control

    // Follows hovering, or pressing in tablet mode; a parent without hovered
    // (a mouse area) is followed through containsMouse. The parent can be any
    // item, so its members are read by name.
    Binding on visible {
        when: !control.__shared
        value: {
            const owner = control.parent
            if (!owner || control.text.length === 0)
                return false
            if (Tessaro.Settings.tabletMode)
                return Reflect.get(owner, "pressed") ?? false
            const hovered = Reflect.get(owner, "hovered")
            if (hovered !== undefined)
                return hovered
            return Reflect.get(owner, "containsMouse") ?? false
        }
    }
    delay: Tessaro.Settings.tabletMode ? Application.styleHints.mousePressAndHoldInterval : Tessaro.Units.toolTipDelay
    // Each showing of the shared instance sets the attacher's delay, 0 unless
    // it gave one: then it waits the style's delay as well.
    onDelayChanged: {
        if (control.__shared && control.delay <= 0)
            control.delay = Tessaro.Settings.tabletMode ? Application.styleHints.mousePressAndHoldInterval
                                                        : Tessaro.Units.toolTipDelay
    }
    // Never closes on a timer.
    timeout: -1

    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0.0
            to: 1.0
            easing.type: Easing.OutCubic
            duration: Tessaro.Units.longDuration
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1.0
            to: 0.0
            easing.type: Easing.OutCubic
            duration: Tessaro.Units.longDuration
        }
    }

    contentItem: Item {
        implicitWidth: Math.min(label.maxTextLength, label.contentWidth)
        implicitHeight: label.implicitHeight

        Label {
            id: label

            readonly property double maxTextLength: Tessaro.Units.gridUnit * 14

            // An "&" before a non-space marks a mnemonic and goes, unless it
            // opens a character entity ("&amp;"); "Fish & Chips" stays.
            text: control.text.replace(/&(?=\S)(?!\S*;(?=\s|$))/g, "")
            wrapMode: Text.Wrap
            font: control.font
            color: Tessaro.Theme.textColor
            Tessaro.Theme.colorSet: control.Tessaro.Theme.colorSet

            // The label has no width of its own: long lines are capped here
            // and wrap at that width.
            onLineLaidOut: line => {
                if (line.implicitWidth > maxTextLength)
                    line.width = maxTextLength
            }
        }
    }

    background: Tessaro.ShadowedRectangle {
        radius: Tessaro.Units.cornerRadius
        color: Tessaro.Theme.backgroundColor
        Tessaro.Theme.colorSet: control.Tessaro.Theme.colorSet
        shadow.xOffset: 0
        shadow.yOffset: 4
        shadow.size: 16
        shadow.color: "#33000000" // black at 20 %
        border.width: 1
        border.color: Tessaro.ColorUtils.linearInterpolation(color, Tessaro.Theme.textColor, Tessaro.Theme.frameContrast)
    }
}
