// The hostile-value sweep.
//
// Every type of the module, in the sweep's contexts, is handed the values an
// application can pass by mistake, through the same JavaScript assignments
// an application makes: NaN, infinities, negative and huge numbers for its
// ranges, steps, values, sizes, paddings and font sizes; reversed and empty
// ranges; empty, very long, right-to-left, emoji, combining-character and
// marked-up texts with ampersands; its parts set to null and destroyed while
// shown; and its models emptied, replaced and removed while it, or its
// popup, is shown.  After each value a frame is rendered, and after each
// group the control is hovered, pressed and given keys.  Nothing may crash,
// hang or print, except the messages listed below, which Qt prints for the
// same case with its own Fusion style as well: the row runs that case
// through Fusion too and fails if Fusion no longer prints them.
#include "sweepharness.h"

#include <QtCore/qpointer.h>
#include <QtQml/qjsvalue.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlcontext.h>
#include <QtQml/qqmlengine.h>
#include <QtQml/qqmlexpression.h>
#include <QtQml/qqmlproperty.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuickControls2/qquickstyle.h>
#include <QtTest/qtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <memory>

using namespace sweep;

namespace {

// Values as an application's script writes them.
const char *const numbers[] = {"NaN", "Infinity", "-Infinity", "-1", "-1e9", "1e9",
                               "Number.MAX_VALUE", "-Number.MAX_VALUE", "0"};
// A count builds that many items, in Qt's templates as in ours: a huge one
// asks for a billion delegates, which no style can show.
const char *const counts[] = {"NaN", "Infinity", "-Infinity", "-1", "-1e9", "0"};

// Ranges, steps and values.
const char *const rangeProperties[] = {"from", "to", "value", "stepSize", "first.value", "second.value",
                                       "size", "position", "minimumSize", "currentIndex", "delay", "timeout",
                                       "startAngle", "endAngle", "touchDragThreshold", "dragMargin",
                                       "indentation", "depth", "leftMargin", "rightMargin", "opacity"};
const char *const countProperties[] = {"count"};

// Sizes, paddings, insets, spacings and font sizes.
const char *const sizeProperties[] = {"width", "height", "implicitWidth", "implicitHeight", "x", "y",
                                      "padding", "topPadding", "leftPadding", "rightPadding", "bottomPadding",
                                      "horizontalPadding", "verticalPadding", "spacing",
                                      "topInset", "leftInset", "rightInset", "bottomInset",
                                      "margins", "topMargin", "bottomMargin",
                                      "icon.width", "icon.height", "contentWidth", "contentHeight",
                                      "font.pointSize", "font.pixelSize", "font.letterSpacing", "font.wordSpacing"};

// Ranges an application can get backwards or empty: each a sequence of
// assignments, in order, of whichever the control has.
struct Assignment
{
    const char *property;
    const char *value;
};
const std::vector<std::vector<Assignment>> rangeCases = {
    // Reversed, then values inside, beyond either end and between.
    {{"from", "100"}, {"to", "0"}, {"value", "50"}, {"value", "150"}, {"value", "-50"}, {"stepSize", "10"},
     {"first.value", "80"}, {"second.value", "20"}},
    // Empty: both ends the same.
    {{"from", "5"}, {"to", "5"}, {"value", "5"}, {"value", "6"}, {"first.value", "5"}, {"second.value", "5"}},
    // Negative, and a step wider than the range.
    {{"from", "-100"}, {"to", "-10"}, {"value", "-50"}, {"stepSize", "1000"}, {"value", "-10"}},
    // Steps of none, negative and NaN.
    {{"from", "0"}, {"to", "10"}, {"stepSize", "0"}, {"value", "3"}, {"stepSize", "-1"}, {"value", "7"},
     {"stepSize", "NaN"}, {"value", "5"}},
    // So wide its length overflows, so narrow it underflows.
    {{"from", "-Number.MAX_VALUE"}, {"to", "Number.MAX_VALUE"}, {"value", "1"}, {"first.value", "0"},
     {"from", "0"}, {"to", "Number.MIN_VALUE"}, {"value", "Number.MIN_VALUE / 2"}},
    // Handles crossed, a first handle beyond the second.
    {{"from", "0"}, {"to", "1"}, {"second.value", "0.2"}, {"first.value", "0.9"}, {"second.value", "-1"}},
    // A scroll bar's size and position beyond 0..1.
    {{"size", "2"}, {"position", "-1"}, {"position", "3"}, {"size", "-0.5"}, {"size", "0"}},
    // Drawers and swipes past their ends.
    {{"position", "2"}, {"position", "-2"}},
};

const char *const textProperties[] = {"text", "title", "placeholderText", "displayText"};
const char *const texts[] = {
    "''",
    "'word '.repeat(20000)",
    "'x'.repeat(100000)",
    "'\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645 \u05e9\u05dc\u05d5\u05dd'",
    "'Open \u0645\u0644\u0641 42 \u05e7\u05d5\u05d1\u05e5 (copy)'",
    "'\\u{1F600} \\u{1F469}\\u200D\\u{1F469}\\u200D\\u{1F467}\\u200D\\u{1F466} \\u{1F1E9}\\u{1F1EA} \\u{1F44D}\\u{1F3FD}'",
    "'e\\u0301 a\\u0308 Z\\u0351\\u0352\\u0357\\u0300\\u0301\\u0302\\u0303\\u0304'",
    "'\\u0301\\u0308 starts with marks'",
    "'&'", "'&&'", "'a&'", "'&&&x'", "'&\\u0301'", "'&\\u{1F600} emoji mnemonic'", "'&\\u0645'",
    "'<b>bold</b> <i>it</i> <a href=\"x\">link</a> &amp; <br> <font color=\"red\">red</font>'",
    "'<b unclosed <i'",
    "'<html><body><table><tr><td>cell</td></tr></table></body></html>'",
    "'# Heading\\n* item\\n`code`'",
    "'nul\\u0000inside tab\\there'",
    "'lone \\ud800 surrogate'",
    "'line\\n'.repeat(2000)",
};

// Replaceable parts, by the name the templates give them.
const char *const parts[] = {"contentItem", "background", "indicator", "handle", "up.indicator", "down.indicator",
                             "searchIndicator.indicator", "clearIndicator.indicator",
                             "popup", "menu", "header", "footer", "label", "arrow"};

// Per type: steps that empty, replace and remove its model, or the view's or
// menu's it is shown in, while it or its popup is shown.  Each step is called
// in turn with a frame after it; root.subject and target may be gone after
// one.
struct ModelSteps
{
    const char *type;
    const char *qml;
};
const ModelSteps modelSteps[] = {
    {"Menu", R"(property list<Component> rows: [Component { MenuItem { text: "&Added" } },
                                                   Component { Menu { title: "Added sub-menu"; MenuItem { text: "Inner" } } }]
                property var hostileSteps: [
                    () => target.removeItem(target.itemAt(0)),
                    () => target.addItem(rows[0].createObject(null)),
                    () => target.insertMenu(0, rows[1].createObject(null)),
                    () => { target.menuAt(0).open() },
                    () => target.removeMenu(target.menuAt(0)),
                    () => { while (target.count > 0) target.removeItem(target.itemAt(0)) },
                    () => target.close(),
                    () => target.open(),
                    () => target.addItem(rows[0].createObject(null)),
                    () => target.takeItem(0).destroy()
                ])"},
    {"MenuItem", R"(property var hostileSteps: [
                        () => { target.highlighted = true },
                        () => menu.removeItem(target),
                        () => { while (menu.count > 0) menu.removeItem(menu.itemAt(0)) },
                        () => menu.close()
                    ])"},
    {"MenuSeparator", R"(property var hostileSteps: [
                             () => menu.removeItem(target),
                             () => menu.takeItem(0).destroy(),
                             () => menu.close()
                         ])"},
    {"MenuBar", R"(Component { id: added; Menu { title: "&Added"; MenuItem { text: "Inner" } } }
                   property var hostileSteps: [
                       () => target.menuAt(0).open(),
                       () => target.removeMenu(target.menuAt(0)),
                       () => target.addMenu(added.createObject(null)),
                       () => target.menuAt(0).open(),
                       () => target.takeMenu(0).destroy(),
                       () => { while (target.count > 0) target.removeItem(target.itemAt(0)) }
                   ])"},
    {"MenuBarItem", R"(property var hostileSteps: [
                           () => { target.highlighted = true },
                           () => target.menu.open(),
                           () => { target.menu = null },
                           () => { target.highlighted = false }
                       ])"},
    {"TabBar", R"(Component { id: tab; TabButton { text: "&Added" } }
                  property var hostileSteps: [
                      () => { target.currentIndex = 1 },
                      () => target.removeItem(target.itemAt(1)),
                      () => target.addItem(tab.createObject(null)),
                      () => target.moveItem(0, 1),
                      () => { target.currentIndex = 5 },
                      () => { while (target.count > 0) target.removeItem(target.itemAt(0)) },
                      () => target.addItem(tab.createObject(null))
                  ])"},
    {"TabButton", R"(property var hostileSteps: [
                         () => { target.checked = true },
                         () => target.TabBar.tabBar.moveItem(0, 1),
                         () => target.TabBar.tabBar.removeItem(target)
                     ])"},
    {"Container", R"(Component { id: child; Label { text: "Added" } }
                     property var hostileSteps: [
                         () => target.removeItem(target.itemAt(0)),
                         () => target.addItem(child.createObject(null)),
                         () => target.takeItem(0).destroy(),
                         () => { target.currentIndex = 3 }
                     ])"},
    {"DialogButtonBox", R"(property var hostileSteps: [
                               () => { target.standardButtons = 0 },
                               () => { target.standardButtons = 0x7fffffff },
                               () => target.removeItem(target.itemAt(0)),
                               () => { target.standardButtons = DialogButtonBox.Ok }
                           ])"},
    {"Dialog", R"(property var hostileSteps: [
                      () => { target.standardButtons = 0 },
                      () => { target.standardButtons = Dialog.Ok | Dialog.Cancel | Dialog.Apply },
                      () => { target.footer.destroy() },
                      () => { target.header = null },
                      () => { target.title = "" },
                      () => target.close()
                  ])"},
    {"PageIndicator", R"(property var hostileSteps: [
                             () => { target.currentIndex = 3 },
                             () => { target.count = 0 },
                             () => { target.count = 2 }
                         ])"},
    {"StackView", R"(Component { id: second; Label { text: "Another page" } }
                     property var hostileSteps: [
                         () => { target.push(second); target.pop(); target.push(second) },
                         () => target.replace(second),
                         () => target.clear(),
                         () => target.push(second, {}, StackView.Immediate),
                         () => target.clear()
                     ])"},
    {"SplitView", R"(Component { id: pane; Pane { Label { text: "Added" } } }
                     property var hostileSteps: [
                         () => target.removeItem(target.itemAt(0)),
                         () => target.insertItem(0, pane.createObject(null)),
                         () => target.takeItem(1).destroy(),
                         () => { while (target.count > 0) target.removeItem(target.itemAt(0)) }
                     ])"},
    {"ScrollView", R"(property var hostileSteps: [
                          () => { target.contentChildren[0].destroy() },
                          () => { target.contentWidth = 5000; target.contentHeight = 5000 },
                          () => { target.ScrollBar.vertical.destroy() },
                          () => { target.ScrollBar.horizontal = null }
                      ])"},
    {"ScrollBar", R"(property var hostileSteps: [
                         () => { target.parent.contentHeight = 0 },
                         () => { target.parent.contentHeight = NaN },
                         () => { target.parent.ScrollBar.horizontal.destroy() }
                     ])"},
    {"SwipeDelegate", R"(property var hostileSteps: [
                             () => root.subject.swipe.open(SwipeDelegate.Right),
                             () => { root.subject.swipe.right = null },
                             () => { root.subject.ListView.view.model = 0 },
                             () => { root.subject = null }
                         ])"},
    {"TreeViewDelegate", R"(property var hostileSteps: [
                                () => tree.expandRecursively(),
                                () => treeModel.removeRow(0),
                                () => { tree.model = null },
                                () => { tree.model = treeModel },
                                () => tree.expandRecursively(),
                                () => treeModel.removeRows(0, treeModel.rowCount())
                            ])"},
    {"HorizontalHeaderView", R"(property var hostileSteps: [
                                    () => tableModel.removeColumn(0),
                                    () => tableModel.removeColumns(0, tableModel.columnCount()),
                                    () => { table.model = null },
                                    () => { target.syncView = null },
                                    () => { target.model = null }
                                ])"},
    {"VerticalHeaderView", R"(property var hostileSteps: [
                                  () => tableModel.removeRow(0),
                                  () => tableModel.removeRows(0, tableModel.rowCount()),
                                  () => { table.model = null },
                                  () => { target.syncView = null },
                                  () => { target.model = null }
                              ])"},
    {"Page", R"(property var hostileSteps: [
                    () => { target.header.destroy() },
                    () => { target.footer = null },
                    () => { target.contentChildren[0].destroy() }
                ])"},
    {"Drawer", R"(property var hostileSteps: [
                      () => { target.contentChildren[0].destroy() },
                      () => { target.width = 0 },
                      () => target.close()
                  ])"},
    {"Popup", R"(property var hostileSteps: [
                     () => { target.contentChildren[0].destroy() },
                     () => { target.parent = null },
                     () => target.close()
                 ])"},
    {"ToolTip", R"(property var hostileSteps: [
                       () => { target.text = "" },
                       () => { target.parent = null },
                       () => target.close()
                   ])"},
};

