import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtTest
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro

// The dialog (header, padding, footer and its line, the surface in the scene
// and in a window of its own, the dimmer) and its button box (widths, size).
Item {
    id: root
    width: 600
    height: 450

    Component {
        id: dialogComponent
        Dialog {}
    }

    Component {
        id: scrollViewDialog
        Dialog {
            contentItem: ScrollView {}
        }
    }

    Component {
        id: scrollViewChildDialog
        Dialog {
            ScrollView {}
        }
    }

    Component {
        id: listViewDialog
        Dialog {
            contentItem: ListView {}
        }
    }

    Component {
        id: flickableDialog
        Dialog {
            height: 300
            standardButtons: T.Dialog.Ok
            contentItem: Flickable {}
        }
    }

    // A dialog holding one label, in an application window.
    Component {
        id: labelDialogWindow
        QQC2.ApplicationWindow {
            property alias dialog: dialog
            property alias label: label
            width: 640
            height: 480
            visible: true
            Dialog {
                id: dialog
                standardButtons: T.Dialog.Ok
                Label { id: label; text: "Short text" }
            }
        }
    }

    Component {
        id: boxComponent
        DialogButtonBox {}
    }

    Component {
        id: tallButtonsBox
        DialogButtonBox { delegate: Button { implicitHeight: 60 } }
    }

    TestCase {
        id: testCase
        name: "Dialog"
        when: windowShown

        property int longDuration

        function initTestCase() {
            failOnWarning(/.*/)
            longDuration = Tessaro.Units.longDuration
        }

        function init() {
            failOnWarning(/.*/)
        }

        function cleanup() {
            Tessaro.Units.longDuration = longDuration
        }

        function openDialog(component, props) {
            const dialog = createTemporaryObject(component, root, props ?? {})
            dialog.open()
            tryVerify(() => dialog.opened)
            return dialog
        }

        function test_inScene() {
            const dialog = openDialog(dialogComponent, { standardButtons: T.Dialog.Ok })
            compare(dialog.parent, dialog.T.Overlay.overlay)
            compare(dialog.z, dialog.Tessaro.OverlayZStacking.z)
            // Centred in the overlay.
            compare(dialog.x, Math.round((root.width - dialog.width) / 2))
            verify(!dialog.header.visible)
            compare(dialog.implicitHeaderHeight, 0)
            dialog.title = "A title"
            verify(dialog.header.visible)
            verify(dialog.implicitHeaderHeight > 0)
            const surface = dialog.background
            compare(surface.radius, Tessaro.Units.cornerRadius)
            compare(surface.border.width, 1)
            compare(surface.shadow.size, 2 * Tessaro.Units.cornerRadius)
            compare(surface.shadow.yOffset, 1)
            compare(surface.Tessaro.Theme.colorSet, Tessaro.Theme.View)
            verify(Qt.colorEqual(surface.color, surface.Tessaro.Theme.backgroundColor))
            // The header counts in the height, with the spacing.
            compare(dialog.implicitHeight, dialog.contentHeight + dialog.topPadding + dialog.bottomPadding
                    + dialog.implicitHeaderHeight + dialog.spacing + dialog.implicitFooterHeight + dialog.spacing)
        }

        // In a window of its own the window manager draws the frame: no
        // header, corners, border or shadow.
        function test_ownWindow() {
            const dialog = createTemporaryObject(dialogComponent, root, { title: "A title", popupType: T.Popup.Window })
            verify(!dialog.header.visible)
            compare(dialog.background.radius, 0)
            compare(dialog.background.border.width, 0)
            compare(dialog.background.shadow.size, 0)
            dialog.popupType = T.Popup.Item
            compare(dialog.background.radius, Tessaro.Units.cornerRadius)
        }

        function test_padding_data() {
            return [
                { tag: "plain content", component: dialogComponent, padding: Tessaro.Units.gridUnit },
                { tag: "scroll view as content", component: scrollViewDialog, padding: 0 },
                { tag: "scroll view as child", component: scrollViewChildDialog, padding: Tessaro.Units.gridUnit },
                { tag: "list view as content", component: listViewDialog, padding: Tessaro.Units.gridUnit },
            ]
        }

        function test_padding(data) {
            const dialog = createTemporaryObject(data.component, root)
            compare(dialog.padding, data.padding)
            compare(dialog.margins, Tessaro.Units.gridUnit)
        }

        function test_footer_data() {
            return [
                { tag: "no buttons", buttons: T.Dialog.NoButton, shown: false },
                { tag: "standard buttons", buttons: T.Dialog.Ok | T.Dialog.Cancel, shown: true },
            ]
        }

        function test_footer(data) {
            const dialog = openDialog(dialogComponent, { standardButtons: data.buttons })
            compare(dialog.footer.visible, data.shown)
            compare(dialog.implicitFooterHeight > 0, data.shown)
        }

        // The line above the buttons shows while the content scrolls.
        function test_footerLine_data() {
            return [
                { tag: "taller content", component: flickableDialog, extra: 300, shown: true },
                { tag: "shorter content", component: flickableDialog, extra: -50, shown: false },
                { tag: "plain content", component: dialogComponent, extra: 300, shown: false },
            ]
        }

        function test_footerLine(data) {
            const dialog = openDialog(data.component, { standardButtons: T.Dialog.Ok })
            const line = dialog.footer.background.children[0]
            const content = dialog.contentItem
            if (content instanceof Flickable) {
                verify(content.height > 0)
                content.contentHeight = content.height + data.extra
            }
            compare(line.visible, data.shown)
            compare(line.width, dialog.footer.width)
            compare(line.y, 0)
        }

        // A modal dialog dims the window, fading unless animations are off.
        function test_dimmer_data() {
            return [
                { tag: "animated", duration: -1 },
                { tag: "animations off", duration: 0 },
            ]
        }

        function test_dimmer(data) {
            if (data.duration >= 0)
                Tessaro.Units.longDuration = data.duration
            const dialog = createTemporaryObject(dialogComponent, root, { modal: true })
            dialog.open()
            const overlay = dialog.T.Overlay.overlay
            let dimmer = null
            for (const child of overlay.children) {
                // Black at 30 %.
                if (child instanceof Rectangle && child.color.r === 0 && child.color.g === 0 && child.color.b === 0
                        && Math.abs(child.color.a - 0.3) < 0.01)
                    dimmer = child
            }
            verify(dimmer)
            if (data.duration === 0) {
                compare(dimmer.opacity, 1)
                verify(dialog.opened)
            } else {
                // The animator sets the value when it ends.
                verify(dimmer.opacity < 1)
                tryCompare(dimmer, "opacity", 1)
            }
            dialog.close()
            tryVerify(() => !dialog.visible)
        }

        // The size follows the content, the header and the footer whenever
        // they change, open or closed.
        function test_followsContent_data() {
            const rows = []
            const changes = [
                { name: "longer text", change: w => w.label.text = "Short text ".repeat(5).trim() },
                { name: "more lines", change: w => w.label.text = Array(5).fill("Short text").join("\n") },
                { name: "title", change: w => w.dialog.title = "A title that is longer than the short text" },
                { name: "more buttons", change: w => w.dialog.standardButtons = T.Dialog.Ok | T.Dialog.Cancel | T.Dialog.Apply | T.Dialog.Help }
            ]
            for (const opened of [true, false]) {
                for (const c of changes)
                    rows.push({ tag: c.name + (opened ? ", open" : ", closed"), change: c.change, opened: opened })
            }
            return rows
        }

        function test_followsContent(data) {
            const window = createTemporaryObject(labelDialogWindow, root)
            verify(window)
            const dialog = window.dialog
            const label = window.label
            if (data.opened) {
                dialog.open()
                tryVerify(() => dialog.opened)
            }
            data.change(window)
            if (!data.opened) {
                dialog.open()
                tryVerify(() => dialog.opened)
            }
            compare(dialog.contentWidth, label.implicitWidth)
            compare(dialog.contentHeight, label.implicitHeight)
            const header = dialog.implicitHeaderHeight > 0 ? dialog.implicitHeaderHeight + dialog.spacing : 0
            const width = Math.max(label.implicitWidth + dialog.leftPadding + dialog.rightPadding,
                                   dialog.implicitHeaderWidth, dialog.implicitFooterWidth)
            const height = label.implicitHeight + dialog.topPadding + dialog.bottomPadding + header
                           + dialog.implicitFooterHeight + dialog.spacing
            compare(dialog.width, width)
            compare(dialog.height, height)
            // The label lies inside the surface.
            const end = label.mapToItem(dialog.background, label.implicitWidth, label.implicitHeight)
            verify(end.x <= dialog.background.width && end.y <= dialog.background.height,
                   "the label ends at " + end + " outside " + dialog.background.width + "x" + dialog.background.height)
        }

        // Each standard button takes an equal share of a box too narrow for
        // them all, never more than it wants and never less than 0.
        function test_buttonWidths_data() {
            return [
                { tag: "narrow", available: 200, width: 60 },
                { tag: "wide", available: 400, width: 80 },
                { tag: "share rounded down", available: 220, width: 66 },
                { tag: "narrower than the spacings", available: 10, width: 0 },
                { tag: "no room", available: 0, width: 0 },
            ]
        }

        function test_buttonWidths(data) {
            const box = createTemporaryObject(boxComponent, root, {
                standardButtons: T.Dialog.Ok | T.Dialog.Cancel | T.Dialog.Apply, spacing: 10 })
            compare(box.count, 3)
            for (let i = 0; i < box.count; ++i)
                box.itemAt(i).implicitWidth = 80
            box.width = data.available + box.leftPadding + box.rightPadding
            compare(box.availableWidth, data.available)
            for (let i = 0; i < box.count; ++i) {
                compare(box.itemAt(i).width, data.width, box.itemAt(i).text)
                compare(box.itemAt(i).Tessaro.MnemonicData.controlType, Tessaro.MnemonicData.DialogButton)
            }
        }

        // A dialog without a width of its own grows to show its buttons whole,
        // right-aligned, with no binding loop.
        function test_dialogGrowsForItsButtons() {
            const dialog = openDialog(dialogComponent, { title: "T",
                standardButtons: T.Dialog.Ok | T.Dialog.Cancel | T.Dialog.Apply })
            const box = dialog.footer
            let row = 0
            for (let i = 0; i < box.count; ++i) {
                const button = box.itemAt(i)
                verify(button.implicitWidth > 0)
                compare(button.width, button.implicitWidth, button.text)
                row += button.width
            }
            row += box.spacing * (box.count - 1)
            compare(box.contentWidth, row)
            const last = box.itemAt(box.count - 1)
            compare(Math.round(last.mapToItem(box, last.width, 0).x), box.width - box.rightPadding)
        }

        // Without a background the box is as high as its row of 32 pixels and
        // its paddings, however tall its buttons are.
        function test_boxHeight_data() {
            return [
                { tag: "module's buttons", component: boxComponent },
                { tag: "tall buttons", component: tallButtonsBox },
            ]
        }

        function test_boxHeight(data) {
            const box = createTemporaryObject(data.component, root, { standardButtons: T.Dialog.Ok | T.Dialog.Cancel })
            compare(box.count, 2)
            compare(box.background, null)
            compare(box.implicitHeight, 32 + 2 * Tessaro.Units.largeSpacing)
        }

        function test_boxMetrics() {
            const box = createTemporaryObject(boxComponent, root, { standardButtons: T.Dialog.Ok })
            compare(box.padding, Tessaro.Units.largeSpacing)
            compare(box.spacing, Tessaro.Units.mediumSpacing)
            compare(box.alignment, Qt.AlignRight)
            compare(box.contentWidth, box.itemAt(0).width)
            // Without a list as its content, the row has no width.
            box.contentItem = null
            compare(box.contentWidth, 0)
        }
    }
}
