import QtQuick.Templates as T

T.Pane {
    id: control
}
