import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

T.Label {
    id: control

    // Set explicitly: Qt mirrors a left alignment in a right-to-left layout
    // only when the alignment was set, not when it is the default.
    horizontalAlignment: Text.AlignLeft

    color: Tessaro.Theme.textColor
    linkColor: Tessaro.Theme.linkColor
    font: Tessaro.Theme.defaultFont

    HoverHandler {
        // undefined resets the handler, so the cursor of the items below shows.
        cursorShape: control.hoveredLink.length > 0 ? Qt.PointingHandCursor : undefined
    }
}
