import QtQuick.Templates as T

T.RoundButton {
    id: controlRoot
}
