pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.halvex.private as StylePrivate

// The check or radio mark of a toggle, painted by the widget style, with the
// control's icon beside it. Without an element type (menu rows) it draws a
// plain check mark while on.
Item {
    id: root

    property Item control
    // "checkbox", "radiobutton", or "" for a plain check mark
    property string elementType: ""
    property bool on: root.__button?.checked ?? false
    property bool drawIcon: true

    readonly property T.AbstractButton __button: root.control as T.AbstractButton
    readonly property bool __partial: root.elementType === "checkbox"
        && ((root.control as T.CheckBox)?.checkState === Qt.PartiallyChecked
            || (root.control as T.CheckDelegate)?.checkState === Qt.PartiallyChecked)
    readonly property bool __native: root.elementType === "checkbox" || root.elementType === "radiobutton"
    readonly property bool __hasIcon: root.drawIcon && root.__button !== null
        && (root.__button.icon.name.length > 0 || root.__button.icon.source.toString().length > 0)
    readonly property int __iconSize: (root.__button?.icon.width ?? 0) > 0 ? root.__button.icon.width
                                                                            : Tessaro.Units.iconSizes.small
    readonly property int __plainSize: Tessaro.Units.iconSizes.small
    // The native mark's size, known before the mark itself completes: the
    // indicator's size is right from its first evaluation, and the bindings
    // of the control that read it run once.
    readonly property size __nativeSize: NativeStyleMetrics.indicatorSize(root.elementType, mark.styleName)
    readonly property real __markWidth: root.__native ? root.__nativeSize.width : root.__plainSize
    readonly property real __markHeight: root.__native ? root.__nativeSize.height : root.__plainSize
    readonly property real __markX: root.__button?.mirrored ? root.width - root.__markWidth : 0

    implicitWidth: root.__markWidth + (root.__hasIcon ? Tessaro.Units.smallSpacing + root.__iconSize : 0)
    implicitHeight: Math.max(root.__markHeight, root.__hasIcon ? root.__iconSize : 0)

    // Native metrics for the label spacing and indent of check boxes and
    // radio buttons: "checkboxlabelspacing", "radiobuttonlabelspacing",
    // "indicatorwidth", "exclusiveindicatorwidth".
    function pixelMetric(name: string): int {
        return mark.pixelMetric(name)
    }

    // Without a width or height of its own it takes its implicit size.
    StylePrivate.StyleItem {
        id: mark
        visible: root.__native && !root.__partial
        x: root.__markX
        y: (root.height - mark.height) / 2
        elementType: root.__native ? root.elementType : ""
        control: root.control
        on: root.on
        sunken: root.__button?.down ?? false
        hover: root.__button?.hovered ?? false
        hasFocus: root.control?.activeFocus ?? false
        enabled: root.control?.enabled ?? true
    }

    // The rarer parts, the third state's mark, the plain mark and the icon,
    // are made only while one of them shows: a native mark without an icon
    // needs none of them.
    Loader {
        anchors.fill: parent
        active: root.__partial || root.__hasIcon || (!root.__native && root.on)
        sourceComponent: Item {
            Loader {
                active: root.__partial
                x: root.__markX
                y: (root.height - mark.implicitHeight) / 2
                sourceComponent: PartialCheckMark {
                    width: mark.implicitWidth
                    height: mark.implicitHeight
                    hover: mark.hover
                    sunken: mark.sunken
                    hasFocus: mark.hasFocus
                    enabled: mark.enabled
                    styleName: mark.styleName
                }
            }

            Loader {
                active: !root.__native && root.on
                x: root.__markX
                y: (root.height - root.__plainSize) / 2
                width: root.__plainSize
                height: root.__plainSize
                sourceComponent: Shape {
                    id: plainMark
                    opacity: (root.control?.enabled ?? true) ? 1 : 0.6
                    preferredRendererType: Shape.CurveRenderer
                    ShapePath {
                        strokeWidth: Math.max(1.5, plainMark.width / 8)
                        strokeColor: (root.__button?.pressed ?? false) ? root.Tessaro.Theme.highlightedTextColor
                                                                       : root.Tessaro.Theme.textColor
                        fillColor: "transparent"
                        capStyle: ShapePath.RoundCap
                        joinStyle: ShapePath.RoundJoin
                        startX: plainMark.width * 0.2
                        startY: plainMark.height * 0.52
                        PathLine { x: plainMark.width * 0.42; y: plainMark.height * 0.74 }
                        PathLine { x: plainMark.width * 0.8; y: plainMark.height * 0.28 }
                    }
                }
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
