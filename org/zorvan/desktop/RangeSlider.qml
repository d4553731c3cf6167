import QtQuick.Templates as T

T.RangeSlider {
    id: control
}
