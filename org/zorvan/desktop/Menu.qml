import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
import org.zorvan.halvex.private as StylePrivate

T.Menu {
    id: control

    // Only answers the native menu margins; never shown.
    property Item __style: StylePrivate.StyleItem {
        id: style
    }

    z: Tessaro.OverlayZStacking.z

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    // The menu may touch the window's edges.
    margins: 0

    // The scroll bar stands in the padding on the trailing side.
    // (Neither once the application destroys the list that holds it.)
    rightPadding: scrollbar?.visible && !control.mirrored ? scrollbar.width : undefined
    leftPadding: scrollbar?.visible && control.mirrored ? scrollbar.width : undefined
    horizontalPadding: style.pixelMetric("menuhmargin")
    verticalPadding: style.pixelMetric("menuvmargin")

    delegate: MenuItem {}

    // Highlights, and gives the keyboard to, the next row from the current
    // one in the given direction (1 or -1) that is shown, enabled and takes
    // focus (no separator), wrapping at the ends; false when there is none.
    function __highlightNext(step: int): bool {
        const count = control.count
        let index = control.currentIndex < 0 ? (step > 0 ? -1 : count) : control.currentIndex
        for (let n = 0; n < count; ++n) {
            index = (index + step + count) % count
            const row = control.itemAt(index)
            if (row && row.visible && row.enabled && row.activeFocusOnTab) {
                control.currentIndex = index
                return true
            }
        }
        return false
    }

    // The list's id keeps Qt from deferring the content item, and a list the
    // application declares then arrives during completion without a change
    // signal: announce it, so that the rules below follow it.
    Component.onCompleted: if (contentItem !== listview) contentItemChanged()

    contentItem: ListView {
        id: listview

        // Raised by the rows that have been shown, never lowered: every row of
        // the menu keeps the check and icon columns once one row needed them.
        property bool hasCheckables: false
        property bool hasIcons: false

        function raiseFlags() {
            // The flags are the style's list's own.
            if (control.contentItem !== listview)
                return
            const rows = listview.contentItem.children
            let checkables = listview.hasCheckables
            let icons = listview.hasIcons
            // Any row counts, not only buttons: whatever is checkable, or has
            // an icon with a name or a source.
            for (let i = 0; i < rows.length; ++i) {
                const row = rows[i]
                if (!row.visible)
                    continue
                if (Reflect.get(row, "checkable") === true)
                    checkables = true
                const icon = Reflect.get(row, "icon")
                if (icon?.hasOwnProperty("name") && (icon.name !== "" || String(icon.source ?? "") !== ""))
                    icons = true
            }
            listview.hasCheckables = checkables
            listview.hasIcons = icons
        }

        // Both sizes are measured over the rows while the menu shows, and
        // again as the list takes rows in or lets them go, when it lays out
        // (its count tells): rows that arrive, show or hide together, as when
        // the menu opens or is filled, are measured once, not once each.

        // As wide as the widest row, hidden rows included.
        implicitWidth: {
            const rows = control.visible ? listview.count : 0
            let widest = 0
            // A row's NaN or infinite width would leave the menu no width to settle on.
            for (let i = 0; i < rows; ++i) {
                const row = control.itemAt(i)
                const w = row ? row.implicitWidth : 0
                // Neither NaN nor infinite.
                if (Math.abs(w) < Infinity)
                    widest = Math.max(widest, w)
            }
            return Math.max(1, listview.contentWidth, widest)
        }
        // The visible rows and one pixel, so that no scroll bar shows for want
        // of a pixel; a row of a height of its own counts at that height. Not
        // the list's contentHeight: the list changes it while it lays out for
        // the height this gives it.
        implicitHeight: {
            const rows = control.visible ? listview.count : 0
            let sum = 1
            for (let i = 0; i < rows; ++i) {
                const row = control.itemAt(i)
                const h = row?.visible ? Math.max(row.implicitHeight, row.height) : 0
                if (Math.abs(h) < Infinity)
                    sum += h
            }
            return sum
        }

        // Only while it is the menu's list: a list of the application's own,
        // declared or set later, takes the rows alone.
        model: control.contentItem === listview ? control.contentModel : null
        spacing: 0
        interactive: Window.window ? listview.contentHeight + control.topPadding + control.bottomPadding
                                     > Window.window.height
                                   : false
        clip: true
        currentIndex: control.currentIndex
        keyNavigationEnabled: true
        keyNavigationWraps: true
        // Up and Down go to the next row that can be chosen, wrapping at the
        // ends: the list's own navigation moves by index onto separators and
        // disabled rows, the template's passes over hidden rows and does not
        // wrap. The list holds the menu's focus, so that it has the first
        // key too; the keys it leaves go on to the template.
        focus: true
        Keys.onUpPressed: event => event.accepted = control.__highlightNext(-1)
        Keys.onDownPressed: event => event.accepted = control.__highlightNext(1)

        ScrollBar.vertical: ScrollBar {
            id: scrollbar
            // Beside the list, in the room the padding makes for it.
            parent: listview.parent
            anchors.top: listview?.top
            anchors.left: listview?.right
            anchors.bottom: listview?.bottom
        }
    }

    // As in desktop menus: the pointer leaving the highlighted row leaves no
    // row highlighted, unless the row opens a sub-menu. Kept beside the list, not
    // in it, so that it follows a list of the application's own.
    Connections {
        target: {
            const list = control.contentItem as ListView
            return list ? list.currentItem : null
        }
        ignoreUnknownSignals: true
        function onHoveredChanged() {
            const row = (control.contentItem as ListView)?.currentItem as T.MenuItem
            if (row && row.highlighted && !row.subMenu && !row.hovered)
                control.currentIndex = -1
        }
    }

    // Runs at every opening, when the rows have become visible and before
    // they are measured, and whenever rows show while the menu is open: then
    // once for all the rows that show together.
    onAboutToShow: listview.raiseFlags()
    Connections {
        target: {
            const list = control.contentItem as Flickable
            return list ? list.contentItem : null
        }
        function onVisibleChildrenChanged() {
            if (control.visible)
                Qt.callLater(listview.raiseFlags)
        }
    }

    // When a closing popup's fade ends, Qt hands the focus back to the window's
    // content, even when another popup took it during the fade: the next menu
    // of the bar, a context menu opened meanwhile. Whatever holds the focus
    // as the fade ends keeps it.
    Connections {
        id: focusKeeper
        property Item holder: null
        target: control.contentItem
        function onVisibleChanged() {
            // The menu leaves the window as its fade ends, just before the
            // focus is handed back; nothing holds it while nothing took it.
            const content = control.contentItem
            const parent = control.parent
            const item = parent && content && !content.visible && control.exit && control.exit.running
                       ? parent.Window.activeFocusItem : null
            focusKeeper.holder = item && item !== item.Window.contentItem ? item : null
        }
    }

    onClosed: {
        const item = focusKeeper.holder
        focusKeeper.holder = null
        if (item && item.visible && !item.activeFocus)
            item.forceActiveFocus(Qt.PopupFocusReason)
    }

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            easing.type: Easing.InOutQuad
            duration: Tessaro.Units.shortDuration
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            easing.type: Easing.InOutQuad
            duration: Tessaro.Units.shortDuration
        }
    }

    background: Tessaro.ShadowedRectangle {
        radius: Tessaro.Units.cornerRadius
        implicitWidth: Tessaro.Units.gridUnit * 8
        color: Tessaro.Theme.backgroundColor
        border.color: Tessaro.ColorUtils.linearInterpolation(Tessaro.Theme.backgroundColor, Tessaro.Theme.textColor,
                                                             Tessaro.Theme.frameContrast)
        border.width: 1
        shadow.xOffset: 0
        shadow.yOffset: 2
        shadow.color: "#4d000000" // black at 30 %
        shadow.size: 8
    }
}