// The delegates' list views: emptied, filled past the view and scrolled, and
// given a new model, with the row under test gone after the first step.
const char *const delegateSteps = R"(
    property var hostileSteps: [
        () => { root.subject.ListView.view.model = 0 },
        () => { const view = root.children[0]; view.model = 200; view.positionViewAtEnd() },
        () => { const view = root.children[0]; view.model = ["one", "two"] },
        () => { const view = root.children[0]; view.model = null }
    ])";

const char *const delegateTypes[] = {"ItemDelegate", "CheckDelegate", "RadioDelegate", "SwitchDelegate"};

QByteArray modelStepsFor(const QString &type)
{
    for (const ModelSteps &m : modelSteps) {
        if (type == QLatin1String(m.type))
            return m.qml;
    }
    for (const char *d : delegateTypes) {
        if (type == QLatin1String(d))
            return delegateSteps;
    }
    return {};
}

// Parts whose deletion crashes inside Qt's own code rather than ours, so
// that no style can survive it.  Most of them no script can delete: Qt
// refuses their destroy(), as that of an object it owns, and the row checks
// that it still does.
struct Fatal
{
    const char *type;
    const char *part;
    bool refusedToScripts;
};
const Fatal fatal[] = {
    // The scroll view's and the header views' content item is their
    // Flickable's own (the header views are table views); Qt's flickable
    // code dereferences it, with its own styles as with ours.
    {"ScrollView", "contentItem", true},
    {"HorizontalHeaderView", "contentItem", true},
    {"VerticalHeaderView", "contentItem", true},
    // The menu bar entry's template keeps its menu without watching it end;
    // Qt's Fusion style crashes the same way.
    {"MenuBarItem", "menu", false},
    // The row's own branch indicator is the item of a Loader, and Qt's
    // Loader keeps its item without watching it end: it dereferences the
    // deleted item when the row is disposed of.  Nothing tells the document
    // of the deletion in time to unload it first.
    {"TreeViewDelegate", "indicator", true},
};

