import QtQuick.Templates as T

T.CheckDelegate {
    id: controlRoot
}
