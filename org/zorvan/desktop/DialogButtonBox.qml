import QtQuick.Templates as T

T.DialogButtonBox {
    id: control
}
