import QtQuick.Templates as T

T.Dial {
    id: controlRoot
}
