import QtQuick.Templates as T

T.SpinBox {
    id: controlRoot
}
