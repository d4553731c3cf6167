import QtQuick.Templates as T

T.DelayButton {
    id: controlRoot
}
