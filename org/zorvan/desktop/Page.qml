import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.halvex.private as StylePrivate

T.Page {
    id: controlRoot

    // The header and footer are read as well: the template announces no
    // change of their implicit sizes when they are replaced or removed.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            header ? implicitHeaderWidth : 0,
                            footer ? implicitFooterWidth : 0)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (header && implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (footer && implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))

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
