import QtQuick.Templates as T

T.Button {
    id: controlRoot
}
