import QtQuick
import QtTest
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro
import org.zorvan.halvex.private as StylePrivate

// Control, Container, Pane, Frame, GroupBox and Page: sizes, paddings,
// backgrounds and the group box's title.
Item {
    id: root
    width: 480
    height: 360

    Component { id: controlComponent; Control {} }
    Component { id: containerComponent; Container {} }
    Component { id: paneComponent; Pane {} }
    Component { id: frameComponent; Frame {} }
    Component { id: groupBoxComponent; GroupBox {} }
    Component { id: pageComponent; Page {} }
    Component { id: contentComponent; Item {} }
    Component { id: styleItemComponent; StylePrivate.StyleItem {} }

    // The colours a child of a given colour set reads.
    Item {
        id: windowColours
        Tessaro.Theme.colorSet: Tessaro.Theme.Window
        Tessaro.Theme.inherit: false
    }
    Item {
        id: viewColours
        Tessaro.Theme.colorSet: Tessaro.Theme.View
        Tessaro.Theme.inherit: false
        Item { id: inView }
    }

    TestCase {
        id: testCase
        name: "Frames"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function make(component, props) {
            const control = createTemporaryObject(component, root, props || {})
            verify(control)
            return control
        }

        function content(w, h) {
            return createTemporaryObject(contentComponent, root, { implicitWidth: w, implicitHeight: h })
        }

        // Equal within the rounding to 8 bits a channel.
        function near(a, b) {
            return [a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a].every(d => Math.abs(d) < 1 / 255)
        }

        function margin(name) {
            const item = createTemporaryObject(styleItemComponent, null)
            return item.pixelMetric(name)
        }

        function test_controlPaddings_data() {
            return [
                { tag: "layout margins" },
                { tag: "padding set", props: { padding: 40 } },
                { tag: "horizontal and vertical padding set", props: { horizontalPadding: 40, verticalPadding: 30 } },
                { tag: "left padding set", props: { leftPadding: 40 }, left: 40 },
                { tag: "bottom padding set", props: { bottomPadding: 0 }, bottom: 0 }
            ]
        }

        // Each side is the style's layout margin unless set itself; an empty
        // control is as large as its margins.
        function test_controlPaddings(data) {
            const control = make(controlComponent, data.props)
            const top = margin("layouttopmargin")
            const left = data.left ?? margin("layoutleftmargin")
            const right = margin("layoutrightmargin")
            const bottom = data.bottom ?? margin("layoutbottommargin")
            verify(margin("layoutleftmargin") > 0)
            compare(control.topPadding, top)
            compare(control.leftPadding, left)
            compare(control.rightPadding, right)
            compare(control.bottomPadding, bottom)
            compare(control.implicitWidth, left + right)
            compare(control.implicitHeight, top + bottom)
            // The style item answers the metrics from outside the scene.
            verify(control.__style)
            compare(control.__style.parent, null)
        }

        function test_controlContent() {
            const control = make(controlComponent)
            control.contentItem = content(100, 50)
            compare(control.implicitWidth, 100 + control.leftPadding + control.rightPadding)
            compare(control.implicitHeight, 50 + control.topPadding + control.bottomPadding)
        }

        function test_implicitSize_data() {
            const large = Tessaro.Units.largeSpacing
            return [
                { tag: "Container, empty", component: containerComponent, width: 0, height: 0 },
                { tag: "Container, content", component: containerComponent, content: [70, 30], width: 70, height: 30 },
                { tag: "Container, background", component: containerComponent, background: [90, 10], insets: 3, width: 96, height: 16 },
                { tag: "Pane, empty", component: paneComponent, width: 2 * large, height: 2 * large },
                { tag: "Pane, content", component: paneComponent, content: [70, 30], width: 70 + 2 * large, height: 30 + 2 * large },
                { tag: "Frame, empty", component: frameComponent, width: 12, height: 12 },
                { tag: "Frame, content", component: frameComponent, content: [70, 30], width: 82, height: 42 },
                { tag: "Frame, background wider", component: frameComponent, content: [70, 30], background: [200, 10], insets: 3, width: 206, height: 42 },
                { tag: "GroupBox, empty", component: groupBoxComponent, width: 12, height: 12 },
                { tag: "Page, empty", component: pageComponent, width: 0, height: 0 },
                { tag: "Page, content", component: pageComponent, content: [70, 30], width: 70, height: 30 }
            ]
        }

        function test_implicitSize(data) {
            const props = {}
            if (data.content) {
                props.contentWidth = data.content[0]
                props.contentHeight = data.content[1]
            }
            if (data.insets)
                props.leftInset = props.rightInset = props.topInset = props.bottomInset = data.insets
            const control = make(data.component, props)
            if (data.background)
                control.background = content(data.background[0], data.background[1])
            compare(control.implicitWidth, data.width)
            compare(control.implicitHeight, data.height)
        }

        function test_groupBoxTitle_data() {
            return [
                { tag: "no title", title: "", room: false },
                { tag: "title", title: "&Options", room: true },
                { tag: "title, spacing", title: "Options", spacing: 5, room: true },
                { tag: "no label", title: "Options", noLabel: true, room: false },
                { tag: "padding", title: "Options", padding: 10, room: true }
            ]
        }

        // The title's room is in the top padding, only while the title shows.
        function test_groupBoxTitle(data) {
            const box = make(groupBoxComponent, { title: data.title, contentWidth: 300, contentHeight: 40 })
            if (data.spacing !== undefined)
                box.spacing = data.spacing
            if (data.padding !== undefined)
                box.padding = data.padding
            if (data.noLabel)
                box.label = null
            const padding = data.padding ?? 6
            const label = box.label
            compare(box.leftPadding, padding)
            compare(box.rightPadding, padding)
            compare(box.bottomPadding, padding)
            if (data.room) {
                verify(label.implicitHeight > 0)
                compare(box.topPadding, padding + label.implicitHeight + box.spacing)
            } else {
                compare(box.topPadding, padding)
            }
            compare(box.implicitHeight, 40 + box.topPadding + padding)
            if (label) {
                compare(label.text, data.title)
                compare(label.x, box.leftPadding)
                compare(label.y, 0)
                compare(label.width, box.availableWidth)
                compare(label.color, box.Tessaro.Theme.textColor)
                compare(label.elide, Text.ElideRight)
                compare(label.font, box.font)
            }
        }

        // A title wider than the content sets the width; a narrower box
        // elides it at its right end.
        function test_groupBoxWideTitle() {
            const box = make(groupBoxComponent, { title: "A group box title much wider than its content", contentWidth: 40 })
            verify(box.implicitLabelWidth > 40)
            compare(box.implicitWidth, box.implicitLabelWidth + 12)
            verify(!box.label.truncated)
            box.width = 80
            verify(box.label.truncated)
            box.title = ""
            compare(box.implicitWidth, 52)
            compare(box.topPadding, 6)
        }

        function test_page_data() {
            return [
                { tag: "header and footer", header: 20, footer: 16, spacing: 4 },
                { tag: "header only", header: 20, spacing: 4 },
                { tag: "footer only", footer: 16 },
                { tag: "header of height 0", header: 0, footer: 16, spacing: 4 },
                { tag: "wide header", header: 20, headerWidth: 500, spacing: 4 },
                { tag: "wide footer", footer: 20, footerWidth: 400 }
            ]
        }

        // A header or footer of height h adds h and the spacing; one of
        // height 0 adds neither. Their widths count without paddings. They
        // are set after creation: the page follows them all the same.
        function test_page(data) {
            const page = make(pageComponent, { contentWidth: 100, contentHeight: 50, padding: 5, spacing: data.spacing ?? 0 })
            if (data.header !== undefined)
                page.header = content(data.headerWidth ?? 10, data.header)
            if (data.footer !== undefined)
                page.footer = content(data.footerWidth ?? 10, data.footer)
            const room = h => h > 0 ? h + page.spacing : 0
            compare(page.implicitHeight, 60 + room(data.header ?? 0) + room(data.footer ?? 0))
            compare(page.implicitWidth, Math.max(110, data.headerWidth ?? 0, data.footerWidth ?? 0))
            // Paddings stay as the application sets them.
            compare(page.leftPadding, 5)
            // Removed at run time, they take their room with them.
            page.header = null
            page.footer = null
            compare(page.implicitHeight, 60)
            compare(page.implicitWidth, 110)
            const hidden = page.__internal
            compare(hidden.parent, page)
            compare(hidden.control, page)
            verify(!hidden.visible)
        }

        function test_paddingsNotSet() {
            compare(make(containerComponent).padding, 0)
            compare(make(pageComponent).padding, 0)
            compare(make(paneComponent).padding, Tessaro.Units.largeSpacing)
            compare(make(frameComponent).padding, 6)
        }

        function test_backgrounds_data() {
            return [
                { tag: "Pane", component: paneComponent, filled: true },
                { tag: "Page", component: pageComponent, filled: true },
                { tag: "Frame", component: frameComponent, radius: Tessaro.Units.cornerRadius },
                { tag: "GroupBox", component: groupBoxComponent, radius: 0 }
            ]
        }

        // Panes and pages take the background of the colour set where they
        // stand; frames and group boxes a border between its background and
        // text colours and nothing inside.
        function test_backgrounds(data) {
            for (const parent of [windowColours, inView]) {
                const control = make(data.component)
                control.parent = parent
                const theme = parent.Tessaro.Theme
                const background = control.background
                if (data.filled) {
                    compare(background.color, theme.backgroundColor)
                    compare(background.radius, 0)
                } else {
                    compare(background.color, Qt.rgba(0, 0, 0, 0))
                    compare(background.border.width, 1)
                    compare(background.border.color,
                            Tessaro.ColorUtils.linearInterpolation(theme.backgroundColor, theme.textColor,
                                                                   theme.frameContrast))
                    compare(background.radius, data.radius)
                }
            }
            verify(!Qt.colorEqual(windowColours.Tessaro.Theme.backgroundColor, inView.Tessaro.Theme.backgroundColor))
        }

        // What the window shows: a frame's inside lets what lies behind it
        // through, within a border of the frame colour; a pane covers it.
        function test_pixels_data() {
            return [
                { tag: "Frame", component: frameComponent, seeThrough: true },
                { tag: "GroupBox", component: groupBoxComponent, seeThrough: true },
                { tag: "Pane", component: paneComponent, seeThrough: false }
            ]
        }

        function test_pixels(data) {
            const backdrop = createTemporaryObject(contentComponent, root, { x: 10, y: 10, width: 120, height: 80 })
            const fill = Qt.createQmlObject("import QtQuick; Rectangle { anchors.fill: parent; color: '#ff00ff' }", backdrop)
            verify(fill)
            const control = createTemporaryObject(data.component, backdrop, { width: 120, height: 80 })
            waitForRendering(root)
            const image = grabImage(root)
            const inside = image.pixel(10 + 60, 10 + 40)
            if (data.seeThrough) {
                verify(Qt.colorEqual(inside, "#ff00ff"), "the inside shows what lies behind: " + inside)
                // Half way down the left edge: the border.
                const edge = image.pixel(10, 10 + 40)
                verify(near(edge, control.background.border.color), "the border: " + edge)
            } else {
                verify(near(inside, control.background.color), "a pane covers what lies behind: " + inside)
            }
        }
    }
}
