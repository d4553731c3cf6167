import QtQuick.Templates as T

T.Dialog {
    id: control
}
