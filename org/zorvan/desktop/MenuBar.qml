import QtQuick.Templates as T

T.MenuBar {
    id: controlRoot
}
