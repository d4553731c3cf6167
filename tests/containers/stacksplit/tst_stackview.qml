import QtQuick
import QtTest
import QtQuick.Templates as T
import org.zorvan.desktop
import org.zorvan.tessaro as Tessaro

// StackView: where the pages entering and leaving start and end, and how
// they fade, for every kind of change.
Item {
    id: root
    width: 480
    height: 360

    Component {
        id: viewComponent
        StackView {
            property bool mirror: false
            height: 200
            LayoutMirroring.enabled: mirror
        }
    }
    Component { id: pageComponent; Rectangle { color: "steelblue" } }

    TestCase {
        id: testCase
        name: "StackView"
        when: windowShown

        property int longDuration

        function initTestCase() {
            longDuration = Tessaro.Units.longDuration
        }

        function init() {
            failOnWarning(/.*/)
            // Short: a test waits for the end of each change.
            Tessaro.Units.longDuration = 1
        }

        function cleanup() {
            Tessaro.Units.longDuration = longDuration
        }

        function page() {
            return createTemporaryObject(pageComponent, root)
        }

        function place(item) {
            return { x: item.x, opacity: item.opacity }
        }

        function test_transitions_data() {
            const rows = []
            for (const op of ["push", "pop", "replace"]) {
                rows.push({ tag: op, op: op, width: 400, mirror: false })
                rows.push({ tag: op + ", mirrored", op: op, width: 400, mirror: true })
                rows.push({ tag: op + ", no width", op: op, width: 0, mirror: false })
            }
            return rows
        }

        // A push or replace brings the new page in from half a width on the
        // right while the old one leaves half a width to the left; a pop the
        // other way round; mirrored, every direction is the reverse. The
        // start is read as the change begins, the end once it is over.
        function test_transitions(data) {
            const view = createTemporaryObject(viewComponent, root, { width: data.width, mirror: data.mirror })
            const first = page()
            const second = page()
            view.push(first, {}, T.StackView.Immediate)
            if (data.op === "pop")
                view.push(second, {}, T.StackView.Immediate)
            const half = (data.mirror ? -0.5 : 0.5) * data.width
            let entering, leaving, enterFrom, leaveTo
            if (data.op === "pop") {
                view.pop()
                entering = first
                leaving = second
                enterFrom = -half
                leaveTo = half
            } else {
                if (data.op === "push")
                    view.push(second)
                else
                    view.replace(second)
                entering = second
                leaving = first
                enterFrom = half
                leaveTo = -half
            }
            verify(view.busy)
            if (data.width === 0) {
                // Nothing slides; Qt's view runs no transition on a page of
                // no width that it shows or takes away, so only a covered
                // page fades.
                tryVerify(() => !view.busy)
                compare(place(entering), { x: 0, opacity: 1 })
                compare(leaving.x, 0)
                if (data.op !== "pop")
                    compare(leaving.opacity, 0)
                return
            }
            compare(place(entering), { x: enterFrom, opacity: 0 })
            compare(place(leaving), { x: 0, opacity: 1 })
            tryVerify(() => !view.busy)
            compare(place(entering), { x: 0, opacity: 1 })
            compare(place(leaving), { x: leaveTo, opacity: 0 })
        }

        // A pop straight after an animated push ends the push and runs the
        // pop: the first page comes back and stays.
        function test_pushThenPop() {
            const view = createTemporaryObject(viewComponent, root, { width: 400 })
            const first = page()
            const second = page()
            view.push(first, {}, T.StackView.Immediate)
            view.push(second)
            verify(view.busy)
            view.pop()
            verify(view.busy)
            compare(view.currentItem, first)
            compare(place(first), { x: -200, opacity: 0 })
            compare(place(second), { x: 0, opacity: 1 })
            tryVerify(() => !view.busy)
            compare(view.depth, 1)
            verify(first.visible)
            compare(place(first), { x: 0, opacity: 1 })
            compare(place(second), { x: 200, opacity: 0 })
        }
    }
}
