import QtQuick
import QtTest
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro
import "util.js" as Util

// Label: alignment under mirroring, theme colours and font that follow the
// enclosing colour set, and the link cursor.
Item {
    id: root
    width: 480
    height: 320

    Component { id: labelComponent; Label { width: 300 } }

    Item {
        id: themed
        width: 400
        height: 100
        Tessaro.Theme.colorSet: Tessaro.Theme.Button
        Tessaro.Theme.inherit: false
        Label { id: themedLabel; text: "In a button colour set" }
        Label { id: redLabel; y: 30; text: "Red"; color: "red" }
    }

    Item {
        id: selectionSet
        Tessaro.Theme.colorSet: Tessaro.Theme.Selection
        Tessaro.Theme.inherit: false
    }

    TestCase {
        id: testCase
        name: "Label"
        when: windowShown

        function initTestCase() {
            failOnWarning(/.*/)
        }

        // Applies to one test function at a time.
        function init() {
            failOnWarning(/.*/)
        }

        function test_alignment_data() {
            return [
                { tag: "left to right", text: "Text", mirrored: false, align: Text.AlignLeft },
                { tag: "right-to-left text", text: "\u05e9\u05dc\u05d5\u05dd", mirrored: false, align: Text.AlignLeft },
                { tag: "mirrored", text: "Text", mirrored: true, align: Text.AlignRight },
                { tag: "mirrored, right-to-left text", text: "\u05e9\u05dc\u05d5\u05dd", mirrored: true, align: Text.AlignRight }
            ]
        }

        function test_alignment(data) {
            const label = createTemporaryObject(labelComponent, root, { text: data.text })
            label.LayoutMirroring.enabled = data.mirrored
            compare(label.horizontalAlignment, Text.AlignLeft)
            compare(label.effectiveHorizontalAlignment, data.align)
        }

        function test_theme() {
            verify(Qt.colorEqual(themedLabel.color, themed.Tessaro.Theme.textColor))
            verify(Qt.colorEqual(themedLabel.linkColor, themed.Tessaro.Theme.linkColor))
            compare(themedLabel.font, themed.Tessaro.Theme.defaultFont)
            // The instance that sets its own colour keeps it; the other follows.
            verify(Qt.colorEqual(redLabel.color, "red"))
            themed.Tessaro.Theme.colorSet = Tessaro.Theme.Selection
            verify(Qt.colorEqual(themedLabel.color, selectionSet.Tessaro.Theme.textColor))
            verify(Qt.colorEqual(themedLabel.linkColor, selectionSet.Tessaro.Theme.linkColor))
            verify(Qt.colorEqual(redLabel.color, "red"))
            themed.Tessaro.Theme.colorSet = Tessaro.Theme.Button
        }

        function test_linkCursor() {
            const label = createTemporaryObject(labelComponent, root, {
                text: "<a href=\"https://example.org\">link</a> and plain text after it",
                textFormat: Text.RichText, y: 150
            })
            const handler = Util.findChild(label, ["cursorShape", "hovered"])
            verify(handler)
            mouseMove(label, 5, label.height / 2)
            tryVerify(() => label.hoveredLink.length > 0)
            compare(handler.cursorShape, Qt.PointingHandCursor)
            mouseMove(label, label.contentWidth - 5, label.height / 2)
            tryVerify(() => label.hoveredLink.length === 0)
            // Reset: no override, so the cursor of the items below shows.
            compare(handler.cursorShape, Qt.ArrowCursor)
        }
    }
}
