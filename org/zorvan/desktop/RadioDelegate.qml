import QtQuick.Templates as T

T.RadioDelegate {
    id: controlRoot
}
