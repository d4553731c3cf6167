import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Opens an application's main window of its own, built from the containers
// the way a desktop application is. gallery --out shows it at once and
// writes each window listed in windows into a picture of its own,
// FILE-application-<objectName>.png.
Pane {
    id: page

    readonly property list<Window> windows: [documentWindow]

    ColumnLayout {
        spacing: 12

        Label {
            text: "A window with a tool bar, a split view holding a framed scroll view, a stack of pages\n"
                  + "and a details pane, group boxes and frames around the other controls, and a status bar."
        }
        Button {
            text: "&Open the application window"
            onClicked: {
                documentWindow.show()
                documentWindow.raise()
                documentWindow.requestActivate()
            }
        }
    }

    DocumentWindow {
        id: documentWindow
        objectName: "window"
        // The gallery's window tells whether it renders offscreen.
        visible: page.ApplicationWindow.window?.offscreen ?? false
    }
}