const Fatal *fatalFor(const QString &type, const char *part)
{
    for (const Fatal &f : fatal) {
        if (type == QLatin1String(f.type) && qstrcmp(part, f.part) == 0)
            return &f;
    }
    return nullptr;
}

const char *const kinds[] = {"numbers", "ranges", "sizes", "texts", "parts-null", "parts-destroyed", "models"};

} // namespace

class tst_Hostile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void hostile_data();
    void hostile();

private:
    void run(const QString &type, const QString &kind, const QByteArray &styleModule);
    bool assign(QObject *object, const char *name, const char *value);
    void userPass(QObject *subject);

    QQmlEngine *engine = nullptr;
    Models models;
    QStringList types;
    QQuickWindow *window = nullptr;
    bool fontDriven = false;
};

void tst_Hostile::initTestCase()
{
#ifndef HOSTILE_UNDER_SANITIZERS
    // Huge sizes are handed on purpose, and Qt's own painted items (Fusion's,
    // in the rows that compare with it) ask for an image of the item's size,
    // which the system may grant and then fill page by page until it runs
    // out.  Bounded here, such a request fails at once and Qt paints into a
    // null image, as on a smaller machine.  (Under the sanitizers their
    // options bound each allocation instead: the sanitizers' own shadow
    // memory counts as data.)
    rlimit limit;
    QCOMPARE(getrlimit(RLIMIT_DATA, &limit), 0);
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, rlim_t(2) << 30);
    QCOMPARE(setrlimit(RLIMIT_DATA, &limit), 0);
