import QtQuick.Templates as T

T.Container {
    id: control
}
