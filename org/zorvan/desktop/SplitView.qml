import QtQuick.Templates as T

T.SplitView {
    id: control
}
