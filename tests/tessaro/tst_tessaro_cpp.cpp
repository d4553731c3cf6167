// The framework seen from C++: theme colours against the palette, palette
// changes, what ending many themed items leaves in the queue of posted
// events, wheel events, and icons drawn from values QML cannot make (QIcon,
// QImage) or from files whose decoding the test counts.
#include <QtCore/private/qobject_p.h>
#include <QtCore/private/qthread_p.h>
#include <QtCore/qdir.h>
#include <QtCore/qscopeguard.h>
#include <QtCore/qtemporarydir.h>
#include <QtCore/qplugin.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qimageiohandler.h>
#include <QtGui/qicon.h>
#include <QtGui/qpainter.h>
#include <QtGui/qpalette.h>
#include <QtGui/qstylehints.h>
#include <QtGui/qevent.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <platformtheme.h>
#include <QtQuickTest/quicktest.h>
#if defined(__SANITIZE_ADDRESS__)
// What AddressSanitizer's allocator holds (its runtime has it; this compiler
// ships no header that declares it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif
#include <settings.h>
#include <units.h>

#include <algorithm>
#include <memory>
#include <vector>

using Tessaro::Platform::PlatformTheme;

// An image format that counts how often its files are decoded: a plain blue
// 8 x 8 picture from any ".counted" file.
class CountingHandler : public QImageIOHandler
{
public:
    // The count is shared by every handler in the process and is never reset here, so a test that
    // reads it must first set it to 0.
    static inline int reads = 0;
    // `peek` leaves the bytes in the device, so asking does not spoil a later `read`. The null
    // check comes first because a handler has no device until `setDevice` is called.
    bool canRead() const override { return device() && device()->peek(7) == "counted"; }
    bool read(QImage *image) override
    {
        ++reads;
        // Emptying the device makes `canRead` false afterwards, so the file counts as a single
        // picture and not as a row of frames.
        device()->readAll();
        *image = QImage(8, 8, QImage::Format_ARGB32_Premultiplied);
        image->fill(QColor(0, 0, 255));
        return true;
    }
};

// Hands out a `CountingHandler` for the format name "counted", which Qt also derives from a file's
// suffix. This ties the test's ".counted" files to the counter.
class CountingPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "counted.json")
public:
    Capabilities capabilities(QIODevice *, const QByteArray &format) const override
    {
        // The match is on the name alone. With an empty format, as when Qt goes by content only,
        // the plugin claims nothing and leaves the device to others.
        return format == "counted" ? CanRead : Capabilities();
    }
    // The caller owns the new handler. The device has to be set before it is handed over, since
    // both `canRead` and `read` work on `device()`.
    QImageIOHandler *create(QIODevice *device, const QByteArray &format) const override
    {
        auto *handler = new CountingHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};
// Registers the plugin inside this executable, so Qt finds it without a plugin file on disk.
Q_IMPORT_PLUGIN(CountingPlugin)

// The bytes the process's allocations hold: what stays allocated, whether or
// not the allocator has handed freed pages back.
qint64 heldBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    // Both sums are needed: `uordblks` covers blocks in use in the heap, while large blocks such
    // as big pictures may be mapped on their own and then show up only in `hblkhd`.
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

// The queued calls waiting in this thread's queue of posted events.
qsizetype queuedCalls()
{
    // A fresh object belongs to the thread that creates it, so its private data leads to the
    // calling thread's queue.
    const QObject here;
    const QThreadData *data = QObjectPrivate::get(&here)->threadData.loadRelaxed();
    // Entries whose event was delivered or removed can stay in the list with a null event until Qt
    // compacts it, so the pointer is tested before its type. Queued signals and queued invocations
    // are the `MetaCall` events.
    return std::count_if(data->postEventList.cbegin(), data->postEventList.cend(), [](const QPostEvent &posted) {
        return posted.event && posted.event->type() == QEvent::MetaCall;
    });
}

