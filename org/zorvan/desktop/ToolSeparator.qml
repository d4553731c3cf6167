import QtQuick.Templates as T

T.ToolSeparator {
    id: controlRoot
}
