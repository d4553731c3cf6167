import QtQuick.Templates as T

T.MenuItem {
    id: controlRoot
}
