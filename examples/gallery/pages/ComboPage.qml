import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.zorvan.tessaro as Tessaro

// Combo boxes (plain, editable, with icons, disabled, mirrored, a long list
// that scrolls) and search fields (empty, with text, with suggestions).
// gallery --out shows the open menus and the suggestion list each in a
// picture of its own: the names in shots, opened by showShot().
Pane {
    id: page

    readonly property list<string> shots: ["menu", "editable-menu", "long-menu", "suggestions"]

    readonly property list<string> fruit: ["Apple", "Apricot", "Banana", "Blackberry", "Blueberry", "Cherry",
                                           "Grape", "Lemon", "Mango", "Orange", "Peach", "Pear", "Plum"]
    readonly property list<string> entries: {
        const all = []
        for (let i = 1; i <= 80; ++i)
            all.push("Entry " + i)
        return all
    }

    // Opens what the named picture shows; "" closes everything again.
    function showShot(name: string) {
        for (const combo of [plainCombo, editableCombo, longCombo])
            combo.popup.close()
        suggesting.popup.close()
        switch (name) {
        case "menu":
            plainCombo.popup.open()
            break
        case "editable-menu":
            editableCombo.popup.open()
            break
        case "long-menu":
            longCombo.popup.open()
            break
        case "suggestions":
            suggesting.forceActiveFocus()
            suggesting.text = "B"
            suggesting.popup.open()
            break
        }
    }

    component Heading: Label {
        font.bold: true
        Layout.topMargin: 6
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Heading { text: "Combo boxes" }
        GridLayout {
            columns: 3
            columnSpacing: 16
            rowSpacing: 8

            Label { text: "Plain" }
            ComboBox {
                id: plainCombo
                model: page.fruit
                currentIndex: 2
            }
            Label { text: "The face is as wide as the widest entry" }

            Label { text: "Editable" }
            ComboBox {
                id: editableCombo
                editable: true
                model: ["Small", "Medium", "Large", "Extra large"]
            }
            Label { text: "Type a size or pick one" }

            Label { text: "With icons" }
            ComboBox {
                model: ["Documents", "Pictures", "Music"]
                Tessaro.StyleHints.iconName: "folder"
            }
            ComboBox {
                model: ["Home", "Desktop"]
                Tessaro.StyleHints.iconName: "go-home"
            }

            Label { text: "Disabled" }
            ComboBox {
                enabled: false
                model: ["Not available"]
            }
            ComboBox {
                enabled: false
                editable: true
                model: ["Read only"]
            }

            Label { text: "Mirrored" }
            ComboBox {
                LayoutMirroring.enabled: true
                LayoutMirroring.childrenInherit: true
                model: ["Right to left", "Second entry"]
            }
            ComboBox {
                LayoutMirroring.enabled: true
                LayoutMirroring.childrenInherit: true
                editable: true
                model: ["Editable, mirrored"]
            }

            Label { text: "A long list" }
            ComboBox {
                id: longCombo
                model: page.entries
            }
            Label { text: "Its menu scrolls" }
        }

        Heading { text: "Search fields" }
        GridLayout {
            columns: 2
            columnSpacing: 16
            rowSpacing: 8

            Label { text: "Empty" }
            SearchField {
                Layout.preferredWidth: 240
            }

            Label { text: "With text" }
            SearchField {
                Layout.preferredWidth: 240
                text: "Flowers"
            }

            Label { text: "Mirrored" }
            SearchField {
                Layout.preferredWidth: 240
                LayoutMirroring.enabled: true
                LayoutMirroring.childrenInherit: true
                text: "Right to left"
            }

            Label { text: "With suggestions" }
            SearchField {
                id: suggesting
                Layout.preferredWidth: 240
                suggestionModel: page.fruit.filter(name => name.toLowerCase().startsWith(suggesting.text.toLowerCase()))
            }
        }
        Item { Layout.fillHeight: true }
    }
}