#endif
    QQuickStyle::setStyle(QStringLiteral("org.zorvan.desktop"));
    types = moduleTypes();
    QCOMPARE(types.size(), 51);
    engine = newEngine(models, this);
    messages::install();
}

void tst_Hostile::cleanupTestCase()
{
    messages::uninstall();
}

void tst_Hostile::hostile_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("kind");
    for (const QString &type : std::as_const(types)) {
        for (const char *kind : kinds) {
            if (qstrcmp(kind, "models") == 0 && modelStepsFor(type).isEmpty())
                continue;
            QTest::addRow("%s:%s", qPrintable(type), kind) << type << QString::fromLatin1(kind);
        }
    }
}

// Assigns value, a script expression, to name where object has it, as an
// application's script would; a script error is recorded as the engine's
// own message.
bool tst_Hostile::assign(QObject *object, const char *name, const char *value)
{
    if (!object)
        return false;
    const QByteArray path(name);
    const qsizetype dot = path.indexOf('.');
    QObject *holder = object;
    QByteArray leaf = path;
    if (dot > 0) {
        const QVariant group = object->property(path.left(dot).constData());
        if (!group.isValid())
            return false;
        if (auto *groupObject = group.value<QObject *>()) {
            holder = groupObject;
            leaf = path.mid(dot + 1);
        } else if (!group.canConvert<QObject *>()) {
            leaf = path; // a value type: "font.pixelSize"
        } else {
            return false;
        }
    }
    QQmlProperty property(holder, QString::fromLatin1(leaf), qmlContext(object));
    if (!property.isValid() || !property.isWritable())
        return false;
    QQmlExpression expression(qmlContext(object), holder,
                              QStringLiteral("%1 = %2").arg(QString::fromLatin1(leaf), QString::fromLatin1(value)));
    expression.evaluate();
    // A value the engine cannot convert to the property's type (NaN or an
    // infinity for an integer) never reaches the control, whatever the style.
    if (expression.hasError() && !expression.error().description().contains(QLatin1String("Cannot assign")))
        messages::recorded() << QStringLiteral("[script] %1 = %2: %3").arg(QString::fromLatin1(name), QString::fromLatin1(value), expression.error().toString());
    frame(window);
    return true;
}

