import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.halvex.private as StylePrivate

T.Page {
    id: controlRoot

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            implicitHeaderWidth,
                            implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))

    // Hidden, with the page as its control; nothing reads it.
    readonly property Item __internal: StylePrivate.StyleItem {
        parent: controlRoot
        visible: false
        control: controlRoot
    }

    background: Rectangle {
        color: Tessaro.Theme.backgroundColor
    }
}
