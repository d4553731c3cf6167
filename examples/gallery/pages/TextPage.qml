import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Single- and multi-line editors and spin boxes.
Pane {
    GridLayout {
        columns: 2
        columnSpacing: 24
        rowSpacing: 12

        Label { text: "Text field" }
        TextField { placeholderText: "Type a name…" }

        Label { text: "Password" }
        TextField {
            echoMode: TextInput.Password
            text: "secret"
        }

        Label { text: "Read-only" }
        TextField {
            readOnly: true
            text: "Read-only text"
        }

        Label { text: "Disabled" }
        TextField {
            enabled: false
            text: "Disabled text"
        }

        Label { text: "Mirrored" }
        TextField {
            LayoutMirroring.enabled: true
            // Mirroring reverses an alignment that is set.
            horizontalAlignment: TextInput.AlignLeft
            placeholderText: "Right to left"
        }

        Label {
            text: "Text area"
            Layout.alignment: Qt.AlignTop
        }
        TextArea {
            Layout.preferredWidth: 320
            Layout.preferredHeight: 90
            wrapMode: TextEdit.Wrap
            text: "A text area checks its spelling as you type: teh wrong word is marked."
        }

        Label { text: "Empty text area" }
        TextArea {
            Layout.preferredWidth: 320
            placeholderText: "Write a comment…"
        }

        Label { text: "Spin box at its minimum" }
        SpinBox {
            from: 0
            to: 10
            value: 0
        }

        Label { text: "Spin box at its maximum" }
        SpinBox {
            from: 0
            to: 100000
            value: 100000
        }

        Label { text: "Mirrored spin box" }
        SpinBox {
            LayoutMirroring.enabled: true
            from: -50
            to: 50
            value: 12
        }
    }
}
