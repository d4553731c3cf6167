import QtQuick.Templates as T

T.SearchField {
    id: controlRoot
}
