import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

T.ToolSeparator {
    id: controlRoot

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // A one-pixel line as long as a 40 pixel tool bar less its paddings.
    contentItem: Tessaro.Separator {
        implicitWidth: controlRoot.horizontal ? 40 - 2 * Tessaro.Units.smallSpacing : 1
        implicitHeight: controlRoot.horizontal ? 1 : 40 - 2 * Tessaro.Units.smallSpacing
    }
}
