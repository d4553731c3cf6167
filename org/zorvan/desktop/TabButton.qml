import QtQuick.Templates as T

T.TabButton {
    id: controlRoot
}
