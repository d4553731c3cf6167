import QtQuick.Templates as T

T.TreeViewDelegate {
    id: controlRoot
}
