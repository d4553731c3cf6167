import QtQuick
import QtQuick.Templates as T
import QtTest
import org.zorvan.tessaro as Tessaro
import org.zorvan.desktop.private as Private

// List-row and tool-bar backgrounds and the slider handle.
TestCase {
    id: testCase
    name: "Backgrounds"
    when: windowShown
    width: 600
    height: 400
    visible: true

    Component {
        id: itemDelegate
        T.ItemDelegate {
            id: row
            width: 200; height: 40
            hoverEnabled: true
            background: Private.DefaultListItemBackground { control: row }
        }
    }
    Component {
        id: checkDelegate
        T.CheckDelegate {
            id: row
            width: 200; height: 40
            hoverEnabled: true
            background: Private.DefaultListItemBackground { control: row }
        }
    }
    Component {
        id: radioDelegate
        T.RadioDelegate {
            id: row
            width: 200; height: 40
            hoverEnabled: true
            background: Private.DefaultListItemBackground { control: row }
        }
    }
    Component {
        id: toolBarPage
        T.Page {
            width: 300; height: 200
            property alias headerBar: top
            property alias footerBar: bottom
            header: T.ToolBar {
                id: top
                position: T.ToolBar.Header
                background: Private.DefaultToolBarBackground { control: top }
            }
            footer: T.ToolBar {
                id: bottom
                position: T.ToolBar.Footer
                background: Private.DefaultToolBarBackground { control: bottom }
            }
        }
    }
    Component {
        id: sliderComponent
        T.Slider {
            id: slider
            x: 20; y: 20
            width: 200; height: 30
            padding: 4
            handle: Private.DefaultSliderHandle { control: slider }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function initTestCase() {
        failOnWarning(/.*/)
        Tessaro.Units.shortDuration = 0
        Tessaro.Units.longDuration = 0
    }

    function same(a, b) {
        return Qt.colorEqual(a, b)
    }

    // Whether the row's background is the full highlight, a tint or nothing.
    function look(row) {
        const bg = row.background
        const highlight = bg.Tessaro.Theme.highlightColor
        if (same(bg.color, highlight))
            return "highlight"
        if (bg.color.a === 0)
            return "none"
        if (Math.abs(bg.color.r - highlight.r) < 0.01 && bg.color.a < 1)
            return "tint"
        return "other"
    }

    function test_rowLooks_data() {
        return [
            { tag: "item: normal", component: itemDelegate, state: {}, look: "none" },
            { tag: "item: highlighted", component: itemDelegate, state: { highlighted: true }, look: "highlight" },
            { tag: "item: down", component: itemDelegate, state: { down: true }, look: "highlight" },
            { tag: "item: disabled and highlighted", component: itemDelegate, state: { highlighted: true, enabled: false }, look: "highlight" },
            { tag: "check: highlighted", component: checkDelegate, state: { highlighted: true }, look: "highlight" },
            { tag: "check: highlighted and checked", component: checkDelegate, state: { highlighted: true, checked: true }, look: "highlight" },
            { tag: "check: checked", component: checkDelegate, state: { checked: true }, look: "none" },
            { tag: "radio: highlighted", component: radioDelegate, state: { highlighted: true }, look: "tint" },
        ]
    }
    function test_rowLooks(data) {
        const row = createTemporaryObject(data.component, testCase, data.state)
        compare(look(row), data.look)
    }

    function test_pressedRows_data() {
        return [
            { tag: "item", component: itemDelegate, checked: false, look: "highlight" },
            { tag: "check, unchecked", component: checkDelegate, checked: false, look: "highlight" },
            { tag: "check, checked", component: checkDelegate, checked: true, look: "tint" },
            { tag: "radio, unchecked", component: radioDelegate, checked: false, look: "highlight" },
            { tag: "radio, checked", component: radioDelegate, checked: true, look: "tint" },
        ]
    }
    function test_pressedRows(data) {
        const row = createTemporaryObject(data.component, testCase, { checked: data.checked })
        mousePress(row, 20, 20)
        verify(row.pressed)
        compare(look(row), data.look)
        mouseRelease(row, 20, 20)
    }

    function test_hoverAndFocus() {
        const row = createTemporaryObject(itemDelegate, testCase)
        mouseMove(row, 20, 20)
        tryVerify(() => row.hovered)
        compare(look(row), "tint")
        compare(row.background.border.width, 0)
        row.forceActiveFocus(Qt.TabFocusReason)
        verify(row.visualFocus)
        compare(row.background.border.width, 1)
        verify(same(row.background.border.color, row.background.Tessaro.Theme.focusColor))
    }

    function test_rowSizesFromContent() {
        const row = createTemporaryObject(itemDelegate, testCase)
        verify(row.background.implicitHeight <= Tessaro.Units.gridUnit)
        verify(row.background.implicitWidth <= Tessaro.Units.gridUnit)
    }

    function test_toolBarSeparatorFacesContent() {
        const page = createTemporaryObject(toolBarPage, testCase)
        const header = page.headerBar.background
        const footer = page.footerBar.background
        const headerLine = header.children[0]
        const footerLine = footer.children[0]
        compare(headerLine.y + headerLine.height, header.height)
        compare(footerLine.y, 0)
        verify(headerLine.height >= 1)
        verify(same(header.color, header.Tessaro.Theme.backgroundColor))
        // An empty bar with the usual paddings is 40 pixels high.
        compare(header.implicitHeight + 2 * Tessaro.Units.smallSpacing, 40)
        // Turning the footer into a header moves its line down.
        page.footerBar.position = T.ToolBar.Header
        compare(footerLine.y + footerLine.height, footer.height)
    }

    function test_sliderHandle_data() {
        return [
            { tag: "horizontal, start", orientation: Qt.Horizontal, value: 0, mirrored: false },
            { tag: "horizontal, middle", orientation: Qt.Horizontal, value: 0.5, mirrored: false },
            { tag: "horizontal, end", orientation: Qt.Horizontal, value: 1, mirrored: false },
            { tag: "horizontal, mirrored", orientation: Qt.Horizontal, value: 0.25, mirrored: true },
            { tag: "vertical, start", orientation: Qt.Vertical, value: 0, mirrored: false },
            { tag: "vertical, three quarters", orientation: Qt.Vertical, value: 0.75, mirrored: false },
        ]
    }
    function test_sliderHandle(data) {
        const vertical = data.orientation === Qt.Vertical
        const slider = createTemporaryObject(sliderComponent, testCase, {
            orientation: data.orientation, value: data.value,
            width: vertical ? 30 : 200, height: vertical ? 200 : 30 })
        slider.LayoutMirroring.enabled = data.mirrored
        const handle = slider.handle
        const size = Private.NativeStyleMetrics.sliderHandleSize(!vertical, slider.availableWidth, slider.availableHeight)
        verify(size.width > 0 && size.height > 0)
        compare(handle.width, size.width)
        compare(handle.height, size.height)
        if (vertical) {
            fuzzyCompare(handle.y, slider.topPadding + (1 - data.value) * (slider.availableHeight - handle.height), 0.01)
            fuzzyCompare(handle.x, slider.leftPadding + (slider.availableWidth - handle.width) / 2, 0.01)
            verify(handle.height < handle.width || handle.height <= 20)
        } else {
            const position = data.mirrored ? 1 - data.value : data.value
            fuzzyCompare(handle.x, slider.leftPadding + position * (slider.availableWidth - handle.width), 0.01)
            fuzzyCompare(handle.y, slider.topPadding + (slider.availableHeight - handle.height) / 2, 0.01)
        }
    }

    function test_sliderHandleIsGrabbed() {
        const slider = createTemporaryObject(sliderComponent, testCase, { value: 0.5 })
        const handle = slider.handle
        mousePress(handle, handle.width / 2, handle.height / 2)
        verify(slider.pressed)
        mouseMove(handle, handle.width / 2 + 40, handle.height / 2)
        mouseRelease(handle, handle.width / 2 + 40, handle.height / 2)
        verify(slider.value > 0.5)
    }
}
