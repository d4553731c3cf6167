import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Combo: filled in as the controls of this area land.
Pane {
    ColumnLayout {
        Label { text: "Combo" }
    }
}
