import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

// The background of a list row: the highlight colour under the rows whose
// label turns to the highlighted text colour, a lighter tint for hovered,
// current or pressed rows whose label keeps the text colour, and a focus
// frame while the row has keyboard focus.
Rectangle {
    id: root

    property T.ItemDelegate control

    readonly property bool __pressed: root.control?.pressed ?? false
    readonly property bool __checked: root.control?.checked ?? false
    readonly property bool __highlighted: root.control?.highlighted ?? false
    readonly property bool __inTable: (root.control?.TableView.view ?? null) !== null
    // The rows whose label shows the highlighted text colour.
    readonly property bool __emphasised: {
        const c = root.control
        if (!c)
            return false
        if (c instanceof T.TreeViewDelegate)
            return root.__highlighted || root.__checked || (root.__pressed && !root.__checked)
        if (c instanceof T.CheckDelegate)
            return !root.__flag(c, "sectionDelegate") && ((root.__pressed && !root.__checked) || root.__highlighted)
        if (c instanceof T.RadioDelegate || c instanceof T.SwitchDelegate)
            return !root.__flag(c, "sectionDelegate") && root.__pressed && !root.__checked
        return root.__highlighted || (root.control?.down ?? false)
    }
    readonly property bool __tinted: !root.__emphasised
        && (root.__highlighted || root.__pressed || (root.control?.hovered ?? false))

    // A property a derived delegate may declare, read by name.
    function __flag(object: QtObject, name: string): bool {
        return object[name] === true
    }

    implicitWidth: Tessaro.Units.gridUnit
    implicitHeight: Tessaro.Units.gridUnit

    radius: root.__inTable ? 0 : Tessaro.Units.cornerRadius
    color: root.__emphasised ? root.Tessaro.Theme.highlightColor
         : root.__tinted ? Qt.alpha(root.Tessaro.Theme.highlightColor, root.__highlighted || root.__pressed ? 0.3 : 0.15)
         : "transparent"
    border.width: (root.control?.visualFocus ?? false) ? 1 : 0
    border.color: root.Tessaro.Theme.focusColor

    Behavior on color {
        enabled: Tessaro.Units.shortDuration > 0
        ColorAnimation { duration: Tessaro.Units.shortDuration }
    }
}
