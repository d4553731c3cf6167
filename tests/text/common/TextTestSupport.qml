pragma Singleton
import QtQuick
import QtTest
import org.zorvan.tessaro as Tessaro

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

    function closeMenus(root: Item) {
    }
}
