import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

// A tool bar's background in its colour set, with a separator line on the
// side that faces the content: at the bottom of a header, at the top of a
// footer.
Rectangle {
    id: root

    property T.ToolBar control

    readonly property bool __footer: root.control?.position === T.ToolBar.Footer

    // An empty bar with the tool bar's paddings is 40 pixels high.
    implicitWidth: 0
    implicitHeight: 40 - 2 * Tessaro.Units.smallSpacing
    color: root.Tessaro.Theme.backgroundColor

    Tessaro.Separator {
        anchors.left: parent.left
        anchors.right: parent.right
        y: root.__footer ? 0 : root.height - height
        height: Math.max(1, implicitHeight)
    }
}
