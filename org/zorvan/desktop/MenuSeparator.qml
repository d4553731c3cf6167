import QtQuick.Templates as T

T.MenuSeparator {
    id: controlRoot
}
