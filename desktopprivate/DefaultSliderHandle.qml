import QtQuick
import QtQuick.Templates as T

// The slider's handle: it carries no look of its own (the native slider
// background paints the handle) but stands where the handle is drawn, at
// the style's handle size, so that presses and drags find it.
Item {
    id: root

    property T.Slider control

    readonly property bool __horizontal: root.control?.horizontal ?? true
    readonly property size __styleSize: NativeStyleMetrics.sliderHandleSize(
        root.__horizontal, root.control?.availableWidth ?? 0, root.control?.availableHeight ?? 0)
    readonly property real __position: root.control?.visualPosition ?? 0

    implicitWidth: root.__styleSize.width
    implicitHeight: root.__styleSize.height

    x: root.control === null ? 0
     : root.__horizontal ? root.control.leftPadding + root.__position * (root.control.availableWidth - root.width)
     : root.control.leftPadding + (root.control.availableWidth - root.width) / 2
    y: root.control === null ? 0
     : root.__horizontal ? root.control.topPadding + (root.control.availableHeight - root.height) / 2
     : root.control.topPadding + root.__position * (root.control.availableHeight - root.height)
}
