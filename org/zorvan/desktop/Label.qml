import QtQuick.Templates as T

T.Label {
    id: control
}
