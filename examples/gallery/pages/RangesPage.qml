import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Ranges: filled in as the controls of this area land.
Pane {
    ColumnLayout {
        Label { text: "Ranges" }
    }
}
