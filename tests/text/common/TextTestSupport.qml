pragma Singleton
import QtQuick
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

    function closeMenus(root: Item) {
    }
}
