import QtQuick.Templates as T

T.ProgressBar {
    id: controlRoot
}
