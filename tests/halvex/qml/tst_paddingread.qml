import QtQuick
import QtTest
import org.zorvan.halvex.private as StylePrivate

// A document's bindings may read a frame's paddings while the document is
// still being created: the reading prints nothing, and bindings follow the
// paddings as the inputs change later.
Item {
    id: root
    width: 200
    height: 200

    Component {
        id: framedComponent
        Item {
            id: holder
            property bool framed: true
            readonly property StylePrivate.StyleItem frame: background.visible ? background : null
            readonly property int frameTop: frame?.topPadding ?? 0
            readonly property int frameLeft: frame?.leftPadding ?? 0
            readonly property int sum: (frame?.topPadding ?? 0) + (frame?.bottomPadding ?? 0) + frameLeft
            StylePrivate.StyleItem {
                id: background
                visible: holder.framed
                elementType: "frame"
                sunken: true
            }
        }
    }

    TestCase {
    name: "PaddingRead"
    when: windowShown

    function init() { failOnWarning(/.*/) }

    function test_readWhileCreated() {
        const holder = createTemporaryObject(framedComponent, root)
        verify(holder)
        verify(holder.frameTop > 0)
        compare(holder.frameLeft, holder.frame.leftPadding)
        compare(holder.sum, holder.frameTop + holder.frame.bottomPadding + holder.frameLeft)
        holder.framed = false
        compare(holder.frameTop, 0)
        holder.framed = true
        verify(holder.frameTop > 0)
        holder.frame.elementType = "edit"
        compare(holder.frameTop, holder.frame.topPadding)
    }
}
}
