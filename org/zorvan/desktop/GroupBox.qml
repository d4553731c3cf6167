import QtQuick.Templates as T

T.GroupBox {
    id: control
}
