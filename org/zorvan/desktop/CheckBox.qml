import QtQuick.Templates as T

T.CheckBox {
    id: controlRoot
}
