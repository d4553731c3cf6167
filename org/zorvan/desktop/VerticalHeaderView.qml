import QtQuick.Templates as T

T.VerticalHeaderView {
    id: controlRoot
}
