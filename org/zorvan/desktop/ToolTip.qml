import QtQuick.Templates as T

T.ToolTip {
    id: control
}
