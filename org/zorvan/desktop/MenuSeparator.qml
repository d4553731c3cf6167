import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

T.MenuSeparator {
    id: controlRoot

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    // A hidden separator takes no room among the rows.
    implicitHeight: visible ? Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                       implicitContentHeight + topPadding + bottomPadding)
                            : 0

    // Without a parent: undefined, so the width follows the implicit width.
    width: parent?.width
    verticalPadding: Math.round(Tessaro.Units.smallSpacing / 2)
    hoverEnabled: false
    focusPolicy: Qt.NoFocus

    contentItem: Tessaro.Separator {
        implicitWidth: Tessaro.Units.gridUnit * 8
    }
}
