pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import org.zorvan.halvex.private as StylePrivate

T.HorizontalHeaderView {
    id: controlRoot

    implicitWidth: syncView ? syncView.width : 0
    // A table view loads no delegates while its height is 0, and its content
    // height is 0 until it has some: the floor lets the first sections load.
    implicitHeight: Math.max(1, contentHeight)

    delegate: StylePrivate.StyleItem {
        required property var model
        required property int column
        // The last column is a middle section: the filler closes the row.
        readonly property string headerPosition: {
            if (controlRoot.columns === 1)
                return "only"
            if (model.column === 0)
                return LayoutMirroring.enabled ? "end" : "beginning"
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
            return selectionModel.columnIntersectsSelection(model.column)
        }
        activeControl: model.sort !== undefined ? (model.sort == Qt.AscendingOrder ? "down" : "up") : ""
        properties: {
            "headerpos": headerPosition,
            "textalignment": Text.AlignVCenter | Text.AlignHCenter,
            "orientation": Qt.Horizontal
        }
    }

    // An empty closing section over the rest of the row, still while the
    // table content scrolls; without room when the columns fill the view.
    StylePrivate.StyleItem {
        parent: controlRoot
        anchors.fill: parent
        // The table lays its columns out from the left in either direction,
        // and mirroring swaps the anchors' margins: swap them back.
        anchors.leftMargin: LayoutMirroring.enabled ? controlRoot.rightMargin
                                                    : controlRoot.contentWidth + controlRoot.leftMargin
        anchors.rightMargin: LayoutMirroring.enabled ? controlRoot.contentWidth + controlRoot.leftMargin
                                                     : controlRoot.rightMargin
        z: -1
        elementType: "header"
        properties: {
            "headerpos": LayoutMirroring.enabled ? "beginning" : "end",
            "orientation": Qt.Horizontal
        }
    }
}
