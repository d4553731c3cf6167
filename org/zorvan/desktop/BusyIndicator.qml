import QtQuick.Templates as T

T.BusyIndicator {
    id: control
}
