import QtQuick.Templates as T

T.Popup {
    id: control
}
