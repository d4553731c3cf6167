import QtQuick.Templates as T

T.ToolBar {
    id: controlRoot
}
