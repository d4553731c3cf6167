import QtQuick.Templates as T

T.ScrollBar {
    id: controlRoot
}
