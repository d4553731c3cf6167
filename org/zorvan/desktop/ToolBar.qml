import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.desktop.private as Private

T.ToolBar {
    id: controlRoot

    // The paddings are added to the background's size as well as to the content's.
    implicitWidth: Math.max(implicitBackgroundWidth, contentWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight, contentHeight) + topPadding + bottomPadding

    padding: Tessaro.Units.smallSpacing

    // The footer of the item that holds it, read by name: a page's (a
    // dialog's content is a page too) or any item's with a footer member; or
    // of its window: a window's header and footer stand in the window's root
    // item, which names neither.
    // qmllint disable missing-property
    position: parent?.footer === controlRoot || T.ApplicationWindow.footer === controlRoot
              ? T.ToolBar.Footer : T.ToolBar.Header
    // qmllint enable missing-property

    Tessaro.Theme.colorSet: position === T.ToolBar.Footer ? Tessaro.Theme.Window : Tessaro.Theme.Header
    Tessaro.Theme.inherit: false

    background: Private.DefaultToolBarBackground {
        control: controlRoot
    }
}
