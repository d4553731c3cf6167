pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import org.zorvan.halvex.private as StylePrivate

T.VerticalHeaderView {
    id: controlRoot

    // A table view loads no delegates while its width is 0, and its content
    // width is 0 until it has some: the floor lets the first sections load.
    implicitWidth: Math.max(1, contentWidth)
    implicitHeight: syncView ? syncView.height : 0

    delegate: StylePrivate.StyleItem {
        required property var model
        required property int row
        // Rows run top to bottom whatever the layout direction; the last row
        // is a middle section: the filler closes the column.
        readonly property string headerPosition: {
            if (controlRoot.rows === 1)
                return "only"
            if (model.row === 0)
                return "beginning"
            return "middle"
        }

        text: model[controlRoot.textRole]
        elementType: "header"
        on: {
            // The table's selection, while the view shows the table's model
            // or, through the proxy the template makes of it, its header data.
            // The proxy is known by its source property, tested for and not
            // read: it notifies no change.
            let selectionModel = controlRoot.selectionModel
            const synced = controlRoot.syncView
            const shown = controlRoot.model
            if (!selectionModel && synced?.selectionModel
                    && (synced.model == shown || (shown instanceof QtObject && shown.hasOwnProperty("sourceModel"))))
                selectionModel = synced.selectionModel
            if (!selectionModel)
                return false
            // Read only to follow changes of the selection.
            void selectionModel.selectedIndexes
            return selectionModel.rowIntersectsSelection(model.row)
        }
        properties: {
            "headerpos": headerPosition,
            "textalignment": Text.AlignVCenter | Text.AlignHCenter,
            "orientation": Qt.Vertical
        }
    }

    // An empty closing section below the last row, still while the table
    // content scrolls; without room when the rows fill the view.
    StylePrivate.StyleItem {
        parent: controlRoot
        anchors.fill: parent
        anchors.topMargin: controlRoot.contentHeight + controlRoot.topMargin
        anchors.bottomMargin: controlRoot.bottomMargin
        z: -1
        elementType: "header"
        properties: {
            "headerpos": "end",
            "orientation": Qt.Vertical
        }
    }
}
