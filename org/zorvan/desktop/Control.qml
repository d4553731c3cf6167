import QtQuick
import QtQuick.Templates as T
import org.zorvan.halvex.private as StylePrivate

T.Control {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // The style's layout margins, read once at creation (a metric notifies
    // no change). Each side is bound, so padding alone does not reach them.
    topPadding: styleItem.pixelMetric("layouttopmargin")
    leftPadding: styleItem.pixelMetric("layoutleftmargin")
    rightPadding: styleItem.pixelMetric("layoutrightmargin")
    bottomPadding: styleItem.pixelMetric("layoutbottommargin")

    // Never in the scene: it only answers the metrics above.
    property Item __style: StylePrivate.StyleItem {
        id: styleItem
    }
}
