import QtQuick.Templates as T

T.RadioButton {
    id: controlRoot
}
