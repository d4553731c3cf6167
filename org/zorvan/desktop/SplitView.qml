pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro.platform as Platform
import org.zorvan.halvex.private as StylePrivate

T.SplitView {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // The native splitter, as thick as the style makes it.
    handle: StylePrivate.StyleItem {
        id: handle

        elementType: "splitter"
        horizontal: control.orientation === Qt.Horizontal

        // The pointer takes the handle within a band wider than the painted
        // handle, wider still once it hovers it, so that it keeps the handle
        // until it leaves the wider band.
        containmentMask: Item {
            id: band

            readonly property int handleMargin: handle.T.SplitHandle.hovered ? 12 : 6

            x: handle.horizontal ? -handleMargin : 0
            y: handle.horizontal ? 0 : -handleMargin
            width: handle.horizontal ? handle.width + 2 * handleMargin : handle.width
            height: handle.horizontal ? handle.height : handle.height + 2 * handleMargin
        }

        // The view takes a press only within a hover handler's margin of the
        // painted handle (and within the mask): this one lets a press
        // anywhere in the band start a drag.
        HoverHandler {
            margin: band.handleMargin
        }
    }
}
