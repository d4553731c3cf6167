import QtQuick.Templates as T

T.TextField {
    id: controlRoot
}
