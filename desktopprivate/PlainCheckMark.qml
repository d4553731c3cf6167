import QtQuick
import QtQuick.Shapes
import org.zorvan.tessaro as Tessaro

// The plain check mark of a menu row, a tick in the text colour (the
// highlighted text colour while pressed). Its own document, which
// CheckIndicator loads by address, so that the shapes module is loaded only
// once a plain mark shows.
Shape {
    id: plainMark

    // Set by the loader that makes the mark.
    property CheckIndicatorBase indicator

    opacity: (indicator?.control?.enabled ?? true) ? 1 : 0.6
    preferredRendererType: Shape.CurveRenderer

    ShapePath {
        strokeWidth: Math.max(1.5, plainMark.width / 8)
        strokeColor: (plainMark.indicator?.__button?.pressed ?? false) ? plainMark.Tessaro.Theme.highlightedTextColor
                                                                       : plainMark.Tessaro.Theme.textColor
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        startX: plainMark.width * 0.2
        startY: plainMark.height * 0.52
        PathLine { x: plainMark.width * 0.42; y: plainMark.height * 0.74 }
        PathLine { x: plainMark.width * 0.8; y: plainMark.height * 0.28 }
    }
}
