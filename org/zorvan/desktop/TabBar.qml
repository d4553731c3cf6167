import QtQuick
import org.zorvan.tessaro as Tessaro
import QtQuick.Templates as T
import org.zorvan.halvex.private as StylePrivate

T.TabBar {
    id: controlRoot

    Tessaro.Theme.colorSet: Tessaro.Theme.Window
    Tessaro.Theme.inherit: false

    // Six grid units at least, for native styles that give the bar no size.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            Tessaro.Units.gridUnit * 6)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    spacing: 0

    contentItem: ListView {
        implicitWidth: contentWidth
        // The height of the first tab. Reading the count runs this again as
        // tabs come and go; without a tab it is 0.
        implicitHeight: {
            const model = controlRoot.contentModel as ObjectModel
            const first = model.get(model.count * 0) as Item
            return first?.height ?? 0
        }

        model: controlRoot.contentModel
        currentIndex: controlRoot.currentIndex

        // Neighbouring tabs overlap by the style's tab overlap.
        spacing: -styleItem.pixelMetric("tabOverlap")
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        // Tabs that do not fit scroll inside the bar, never over what is
        // beside it.
        clip: true
        // No snapping: the list snaps an entry to the start of the highlight
        // range, not its own, which would scroll a bar whose first tab is
        // current past that tab as soon as the tabs are laid out.
        snapMode: ListView.NoSnap

        highlightMoveDuration: 0
        highlightRangeMode: ListView.ApplyRange
        preferredHighlightBegin: 40
        preferredHighlightEnd: width - 40
    }

    // Never shown: it only answers the tab overlap.
    StylePrivate.StyleItem {
        id: styleItem
        control: controlRoot
        visible: false
        elementType: "tabframe"
        properties: {
            "orientation": controlRoot.position === T.TabBar.Header ? "Top" : "Bottom"
        }
    }

    background: MouseArea {
        acceptedButtons: Qt.NoButton
        // Down steps to the next enabled tab, up (or a wheel with no vertical
        // part) to the previous one; the ends do not wrap around.
        onWheel: (wheel) => {
            const step = wheel.pixelDelta.y < 0 || wheel.angleDelta.y < 0 ? 1 : -1
            const model = controlRoot.contentModel as ObjectModel
            for (let i = controlRoot.currentIndex + step; i >= 0 && i < model.count; i += step) {
                if ((model.get(i) as Item).enabled) {
                    controlRoot.currentIndex = i
                    return
                }
            }
        }
    }
}
