import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.halvex.private as StylePrivate

T.ScrollView {
    id: controlRoot

    // Only a shown background counts: the hidden frame's border would make
    // the view, while it is being laid out, wider than content bound to its
    // available size ("contentWidth: availableWidth"), and that binding
    // would then loop through the view's width. A text area that wraps
    // takes the view's width, and its text's width follows: the view asks it
    // for its frame's width alone, and neither grows to the unwrapped text
    // nor shrinks with the wrapped one.
    implicitWidth: Math.max((internal.frame ? implicitBackgroundWidth : 0) + leftInset + rightInset,
                            (internal.wrappedText ? internal.wrappedText.implicitBackgroundWidth + internal.wrappedText.leftInset
                                                    + internal.wrappedText.rightInset
                                                  : contentWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max((internal.frame ? implicitBackgroundHeight : 0) + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    // The view's own colours only while a background is shown.
    Tessaro.Theme.colorSet: Tessaro.Theme.View
    Tessaro.Theme.inherit: !background || !background.visible

    // The frame's id keeps Qt from deferring the background, and a background
    // the application declares then arrives during completion without a
    // change signal: announce it, so the bindings that read it follow.
    Component.onCompleted: if (background !== styled) backgroundChanged()

    // Clear of the frame's border, and of the bars that take room.
    topPadding: internal.frameTop
    leftPadding: internal.frameLeft + (mirrored ? internal.verticalScrollBarWidth : 0)
    rightPadding: internal.frameRight + (mirrored ? 0 : internal.verticalScrollBarWidth)
    bottomPadding: internal.frameBottom + internal.horizontalScrollBarHeight

    data: [
        Tessaro.WheelHandler {
            target: controlRoot.contentItem
        },
        QtObject {
            id: internal

            // The shown background's border on each side, read by name: the
            // native frame's, or the paddings of another background that has
            // them; one without such members gives none.
            readonly property Item frame: controlRoot.background?.visible ? controlRoot.background : null
            // The one content item, when it is a text area that wraps.
            readonly property T.TextArea wrappedText: {
                const children = controlRoot.contentChildren
                const text = children.length === 1 ? children[0] as T.TextArea : null
                return text !== null && text.wrapMode !== TextEdit.NoWrap ? text : null
            }
            // qmllint disable missing-property
            readonly property real frameTop: frame?.topPadding ?? 0
            readonly property real frameLeft: frame?.leftPadding ?? 0
            readonly property real frameRight: frame?.rightPadding ?? 0
            readonly property real frameBottom: frame?.bottomPadding ?? 0
            // qmllint enable missing-property

            // A bar takes room only while it is shown and interactive; the
            // horizontal one asks the vertical bar whether it is (a view
            // without a vertical bar asks the horizontal one).
            readonly property real verticalScrollBarWidth:
                controlRoot.ScrollBar.vertical?.visible && controlRoot.ScrollBar.vertical.interactive
                ? controlRoot.ScrollBar.vertical.width : 0
            readonly property real horizontalScrollBarHeight: {
                const horizontal = controlRoot.ScrollBar.horizontal
                const vertical = controlRoot.ScrollBar.vertical ?? horizontal
                return horizontal?.visible && vertical.interactive ? horizontal.height : 0
            }
        }
    ]

    ScrollBar.vertical: ScrollBar {
        parent: controlRoot
        z: 1
        x: controlRoot.mirrored ? internal.frameLeft : controlRoot.width - width - internal.frameRight
        y: controlRoot.topPadding
        height: controlRoot.availableHeight
        active: controlRoot.ScrollBar.horizontal?.active ?? false
    }

    ScrollBar.horizontal: ScrollBar {
        parent: controlRoot
        z: 1
        x: controlRoot.leftPadding
        y: controlRoot.height - height - internal.frameBottom
        width: controlRoot.availableWidth
        active: controlRoot.ScrollBar.vertical?.active ?? false
    }

    background: StylePrivate.StyleItem {
        id: styled

        control: controlRoot
        elementType: "frame"
        visible: controlRoot.Tessaro.StyleHints.showFramedBackground
        sunken: true
        raised: false
        // The content's enabled state, not the view's.
        enabled: controlRoot.contentItem?.enabled ?? true
        hasFocus: controlRoot.activeFocus || (controlRoot.contentItem?.activeFocus ?? false)
        hover: controlRoot.hovered
    }
}
