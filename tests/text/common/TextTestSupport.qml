pragma Singleton
import QtQuick
import QtTest
import org.zorvan.tessaro as Tessaro
import org.zorvan.desktop.private as Private

// Helpers shared by the editor tests.
QtObject {
    // The first object among item's own children and resources that matches.
    function child(item: Item, matches: var): QtObject {
        for (let i = 0; i < item.data.length; ++i) {
            if (matches(item.data[i]))
                return item.data[i];
        }
        return null;
    }

    // Switches between pointer and touch behaviour.
    function setInputMode(tablet: bool, transient: bool) {
        Tessaro.Settings.tabletMode = tablet;
        Tessaro.Settings.hasTransientTouchInput = transient;
    }

    // Presses and holds at (x, y) of item with a finger or the left mouse button.
    function pressAndHold(test: TestCase, item: Item, x: real, y: real, touch: bool) {
        if (touch) {
            test.touchEvent(item).press(0, item, x, y).commit();
            test.wait(Application.styleHints.mousePressAndHoldInterval + 200);
            test.touchEvent(item).release(0, item, x, y).commit();
        } else {
            test.mousePress(item, x, y);
            test.wait(Application.styleHints.mousePressAndHoldInterval + 200);
            test.mouseRelease(item, x, y);
        }
    }

    // The editing menu that text controls open.
    readonly property var menu: Private.TextFieldContextMenu.__menu

    // The menu's rows the user can see, by name.
    function visibleRows(): list<string> {
        const rows = [];
        for (let i = 0; i < menu.count; ++i) {
            const row = menu.itemAt(i);
            if (row && row.visible && row.objectName.length > 0 && row.hasOwnProperty("text"))
                rows.push(row.objectName);
        }
        return rows;
    }

    function row(name: string): Item {
        for (let i = 0; i < menu.count; ++i) {
            const row = menu.itemAt(i);
            if (row && row.objectName === name && row.visible)
                return row;
        }
        return null;
    }

    // A right click that holds the button down until the menu shows (the
    // menu opens on a long press), or for a while when none is expected.
    function rightClick(test: TestCase, item: Item, x: real, y: real, menuExpected: bool) {
        test.mousePress(item, x, y, Qt.RightButton);
        if (menuExpected)
            test.tryVerify(() => menu.visible, 5000, "no menu while the button is down");
        else
            test.wait(50);
        test.mouseRelease(item, x, y, Qt.RightButton);
    }

    function closeMenus() {
        if (menu.visible)
            menu.close();
    }
}
