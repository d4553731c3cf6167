import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Popups: a menu bar whose menus hold checkable and exclusive rows, icons,
// shortcut texts, separators and a sub-menu, a menu long enough to scroll,
// drawers from the left and from the bottom, dialogs, a plain popup and tool
// tips. gallery --out shows each of them open in a picture of its own: the
// names in shots, opened by showShot().
Pane {
    id: page

    readonly property list<string> shots: ["menu", "submenu", "checkable", "long", "drawer-left", "drawer-bottom",
                                           "dialog", "dialog-scroll", "popup", "tooltip-wrap", "tooltip-mnemonic"]
    property string shot: ""

    // Opens what the named picture shows; "" closes everything again.
    function showShot(name: string) {
        for (const shown of [fileMenu, recentMenu, viewMenu, longMenu, leftDrawer, bottomDrawer, dialog,
                             scrollDialog, plainPopup])
            shown.close()
        page.shot = name
        const fileEntry = bar.itemAt(0)
        const viewEntry = bar.itemAt(2)
        const longEntry = bar.itemAt(3)
        switch (name) {
        case "menu":
            fileMenu.popup(fileEntry, 0, fileEntry.height)
            break
        case "submenu":
            fileMenu.popup(fileEntry, 0, fileEntry.height)
            // The sub-menu opens once its menu has (onOpened below).
            break
        case "checkable":
            viewMenu.popup(viewEntry, 0, viewEntry.height)
            break
        case "long":
            longMenu.popup(longEntry, 0, longEntry.height)
            break
        case "drawer-left":
            leftDrawer.open()
            break
        case "drawer-bottom":
            bottomDrawer.open()
            break
        case "dialog":
            dialog.open()
            break
        case "dialog-scroll":
            scrollDialog.open()
            break
        case "popup":
            plainPopup.open()
            break
        }
    }

    component Heading: Label {
        font.bold: true
        Layout.topMargin: 6
    }

    Action { id: newAction; text: "&New"; icon.name: "document-new"; shortcut: StandardKey.New }
    Action { id: openAction; text: "&Open…"; icon.name: "document-open"; shortcut: StandardKey.Open }
    Action { id: saveAction; text: "&Save"; icon.name: "document-save"; shortcut: StandardKey.Save }
    ActionGroup { id: sizes }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        MenuBar {
            id: bar
            Layout.fillWidth: true

            Menu {
                id: fileMenu
                title: "&File"
                onOpened: {
                    if (page.shot === "submenu") {
                        fileMenu.currentIndex = 3
                        recentMenu.popup(fileMenu.itemAt(3), fileMenu.itemAt(3).width, 0)
                    }
                }
                MenuItem { action: newAction }
                MenuItem { action: openAction }
                MenuItem { action: saveAction }
                Menu {
                    id: recentMenu
                    title: "Open &Recent"
                    MenuItem { text: "notes.txt" }
                    MenuItem { text: "report.odt" }
                    MenuItem { text: "A file with a rather long name.md" }
                }
                MenuSeparator {}
                MenuItem { text: "Print…"; icon.name: "document-print"; enabled: false }
                MenuSeparator {}
                MenuItem { text: "&Quit"; icon.name: "application-exit" }
            }
            Menu {
                title: "&Edit"
                MenuItem { text: "Undo"; icon.name: "edit-undo"; action: Action { shortcut: StandardKey.Undo } }
                MenuItem { text: "Redo"; icon.name: "edit-redo"; action: Action { shortcut: StandardKey.Redo } }
                MenuSeparator {}
                MenuItem { text: "Cut"; icon.name: "edit-cut"; action: Action { shortcut: StandardKey.Cut } }
                MenuItem { text: "Copy"; icon.name: "edit-copy"; action: Action { shortcut: StandardKey.Copy } }
                MenuItem { text: "Paste"; icon.name: "edit-paste"; action: Action { shortcut: StandardKey.Paste } }
            }
            Menu {
                id: viewMenu
                title: "&View"
                MenuItem { text: "Show tool bar"; checkable: true; checked: true }
                MenuItem { text: "Show status bar"; checkable: true }
                MenuSeparator {}
                MenuItem { text: "Small icons"; checkable: true; ActionGroup.group: sizes }
                MenuItem { text: "Medium icons"; checkable: true; checked: true; ActionGroup.group: sizes }
                MenuItem { text: "Large icons"; checkable: true; ActionGroup.group: sizes }
            }
            Menu {
                id: longMenu
                title: "&Long"
                Repeater {
                    model: 60
                    MenuItem {
                        required property int index
                        text: "Entry " + (index + 1)
                    }
                }
            }
        }

        Heading { text: "Drawers, dialogs and a popup" }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Button { text: "Drawer from the left"; onClicked: leftDrawer.open() }
            Button { text: "Drawer from the bottom"; onClicked: bottomDrawer.open() }
            Button { text: "Dialog"; onClicked: dialog.open() }
            Button { text: "Dialog with a scroll view"; onClicked: scrollDialog.open() }
            Button { text: "Popup"; onClicked: plainPopup.open() }
        }

        Heading { text: "Tool tips" }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Button {
                text: "A long tool tip"
                ToolTip.visible: hovered || page.shot === "tooltip-wrap"
                ToolTip.text: "A tool tip long enough to wrap: its lines break at a width of fourteen grid units, "
                              + "and a long address such as https://example.org/a/rather/long/path/to/a/page.html "
                              + "breaks inside the word."
            }
            Button {
                text: "A mnemonic"
                ToolTip.visible: hovered || page.shot === "tooltip-mnemonic"
                ToolTip.text: "Save &As a new file (Fish & Chips stay)"
            }
        }
        Item { Layout.fillHeight: true }
    }

    Drawer {
        id: leftDrawer
        width: 240
        height: page.Window.height
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 12
            Label { text: "A drawer from the left"; font.bold: true }
            ItemDelegate { text: "Inbox"; icon.name: "mail-folder-inbox"; Layout.fillWidth: true }
            ItemDelegate { text: "Sent"; icon.name: "mail-folder-sent"; Layout.fillWidth: true }
            Item { Layout.fillHeight: true }
        }
    }

    Drawer {
        id: bottomDrawer
        edge: Qt.BottomEdge
        width: page.Window.width
        height: 160
        RowLayout {
            anchors.fill: parent
            anchors.margins: 12
            Label { text: "A drawer from the bottom"; Layout.fillWidth: true }
            Button { text: "Close"; onClicked: bottomDrawer.close() }
        }
    }

    Dialog {
        id: dialog
        modal: true
        title: "Save the changes?"
        standardButtons: Dialog.Ok | Dialog.Cancel | Dialog.Apply
        ColumnLayout {
            Label { text: "The document has changes that are not saved yet." }
            CheckBox { text: "Remember my choice" }
        }
    }

    Dialog {
        id: scrollDialog
        modal: true
        title: "Licence"
        width: 420
        height: 320
        standardButtons: Dialog.Close
        contentItem: ScrollView {
            Label {
                // Clear of the vertical bar: no horizontal one.
                width: 380
                padding: 12
                wrapMode: Text.Wrap
                text: "A dialog whose content is a scroll view: it runs to the dialog's edges and a line "
                      + "separates it from the buttons while it scrolls.\n\n"
                      + "Lorem ipsum dolor sit amet, consectetur adipiscing elit. ".repeat(30)
            }
        }
    }

    Popup {
        id: plainPopup
        x: 300
        y: 160
        ColumnLayout {
            Label { text: "A plain popup" }
            Switch { text: "With a switch" }
        }
    }
}
