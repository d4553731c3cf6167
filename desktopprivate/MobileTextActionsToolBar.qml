pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

// The small floating bar of touch editing: Cut, Copy, Paste and Select All
// for the editor that last took focus. Editors set shouldBeVisible on every
// press, desktop presses too, so the bar itself shows only in touch use and
// while its editor has active focus.
T.Popup {
    id: root

    property Item controlRoot
    property bool shouldBeVisible: false

    readonly property TextInput __input: root.controlRoot as TextInput
    readonly property TextEdit __edit: root.controlRoot as TextEdit
    readonly property bool __touchUse: Tessaro.Settings.tabletMode
        || (root.controlRoot as T.TextArea)?.hoverEnabled === false
    readonly property bool __wanted: root.controlRoot !== null && root.shouldBeVisible && root.__touchUse
        && root.controlRoot.activeFocus
    // Password fields offer neither Cut nor Copy.
    readonly property bool __plain: root.__input === null || root.__input.echoMode === TextInput.Normal
    readonly property bool __readOnly: root.__input?.readOnly ?? root.__edit?.readOnly ?? true
    readonly property bool __hasSelection: (root.__input?.selectionStart ?? root.__edit?.selectionStart ?? 0)
        !== (root.__input?.selectionEnd ?? root.__edit?.selectionEnd ?? 0)
    readonly property int __length: root.__input?.length ?? root.__edit?.length ?? 0
    readonly property bool __allSelected: root.__hasSelection
        && (root.__input?.selectionStart ?? root.__edit?.selectionStart ?? 0) === 0
        && (root.__input?.selectionEnd ?? root.__edit?.selectionEnd ?? 0) === root.__length
    readonly property bool __canPaste: root.__input?.canPaste ?? root.__edit?.canPaste ?? false
    // Where the bar points: the start of the selection, or the cursor.
    readonly property rect __anchorRect: {
        if (root.__input)
            return root.__input.positionToRectangle(root.__input.selectionStart)
        if (root.__edit)
            return root.__edit.positionToRectangle(root.__edit.selectionStart)
        return Qt.rect(0, 0, 0, 0)
    }
    readonly property real __top: root.controlRoot?.mapToItem(null, 0, root.__anchorRect.y).y ?? 0

    parent: root.controlRoot
    visible: root.__wanted
    focus: false
    modal: false
    closePolicy: T.Popup.NoAutoClose
    margins: Tessaro.Units.smallSpacing
    padding: Tessaro.Units.smallSpacing

    // Above the line, or below it (past the touch handle) when there is no room.
    x: root.__anchorRect.x - width / 2
    y: root.__top - height - Tessaro.Units.smallSpacing >= 0
       ? root.__anchorRect.y - height - Tessaro.Units.smallSpacing
       : root.__anchorRect.y + root.__anchorRect.height + Tessaro.Units.gridUnit + Tessaro.Units.smallSpacing

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    function __cut() {
        if (root.__plain && !root.__readOnly) {
            if (root.__input)
                root.__input.cut()
            else if (root.__edit)
                root.__edit.cut()
        }
        root.shouldBeVisible = false
    }
    function __copy() {
        if (root.__plain) {
            if (root.__input)
                root.__input.copy()
            else if (root.__edit)
                root.__edit.copy()
        }
        root.shouldBeVisible = false
    }
    function __paste() {
        if (!root.__readOnly) {
            if (root.__input)
                root.__input.paste()
            else if (root.__edit)
                root.__edit.paste()
        }
        root.shouldBeVisible = false
    }
    function __selectAll() {
        if (root.__input)
            root.__input.selectAll()
        else if (root.__edit)
            root.__edit.selectAll()
    }

    component ActionButton: T.AbstractButton {
        id: button
        property string iconName
        focusPolicy: Qt.NoFocus
        implicitWidth: Tessaro.Units.gridUnit * 2
        implicitHeight: Tessaro.Units.gridUnit * 2
        padding: Math.max(0, (Tessaro.Units.gridUnit * 2 - Tessaro.Units.iconSizes.smallMedium) / 2)
        Accessible.name: button.text
        contentItem: Tessaro.Icon {
            source: button.iconName
            implicitWidth: Tessaro.Units.iconSizes.smallMedium
            implicitHeight: Tessaro.Units.iconSizes.smallMedium
            color: button.Tessaro.Theme.textColor
            opacity: button.enabled ? 1 : 0.4
        }
        background: Rectangle {
            radius: Tessaro.Units.cornerRadius
            color: button.down ? Qt.alpha(button.Tessaro.Theme.highlightColor, 0.4) : "transparent"
        }
    }

    // The buttons and their icons are made only while the bar shows: most
    // applications never show it, yet every editor makes it exist.
    contentItem: Loader {
        active: root.visible
        sourceComponent: Row {
            spacing: Tessaro.Units.smallSpacing
            ActionButton {
                objectName: "cut"
                text: qsTr("Cut")
                iconName: "edit-cut-symbolic"
                visible: root.__plain
                enabled: root.__hasSelection && !root.__readOnly
                onClicked: root.__cut()
            }
            ActionButton {
                objectName: "copy"
                text: qsTr("Copy")
                iconName: "edit-copy-symbolic"
                visible: root.__plain
                enabled: root.__hasSelection
                onClicked: root.__copy()
            }
            ActionButton {
                objectName: "paste"
                text: qsTr("Paste")
                iconName: "edit-paste-symbolic"
                enabled: root.__canPaste && !root.__readOnly
                onClicked: root.__paste()
            }
            ActionButton {
                objectName: "selectAll"
                text: qsTr("Select All")
                iconName: "edit-select-all-symbolic"
                enabled: root.__length > 0 && !root.__allSelected
                onClicked: root.__selectAll()
            }
        }
    }

    background: Tessaro.ShadowedRectangle {
        Tessaro.Theme.colorSet: Tessaro.Theme.Window
        Tessaro.Theme.inherit: false
        radius: Tessaro.Units.cornerRadius
        color: Tessaro.Theme.backgroundColor
        border.width: 1
        border.color: Tessaro.ColorUtils.linearInterpolation(Tessaro.Theme.backgroundColor, Tessaro.Theme.textColor,
                                                             Tessaro.Theme.frameContrast)
        shadow.size: Tessaro.Units.gridUnit / 2
        shadow.yOffset: 2
        shadow.color: Qt.rgba(0, 0, 0, 0.25)
    }
}
