import QtQuick.Templates as T

T.SwitchDelegate {
    id: controlRoot
}
