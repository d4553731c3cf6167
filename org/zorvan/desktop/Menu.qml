import QtQuick.Templates as T

T.Menu {
    id: control
}
