import QtQuick.Templates as T

T.StackView {
    id: control
}
