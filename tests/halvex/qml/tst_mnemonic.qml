import QtQuick
import QtTest
import org.zorvan.tessaro as Tessaro
import org.zorvan.halvex.private as StylePrivate

// The mnemonic underline shows only while the control's mnemonic is active
// (Alt held); the control repaints its face when that changes.
TestCase {
    id: testCase
    name: "Mnemonic"
    when: windowShown
    width: 300
    height: 120
    visible: true

    Item {
        id: control
        width: 120; height: 32
        Tessaro.MnemonicData.enabled: true
        Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.ActionElement
        Tessaro.MnemonicData.label: "Open"
        Tessaro.MnemonicData.onActiveChanged: face.updateItem()

        StylePrivate.StyleItem {
            id: face
            anchors.fill: parent
            control: control
            elementType: "button"
            text: control.Tessaro.MnemonicData.mnemonicLabel
        }
    }

    StylePrivate.StyleItem {
        id: plain
        y: 40; width: 120; height: 32
        elementType: "button"
        text: "Open"
    }

    function initTestCase() { failOnWarning(/.*/) }

    function test_underlineFollowsActive() {
        verify(face.text.indexOf("&") >= 0, face.text)
        verify(grabImage(face).equals(grabImage(plain)), "no underline while inactive")
        keyPress(Qt.Key_Alt)
        tryCompare(control.Tessaro.MnemonicData, "active", true)
        tryVerify(() => !grabImage(face).equals(grabImage(plain)), 1000, "underline while active")
        keyRelease(Qt.Key_Alt)
        tryCompare(control.Tessaro.MnemonicData, "active", false)
        tryVerify(() => grabImage(face).equals(grabImage(plain)), 1000, "gone again")
    }
}
