import QtQuick.Templates as T

T.ItemDelegate {
    id: controlRoot
}
