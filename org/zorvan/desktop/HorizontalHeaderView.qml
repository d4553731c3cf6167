import QtQuick.Templates as T

T.HorizontalHeaderView {
    id: controlRoot
}
