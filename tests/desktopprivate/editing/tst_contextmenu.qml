import QtQuick
import QtQml.Models
import QtQuick.Templates as T
import QtTest
import org.zorvan.tessaro as Tessaro
import org.zorvan.desktop.private as Private
import org.zorvan.scrivle as Scrivle
import org.zorvan.desktop as Desktop

// The text controls' editing menu, on fields and areas wired the way the
// style's documents wire them.
TestCase {
    id: testCase
    name: "TextFieldContextMenu"
    when: windowShown
    width: 500
    height: 400
    visible: true

    // Taken in initTestCase, so that making the singleton is watched for warnings.
    property T.Menu menu

    Component {
        id: fieldComponent
        T.TextField {
            id: field
            x: 10; y: 10
            width: 300; height: 30
            padding: 6
            font.pixelSize: 14
            color: "black"
            TapHandler {
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad | PointerDevice.Stylus
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                longPressThreshold: 0.001
                onLongPressed: Private.TextFieldContextMenu.targetClick(point, field, null, null)
            }
            Keys.onPressed: event => Private.TextFieldContextMenu.targetKeyPressed(event, field)
        }
    }

    Component {
        id: areaComponent
        T.TextArea {
            id: area
            x: 10; y: 60
            width: 400; height: 120
            padding: 6
            font.pixelSize: 14
            color: "black"
            property alias instantiator: instantiator
            TapHandler {
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad | PointerDevice.Stylus
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                longPressThreshold: 0.001
                onLongPressed: Private.TextFieldContextMenu.targetClick(point, area, instantiator,
                                                                        area.positionAt(point.position.x, point.position.y))
            }
            Instantiator {
                id: instantiator
                active: true
                asynchronous: true
                delegate: Scrivle.SpellcheckHighlighter {
                    active: true
                    document: area.textDocument
                    cursorPosition: area.cursorPosition
                    selectionStart: area.selectionStart
                    selectionEnd: area.selectionEnd
                    misspelledColor: "red"
                    onChangeCursorPosition: (start, end) => {
                        area.cursorPosition = start
                        area.moveCursorSelection(end, TextEdit.SelectCharacters)
                    }
                }
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function initTestCase() {
        failOnWarning(/.*/)
        menu = Private.TextFieldContextMenu.__menu
        Tessaro.Units.shortDuration = 0
        Tessaro.Units.longDuration = 0
    }

    function cleanup() {
        if (menu.opened)
            menu.close()
        tryVerify(() => !menu.visible)
    }

    function row(name) {
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item && item.objectName === name)
                return item
        }
        return null
    }

    function rowNames() {
        let names = []
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item instanceof T.MenuItem && item.visible)
                names.push(item.objectName)
        }
        return names
    }

    function rightClick(item, x, y, position) {
        Private.TextFieldContextMenu.targetClick({ position: Qt.point(x, y), pressedButtons: Qt.RightButton },
                                                 item, item.instantiator ?? null, position ?? null)
        tryVerify(() => menu.opened)
    }

    // Puts a known text on the clipboard through a plain field.
    function setClipboard(text) {
        const source = createTemporaryObject(fieldComponent, testCase, { text: text })
        source.selectAll()
        source.copy()
    }

    function clipboardText() {
        const sink = createTemporaryObject(fieldComponent, testCase, { y: 300 })
        sink.paste()
        return sink.text
    }

    function test_rightPressOpensAtPointer() {
        const field = createTemporaryObject(fieldComponent, testCase, { text: "hello world" })
        mousePress(field, 40, 15, Qt.RightButton)
        tryVerify(() => menu.opened)
        mouseRelease(field, 40, 15, Qt.RightButton)
        compare(menu.parent, field)
        const origin = menu.contentItem.parent.mapToItem(field, 0, 0)
        fuzzyCompare(origin.x, 40, 2)
        fuzzyCompare(origin.y, 15, 2)
        compare(rowNames(), ["undo", "redo", "cut", "copy", "paste", "delete", "selectAll"])
    }

    function test_leftPressOnlyCloses() {
        const field = createTemporaryObject(fieldComponent, testCase, { text: "hello" })
        Private.TextFieldContextMenu.targetClick({ position: Qt.point(5, 5), pressedButtons: Qt.LeftButton },
                                                 field, null, null)
        wait(20)
        verify(!menu.visible)
        rightClick(field, 5, 5)
        Private.TextFieldContextMenu.targetClick({ position: Qt.point(5, 5), pressedButtons: Qt.LeftButton },
                                                 field, null, null)
        tryVerify(() => !menu.visible)
        compare(field.text, "hello")
    }

    function test_enabledRows_data() {
        return [
            { tag: "empty", text: "", select: [0, 0], readOnly: false,
              enabled: { undo: false, cut: false, copy: false, paste: true, "delete": false, selectAll: false } },
            { tag: "text, no selection", text: "hello", select: [2, 2], readOnly: false,
              enabled: { undo: false, cut: false, copy: false, paste: true, "delete": false, selectAll: true } },
            { tag: "selection", text: "hello", select: [1, 3], readOnly: false,
              enabled: { undo: false, cut: true, copy: true, paste: true, "delete": true, selectAll: true } },
            { tag: "read-only selection", text: "hello", select: [1, 3], readOnly: true,
              enabled: { undo: false, cut: false, copy: true, paste: false, "delete": false, selectAll: true } },
        ]
    }
    function test_enabledRows(data) {
        const field = createTemporaryObject(fieldComponent, testCase, { text: data.text, readOnly: data.readOnly })
        setClipboard("clip")
        field.forceActiveFocus()
        field.select(data.select[0], data.select[1])
        rightClick(field, 5, 5)
        for (const name in data.enabled)
            compare(row(name).enabled, data.enabled[name], name)
    }

    function test_actions() {
        const field = createTemporaryObject(fieldComponent, testCase, { text: "hello world" })
        field.forceActiveFocus()
        field.select(0, 5)
        rightClick(field, 5, 5)
        row("cut").triggered()
        compare(field.text, " world")
        compare(clipboardText(), "hello")

        field.forceActiveFocus()
        rightClick(field, 5, 5)
        verify(row("undo").enabled)
        row("undo").triggered()
        compare(field.text, "hello world")

        field.select(6, 11)
        rightClick(field, 5, 5)
        row("copy").triggered()
        compare(field.text, "hello world")
        compare(clipboardText(), "world")

        field.cursorPosition = 0
        rightClick(field, 5, 5)
        row("paste").triggered()
        compare(field.text, "worldhello world")

        rightClick(field, 5, 5)
        row("selectAll").triggered()
        compare(field.selectedText, "worldhello world")
        rightClick(field, 5, 5)
        row("delete").triggered()
        compare(field.text, "")
        verify(field.activeFocus)
    }

    // The rows are the style's own menu rows, with the standard shortcuts'
    // texts and automatic mnemonics; the rows hidden for a password field
    // take no mnemonic.
    function test_styleRows() {
        verify(menu instanceof Desktop.Menu)
        const field = createTemporaryObject(fieldComponent, testCase, { text: "hello world" })
        field.forceActiveFocus()
        field.select(0, 5)
        rightClick(field, 5, 5)
        const copy = row("copy")
        verify(copy instanceof Desktop.MenuItem)
        compare(copy.contentItem.children[3].text, "Ctrl+C")
        compare(row("delete").contentItem.children[3].visible, false)
        for (const name of ["cut", "copy", "delete", "selectAll"])
            tryVerify(() => String(row(name).Tessaro.MnemonicData.sequence).length > 0, 2000, name)

        const secret = createTemporaryObject(fieldComponent, testCase, { text: "secret", echoMode: TextInput.Password })
        rightClick(secret, 5, 5)
        verify(!row("copy").Tessaro.MnemonicData.enabled)
        verify(!row("cut").Tessaro.MnemonicData.enabled)
        verify(row("selectAll").Tessaro.MnemonicData.enabled)
    }

    function test_selectionSurvivesTheMenuTakingFocus() {
        const field = createTemporaryObject(fieldComponent, testCase, { text: "hello world" })
        field.forceActiveFocus()
        field.select(6, 11)
        rightClick(field, 5, 5)
        // Whatever the field did with its selection while the menu had focus,
        // the action works on the selection the menu was opened with.
        field.deselect()
        row("cut").triggered()
        compare(field.text, "hello ")
    }

    function test_passwordField_data() {
        return [
            { tag: "Password", echoMode: TextInput.Password },
            { tag: "PasswordEchoOnEdit", echoMode: TextInput.PasswordEchoOnEdit },
            { tag: "NoEcho", echoMode: TextInput.NoEcho },
        ]
    }
    function test_passwordField(data) {
        setClipboard("marker")
        const field = createTemporaryObject(fieldComponent, testCase, { text: "secret", echoMode: data.echoMode })
        field.forceActiveFocus()
        field.selectAll()
        rightClick(field, 5, 5)
        compare(rowNames(), ["paste", "delete", "selectAll"])
        verify(!row("cut").visible)
        verify(!row("copy").visible)
        verify(!row("undo").visible)
        verify(!row("redo").visible)
        // Even when called, the hidden actions do nothing.
        row("copy").triggered()
        row("cut").triggered()
        compare(field.text, "secret")
        compare(clipboardText(), "marker")
        rightClick(field, 5, 5)
        row("delete").triggered()
        compare(field.text, "")
        compare(clipboardText(), "marker")
    }

    function test_contextMenuKey() {
        const field = createTemporaryObject(fieldComponent, testCase, { text: "hello world" })
        field.forceActiveFocus()
        field.cursorPosition = 5
        keyClick(Qt.Key_A)
        verify(!menu.visible)
        compare(field.text, "helloa world")

        const fake = { key: Qt.Key_B, accepted: false }
        Private.TextFieldContextMenu.targetKeyPressed(fake, field)
        verify(!fake.accepted)
        verify(!menu.visible)

        keyClick(Qt.Key_Menu)
        tryVerify(() => menu.opened)
        const origin = menu.contentItem.parent.mapToItem(field, 0, 0)
        const cursor = field.cursorRectangle
        fuzzyCompare(origin.x, cursor.x, 2)
        fuzzyCompare(origin.y, cursor.y + cursor.height, 2)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !menu.visible)
        tryVerify(() => field.activeFocus)
    }

    function test_closesWhenItsItemGoes() {
        const field = fieldComponent.createObject(testCase, { text: "hello" })
        rightClick(field, 5, 5)
        field.destroy()
        tryVerify(() => !menu.visible)
        compare(menu.target, null)
    }

    function test_spellingSuggestions() {
        const area = createTemporaryObject(areaComponent, testCase, { text: "I saw teh cat" })
        tryVerify(() => area.instantiator.object !== null)
        const highlighter = area.instantiator.object
        if (highlighter.language === "")
            skip("no dictionary installed")
        area.forceActiveFocus()
        const rect = area.positionToRectangle(7)
        mousePress(area, rect.x + 1, rect.y + rect.height / 2, Qt.RightButton)
        tryVerify(() => menu.opened)
        mouseRelease(area, rect.x + 1, rect.y + rect.height / 2, Qt.RightButton)
        const names = rowNames()
        verify(names.indexOf("suggestion") === 0, names)
        verify(names.indexOf("addToDictionary") > 0)
        verify(names.indexOf("ignore") > 0)
        let theRow = null
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item && item.objectName === "suggestion" && item.text === "the")
                theRow = item
        }
        verify(theRow, "\"the\" is among the suggestions")
        theRow.triggered()
        compare(area.text, "I saw the cat")
        compare(area.selectionStart, 6)
        compare(area.selectionEnd, 9)
        compare(area.cursorPosition, 9)

        // A correct word gets the plain menu.
        rightClick(area, 2, 2, 0)
        compare(rowNames(), ["undo", "redo", "cut", "copy", "paste", "delete", "selectAll"])
    }

    function test_spellingIgnore() {
        // "Ignore" lasts for the session: use a word no other test needs.
        const area = createTemporaryObject(areaComponent, testCase, { text: "a qwzrtk b" })
        tryVerify(() => area.instantiator.object !== null)
        const highlighter = area.instantiator.object
        if (highlighter.language === "")
            skip("no dictionary installed")
        verify(highlighter.isMisspelledAt(3))
        rightClick(area, 2, 2, 3)
        verify(row("ignore").visible)
        row("ignore").triggered()
        verify(!highlighter.isMisspelledAt(3))
        compare(area.text, "a qwzrtk b")
        rightClick(area, 2, 2, 3)
        compare(rowNames(), ["undo", "redo", "cut", "copy", "paste", "delete", "selectAll"])
    }

    function test_spellingNeedsAnActiveHighlighter() {
        const area = createTemporaryObject(areaComponent, testCase, { text: "teh" })
        tryVerify(() => area.instantiator.object !== null)
        area.instantiator.active = false
        tryVerify(() => area.instantiator.object === null)
        rightClick(area, 2, 2, 1)
        compare(rowNames(), ["undo", "redo", "cut", "copy", "paste", "delete", "selectAll"])
    }
}
