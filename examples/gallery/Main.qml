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

    header: Item {
        implicitHeight: pageButtons.implicitHeight + 16
        RowLayout {
            id: pageButtons
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Repeater {
                model: window.pageTitles
                Button {
                    required property int index
                    required property string modelData
                    text: modelData
                    checkable: true
                    checked: window.currentPage === index
                    onClicked: window.currentPage = index
                }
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
