import QtQuick.Templates as T

T.Slider {
    id: controlRoot
}
