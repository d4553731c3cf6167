import QtQuick.Templates as T

T.TextArea {
    id: controlRoot
}
