import QtQuick
import QtQuick.Templates as T
import QtTest
import org.zorvan.tessaro as Tessaro
import org.zorvan.desktop.private as Private

// Touch editing: the floating action bar's gating and actions, and the
// touch cursor's visibility rules and dragging.
TestCase {
    id: testCase
    name: "TouchEditing"
    when: windowShown
    width: 500
    height: 400
    visible: true

    Component {
        id: fieldComponent
        T.TextField {
            id: field
            x: 20; y: 150
            width: 300; height: 30
            padding: 6
            font.pixelSize: 14
            color: "black"
            hoverEnabled: !Tessaro.Settings.tabletMode
            selectByMouse: !Tessaro.Settings.tabletMode
            property alias handle: handle
            property Component cursorComponent: Component { Private.MobileCursor { target: field } }
            cursorDelegate: Tessaro.Settings.tabletMode ? cursorComponent : null
            Private.MobileCursor {
                id: handle
                target: field
                selectionStartHandle: true
                readonly property rect rect: field.positionToRectangle(
                    field.cursorPosition === field.selectionStart ? field.selectionEnd : field.selectionStart)
                x: rect.x + field.leftPadding
                y: rect.y + field.topPadding
            }
            onFocusChanged: if (focus) Private.MobileTextActionsToolBar.controlRoot = field
            onTextChanged: Private.MobileTextActionsToolBar.shouldBeVisible = false
            onPressed: Private.MobileTextActionsToolBar.shouldBeVisible = true
        }
    }

    Component {
        id: areaComponent
        T.TextArea {
            id: area
            x: 20; y: 200
            width: 300; height: 100
            padding: 6
            font.pixelSize: 14
            color: "black"
            property alias handle: handle
            Private.MobileCursor {
                id: handle
                target: area
                selectionStartHandle: true
            }
        }
    }

    // Taken in initTestCase, so that making the singleton is watched for warnings.
    property T.Popup bar

    function init() {
        failOnWarning(/.*/)
    }

    function initTestCase() {
        failOnWarning(/.*/)
        bar = Private.MobileTextActionsToolBar
        Tessaro.Units.shortDuration = 0
        Tessaro.Units.longDuration = 0
    }

    function cleanup() {
        Tessaro.Settings.tabletMode = false
        Private.MobileTextActionsToolBar.shouldBeVisible = false
        Private.MobileTextActionsToolBar.controlRoot = null
        tryVerify(() => !bar.visible)
    }

    function button(name) {
        return findChild(bar.contentItem, name)
    }

    function test_barGating_data() {
        return [
            { tag: "touch, wanted, focused", tablet: true, wanted: true, focused: true, shown: true },
            { tag: "desktop press", tablet: false, wanted: true, focused: true, shown: false },
            { tag: "not wanted", tablet: true, wanted: false, focused: true, shown: false },
            { tag: "editor without focus", tablet: true, wanted: true, focused: false, shown: false },
        ]
    }
    function test_barGating(data) {
        Tessaro.Settings.tabletMode = data.tablet
        const field = createTemporaryObject(fieldComponent, testCase, { text: "hello world" })
        const other = createTemporaryObject(fieldComponent, testCase, { y: 20 })
        if (data.focused)
            field.forceActiveFocus()
        else
            other.forceActiveFocus()
        Private.MobileTextActionsToolBar.controlRoot = field
        Private.MobileTextActionsToolBar.shouldBeVisible = data.wanted
        if (data.shown) {
            tryVerify(() => bar.opened)
            verify(field.activeFocus, "the bar takes no focus")
        } else {
            wait(20)
            verify(!bar.visible)
        }
    }

    function test_barFollowsTheEditor() {
        Tessaro.Settings.tabletMode = true
        const field = createTemporaryObject(fieldComponent, testCase, { text: "hello world" })
        field.forceActiveFocus()
        compare(Private.MobileTextActionsToolBar.controlRoot, field)
        mouseClick(field, 30, 15)
        tryVerify(() => bar.opened)
        // The bar stands above the field, over the text's start or cursor.
        const barInField = bar.contentItem.parent.mapToItem(field, 0, 0)
        verify(barInField.y + bar.height <= field.topPadding, barInField.y)
        field.insert(0, "x")
        tryVerify(() => !bar.visible)
        mouseClick(field, 30, 15)
        tryVerify(() => bar.opened)
        field.focus = false
        tryVerify(() => !bar.visible)
    }

    function test_barActions() {
        Tessaro.Settings.tabletMode = true
        const field = createTemporaryObject(fieldComponent, testCase, { text: "hello world" })
        field.forceActiveFocus()
        Private.MobileTextActionsToolBar.shouldBeVisible = true
        tryVerify(() => bar.opened)
        verify(!button("cut").enabled)
        verify(!button("copy").enabled)
        verify(button("selectAll").enabled)
        mouseClick(button("selectAll"))
        compare(field.selectedText, "hello world")
        verify(!button("selectAll").enabled)
        verify(button("cut").enabled)
        mouseClick(button("copy"))
        compare(field.text, "hello world")
        verify(!bar.visible)
        verify(field.activeFocus)
        Private.MobileTextActionsToolBar.shouldBeVisible = true
        tryVerify(() => bar.opened)
        field.cursorPosition = 5
        mouseClick(button("paste"))
        compare(field.text, "hellohello world world")
    }

    function test_barForPasswordFields() {
        Tessaro.Settings.tabletMode = true
        const field = createTemporaryObject(fieldComponent, testCase, { text: "secret", echoMode: TextInput.Password })
        field.forceActiveFocus()
        field.selectAll()
        Private.MobileTextActionsToolBar.shouldBeVisible = true
        tryVerify(() => bar.opened)
        verify(!button("cut").visible)
        verify(!button("copy").visible)
        verify(button("paste").visible)
        verify(button("selectAll").visible)
    }

    function test_cursorVisibility_data() {
        return [
            { tag: "desktop", tablet: false, focused: true, selection: false, cursor: false, handle: false },
            { tag: "tablet, focused", tablet: true, focused: true, selection: false, cursor: true, handle: false },
            { tag: "tablet, selection", tablet: true, focused: true, selection: true, cursor: true, handle: true },
            { tag: "tablet, selection, no focus", tablet: true, focused: false, selection: true, cursor: false, handle: false },
            { tag: "desktop, selection", tablet: false, focused: true, selection: true, cursor: false, handle: false },
        ]
    }
    function test_cursorVisibility(data) {
        Tessaro.Settings.tabletMode = data.tablet
        const field = createTemporaryObject(fieldComponent, testCase, { text: "hello world" })
        const other = createTemporaryObject(fieldComponent, testCase, { y: 20 })
        if (data.focused)
            field.forceActiveFocus()
        else
            other.forceActiveFocus()
        if (data.selection)
            field.select(2, 7)
        const knobs = findKnobs(field)
        // The selection handle's knob, then the cursor delegate's knob.
        compare(shown(knobs.handle), data.handle)
        compare(shown(knobs.cursor), data.cursor)
    }

    // A knob shows when it is made and visible: a cursor makes its parts
    // only while it shows.
    function shown(knob) {
        return knob !== null && knob.visible
    }

    function findKnobs(field) {
        let result = { handle: null, cursor: null }
        result.handle = findChild(field.handle, "mobileCursorKnob")
        for (let i = 0; i < field.children.length; ++i) {
            const child = field.children[i]
            if (child !== field.handle && child instanceof Private.MobileCursor)
                result.cursor = findChild(child, "mobileCursorKnob")
        }
        return result
    }

    function test_textAreaWithoutHoverIsTouchUse() {
        const area = createTemporaryObject(areaComponent, testCase, { text: "hello world", hoverEnabled: true })
        area.forceActiveFocus()
        area.select(0, 5)
        verify(!shown(findChild(area.handle, "mobileCursorKnob")))
        area.hoverEnabled = false
        verify(shown(findChild(area.handle, "mobileCursorKnob")))
    }

    // Drags a knob by its centre to the position of a character, in the
    // field's coordinates (the knob moves along as the cursor follows).
    function dragKnob(field, knob, position) {
        const target = field.positionToRectangle(position)
        const from = knob.mapToItem(field, knob.width / 2, knob.height / 2)
        const toX = target.x + field.leftPadding
        mousePress(field, from.x, from.y)
        for (let i = 1; i <= 5; ++i)
            mouseMove(field, from.x + (toX - from.x) * i / 5, from.y)
        mouseRelease(field, toX, from.y)
    }

    function test_dragCursorKnob() {
        Tessaro.Settings.tabletMode = true
        const field = createTemporaryObject(fieldComponent, testCase, { text: "hello world" })
        field.forceActiveFocus()
        field.cursorPosition = 0
        const knob = findKnobs(field).cursor
        verify(knob.visible)
        dragKnob(field, knob, 5)
        compare(field.cursorPosition, 5)
        compare(field.selectedText, "")
    }

    function test_dragSelectionEnds() {
        Tessaro.Settings.tabletMode = true
        const field = createTemporaryObject(fieldComponent, testCase, { text: "hello world" })
        field.forceActiveFocus()
        field.select(0, 5)   // anchor at 0, cursor at 5
        compare(field.cursorPosition, 5)
        // The selection-start handle moves the anchor, the cursor stays.
        const knob = findKnobs(field).handle
        verify(knob.visible)
        dragKnob(field, knob, 2)
        compare(field.selectionStart, 2)
        compare(field.selectionEnd, 5)
        compare(field.cursorPosition, 5)
        // The cursor's knob moves the selection's other end.
        dragKnob(field, findKnobs(field).cursor, 8)
        compare(field.selectionStart, 2)
        compare(field.selectionEnd, 8)
        compare(field.cursorPosition, 8)
    }
}
