import QtQuick.Templates as T

T.Frame {
    id: control
}
