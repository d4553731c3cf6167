import QtQuick.Templates as T

T.SwipeDelegate {
    id: controlRoot
}
