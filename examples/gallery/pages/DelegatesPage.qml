import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Gallery

// List rows in each display mode, toggling and swiping rows, a tree and a
// sortable table with its headers.
Pane {
    id: page

    component Heading: Label {
        font.bold: true
        Layout.topMargin: 6
    }

    RowLayout {
        anchors.fill: parent
        spacing: 16

        ColumnLayout {
            Layout.preferredWidth: 280
            Layout.fillHeight: true

            Heading { text: "Item delegates" }
            ListView {
                id: itemList
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                currentIndex: 1
                model: ListModel {
                    ListElement { group: "Display modes"; label: "Text beside icon"; iconName: "document-open"; mode: AbstractButton.TextBesideIcon; on: true }
                    ListElement { group: "Display modes"; label: "Highlighted row"; iconName: "document-save"; mode: AbstractButton.TextBesideIcon; on: true }
                    ListElement { group: "Display modes"; label: "Text only"; iconName: "edit-copy"; mode: AbstractButton.TextOnly; on: true }
                    ListElement { group: "Display modes"; label: "Icon only"; iconName: "edit-paste"; mode: AbstractButton.IconOnly; on: true }
                    ListElement { group: "Display modes"; label: "Text under icon"; iconName: "folder"; mode: AbstractButton.TextUnderIcon; on: true }
                    ListElement { group: "Other states"; label: "A row whose text is far too long for the list, elided"; iconName: "text-x-generic"; mode: AbstractButton.TextBesideIcon; on: true }
                    ListElement { group: "Other states"; label: "Disabled row"; iconName: "edit-delete"; mode: AbstractButton.TextBesideIcon; on: false }
                    ListElement { group: "Other states"; label: "Disabled, no icon"; iconName: ""; mode: AbstractButton.TextBesideIcon; on: false }
                }
                section.property: "group"
                section.delegate: Label {
                    required property string section
                    text: section
                    font.italic: true
                    leftPadding: 8
                    topPadding: 6
                }
                delegate: ItemDelegate {
                    required property int index
                    required property string label
                    required property string iconName
                    required property int mode
                    required property bool on
                    width: ListView.view.width
                    text: label
                    icon.name: iconName
                    display: mode
                    enabled: on
                    highlighted: ListView.isCurrentItem
                    onClicked: ListView.view.currentIndex = index
                }
            }
        }

        ColumnLayout {
            Layout.preferredWidth: 260
            Layout.fillHeight: true
            spacing: 0

            Heading { text: "Check, radio and switch delegates" }
            CheckDelegate { Layout.fillWidth: true; text: "Checked"; checked: true }
            CheckDelegate { Layout.fillWidth: true; text: "Partially checked"; tristate: true; checkState: Qt.PartiallyChecked }
            CheckDelegate { Layout.fillWidth: true; text: "Disabled"; enabled: false }
            RadioDelegate { Layout.fillWidth: true; text: "First choice"; checked: true }
            RadioDelegate { Layout.fillWidth: true; text: "Second choice" }
            SwitchDelegate { Layout.fillWidth: true; text: "Switched on"; checked: true }
            SwitchDelegate { Layout.fillWidth: true; text: "Disabled switch"; enabled: false }

            Heading { text: "Swipe delegates" }
            Repeater {
                model: ["Swipe left to delete", "Swiped open", "Swipe right to archive"]
                SwipeDelegate {
                    id: swipeRow
                    required property int index
                    required property string modelData
                    Layout.fillWidth: true
                    clip: true
                    text: modelData
                    icon.name: "mail-message"
                    swipe.right: Label {
                        anchors.right: parent.right
                        height: parent.height
                        width: 90
                        text: "Delete"
                        color: "white"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        background: Rectangle { color: "#c0392b" }
                        SwipeDelegate.onClicked: swipeRow.swipe.close()
                    }
                    swipe.left: Label {
                        height: parent.height
                        width: 90
                        text: "Archive"
                        color: "white"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        background: Rectangle { color: "#27ae60" }
                        SwipeDelegate.onClicked: swipeRow.swipe.close()
                    }
                    Component.onCompleted: if (index === 1) swipe.open(SwipeDelegate.Right)
                }
            }
            Item { Layout.fillHeight: true }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Heading { text: "Tree" }
            TreeView {
                id: tree
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 300
                clip: true
                model: GalleryTreeModel {}
                selectionModel: ItemSelectionModel {}
                columnWidthProvider: () => tree.width
                delegate: TreeViewDelegate {}
                Component.onCompleted: {
                    expandRecursively()
                    // The row of the second letter, the first of its folder's
                    // documents with a long name.
                    selectionModel.setCurrentIndex(index(3, 0), ItemSelectionModel.SelectCurrent)
                }
            }

            Heading { text: "Table (click a header to sort)" }
            GridLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 260
                columns: 2
                rowSpacing: 0
                columnSpacing: 0

                Item { implicitWidth: rowHeader.width }
                HorizontalHeaderView {
                    id: columnHeader
                    Layout.fillWidth: true
                    syncView: table
                    clip: true
                    TapHandler {
                        onTapped: point => {
                            const cell = columnHeader.cellAtPosition(point.position, true)
                            if (cell.x >= 0)
                                table.model.sortBy(cell.x)
                        }
                    }
                }
                VerticalHeaderView {
                    id: rowHeader
                    Layout.fillHeight: true
                    syncView: table
                    clip: true
                }
                TableView {
                    id: table
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: GalleryTableModel {}
                    selectionModel: ItemSelectionModel {}
                    columnWidthProvider: column => column === 0 ? 150 : 100
                    delegate: ItemDelegate {
                        required property var model
                        required property bool selected
                        text: model.display
                        highlighted: selected
                    }
                    Component.onCompleted: {
                        selectionModel.select(index(1, 1), ItemSelectionModel.Select)
                        selectionModel.select(index(2, 1), ItemSelectionModel.Select)
                    }
                }
            }
        }
    }
}
