import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.zorvan.tessaro as Tessaro

// An application's main window in small: a tool bar, a side list, a stack of
// pages in the middle, a details pane, and a status line at the bottom.
ApplicationWindow {
    width: 900
    height: 600
    title: "Quarterly report – Documents"

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton { icon.name: "document-new"; text: "&New"; display: AbstractButton.TextBesideIcon }
            ToolButton { icon.name: "document-open"; text: "&Open"; display: AbstractButton.TextBesideIcon }
            ToolButton { icon.name: "document-save"; text: "&Save"; display: AbstractButton.IconOnly }
            ToolSeparator {}
            ToolButton {
                icon.name: "go-previous"
                text: "&Back"
                enabled: stack.depth > 1
                onClicked: stack.pop()
            }
            ToolButton {
                icon.name: "go-next"
                text: "&Details"
                enabled: stack.depth === 1
                onClicked: stack.push(detailsPage)
            }
            ToolSeparator {}
            ToolButton { icon.name: "edit-find"; text: "Find"; display: AbstractButton.IconOnly }
            Item { Layout.fillWidth: true }
        }
    }

    footer: ToolBar {
        RowLayout {
            anchors.fill: parent
            Label { text: stack.depth > 1 ? "Showing the details" : "Ready" }
            Item { Layout.fillWidth: true }
            Label { text: "3 items" }
        }
    }

    SplitView {
        anchors.fill: parent

        ScrollView {
            SplitView.preferredWidth: 200
            Tessaro.StyleHints.showFramedBackground: true
            Column {
                Repeater {
                    model: 40
                    Label {
                        required property int index
                        padding: 4
                        text: "Document " + (index + 1) + ".txt"
                    }
                }
            }
        }

        StackView {
            id: stack
            SplitView.fillWidth: true
            initialItem: Pane {
                ColumnLayout {
                    anchors.fill: parent
                    spacing: 12
                    GroupBox {
                        title: "Document"
                        Layout.fillWidth: true
                        GridLayout {
                            anchors.fill: parent
                            columns: 2
                            Label { text: "Title:" }
                            TextField { text: "Quarterly report"; Layout.fillWidth: true }
                            Label { text: "Pages:" }
                            SpinBox { value: 12 }
                        }
                    }
                    GroupBox {
                        title: "Options"
                        Layout.fillWidth: true
                        ColumnLayout {
                            CheckBox { text: "Include a &table of contents"; checked: true }
                            RadioButton { text: "&Portrait"; checked: true }
                            RadioButton { text: "&Landscape" }
                        }
                    }
                    Frame {
                        Layout.fillWidth: true
                        RowLayout {
                            anchors.fill: parent
                            Label { text: "Zoom" }
                            Slider { from: 25; to: 200; value: 100; Layout.fillWidth: true }
                        }
                    }
                    Frame {
                        Layout.fillWidth: true
                        RowLayout {
                            anchors.fill: parent
                            Switch { text: "Check &spelling"; checked: true }
                            Item { Layout.fillWidth: true }
                            Button { text: "&Revert" }
                            Button { text: "&Apply"; highlighted: true }
                        }
                    }
                    Item { Layout.fillHeight: true }
                }
            }
        }

        Pane {
            SplitView.preferredWidth: 180
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            Tessaro.Theme.inherit: false
            ColumnLayout {
                anchors.fill: parent
                Label { text: "Properties"; font.bold: true }
                Label { text: "Size: 24 KiB" }
                Label { text: "Modified: today" }
                ProgressBar { value: 0.4; Layout.fillWidth: true }
                Item { Layout.fillHeight: true }
            }
        }
    }

    Component {
        id: detailsPage
        Pane {
            ColumnLayout {
                anchors.fill: parent
                Label { text: "Details"; font.bold: true }
                Frame {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Label { text: "A second page, pushed on the stack.\nBack pops it." }
                }
            }
        }
    }
}
