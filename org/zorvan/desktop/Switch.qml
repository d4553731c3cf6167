import QtQuick.Templates as T

T.Switch {
    id: control
}
