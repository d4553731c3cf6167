import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Labels, push, tool, delay and round buttons, and the toggles, in the states
// a user wants to compare with the desktop's own widgets.
Pane {
    id: page

    component Row: RowLayout {
        spacing: 12
    }

    component Heading: Label {
        font.bold: true
        Layout.topMargin: 6
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Heading { text: "Labels" }
        Row {
            Label { text: "Plain label" }
            Label {
                text: "A label with <a href=\"https://example.org\">a link</a>"
                textFormat: Text.RichText
            }
            Label { text: "Disabled label"; enabled: false }
        }

        Heading { text: "Push buttons" }
        Row {
            Button { text: "&Default"; Accessible.defaultButton: true }
            Button { text: "Save && Quit" }
            Button { text: "Open"; icon.name: "document-open" }
            Button { icon.name: "edit-copy"; display: AbstractButton.IconOnly }
            Button { text: "Checked"; checkable: true; checked: true }
            Button { text: "Flat"; flat: true }
            Button { text: "Disabled"; enabled: false }
            Button { text: "Menu"; Accessible.role: Accessible.ButtonMenu }
        }

        Heading { text: "Tool buttons" }
        Row {
            ToolButton { icon.name: "document-new"; text: "Icon only"; display: AbstractButton.IconOnly }
            ToolButton { icon.name: "document-save"; text: "Text only"; display: AbstractButton.TextOnly }
            ToolButton { icon.name: "edit-cut"; text: "Beside icon"; display: AbstractButton.TextBesideIcon }
            ToolButton { icon.name: "edit-paste"; text: "Under icon"; display: AbstractButton.TextUnderIcon }
            ToolButton { icon.name: "go-home"; text: "Raised"; flat: false }
            ToolButton { icon.name: "view-refresh"; text: "Checked"; checkable: true; checked: true }
            ToolButton { icon.name: "edit-delete"; text: "Disabled"; enabled: false }
        }

        Heading { text: "Delay and round buttons" }
        Row {
            DelayButton { text: "Hold to confirm" }
            // Mid-progress; the fill animation runs only while pressed.
            DelayButton { text: "Halfway"; progress: 0.5 }
            RoundButton { text: "+" }
            RoundButton { icon.name: "list-add" }
            RoundButton { text: "Checked"; checkable: true; checked: true }
            RoundButton { text: "Highlighted"; highlighted: true }
            RoundButton { text: "Flat"; flat: true }
            RoundButton { text: "Off"; enabled: false }
        }

        Heading { text: "Toggles" }
        Row {
            CheckBox { text: "Unchecked" }
            CheckBox { text: "&Checked"; checked: true }
            CheckBox { text: "Partially"; tristate: true; checkState: Qt.PartiallyChecked }
            CheckBox { text: "Disabled"; checked: true; enabled: false }
            CheckBox {
                text: "A longer check box text that wraps onto a second line"
                Layout.preferredWidth: 200
            }
        }
        Row {
            ButtonGroup { id: radios }
            RadioButton { text: "First"; checked: true; ButtonGroup.group: radios }
            RadioButton { text: "Second"; ButtonGroup.group: radios }
            RadioButton { text: "Disabled"; enabled: false }
            Switch { text: "Off" }
            Switch { text: "On"; checked: true }
            Switch { text: "Disabled"; checked: true; enabled: false }
        }

        Heading { text: "Right to left" }
        Row {
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            Button { text: "Mirrored"; icon.name: "go-next" }
            ToolButton { icon.name: "go-previous"; text: "Back"; display: AbstractButton.TextBesideIcon }
            CheckBox { text: "Mirrored check"; checked: true }
            RadioButton { text: "Mirrored radio"; checked: true }
            Switch { text: "Mirrored switch"; checked: true }
        }

        Item { Layout.fillHeight: true }
    }
}
