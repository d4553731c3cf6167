import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.zorvan.tessaro as Tessaro

// Ranges: scroll bars, sliders, dial, progress and activity indicators.
Pane {
    id: page

    RowLayout {
        anchors.fill: parent
        spacing: 24

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 12

            Label { text: "Flickable with native scroll bars" }

            Frame {
                Layout.preferredWidth: 260
                Layout.preferredHeight: 220
                padding: 1

                Flickable {
                    id: flickable
                    anchors.fill: parent
                    clip: true
                    contentWidth: 640
                    contentHeight: 900
                    contentY: 120

                    Grid {
                        columns: 8
                        Repeater {
                            model: 96
                            Rectangle {
                                required property int index
                                width: 80
                                height: 75
                                color: Qt.hsla((index % 8) / 8, 0.45, 0.75 + 0.1 * (Math.floor(index / 8) % 2), 1)
                                Label {
                                    anchors.centerIn: parent
                                    text: parent.index + 1
                                }
                            }
                        }
                    }

                    ScrollBar.vertical: ScrollBar {}
                    ScrollBar.horizontal: ScrollBar {}
                }
            }

            Label { text: "Range slider" }
            RangeSlider {
                Layout.preferredWidth: 260
                from: 0
                to: 100
                first.value: 20
                second.value: 70
            }

            Label { text: "Page indicator" }
            PageIndicator {
                count: 5
                currentIndex: 2
                interactive: true
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 12

            Label { text: "Sliders with tick marks" }
            Slider {
                Layout.preferredWidth: 260
                from: 0
                to: 10
                stepSize: 1
                value: 4
                Tessaro.StyleHints.tickMarkStepSize: 1
            }
            Slider {
                Layout.preferredWidth: 260
                from: 0
                to: 100
                value: 65
            }
            RowLayout {
                spacing: 24
                Slider {
                    Layout.preferredHeight: 140
                    orientation: Qt.Vertical
                    from: 0
                    to: 20
                    stepSize: 2
                    value: 12
                    Tessaro.StyleHints.tickMarkStepSize: 4
                }
                Dial {
                    from: 0
                    to: 10
                    stepSize: 0.5
                    value: 6.5
                }
            }

            Label { text: "Progress" }
            ProgressBar {
                Layout.preferredWidth: 260
                from: 0
                to: 200
                value: 130
            }
            ProgressBar {
                Layout.preferredWidth: 260
                indeterminate: true
            }

            RowLayout {
                spacing: 12
                BusyIndicator { running: true }
                Label { text: "Working…" }
            }
        }

        Item { Layout.fillWidth: true }
    }
}
