import QtQuick.Templates as T

// An action for any control that takes a Quick Controls action, with the
// text its tool tips show.
T.Action {
    property string tooltip
}
