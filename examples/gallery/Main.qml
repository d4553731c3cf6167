import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ApplicationWindow {
    id: window

    required property bool offscreen
    property int currentPage: 0
    // One entry per page: its file name under pages/, the tab's title and the
    // name of its picture (gallery --out FILE writes FILE-<name>.png).
    readonly property var pages: [
        { file: "ButtonsPage", title: "Buttons", name: "buttons" },
        { file: "TextPage", title: "Text", name: "text" },
        { file: "RangesPage", title: "Ranges", name: "ranges" },
        { file: "ContainersPage", title: "Containers", name: "containers" },
        { file: "ApplicationPage", title: "Application", name: "application" },
        { file: "DelegatesPage", title: "Delegates", name: "delegates" },
        { file: "PopupsPage", title: "Popups", name: "popups" },
        { file: "ComboPage", title: "Combo", name: "combo" }
    ]
    readonly property list<string> pageNames: pages.map(page => page.name)

    width: 960
    height: 720
    visible: true
    title: "org.zorvan.desktop gallery"

    // The style's own tab bar switches the pages.
    header: TabBar {
        currentIndex: window.currentPage
        onCurrentIndexChanged: window.currentPage = currentIndex
        Repeater {
            model: window.pages
            TabButton {
                required property var modelData
                text: modelData.title
            }
        }
    }

    StackLayout {
        anchors.fill: parent
        anchors.margins: 12
        currentIndex: window.currentPage
        Repeater {
            model: window.pages
            Loader {
                required property var modelData
                source: Qt.resolvedUrl("pages/" + modelData.file + ".qml")
            }
        }
    }
}
