import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.halvex.private as StylePrivate

T.TabButton {
    id: controlRoot

    property real __textWidth: 0

    // The native tab's size, read from the background the tab ends up with
    // (styleitem, unless the application gives another); at least the text
    // and two grid units wide, and two grid units high, for native styles
    // that report no tab size. The text is measured inside styleitem, which
    // hands its width over while it lives: once that is destroyed there is
    // no text width (an id read while it is being destroyed would throw).
    implicitWidth: Math.max(implicitBackgroundWidth, __textWidth + Tessaro.Units.gridUnit * 2)
    implicitHeight: implicitBackgroundHeight || Tessaro.Units.gridUnit * 2

    // With its ids the native face is made at once, not deferred; a
    // background the application declares replaces it during completion,
    // which the template does not announce: announce it here.
    Component.onCompleted: if (background !== styleitem) backgroundChanged()

    // A tab with a width of its own keeps it: the bar gives it no equal share.
    width: implicitWidth
    padding: 0

    hoverEnabled: true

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
                controlRoot.checked = true
        }
    }

    contentItem: null

    background: StylePrivate.StyleItem {
        id: styleitem

        readonly property T.TabBar tabBar: controlRoot.TabBar.tabBar
        property string orientation: controlRoot.TabBar.position === TabBar.Header ? "Top" : "Bottom"
        // Where the tab stands in its bar.
        property string tabpos: {
            if (!tabBar)
                return "middle"
            if (tabBar.count === 1)
                return "only"
            if (controlRoot.TabBar.index === 0)
                return "beginning"
            if (controlRoot.TabBar.index === tabBar.count - 1)
                return "end"
            return "middle"
        }
        // Where the selected tab stands beside this one; with no current
        // tab (index -1) the first tab has no selected tab before it.
        property string selectedpos: {
            if (!tabBar)
                return ""
            if (tabBar.currentIndex === controlRoot.TabBar.index + 1)
                return "next"
            if (tabBar.currentIndex >= 0 && tabBar.currentIndex === controlRoot.TabBar.index - 1)
                return "previous"
            return ""
        }

        control: controlRoot
        anchors.fill: parent
        elementType: "tab"
        paintMargins: 0
        enabled: controlRoot.enabled
        selected: controlRoot.checked
        text: controlRoot.Tessaro.MnemonicData.mnemonicLabel
        hover: controlRoot.hovered
        hasFocus: controlRoot.activeFocus
        properties: {
            "icon": controlRoot.display !== T.AbstractButton.TextOnly
                    ? (controlRoot.icon.name !== "" ? controlRoot.icon.name : controlRoot.icon.source)
                    : null,
            "iconColor": Qt.colorEqual(controlRoot.icon.color, "transparent")
                         ? Tessaro.Theme.textColor : controlRoot.icon.color,
            "iconWidth": controlRoot.icon.width,
            "iconHeight": controlRoot.icon.height,
            "hasFrame": true,
            "orientation": orientation,
            "tabpos": tabpos,
            "selectedpos": selectedpos
        }

        // The raw text, ampersands included, in the theme's default font.
        TextMetrics {
            id: textMetrics
            font: Tessaro.Theme.defaultFont
            text: controlRoot.text
        }

        Binding {
            target: controlRoot
            property: "__textWidth"
            value: textMetrics.width
        }
    }
}
