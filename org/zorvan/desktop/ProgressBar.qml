import QtQuick
import QtQuick.Templates as T
import org.zorvan.halvex.private as StylePrivate
import org.zorvan.tessaro as Tessaro

T.ProgressBar {
    id: controlRoot

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding,
                            250)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    baselineOffset: background ? background.y + background.baselineOffset : 0

    topInset: Tessaro.Units.largeSpacing
    bottomInset: Tessaro.Units.largeSpacing
    hoverEnabled: false

    contentItem: null

    // The position is mapped onto 0..100000; a range of 0..0 is a busy bar.
    background: StylePrivate.StyleItem {
        elementType: "progressbar"
        control: controlRoot
        minimum: 0
        maximum: controlRoot.indeterminate ? 0 : 100000
        value: controlRoot.indeterminate ? 0 : 100000 * controlRoot.position
        horizontal: true
        enabled: controlRoot.enabled
    }
}
