import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ApplicationWindow {
    id: window

    required property bool offscreen
    property int currentPage: 0
    readonly property list<string> pageNames: ["buttons", "text", "ranges", "containers", "delegates", "popups", "combo"]
    readonly property list<string> pageTitles: ["Buttons", "Text", "Ranges", "Containers", "Delegates", "Popups", "Combo"]

    width: 960
    height: 720
    visible: true
    title: "org.zorvan.desktop gallery"

    // The style's own tab bar switches the pages.
    header: TabBar {
        currentIndex: window.currentPage
        onCurrentIndexChanged: window.currentPage = currentIndex
        Repeater {
            model: window.pageTitles
            TabButton {
                required property string modelData
                text: modelData
            }
        }
    }

    StackLayout {
        anchors.fill: parent
        anchors.margins: 12
        currentIndex: window.currentPage
        ButtonsPage {}
        TextPage {}
        RangesPage {}
        ContainersPage {}
        DelegatesPage {}
        PopupsPage {}
        ComboPage {}
    }
}
