import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

T.PageIndicator {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: Tessaro.Units.largeSpacing
    spacing: Tessaro.Units.largeSpacing

    // A shadowed rectangle draws smoother circles at high pixel densities.
    delegate: Tessaro.ShadowedRectangle {
        required property int index

        implicitWidth: Tessaro.Units.largeSpacing
        implicitHeight: Tessaro.Units.largeSpacing
        radius: width / 2
        color: Tessaro.Theme.textColor
        // pressed is set on each dot's context by the template.
        // qmllint disable unqualified
        opacity: index === control.currentIndex ? 1 : pressed ? 0.67 : 0.33
        // qmllint enable unqualified

        Behavior on opacity {
            OpacityAnimator {
                duration: Tessaro.Units.shortDuration
            }
        }
    }

    // Not centred: the template places the content item itself and relies on
    // the order of its children, so the row is the dots alone.
    contentItem: Row {
        LayoutMirroring.enabled: control.mirrored
        spacing: control.spacing

        Repeater {
            model: control.count
            delegate: control.delegate
        }
    }
}
