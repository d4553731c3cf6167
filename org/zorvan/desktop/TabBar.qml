import QtQuick.Templates as T

T.TabBar {
    id: controlRoot
}
