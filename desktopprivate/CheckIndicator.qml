pragma ComponentBehavior: Bound
import QtQuick
import org.zorvan.tessaro as Tessaro
import org.zorvan.halvex.private as StylePrivate

// The check or radio mark of a toggle, painted by the widget style, with the
// control's icon beside it. Without an element type (menu rows) it draws a
// plain check mark while on. The base sizes it and drives the native mark
// from the control's state.
CheckIndicatorBase {
    id: root

    // Placed and given the control's state by the base; without a width or
    // height of its own it takes its implicit size.
    StylePrivate.StyleItem {
        id: nativeMark
    }

    // The rarer parts, the third state's mark, the plain mark and the icon,
    // are made only while one of them shows: a native mark without an icon
    // needs none of them, and a menu never opened makes no plain mark.
    Loader {
        anchors.fill: parent
        active: root.__partial || root.__hasIcon || root.__plainShown
        sourceComponent: Item {
            Loader {
                active: root.__partial
                x: root.__markX
                y: (root.height - nativeMark.implicitHeight) / 2
                sourceComponent: PartialCheckMark {
                    width: nativeMark.implicitWidth
                    height: nativeMark.implicitHeight
                    hover: nativeMark.hover
                    sunken: nativeMark.sunken
                    hasFocus: nativeMark.hasFocus
                    enabled: nativeMark.enabled
                    styleName: nativeMark.styleName
                }
            }

            Loader {
                active: root.__plainShown
                x: root.__markX
                y: (root.height - root.__plainSize) / 2
                width: root.__plainSize
                height: root.__plainSize
                // By address: see PlainCheckMark.qml.
                source: "PlainCheckMark.qml"
                onLoaded: (item as PlainCheckMark).indicator = root
            }

            // The control's icon.
            Loader {
                active: root.__hasIcon
                x: root.__button?.mirrored ? 0 : root.width - root.__iconSize
                y: (root.height - root.__iconSize) / 2
                sourceComponent: Tessaro.Icon {
                    width: root.__iconSize
                    height: root.__iconSize
                    source: root.__button === null ? ""
                          : root.__button.icon.name.length > 0 ? root.__button.icon.name : root.__button.icon.source
                    color: root.__button?.icon.color ?? "transparent"
                    opacity: (root.control?.enabled ?? true) ? 1 : 0.6
                }
            }
        }
    }
}
