import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.zorvan.tessaro as Tessaro

// Containers: panes, frames, group boxes, pages, tab bars at the top and at
// the bottom, tool bars with separators and scroll views with and without
// the native frame.
Pane {
    id: page

    component Heading: Label {
        font.bold: true
        Layout.topMargin: 6
    }

    GridLayout {
        anchors.fill: parent
        columns: 2
        columnSpacing: 24
        rowSpacing: 8

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 8

            Heading { text: "Pane, frame and group box" }
            RowLayout {
                spacing: 12
                Pane {
                    Tessaro.Theme.colorSet: Tessaro.Theme.View
                    Tessaro.Theme.inherit: false
                    Label { text: "A pane in\nthe View colours" }
                }
                Frame {
                    Label { text: "A frame" }
                }
                GroupBox {
                    title: "Group box"
                    ColumnLayout {
                        CheckBox { text: "First"; checked: true }
                        CheckBox { text: "Second" }
                    }
                }
                GroupBox {
                    Label { text: "Untitled" }
                }
            }

            Heading { text: "Tab bars" }
            Frame {
                Layout.preferredWidth: 400
                padding: 0
                ColumnLayout {
                    width: parent.width
                    spacing: 0
                    TabBar {
                        id: topTabs
                        Layout.fillWidth: true
                        TabButton { text: "&General" }
                        TabButton { text: "&Appearance"; icon.name: "preferences-desktop-theme" }
                        TabButton { text: "Disabled"; enabled: false }
                        TabButton { text: "A&dvanced" }
                    }
                    Label {
                        Layout.margins: 12
                        text: "Page " + (topTabs.currentIndex + 1) + " of " + topTabs.count
                    }
                    TabBar {
                        Layout.fillWidth: true
                        position: TabBar.Footer
                        currentIndex: 1
                        TabButton { text: "Sheet 1" }
                        TabButton { text: "Sheet 2" }
                        TabButton { text: "Sheet 3" }
                    }
                }
            }

            Heading { text: "Tool bar" }
            ToolBar {
                Layout.preferredWidth: 400
                RowLayout {
                    anchors.fill: parent
                    ToolButton { icon.name: "document-new"; text: "New"; display: AbstractButton.IconOnly }
                    ToolButton { icon.name: "document-open"; text: "Open"; display: AbstractButton.IconOnly }
                    ToolSeparator {}
                    ToolButton { icon.name: "edit-cut"; text: "Cut"; display: AbstractButton.IconOnly }
                    ToolButton { icon.name: "edit-copy"; text: "Copy"; display: AbstractButton.IconOnly }
                    ToolSeparator {}
                    ToolButton { text: "&Bold"; checkable: true; checked: true }
                    Item { Layout.fillWidth: true }
                }
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 8

            Heading { text: "Page with header and footer" }
            Page {
                Layout.preferredWidth: 300
                Layout.preferredHeight: 150
                header: ToolBar {
                    Label { text: "Header tool bar"; anchors.verticalCenter: parent.verticalCenter }
                }
                footer: ToolBar {
                    Label { text: "Footer tool bar"; anchors.verticalCenter: parent.verticalCenter }
                }
                Label {
                    anchors.centerIn: parent
                    text: "Content"
                }
            }

            Heading { text: "Scroll views, framed and plain" }
            RowLayout {
                spacing: 12
                Repeater {
                    model: [true, false]
                    ScrollView {
                        required property bool modelData
                        Layout.preferredWidth: 160
                        Layout.preferredHeight: 150
                        Tessaro.StyleHints.showFramedBackground: modelData
                        Label {
                            text: Array.from({ length: 30 }, (_, i) => "Line " + (i + 1) + " of a long text").join("\n")
                        }
                    }
                }
            }

            Heading { text: "Separators" }
            ColumnLayout {
                Label { text: "Above a horizontal separator" }
                ToolSeparator { orientation: Qt.Horizontal; Layout.fillWidth: true }
                Label { text: "Below it" }
            }
        }
    }
}
