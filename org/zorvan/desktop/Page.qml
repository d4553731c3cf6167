import QtQuick.Templates as T

T.Page {
    id: controlRoot
}
