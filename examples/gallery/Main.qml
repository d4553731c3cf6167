import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ApplicationWindow {
    id: window

    required property bool offscreen
    property int currentPage: tabs.currentIndex
    readonly property list<string> pageNames: ["buttons", "text", "ranges", "containers", "delegates", "popups", "combo"]

    width: 960
    height: 720
    visible: true
    title: "org.zorvan.desktop gallery"

    onCurrentPageChanged: tabs.currentIndex = currentPage

    header: TabBar {
        id: tabs
        TabButton { text: "Buttons" }
        TabButton { text: "Text" }
        TabButton { text: "Ranges" }
        TabButton { text: "Containers" }
        TabButton { text: "Delegates" }
        TabButton { text: "Popups" }
        TabButton { text: "Combo" }
    }

    StackLayout {
        anchors.fill: parent
        anchors.margins: 12
        currentIndex: tabs.currentIndex
        ButtonsPage {}
        TextPage {}
        RangesPage {}
        ContainersPage {}
        DelegatesPage {}
        PopupsPage {}
        ComboPage {}
    }
}
