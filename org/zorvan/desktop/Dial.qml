import QtQuick
import QtQuick.Templates as T
import org.zorvan.halvex.private as StylePrivate

T.Dial {
    id: controlRoot

    implicitWidth: 128
    implicitHeight: 128

    // The native dial resolves hundredths of the dial's own unit.
    background: StylePrivate.StyleItem {
        control: controlRoot
        visible: true
        elementType: "dial"
        horizontal: false
        maximum: controlRoot.to * 100
        minimum: controlRoot.from * 100
        step: controlRoot.stepSize * 100
        value: controlRoot.value * 100
        hasFocus: controlRoot.activeFocus
        hover: controlRoot.hovered
    }
}
