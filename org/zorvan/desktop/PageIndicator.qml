import QtQuick.Templates as T

T.PageIndicator {
    id: control
}
