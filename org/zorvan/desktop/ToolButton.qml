import QtQuick.Templates as T

T.ToolButton {
    id: controlRoot
}
