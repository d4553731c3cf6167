pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

// The touch cursor of a text control, with a round handle under it that the
// finger drags. As a cursor delegate it is the cursor; with
// selectionStartHandle set it marks the other end of the selection and shows
// only while there is one. It shows only in touch use: tablet mode, or a
// text area whose hover is off.
Item {
    id: root

    property Item target
    property bool selectionStartHandle: false

    readonly property TextInput __input: root.target as TextInput
    readonly property TextEdit __edit: root.target as TextEdit
    readonly property bool __touchUse: Tessaro.Settings.tabletMode
        || (root.target as T.TextArea)?.hoverEnabled === false
    readonly property bool __focused: root.target?.activeFocus ?? false
    // The selection is read only in touch use: a desktop field's handle
    // follows nothing but the input mode and the focus.
    readonly property bool __shown: root.__touchUse && root.__focused
        && (!root.selectionStartHandle || root.__hasSelection())
    readonly property real __lineHeight: root.__input?.cursorRectangle.height ?? root.__edit?.cursorRectangle.height ?? 0

    implicitWidth: 2
    implicitHeight: root.__lineHeight
    width: implicitWidth

    function __cursorPosition(): int {
        return root.__input?.cursorPosition ?? root.__edit?.cursorPosition ?? 0
    }

    function __hasSelection(): bool {
        return (root.__input?.selectionStart ?? root.__edit?.selectionStart ?? 0)
            !== (root.__input?.selectionEnd ?? root.__edit?.selectionEnd ?? 0)
    }

    function __positionAt(x: real, y: real): int {
        if (root.__input)
            return root.__input.positionAt(x, y)
        if (root.__edit)
            return root.__edit.positionAt(x, y)
        return 0
    }

    function __moveTo(position: int) {
        if (root.selectionStartHandle) {
            // This end is the selection's anchor; the cursor stays at its end.
            const cursor = root.__cursorPosition()
            if (position === cursor)
                return
            if (root.__input)
                root.__input.select(position, cursor)
            else if (root.__edit)
                root.__edit.select(position, cursor)
        } else if (root.__hasSelection()) {
            if (root.__input)
                root.__input.moveCursorSelection(position, TextInput.SelectCharacters)
            else if (root.__edit)
                root.__edit.moveCursorSelection(position, TextEdit.SelectCharacters)
        } else {
            if (root.__input)
                root.__input.cursorPosition = position
            else if (root.__edit)
                root.__edit.cursorPosition = position
        }
    }

    // The line, knob and grip are made only while the cursor shows.
    Loader {
        active: root.__shown
        sourceComponent: Item {
            id: parts

            readonly property bool readOnly: root.__input?.readOnly ?? root.__edit?.readOnly ?? false
            readonly property int knobSize: Math.max(12, Math.round(Tessaro.Units.gridUnit * 0.9))

            Rectangle {
                id: line
                visible: !root.selectionStartHandle && !parts.readOnly
                width: root.width
                height: root.height
                color: root.Tessaro.Theme.textColor

                property bool blinkOn: true
                opacity: line.blinkOn || knobArea.pressed ? 1 : 0
                Timer {
                    interval: Math.max(0, Application.styleHints.cursorFlashTime / 2)
                    running: line.visible && interval > 0 && !knobArea.pressed
                    repeat: true
                    onTriggered: line.blinkOn = !line.blinkOn
                    onRunningChanged: line.blinkOn = true
                }
                // A moved cursor shows at once.
                readonly property int position: root.__cursorPosition()
                onPositionChanged: line.blinkOn = true
            }

            Rectangle {
                id: stem
                visible: root.selectionStartHandle
                width: root.width
                height: root.height
                color: knob.color
            }

            Rectangle {
                id: knob
                objectName: "mobileCursorKnob"
                width: parts.knobSize
                height: parts.knobSize
                radius: width / 2
                x: (root.width - width) / 2
                y: root.height
                color: root.Tessaro.Theme.highlightColor
                border.width: 1
                border.color: Qt.darker(root.Tessaro.Theme.highlightColor, 1.2)

                MouseArea {
                    id: knobArea
                    // A larger grip than the drawn knob, as fingers need.
                    anchors.centerIn: parent
                    width: parent.width * 2
                    height: parent.height * 2
                    preventStealing: true

                    property point grab

                    onPressed: mouse => {
                        grab = Qt.point(mouse.x - width / 2, mouse.y - height / 2)
                    }
                    onPositionChanged: mouse => {
                        if (!root.target)
                            return
                        // The text position under the line that the knob hangs from.
                        const centre = knobArea.mapToItem(root.target, mouse.x - grab.x, mouse.y - grab.y)
                        const lineOffset = knob.y + knob.height / 2 - root.height / 2
                        root.__moveTo(root.__positionAt(centre.x, centre.y - lineOffset))
                    }
                }
            }
        }
    }
}
