import QtQuick.Templates as T

T.ScrollView {
    id: controlRoot
}
