import QtQuick.Templates as T

T.ComboBox {
    id: controlRoot
}