// Qt Test runs the private slots in the order they are declared, once per row where a slot of the
// same name ending in `_data` exists. The slots share one QML engine, but build their own windows
// and items. Palette, font and icon search paths belong to the whole application, so a test that
// changes them puts the old values back for the tests after it.
class TestTessaro : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // Must happen before any component is created: the QML snippets below import
        // `org.zorvan.tessaro`, which the engine looks for along this path.
        m_engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    }

    // Each row pairs a colour set with the palette roles expected for its background and text. The
    // enums travel as `int`, because `QFETCH` needs the same type as the column and `int` needs no
    // registration.
    void colorSetsFollowPalette_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("background");
        QTest::addColumn<int>("text");
        QTest::newRow("View") << int(PlatformTheme::View) << int(QPalette::Base) << int(QPalette::Text);
        QTest::newRow("Button") << int(PlatformTheme::Button) << int(QPalette::Button) << int(QPalette::ButtonText);
        QTest::newRow("Window") << int(PlatformTheme::Window) << int(QPalette::Window) << int(QPalette::WindowText);
        QTest::newRow("Selection") << int(PlatformTheme::Selection) << int(QPalette::Highlight) << int(QPalette::HighlightedText);
        QTest::newRow("Tooltip") << int(PlatformTheme::Tooltip) << int(QPalette::ToolTipBase) << int(QPalette::ToolTipText);
    }

    // Installs a palette, then creates a theme on a lone object and compares its colours with that
    // palette, role by role.
    void colorSetsFollowPalette()
    {
        QFETCH(int, set);
        QFETCH(int, background);
        QFETCH(int, text);
        // A palette whose roles are all distinct, so a wrong mapping shows.
        QPalette palette;
        const QPalette::ColorRole roles[] = {QPalette::Base, QPalette::Text, QPalette::Button, QPalette::ButtonText,
                                             QPalette::Window, QPalette::WindowText, QPalette::Highlight,
                                             QPalette::HighlightedText, QPalette::ToolTipBase, QPalette::ToolTipText,
                                             QPalette::Link};
        int hue = 0;
        for (QPalette::ColorRole role : roles) {
            // Eleven roles take the hues 0, 30 and so on up to 300, which stays below the limit of
            // 359 for `fromHsv`. The brightness also changes with the role's number being odd or
            // even, for instance 60 for `Base` (9) and 230 for `Text` (6).
            palette.setColor(role, QColor::fromHsv(hue, 200, role % 2 ? 60 : 230));
            hue += 30;
        }
        // Has to follow the loop: `setColor` without a group writes all groups and would overwrite
        // this disabled colour.
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(1, 2, 3));
        const QPalette old = QGuiApplication::palette();
        QGuiApplication::setPalette(palette);

        QObject holder;
        PlatformTheme *theme = PlatformTheme::get(&holder);
        // With inheriting off, the set given on the next line counts as the theme's own.
        theme->setInherit(false);
        theme->setColorSet(PlatformTheme::ColorSet(set));
        // `QColor` equality also compares the colour model. The palette holds HSV colours here, so
        // a theme that converted them to RGB on the way would not match.
        QCOMPARE(theme->backgroundColor(), palette.color(QPalette::ColorRole(background)));
        QCOMPARE(theme->textColor(), palette.color(QPalette::ColorRole(text)));
        QCOMPARE(theme->highlightColor(), palette.color(QPalette::Highlight));
        QCOMPARE(theme->highlightedTextColor(), palette.color(QPalette::HighlightedText));
        // Only `Text` was given a disabled colour of its own, so the check is limited to the set
        // whose text comes from that role.
        if (set == PlatformTheme::View)
            QCOMPARE(theme->disabledTextColor(), QColor(1, 2, 3));
        // For `Selection` the test makes no claim about the link colour.
        if (set != PlatformTheme::Selection)
            QCOMPARE(theme->linkColor(), palette.color(QPalette::Link));
        QGuiApplication::setPalette(old);
    }

    // The child sets nothing itself and takes its colours from the root's theme. It has to
    // announce each palette change exactly once, and show the new colour by then.
    void paletteChangeNotifies()
    {
        QObject root;
        QObject child(&root);
        PlatformTheme *rootTheme = PlatformTheme::get(&root);
        rootTheme->setInherit(false);
        rootTheme->setColorSet(PlatformTheme::View);
        PlatformTheme *childTheme = PlatformTheme::get(&child);
        QCOMPARE(childTheme->parentTheme(), rootTheme);
        // Created after the themes are set up, so signals sent during the setup do not enter the
        // count.
        QSignalSpy spy(childTheme, &PlatformTheme::colorsChanged);

        const QPalette old = QGuiApplication::palette();
        QPalette palette = old;
        // `Base` is the role behind the background of `View`, the set the child inherits. The
        // other roles keep their old values.
        palette.setColor(QPalette::Base, QColor(10, 200, 30));
        QGuiApplication::setPalette(palette);
        // Compared straight after `setPalette`, without running the event loop, so the signal has
        // to arrive during that call.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(childTheme->backgroundColor(), QColor(10, 200, 30));
        QGuiApplication::setPalette(old);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(childTheme->backgroundColor(), old.color(QPalette::Base));
    }

    // One change of the application font has to reach both the theme's default font and the grid
    // unit, which grows with the font.
    void fontChangeNotifies()
    {
        QObject holder;
        PlatformTheme *theme = PlatformTheme::get(&holder);
        QSignalSpy fontSpy(theme, &PlatformTheme::defaultFontChanged);
        Units *units = Units::instance();
        QSignalSpy gridSpy(units, &Units::gridUnitChanged);
        const QFont old = QGuiApplication::font();
        QFont big = old;
        // `pointSizeF` is -1 for a font whose size is given in pixels; doubling that would be no
        // valid size, so 20 points are used instead.
        big.setPointSizeF(old.pointSizeF() > 0 ? old.pointSizeF() * 2 : 20);
        const int oldGrid = units->gridUnit();
        QGuiApplication::setFont(big);
        QCOMPARE(fontSpy.count(), 1);
        QCOMPARE(theme->defaultFont(), big);
        QCOMPARE(gridSpy.count(), 1);
        QVERIFY(units->gridUnit() > oldGrid);
        QGuiApplication::setFont(old);
        // The grid unit has to come back to the exact old number, which shows that it is worked
        // out from the font and not scaled step by step.
        QCOMPARE(units->gridUnit(), oldGrid);
    }

    void objectReparenting()
    {
        // A non-item object follows its QObject parent, also after moving.
        QObject a, b;
        PlatformTheme::get(&a)->setInherit(false);
        PlatformTheme::get(&a)->setColorSet(PlatformTheme::Header);
        PlatformTheme::get(&b)->setInherit(false);
        PlatformTheme::get(&b)->setColorSet(PlatformTheme::Tooltip);
        // On the heap with a `QObject` parent, so that `setParent` can move it between the two
        // trees below.
        auto *child = new QObject(&a);
        PlatformTheme *theme = PlatformTheme::get(child);
        QCOMPARE(theme->colorSet(), PlatformTheme::Header);
        QSignalSpy spy(theme, &PlatformTheme::colorSetChanged);
        child->setParent(&b);
        // Retries while running the event loop, so the theme may take up its new parent a little
        // later than the `setParent` call.
        QTRY_COMPARE(theme->colorSet(), PlatformTheme::Tooltip);
        // The move from `Header` to `Tooltip` is one change; a passing stop at another set would
        // add a second signal.
        QCOMPARE(spy.count(), 1);
        // Ends the theme while its new parent and the spy still exist, and takes the child out of
        // the children of `b`, which would otherwise delete it.
        delete child;
    }

    // A theme set on a window reaches the items in it through the window's
    // root and content items; moving an item further up the chain, or ending
    // the item whose theme a leaf follows, re-resolves the leaf.
    void itemsFollowTheirWindowAndAncestors()
    {
        // Declared before the items, so the items on the stack are destroyed before the windows
        // that show them.
        QQuickWindow a, b;
        PlatformTheme *windowTheme = PlatformTheme::get(&a);
        windowTheme->setInherit(false);
        windowTheme->setColorSet(PlatformTheme::Complementary);
        QQuickItem middle(a.contentItem());
        // On the heap because the test deletes it halfway through; `middle` would otherwise delete
        // it as its `QObject` parent.
        auto *framed = new QQuickItem(&middle);
        PlatformTheme::get(framed)->setInherit(false);
        PlatformTheme::get(framed)->setColorSet(PlatformTheme::Header);
        // A visual child only: it outlives the framed item.
        QQuickItem underFrame;
        underFrame.setParentItem(framed);
        QQuickItem leaf(&middle);
        PlatformTheme *theme = PlatformTheme::get(&leaf);
        PlatformTheme *framedTheme = PlatformTheme::get(&underFrame);
        // `leaf` has no set of its own: the value comes up through `middle` and the content item
        // from the theme on window `a`.
        QCOMPARE(theme->colorSet(), PlatformTheme::Complementary);
        QCOMPARE(framedTheme->colorSet(), PlatformTheme::Header);
        // Changes only the visual parent; the `QObject` parent stays the content item of `a`. The
        // expected switch to `Window`, for a window with no theme set, shows that items follow the
        // visual chain.
        middle.setParentItem(b.contentItem());
        QTRY_COMPARE(theme->colorSet(), PlatformTheme::Window);
        // `framed` does not inherit, so what lies under it keeps `Header` while the branch above
        // moves to the other window.
        QCOMPARE(framedTheme->colorSet(), PlatformTheme::Header);
        middle.setParentItem(a.contentItem());
        QTRY_COMPARE(theme->colorSet(), PlatformTheme::Complementary);
        // Deleting an item clears the visual parent of its child items. `underFrame` is then
        // outside every tree and falls back to `Window`.
        delete framed;
        QTRY_COMPARE(framedTheme->colorSet(), PlatformTheme::Window);
        underFrame.setParentItem(&middle);
        QTRY_COMPARE(framedTheme->colorSet(), PlatformTheme::Complementary);
    }

    // A wheel event scrolls a handler's target the way it scrolls a plain
    // flickable, natural scrolling included: a platform that reports
    // `inverted` has already turned the delta round.
    void wheelLikePlainFlickable_data()
    {
        // 120 is the angle of one notch on an ordinary wheel. Each direction runs with and without
        // the inverted flag, and the sign of the delta stays the same in both.
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<int>("angle");
        QTest::newRow("up") << false << 120;
        QTest::newRow("down") << false << -120;
        QTest::newRow("up, inverted") << true << 120;
        QTest::newRow("down, inverted") << true << -120;
    }

    // Sends the same wheel event to two flickables side by side, a plain one and one driven by the
    // handler, and takes the expected direction from the plain one.
    void wheelLikePlainFlickable()
    {
        QFETCH(bool, inverted);
        QFETCH(int, angle);
        QQuickWindow window;
        window.resize(200, 100);
        QQmlComponent component(&m_engine);
        component.setData(R"(
import QtQuick
import org.zorvan.tessaro as Tessaro
Item {
    property alias plain: plain
    property alias handled: handled
    Flickable { id: plain; width: 100; height: 100; contentHeight: 2000; contentY: 500 }
    Flickable {
        id: handled; x: 100; width: 100; height: 100; contentHeight: 2000; contentY: 500
        Tessaro.WheelHandler { target: handled }
    }
})", QUrl());
        // Owns the item throughout, since `setParentItem` transfers no ownership. Declared after
        // the window, it is destroyed before it.
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        root->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *plain = root->property("plain").value<QQuickItem *>();
        auto *handled = root->property("handled").value<QQuickItem *>();
        // The points are the centres of the two flickables, which cover x from 0 to 100 and from
        // 100 to 200.
        for (const QPointF at : {QPointF(50, 50), QPointF(150, 50)}) {
            // The pixel delta is left empty, so only the angle says how far to scroll.
            QWheelEvent event(at, window.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, inverted);
            QCoreApplication::sendEvent(&window, &event);
        }
        // The plain flickable glides on after the event, so its position is read only once it has
        // come to rest.
        QTRY_VERIFY(!plain->property("moving").toBool());
        const qreal plainMove = plain->property("contentY").toReal() - 500;
        // With three lines per notch this makes 60, so the handled flickable has to end at 440 or
        // 560, starting from 500.
        const qreal step = QGuiApplication::styleHints()->wheelScrollLines() * 20.0;
        // Without this check, a plain flickable that stood still would be taken for one that moved
        // down.
        QVERIFY(!qFuzzyIsNull(plainMove));
        // Only the direction comes from the plain flickable; the distance has to be the step,
        // however far the plain one glided.
        QCOMPARE(handled->property("contentY").toReal(), plainMove < 0 ? 500 - step : 500 + step);
    }

    // However many themed items a window holds, their themes add no event
    // filter of their own to it: every event the window gets would pass
    // through each of them.
    void themedItemsAddNoWindowFilters()
    {
        QQuickWindow window;
        // Reads Qt's private list of filters. `extraData` is allocated only when an object first
        // needs it, so a null pointer stands for no filters.
        const auto filters = [&window] {
            const auto *d = QObjectPrivate::get(&window);
            return d->extraData ? d->extraData->eventFilters.size() : 0;
        };
        // Taken before the items exist, so filters the window already has do not count against the
        // themes.
        const qsizetype before = filters();
        QQmlComponent component(&m_engine);
        component.setData(R"(
import QtQuick
import org.zorvan.tessaro as Tessaro
Column {
    Repeater { model: 200; Text { text: index; color: Tessaro.Theme.textColor } }
})", QUrl());
        std::unique_ptr<QQuickItem> column(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(column, qPrintable(component.errorString()));
        column->setParentItem(window.contentItem());
        QCOMPARE(filters(), before);
    }

    // Ending a page of themed items, an open menu of many rows, or the
    // visual parent of items that outlive it leaves a few queued calls in
    // the thread's queue, however many themes it held: Qt looks through the
    // whole queue for the events of each object that ends with some pending.
    // The themes that outlive it still follow where they are put, also when
    // they are moved again before the event loop runs.
    void teardownQueuesFewCalls_data()
    {
        QTest::addColumn<QByteArray>("shape");
        QTest::addColumn<int>("count");
        // Six rows, three shapes at two sizes. Both sizes face the same limit in the test, so a
        // queue that grows with the number of themes fails at 1000 even if it passes at 50.
        for (const int count : {50, 1000}) {
            for (const char *shape : {"tree", "open menu", "outliving"})
                QTest::addRow("%s, %d", shape, count) << QByteArray(shape) << count;
        }
    }

    // Builds a tree of many themes, destroys it while watching the length of the queue, then
    // checks that surviving items still find their colour set.
    void teardownQueuesFewCalls()
    {
        QFETCH(QByteArray, shape);
        QFETCH(int, count);
        QQuickWindow window;
        window.resize(200, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QQmlComponent component(&m_engine);
        // "tree" and "outliving" share the second document; the latter adds its items from C++
        // further down.
        component.setData(shape == "open menu" ? R"(
import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro
Item {
    property int rows
    property alias menu: menu
    T.Menu {
        id: menu
        height: 150
        Tessaro.Theme.colorSet: Tessaro.Theme.View
        Tessaro.Theme.inherit: false
        contentItem: ListView { model: menu.contentModel; clip: true }
        Repeater {
            model: rows
            T.MenuItem {
                id: row
                text: index
                contentItem: Text { text: row.text; color: Tessaro.Theme.textColor }
                background: Rectangle { color: row.highlighted ? Tessaro.Theme.highlightColor : Tessaro.Theme.backgroundColor }
            }
        }
    }
})" : R"(
import QtQuick
import org.zorvan.tessaro as Tessaro
Item {
    property int rows
    Tessaro.Theme.colorSet: Tessaro.Theme.View
    Tessaro.Theme.inherit: false
    Repeater {
        model: rows
        Item {
            Tessaro.Theme.colorSet: index % 2 ? Tessaro.Theme.Button : Tessaro.Theme.Window
            Tessaro.Theme.inherit: index % 3 === 0
            Item { property color seen: Tessaro.Theme.textColor }
        }
    }
})", QUrl());
        // `rows` is given at creation, so the repeater builds all its delegates along with the
        // root instead of starting from 0.
        std::unique_ptr<QQuickItem> root(
            qobject_cast<QQuickItem *>(component.createWithInitialProperties({{QStringLiteral("rows"), count}})));
        QVERIFY2(root, qPrintable(component.errorString()));
        root->setParentItem(window.contentItem());
        // Shown by the root, owned elsewhere.
        std::vector<std::unique_ptr<QQuickItem>> outliving;
        if (shape == "outliving") {
            for (int i = 0; i < count; ++i) {
                outliving.emplace_back(new QQuickItem);
                outliving.back()->setParentItem(root.get());
                // Asking for the theme also makes sure that one exists for the item, and that it
                // follows the root's `View` before the root goes away.
                QCOMPARE(PlatformTheme::get(outliving.back().get())->colorSet(), PlatformTheme::View);
            }
        }
        // Only the menu document has this property; for the other shapes the pointer is null and
        // the step is skipped.
        if (auto *menu = root->property("menu").value<QObject *>()) {
            // Called by name, because the class behind `T.Menu` has no public C++ header.
            QMetaObject::invokeMethod(menu, "open");
            QTRY_VERIFY(menu->property("opened").toBool());
        }
        // The themes of the tree the root shows: its items, the popup's
        // items and their parts.
        QList<PlatformTheme *> themes;
        QSet<QObject *> seen;
        QList<QObject *> pending{root.get()};
        while (!pending.isEmpty()) {
            QObject *object = pending.takeLast();
            // An item is often reached twice, as a `QObject` child and as a visual child, and a
            // popup leads back to a parent item. Skipping known objects keeps each theme listed
            // once and lets the walk end.
            if (seen.contains(object))
                continue;
            seen.insert(object);
            // `false` asks only for a theme that is already there, so the walk does not add themes
            // to the tree it measures.
            if (PlatformTheme *theme = PlatformTheme::get(object, false))
                themes.append(theme);
            pending.append(object->children());
            // Visual children need a step of their own: the outliving items have no `QObject`
            // parent and would not be found otherwise.
            if (auto *item = qobject_cast<QQuickItem *>(object)) {
                for (QQuickItem *child : item->childItems())
                    pending.append(child);
            } else if (auto *content = object->property("contentItem").value<QQuickItem *>()) {
                // A popup is no item, and its content is shown elsewhere in the window. Going one
                // level up from its content item also takes in the items around that content.
                pending.append(content->parentItem());
            }
        }
        // Guards the measurement: if the walk found too few themes, the limit below could hold
        // without anything having been watched.
        QVERIFY(themes.size() >= count);

        // Delivers what building the scene has queued, so that the starting count is low and those
        // calls do not hide what the teardown adds.
        QCoreApplication::sendPostedEvents();
        const qsizetype before = queuedCalls();
        qsizetype most = before;
        {
            // Counted as each theme ends, before Qt drops its own posted
            // events.
            QObject context;
            // `destroyed` is sent directly from the destructor, so the lambda sees the queue at
            // that very moment. The list also holds themes of outliving items, which end after
            // `most` has left scope; tying the connections to `context` cuts them at the end of
            // this block.
            for (PlatformTheme *theme : themes)
                connect(theme, &QObject::destroyed, &context, [&most] { most = std::max(most, queuedCalls()); });
            root.reset();
        }
        // Measured once more after the whole tree has gone, for calls queued after the last theme
        // ended.
        most = std::max(most, queuedCalls());
        // The limit is two calls above the start, for 50 rows as well as for 1000.
        QVERIFY2(most - before <= 2, qPrintable(QStringLiteral("%1 calls queued").arg(most - before)));

        QQuickItem other(window.contentItem());
        PlatformTheme::get(&other)->setInherit(false);
        PlatformTheme::get(&other)->setColorSet(PlatformTheme::Header);
        // Moves every second survivor before the event loop has run since the teardown, so calls
        // queued by it may still be waiting. For the other shapes the list is empty and nothing
        // moves.
        for (std::size_t i = 0; i < outliving.size(); i += 2)
            outliving[i]->setParentItem(&other);
        // Out of every tree, the others take their own set.
        const auto followed = [&outliving] {
            // Items 0, 2, 4 and so on sit under `other` and must show `Header`; the odd ones have
            // no parent and must show `Window`. An empty list passes at once.
            for (std::size_t i = 0; i < outliving.size(); ++i) {
                if (PlatformTheme::get(outliving[i].get())->colorSet() != (i % 2 ? PlatformTheme::Window : PlatformTheme::Header))
                    return false;
            }
            return true;
        };
        QTRY_VERIFY(followed());
        // Lets remaining events run and checks again, so a late call that undid the result would
        // be noticed.
        QCoreApplication::processEvents();
        QVERIFY(followed());
    }

    void icon_data()
    {
        // A `QVariant` column lets one test take icons, images, pixmaps and URLs, as the `source`
        // property does.
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<QColor>("expected");

        QImage square(8, 8, QImage::Format_ARGB32_Premultiplied);
        square.fill(QColor(0, 0, 255));
        QPixmap pixmap(8, 8);
        pixmap.fill(QColor(0, 255, 0));
        // Stands for no tint: the rows that use it expect the picture's own colour.
        const QColor transparent(Qt::transparent);
        QTest::newRow("QIcon") << QVariant::fromValue(QIcon(pixmap)) << transparent << QColor(0, 255, 0);
        // The green pixmap has to come out red, so the tint replaces the picture's colour and does
        // not mix with it.
        QTest::newRow("QIcon tinted") << QVariant::fromValue(QIcon(pixmap)) << QColor(255, 0, 0) << QColor(255, 0, 0);
        QTest::newRow("QImage") << QVariant::fromValue(square) << transparent << QColor(0, 0, 255);
        QTest::newRow("QPixmap") << QVariant::fromValue(pixmap) << transparent << QColor(0, 255, 0);
        QTest::newRow("URL") << QVariant::fromValue(QUrl::fromLocalFile(QStringLiteral(TESSARO_TEST_DATA "/square.svg")))
                             << transparent << QColor(255, 128, 0);
        // Opaque black differs from `Qt::transparent` only in its alpha, so this row shows that
        // black still counts as a tint.
        QTest::newRow("URL tinted") << QVariant::fromValue(QUrl::fromLocalFile(QStringLiteral(TESSARO_TEST_DATA "/square.svg")))
                                    << QColor(0, 0, 0) << QColor(0, 0, 0);
    }

    // Draws one icon in a real window and compares a pixel inside it with the expected colour.
    void icon()
    {
        QFETCH(QVariant, source);
        QFETCH(QColor, tint);
        QFETCH(QColor, expected);
        QQuickWindow window;
        window.resize(64, 64);
        window.setColor(Qt::white);
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport org.zorvan.tessaro as Tessaro\nTessaro.Icon { width: 32; height: 32 }", QUrl());
        std::unique_ptr<QQuickItem> icon(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(icon, qPrintable(component.errorString()));
        icon->setProperty("source", source);
        icon->setProperty("color", tint);
        icon->setParentItem(window.contentItem());
        // Read before the icon is in a window, so it must be known from the source alone, without
        // drawing.
        QCOMPARE(icon->property("valid").toBool(), true);
        QVERIFY(!icon->property("symbolic").toBool());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.grabWindow();
        // (16, 16) is the middle of the 32 x 32 icon, while (40, 40) lies beyond it and has to
        // keep the window's white.
        QCOMPARE(image.pixelColor(16, 16), expected);
        QCOMPARE(image.pixelColor(40, 40), QColor(Qt::white));
    }

    // Icons showing the same picture file decode it once between them, and
    // tell whether they can draw before they draw.
    void filePictureDecodedOnce()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("blue.counted")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // These seven bytes are what `CountingHandler::canRead` looks for; the picture itself is
        // made up in `read`.
        file.write("counted");
        // Writes the buffered bytes to disk before the first icon opens the file.
        file.close();
        const QUrl url = QUrl::fromLocalFile(file.fileName());
        // The counter is static, so reads from earlier in the process are cleared first.
        CountingHandler::reads = 0;
        QQuickWindow window;
        window.resize(100, 40);
        window.setColor(Qt::white);
        std::vector<std::unique_ptr<QQuickItem>> icons;
        for (int i = 0; i < 3; ++i) {
            QQmlComponent component(&m_engine);
            component.setData("import QtQuick\nimport org.zorvan.tessaro as Tessaro\nTessaro.Icon { width: 32; height: 32 }", QUrl());
            icons.emplace_back(qobject_cast<QQuickItem *>(component.create()));
            QQuickItem *icon = icons.back().get();
            QVERIFY2(icon, qPrintable(component.errorString()));
            // The icons start at 0, 33 and 66. The last one ends at 98, within the window's 100
            // pixels, and the points sampled below are 16, 49 and 82.
            icon->setX(i * 33);
            icon->setProperty("source", url);
            QVERIFY(icon->property("valid").toBool());
            icon->setParentItem(window.contentItem());
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.grabWindow();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(image.pixelColor(i * 33 + 16, 16), QColor(0, 0, 255));
        // Counted after the grab, so it covers the three validity checks as well as the drawing of
        // all three icons.
        QCOMPARE(CountingHandler::reads, 1);
    }

    void relativeImage()
    {
        // A relative file name is found beside the document that names it.
        QQuickWindow window;
        window.resize(64, 64);
        window.setColor(Qt::white);
        // Loading from a file URL gives the document a base to resolve names against. The
        // components made with `setData` and an empty URL have none.
        QQmlComponent component(&m_engine, QUrl::fromLocalFile(QStringLiteral(TESSARO_TEST_DATA "/RelativeIcon.qml")));
        std::unique_ptr<QQuickItem> icon(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(icon, qPrintable(component.errorString()));
        QVERIFY(icon->property("valid").toBool());
        icon->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.grabWindow().pixelColor(16, 16), QColor(0, 128, 255));
    }

    // Takes a single icon through a row of sources and colours, ending with names that give no
    // picture. The steps build on each other, since colour and source carry over from one to the
    // next.
    void themeIconAndNothing()
    {
        QQuickWindow window;
        window.resize(64, 64);
        window.setColor(Qt::white);
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport org.zorvan.tessaro as Tessaro\nTessaro.Icon { width: 32; height: 32; color: \"red\" }", QUrl());
        std::unique_ptr<QQuickItem> icon(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(icon, qPrintable(component.errorString()));
        // Even without a source the icon asks for 16 x 16, so a layout has a size to work with.
        QCOMPARE(icon->implicitWidth(), 16.0);
        QCOMPARE(icon->implicitHeight(), 16.0);
        icon->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Each call grabs the window anew, so a retrying check sees later frames. Only exact red
        // counts; blended pixels along the edges do not.
        const auto redPixels = [&window] {
            const QImage image = window.grabWindow();
            int count = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    count += image.pixelColor(x, y) == QColor(255, 0, 0);
            return count;
        };
        icon->setProperty("source", QStringLiteral("document-open"));
        QVERIFY(icon->property("valid").toBool());
        // Found as the theme's symbolic picture.
        QVERIFY(icon->property("symbolic").toBool());
        // The symbol's shape depends on the installed theme, so the check asks for a fair number
        // of red pixels and not for an exact one.
        QTRY_VERIFY(redPixels() > 20);
        // Untinted, the theme's own dark symbol.
        icon->setProperty("color", QColor(Qt::transparent));
        QTRY_COMPARE(redPixels(), 0);
        const QImage plain = window.grabWindow();
        int dark = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                dark += qGray(plain.pixel(x, y)) < 128;
        // On the white window, pixels below half brightness can only come from the symbol, so it
        // is still drawn and has not just lost its red.
        QVERIFY(dark > 20);
        icon->setProperty("color", QColor(Qt::red));
        // Selected, the symbol takes the highlighted text colour.
        icon->setProperty("color", QColor(Qt::transparent));
        icon->setProperty("selected", true);
        const QColor highlightedText = PlatformTheme::get(icon.get())->highlightedTextColor();
        // The background is chosen to differ from the expected colour; otherwise the window itself
        // would supply the counted pixels.
        window.setColor(highlightedText == QColor(Qt::black) ? Qt::white : Qt::black);
        // The lambda is called in place, so the macro grabs and counts again at every retry.
        QTRY_VERIFY([&] {
            const QImage image = window.grabWindow();
            int count = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    count += image.pixelColor(x, y) == highlightedText;
            return count > 20;
        }());
        icon->setProperty("selected", false);
        window.setColor(Qt::white);
        // Red again, so that the last pixel count below can tell whether an earlier picture is
        // still on screen.
        icon->setProperty("color", QColor(Qt::red));
        // Names the style uses that a theme may lack still draw.
        for (const char *name : {"search", "process-working-symbolic"}) {
            icon->setProperty("source", QString::fromLatin1(name));
            QVERIFY2(icon->property("valid").toBool(), name);
        }
        icon->setProperty("source", QStringLiteral("no-such-icon-anywhere"));
        QVERIFY(!icon->property("valid").toBool());
        QVERIFY(!icon->property("symbolic").toBool());
        // An unknown name must also take the previous picture away, not just report that it is not
        // valid.
        QTRY_COMPARE(redPixels(), 0);
        icon->setProperty("source", QString());
        QVERIFY(!icon->property("valid").toBool());
    }

    void themeIconResizedHoldsLittle_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("step");
        // Each row goes through 300 sizes. At 4 bytes per pixel, keeping every picture would take
        // about 148 MiB in the first row and about 3 GiB in the second, both well over the 64 MiB
        // allowed.
        QTest::newRow("200 to 499 px by 1") << 200 << 499 << 1;
        QTest::newRow("1024 to 2220 px by 4") << 1024 << 2220 << 4;
    }
    // An icon drawn at one size after another (bound to a window's size as
    // that is dragged) keeps few of its pictures for later.
    void themeIconResizedHoldsLittle()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, step);
        QQuickWindow window;
        window.resize(64, 64);
        QQmlComponent component(&m_engine);
        component.setData("import org.zorvan.tessaro as Tessaro\nTessaro.Icon { source: \"edit-find\" }", QUrl());
        std::unique_ptr<QQuickItem> icon(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(icon, qPrintable(component.errorString()));
        QVERIFY(icon->property("valid").toBool());
        icon->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The first drawing is finished before the baseline is taken, so what it allocates once is
        // not counted as held.
        QVERIFY(QQuickTest::qWaitForPolish(icon.get()));
        const qint64 before = heldBytes();
        for (int side = from; side <= to; side += step) {
            icon->setSize(QSizeF(side, side));
            // Waiting at each size has every step polished; without it, several resizes could
            // merge into one.
            QVERIFY(QQuickTest::qWaitForPolish(icon.get()));
        }
        // Back to a small size, so the picture in use at the end does not weigh in the result. A
        // single one of 2220 x 2220 takes nearly 19 MiB.
        icon->setSize(QSizeF(16, 16));
        QVERIFY(QQuickTest::qWaitForPolish(icon.get()));
        const qint64 held = heldBytes() - before;
        QVERIFY2(held < 64 * 1024 * 1024, qPrintable(QStringLiteral("%1 MiB held").arg(held / 1048576.0)));
    }

    // A theme's pictures in another search path than its index (an
    // application's own icons beside the system's) are found, also through a
    // name cut at a dash; a name no folder holds is not.
    void themeIconBesideTheSystemTheme()
    {
        QTemporaryDir dir;
        // Only the folders are made here, with no index file beside them.
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/hicolor/16x16/actions")));
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(dir.path() + QStringLiteral("/hicolor/16x16/actions/zorvan-test-picture.png")));
        const QStringList before = QIcon::themeSearchPaths();
        // The guard restores the paths also when a check below returns early. It refers to
        // `before`, which is declared earlier and so outlives it.
        const auto restore = qScopeGuard([&before] { QIcon::setThemeSearchPaths(before); });
        // The new folder is put in front and the old paths stay, so the rest of the theme can
        // still be found.
        QIcon::setThemeSearchPaths(QStringList{dir.path()} + before);
        QQmlComponent component(&m_engine);
        component.setData("import org.zorvan.tessaro as Tessaro\nTessaro.Icon {}", QUrl());
        std::unique_ptr<QObject> icon(component.create());
        QVERIFY2(icon, qPrintable(component.errorString()));
        // The second name has no file of its own and is found once "-extra" is cut off. The third
        // finds nothing even when cut to "zorvan-test" or "zorvan".
        const std::pair<const char *, bool> names[] = {
            {"zorvan-test-picture", true}, {"zorvan-test-picture-extra", true}, {"zorvan-test-nowhere", false}};
        for (const auto &[name, valid] : names) {
            icon->setProperty("source", QString::fromLatin1(name));
            QVERIFY2(icon->property("valid").toBool() == valid, name);
            // Plain pictures, not symbolic ones.
            QVERIFY2(!icon->property("symbolic").toBool(), name);
        }
    }

    void environment()
    {
        // Run once as is and once with the variables set (see CMakeLists.txt).
        const bool animationsOff = qgetenv("TESSARO_ANIMATIONS") == "0";
        // `qgetenv` gives an empty value for a variable that is not set, so without any variables
        // the test expects animations on and both tablet mode and mobile off.
        Units *units = Units::instance();
        if (animationsOff) {
            QCOMPARE(units->shortDuration(), 0);
            QCOMPARE(units->longDuration(), 0);
        } else {
            QVERIFY(units->shortDuration() > 0);
            // The order matters as well as the values: the long duration has to be the greater
            // one.
            QVERIFY(units->longDuration() > units->shortDuration());
        }
        QVERIFY(units->toolTipDelay() > 0);
        QCOMPARE(Settings::instance()->tabletMode(), qgetenv("TESSARO_TABLET_MODE") == "1");
        QCOMPARE(Settings::instance()->isMobile(), qgetenv("TESSARO_MOBILE") == "1");
    }

    void iconSharpAtDevicePixelRatio()
    {
        // A picture with a hard edge in its middle, shown at 16 x 16: the
        // edge stays hard in device pixels, whatever the ratio.
        QImage picture(64, 64, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        // The temporary painter ends with this statement, so nothing is painting on the image any
        // more when it is turned into a pixmap.
        QPainter(&picture).fillRect(0, 0, 32, 64, Qt::black);
        QQuickWindow window;
        window.resize(40, 40);
        // Red occurs nowhere in the black and white picture, so the icon's outer edge can be told
        // from its contents.
        window.setColor(Qt::red);
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport org.zorvan.tessaro as Tessaro\nTessaro.Icon { x: 4; y: 4; width: 16; height: 16 }", QUrl());
        std::unique_ptr<QQuickItem> icon(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(icon, qPrintable(component.errorString()));
        icon->setProperty("source", QVariant::fromValue(QIcon(QPixmap::fromImage(picture))));
        icon->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.grabWindow();
        const qreal dpr = window.devicePixelRatio();
        // Makes sure that a run with a scale factor really has that ratio, and does not quietly
        // test ratio 1 again.
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(dpr, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        // The icon covers 4 to 20 with its edge at 12. At ratio 1 the positions are 4, 12 and 20;
        // at 1.5 they are 6, 18 and 30.
        const int left = qRound(4 * dpr), middle = qRound(12 * dpr), right = qRound(20 * dpr), row = qRound(12 * dpr);
        QCOMPARE(image.pixelColor(left, row), QColor(Qt::black));
        // This pixel and the next are neighbours on either side of the edge; a smoothed or shifted
        // picture would show grey or the wrong colour in one of them.
        QCOMPARE(image.pixelColor(middle - 1, row), QColor(Qt::black));
        QCOMPARE(image.pixelColor(middle, row), QColor(Qt::white));
        QCOMPARE(image.pixelColor(right - 1, row), QColor(Qt::white));
        QCOMPARE(image.pixelColor(right, row), QColor(Qt::red));
    }

    // Each row holds QML text that is pasted into the rectangle's declaration, and points with the
    // colours expected there, matched by position in the two lists.
    void shadowedRectangle_data()
    {
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<QList<QPoint>>("points");
        QTest::addColumn<QList<QColor>>("colors");
        // The rectangle covers 20..80 on a white window; 1 pixel of tolerance per channel.
        const QColor white(Qt::white), red(255, 0, 0), blue(0, 0, 255);
        // The far edge is exclusive: 79 is the last red pixel, and 19 and 81 lie outside.
        QTest::newRow("plain") << QByteArray("radius: 0")
                               << QList<QPoint>{{20, 20}, {79, 79}, {50, 50}, {19, 50}, {50, 81}}
                               << QList<QColor>{red, red, red, white, white};
        // The corner's circle is centred on (35, 35). Pixel (21, 21) is about 19 away, beyond the
        // radius of 15, so it stays white, while the middles of the sides reach the edge.
        QTest::newRow("radius") << QByteArray("radius: 15")
                                << QList<QPoint>{{21, 21}, {78, 78}, {50, 21}, {21, 50}, {50, 50}}
                                << QList<QColor>{white, white, red, red, red};
        // The border lies inside the rectangle: columns 20 to 22 are blue and 24 is fill, and at
        // the bottom row 77 is blue and 76 is red.
        QTest::newRow("border") << QByteArray("border.width: 3; border.color: \"blue\"")
                                << QList<QPoint>{{20, 50}, {22, 50}, {24, 50}, {50, 77}, {50, 76}}
                                << QList<QColor>{blue, blue, red, blue, red};
        // A border colour without a width must draw nothing, not even a hairline.
        QTest::newRow("zero border width") << QByteArray("border.width: 0; border.color: \"blue\"")
                                           << QList<QPoint>{{20, 50}, {50, 79}}
                                           << QList<QColor>{red, red};
        // With size 0 the offset must not show either; a black copy moved down by 4 would cover
        // the point at row 81.
        QTest::newRow("zero shadow") << QByteArray("shadow.size: 0; shadow.color: \"black\"; shadow.yOffset: 4")
                                     << QList<QPoint>{{50, 81}, {50, 84}, {81, 50}}
                                     << QList<QColor>{white, white, white};
    }

    void shadowedRectangle()
    {
        QFETCH(QByteArray, properties);
        QFETCH(QList<QPoint>, points);
        QFETCH(QList<QColor>, colors);
        const QImage image = renderShadowed(properties);
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QColor got = image.pixelColor(points[i]);
            const QColor want = colors[i];
            // The channels are compared one by one, since rounding while drawing may shift each of
            // them by one step. Alpha is left out.
            const bool close = qAbs(got.red() - want.red()) <= 1 && qAbs(got.green() - want.green()) <= 1
                && qAbs(got.blue() - want.blue()) <= 1;
            QVERIFY2(close, qPrintable(QStringLiteral("pixel %1,%2 is %3, not %4").arg(points[i].x()).arg(points[i].y())
                                           .arg(got.name(), want.name())));
        }
    }

    void shadowIsSoftAndOutside()
    {
        const QImage image = renderShadowed("shadow.size: 10; shadow.color: \"black\"; shadow.yOffset: 4");
        const auto grey = [&image](int x, int y) { return qGray(image.pixel(x, y)); };
        // Inside: untouched fill.
        QCOMPARE(image.pixelColor(50, 78), QColor(255, 0, 0));
        // Below the rectangle it darkens, fading smoothly with distance.
        const int near = grey(50, 82), mid = grey(50, 86), far = grey(50, 92);
        QVERIFY2(near < mid && mid < far, qPrintable(QStringLiteral("%1 %2 %3").arg(near).arg(mid).arg(far)));
        // Keeps a barely visible shadow from passing on the order of its greys alone.
        QVERIFY(near < 200);
        // The offset pushes it down: less above than below.
        QVERIFY(grey(50, 17) > grey(50, 83));
        // Nothing beyond its reach.
        QCOMPARE(grey(50, 99), 255);
        QCOMPARE(grey(5, 5), 255);
    }

private:
    // Shows one rectangle from 20 to 80 in a 100 x 100 white window and returns the grabbed
    // picture. Failures give a null image, because `QVERIFY` and `QCOMPARE` leave with a plain
    // `return`, which a function with a result cannot use.
    QImage renderShadowed(const QByteArray &properties)
    {
        QQuickWindow window;
        window.resize(100, 100);
        window.setColor(Qt::white);
        QQmlComponent component(&m_engine);
        // The given properties come last in the declaration, so they join the fixed position, size
        // and fill. They must not repeat one of those, as QML refuses a property set twice.
        component.setData("import QtQuick\nimport org.zorvan.tessaro as Tessaro\n"
                          "Tessaro.ShadowedRectangle { x: 20; y: 20; width: 60; height: 60; color: \"red\"; "
                          + properties + " }",
                          QUrl());
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
        if (!item) {
            qWarning("%s", qPrintable(component.errorString()));
            return QImage();
        }
        item->setParentItem(window.contentItem());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return QImage();
        QImage image = window.grabWindow();
        // With the variable set to a folder, every render is also saved there, named after the
        // data row, such as "shadowed-plain.png", or after the test function where there are no
        // rows.
        if (qEnvironmentVariableIsSet("TESSARO_SAVE_RENDERS"))
            image.save(qEnvironmentVariable("TESSARO_SAVE_RENDERS") + QStringLiteral("/shadowed-%1.png").arg(QString::fromLatin1(QTest::currentDataTag() ? QTest::currentDataTag() : QTest::currentTestFunction())));
        return image;
    }

    // Lives as long as the test object, so it outlasts the components and items, which are local
    // to the tests.
    QQmlEngine m_engine;
};

// Creates the application before the test object and so before its engine. The include that
// follows brings in the meta-object code for the `Q_OBJECT` classes declared in this source file.
QTEST_MAIN(TestTessaro)
#include "tst_tessaro_cpp.moc"
