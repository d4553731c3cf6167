import QtQuick.Templates as T

T.Drawer {
    id: control
}