// What a user then does: hover, press, release, keys, and away.
void tst_Hostile::userPass(QObject *subject)
{
    QQuickItem *item = subject ? itemOf(subject) : nullptr;
    QPoint centre(40, 40);
    if (item && item->window() == window) {
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        if (qIsFinite(c.x()) && qIsFinite(c.y()) && window->contentItem()->contains(c))
            centre = c.toPoint();
        item->forceActiveFocus(Qt::TabFocusReason);
    }
    QTest::mouseMove(window, centre);
    frame(window);
    QTest::mousePress(window, Qt::LeftButton, {}, centre);
    frame(window);
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
    frame(window);
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_End, Qt::Key_Home, Qt::Key_Space}) {
        QTest::keyClick(window, key);
        frame(window);
    }
    QTest::mouseMove(window, QPoint(window->width() - 2, window->height() - 2));
    frame(window);
}

void tst_Hostile::run(const QString &type, const QString &kind, const QByteArray &styleModule)
{
    models.fill();
    QQuickWindow view;
    window = &view;
    view.resize(480, 360);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    {
        QQmlComponent component(engine);
        const QByteArray extra = kind == QLatin1String("models") ? modelStepsFor(type) : QByteArray();
        component.setData(documentFor(type, QString::fromUtf8(extra), styleModule),
                          QUrl(QStringLiteral("qrc:/hostile/%1/%2.qml").arg(QString::fromLatin1(styleModule), type)));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        qobject_cast<QQuickItem *>(root.get())->setParentItem(view.contentItem());
        if (root->metaObject()->indexOfMethod("sweepOpen()") >= 0)
            QMetaObject::invokeMethod(root.get(), "sweepOpen");
        frame(&view);

        QPointer<QObject> subject = qmlContext(root.get())->objectForName(QStringLiteral("target"));
        if (!subject)
            subject = root->property("subject").value<QObject *>();
        QVERIFY2(subject, "the case names no control under test");

        const auto drive = [&](auto &&properties, auto &&values) {
            for (const char *name : properties) {
                const QVariant before = subject ? QQmlProperty::read(subject, QString::fromLatin1(name)) : QVariant();
                for (const char *value : values) {
                    if (!assign(subject, name, value))
                        break;
                }
                if (subject && before.isValid())
                    sweep::write(&view, subject, name, before);
            }
        };
        if (kind == QLatin1String("numbers")) {
            drive(rangeProperties, numbers);
            drive(countProperties, counts);
        } else if (kind == QLatin1String("sizes")) {
            fontDriven = subject->property("font").isValid();
            drive(sizeProperties, numbers);
        } else if (kind == QLatin1String("ranges")) {
            for (const auto &steps : rangeCases) {
                for (const Assignment &a : steps)
                    assign(subject, a.property, a.value);
                userPass(subject);
            }
        } else if (kind == QLatin1String("texts")) {
            drive(textProperties, texts);
            // Marked-up text in each of the formats a text item offers.
            for (const char *format : {"0", "1", "2", "3"}) {
                if (!assign(subject, "textFormat", format))
                    break;
                assign(subject, "text", texts[15]);
                assign(subject, "text", texts[17]);
                assign(subject, "text", texts[18]);
            }
        } else if (kind == QLatin1String("parts-null")) {
            for (const char *part : parts)
                assign(subject, part, "null");
        } else if (kind == QLatin1String("parts-destroyed")) {
            for (const char *part : parts) {
                if (!subject)
                    break;
                if (const Fatal *f = fatalFor(type, part)) {
                    if (f->refusedToScripts && styleModule == "org.zorvan.desktop") {
                        QQmlExpression destroy(qmlContext(subject), subject,
                                               QStringLiteral("%1.destroy()").arg(QString::fromLatin1(part)));
                        destroy.evaluate();
                        QVERIFY2(destroy.hasError() && destroy.error().description().contains(QLatin1String("indestructible")),
                                 "a script can destroy the part now: the row has to delete it");
                    }
                    continue;
                }
                QQmlProperty property(subject, QString::fromLatin1(part), qmlContext(subject));
                QObject *object = property.isValid() ? property.read().value<QObject *>() : nullptr;
                if (!object)
                    continue;
                // Deleted as a script's destroy() deletes it, at the next
                // turn of the event loop.
                object->deleteLater();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                frame(&view);
            }
        } else if (kind == QLatin1String("models")) {
            const QJSValue steps = engine->toScriptValue(root.get()).property(QStringLiteral("hostileSteps"));
            const int length = steps.property(QStringLiteral("length")).toInt();
            QVERIFY(length > 0);
            for (int i = 0; i < length; ++i) {
                const QJSValue result = steps.property(quint32(i)).call();
                if (result.isError())
                    messages::recorded() << QStringLiteral("[script] step %1: %2").arg(i).arg(result.toString());
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                frame(&view);
            }
            subject = qmlContext(root.get())->objectForName(QStringLiteral("target"));
            if (!subject)
                subject = root->property("subject").value<QObject *>();
        }
        userPass(subject);
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    window = nullptr;
}

void tst_Hostile::hostile()
{
    QFETCH(QString, type);
    QFETCH(QString, kind);

    messages::recorded().clear();
    fontDriven = false;
    run(type, kind, QByteArrayLiteral("org.zorvan.desktop"));
    if (QTest::currentTestFailed())
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Messages Qt prints for the value itself, with its own style as with
    // ours.
    static const Known fromQt[] = {
        // The templates' own checks of a dial's angles.
        {"Dial", "numbers", "QML Dial: startAngle ("},
        {"Dial", "numbers", "QML Dial: endAngle ("},
        // A page indicator's count is its dots' model size.
        {"PageIndicator", "numbers", "Model size of -1"},
        // A popup placed or sized at NaN is placed anew on every polish: the
        // template never finds the NaN equal to itself.
        {"Popup", "numbers", "QQuickPopupItem: possible QQuickItem::polish() loop"},
        {"Popup", "numbers", "called polish() inside updatePolish() of QQuickPopupItem"},
        {"Popup", "sizes", "QQuickPopupItem: possible QQuickItem::polish() loop"},
        {"Popup", "sizes", "called polish() inside updatePolish() of QQuickPopupItem"},
        {"Dialog", "numbers", "QQuickPopupItem: possible QQuickItem::polish() loop"},
        {"Dialog", "numbers", "called polish() inside updatePolish() of QQuickPopupItem"},
        {"Dialog", "sizes", "QQuickPopupItem: possible QQuickItem::polish() loop"},
        {"Dialog", "sizes", "called polish() inside updatePolish() of QQuickPopupItem"},
        {"Menu", "numbers", "QQuickPopupItem: possible QQuickItem::polish() loop"},
        {"Menu", "numbers", "called polish() inside updatePolish() of QQuickPopupItem"},
        {"Menu", "sizes", "QQuickPopupItem: possible QQuickItem::polish() loop"},
        {"Menu", "sizes", "called polish() inside updatePolish() of QQuickPopupItem"},
        {"SearchField", "sizes", "QQuickPopupItem: possible QQuickItem::polish() loop"},
        {"SearchField", "sizes", "called polish() inside updatePolish() of QQuickPopupItem"},
        // The same in the button box's list, when a button's width is NaN.
        {"DialogButtonBox", "sizes", "QML ListView: possible QQuickItem::polish() loop"},
        {"DialogButtonBox", "sizes", "ListView called polish() inside updatePolish() of ListView"},
        // A tab of NaN or infinite implicit height: the tab bar's height
        // follows the tabs' and they follow the bar's.
        {"TabButton", "sizes", "QML TabBar: Binding loop detected for property \"implicitHeight\""},
        // A text beyond a text input's 32767 characters: the editor cuts it,
        // the template hands the cut text back to the field, and the
        // editor's text follows the field's; it stops at once, with the
        // same cut text on both.
        {"SearchField", "texts", "QML TextField: Binding loop detected for property \"text\""},
    };
    // Qt's font value type hands a point size of 0, NaN or below 0 to
    // QFont, which refuses it, and says so when a pixel size follows a point
    // size; wherever a font was driven.
    static const Known fromQtFont[] = {
        {nullptr, "sizes", "QFont::setPointSizeF: Point size <= 0"},
        {nullptr, "sizes", "Both point size and pixel size set. Using pixel size."},
    };
    std::vector<Known> known(std::begin(fromQt), std::end(fromQt));
    if (fontDriven)
        known.insert(known.end(), std::begin(fromQtFont), std::end(fromQtFont));
    verifyMessages(type, kind, known);
    if (QTest::currentTestFailed())
        return;

    // Each of them has to come from Qt: its Fusion style prints it too.
    QStringList claimed;
    for (const Known &k : known) {
        if ((!k.type || type == QLatin1String(k.type)) && (!k.row || kind == QLatin1String(k.row)))
            claimed << QLatin1String(k.message);
    }
    if (claimed.isEmpty())
        return;
    messages::recorded().clear();
    run(type, kind, QByteArrayLiteral("QtQuick.Controls.Fusion"));
    const QString fusion = messages::recorded().join(QLatin1Char('\n'));
    for (const QString &message : std::as_const(claimed))
        QVERIFY2(fusion.contains(message), qPrintable(QStringLiteral("Fusion does not print \"%1\"; it printed:\n%2").arg(message, fusion)));
}

QTEST_MAIN(tst_Hostile)

#include "tst_hostile.moc"
