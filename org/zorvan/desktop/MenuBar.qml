import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

T.MenuBar {
    id: controlRoot

    Tessaro.Theme.colorSet: Tessaro.Theme.Header
    Tessaro.Theme.inherit: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    delegate: MenuBarItem {}

    contentItem: Row {
        spacing: controlRoot.spacing
        Repeater {
            model: controlRoot.contentModel
        }
    }

    background: Rectangle {
        color: Tessaro.Theme.backgroundColor
    }
}
