import QtQuick.Templates as T

T.MenuBarItem {
    id: controlRoot
}
