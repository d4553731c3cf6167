import QtQuick
import QtTest
import Qt.labs.qmlmodels
import org.zorvan.halvex.private as StylePrivate

// A tree row's lines bound to a view that is not there (a delegate made
// outside its view) get an invalid index, without an error.
TestCase {
    name: "BranchIndicatorsReset"
    when: windowShown

    property QtObject view: null

    TableModel {
        id: table
        TableModelColumn { display: "name" }
        rows: [{ name: "a" }]
    }

    StylePrivate.ItemBranchIndicators {
        id: lines
        height: 20
        modelIndex: view?.index(0, 0)
        rootIndex: view?.index(0, 0)
    }

    function initTestCase() { failOnWarning(/.*/) }
    function init() { failOnWarning(/.*/) }

    function test_undefinedResets() {
        verify(!lines.modelIndex.valid)
        verify(!lines.rootIndex.valid)
        view = table
        verify(lines.modelIndex.valid)
        verify(lines.rootIndex.valid)
        view = null
        verify(!lines.modelIndex.valid)
        verify(!lines.rootIndex.valid)
        compare(lines.implicitWidth, 0)
    }
}
