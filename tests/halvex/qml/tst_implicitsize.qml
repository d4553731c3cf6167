import QtQuick
import QtTest
import org.zorvan.halvex.private as StylePrivate

// A document may give a style item its implicit size; the element's own size
// then fills only the direction that was not given.
TestCase {
    name: "GivenImplicitSize"
    when: windowShown

    StylePrivate.StyleItem { id: plain; elementType: "edit" }
    StylePrivate.StyleItem { id: both; elementType: "edit"; implicitWidth: 200; implicitHeight: 22 }
    StylePrivate.StyleItem { id: widthOnly; elementType: "edit"; implicitWidth: 150 }

    function initTestCase() { failOnWarning(/.*/) }
    function init() { failOnWarning(/.*/) }

    function test_given() {
        verify(plain.implicitWidth > 0 && plain.implicitHeight > 0)
        compare(both.implicitWidth, 200)
        compare(both.implicitHeight, 22)
        compare(widthOnly.implicitWidth, 150)
        compare(widthOnly.implicitHeight, plain.implicitHeight)
    }

    function test_keptWhenInputsChange() {
        for (const item of [plain, both, widthOnly])
            item.font = Qt.font({ family: "DejaVu Sans", pixelSize: 40 })
        wait(0)
        compare(both.implicitWidth, 200)
        compare(both.implicitHeight, 22)
        compare(widthOnly.implicitWidth, 150)
        compare(widthOnly.implicitHeight, plain.implicitHeight)
    }
}
