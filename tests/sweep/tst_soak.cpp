// The create-and-destroy soak.
//
// Every type of the module, in the sweep's contexts, is created in a shown
// window, opened where it opens (popups, menus, a combo box's list), its
// delegates scrolled out of their view and back, closed, and destroyed: a
// thousand rounds per type, every other one destroying its popups while they
// are still open.  The first round loads what all instances share (the
// compiled documents, singletons, style helpers and caches); after the last
// one, the QObjects alive are those that were alive after the first, and the
// resident memory has grown by less than 2 MiB.
#include "sweepharness.h"

#include <processcensus.h>

#include <QtCore/qthreadpool.h>
#include <QtGui/private/qguiapplication_p.h>
#include <QtQml/qjsvalue.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlcontext.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuickControls2/qquickstyle.h>
#include <QtQuickTemplates2/private/qquickoverlay_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtTest/qtest.h>

#include <memory>
#include <optional>

using namespace sweep;

namespace {

#ifdef SOAK_UNDER_SANITIZERS
constexpr bool underSanitizers = true;
#else
constexpr bool underSanitizers = false;
#endif

// Under the sanitizers every allocation is checked and a round takes many
// times as long: fewer rounds still find an object left behind in each.
constexpr int rounds = underSanitizers ? 100 : 1000;
constexpr qint64 allowedGrowth = 2 * 1024 * 1024;

// Per type: what a round does with the shown context beyond opening it
// (sweepOpen) and its second look (sweepExtra); each step is followed by a
// frame.
struct Steps
{
    const char *type;
    const char *qml;
};
const Steps soakSteps[] = {
    {"TreeViewDelegate", R"(property var soakSteps: [
                                () => tree.positionViewAtRow(tree.rows - 1, TableView.AlignBottom),
                                () => tree.positionViewAtRow(0, TableView.AlignTop)
                            ])"},
    {"Menu", R"(property var soakSteps: [() => target.itemAt(3).subMenu.open()])"},
    {"MenuBar", R"(property var soakSteps: [() => target.menuAt(0).open(), () => target.menuAt(1).open()])"},
    {"MenuBarItem", R"(property var soakSteps: [() => target.menu.open()])"},
    {"StackView", R"(property var soakSteps: [() => target.pop()])"},
};

// The delegates' list views: filled past their height, scrolled to the end
// and back, so that rows are made and destroyed while the view stays.
const char *const delegateSteps = R"(
    property var soakSteps: [
        () => { root.children[0].model = 40 },
        () => root.children[0].positionViewAtEnd(),
        () => root.children[0].positionViewAtBeginning()
    ])";
const char *const delegateTypes[] = {"ItemDelegate", "CheckDelegate", "RadioDelegate", "SwitchDelegate",
                                     "SwipeDelegate"};

// The contexts that open a popup, a menu or their control's list.
bool opensPopup(const QString &type)
{
    static const QStringList types{QStringLiteral("Popup"), QStringLiteral("Dialog"), QStringLiteral("Drawer"),
                                   QStringLiteral("ToolTip"), QStringLiteral("Menu"), QStringLiteral("MenuItem"),
                                   QStringLiteral("MenuSeparator"), QStringLiteral("MenuBar"),
                                   QStringLiteral("MenuBarItem"), QStringLiteral("ComboBox"),
                                   QStringLiteral("SearchField")};
    return types.contains(type);
}

QByteArray stepsFor(const QString &type)
{
    for (const Steps &s : soakSteps) {
        if (type == QLatin1String(s.type))
            return s.qml;
    }
    for (const char *d : delegateTypes) {
        if (type == QLatin1String(d))
            return delegateSteps;
    }
    return {};
}

} // namespace

class tst_Soak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void soak_data();
    void soak();

private:
    void round(QQuickWindow *window, QQmlComponent &component, bool opens, bool closePopups);
    void settle(QQuickWindow *window);

    // Started before the engine, so that everything the test makes is on
    // its roll.
    std::optional<zorvan::ObjectCensus> census;
    QQmlEngine *engine = nullptr;
    Models models;
    QStringList types;
};

void tst_Soak::initTestCase()
{
    census.emplace();
    QQuickStyle::setStyle(QStringLiteral("org.zorvan.desktop"));
    types = moduleTypes();
    QCOMPARE(types.size(), 51);
    engine = newEngine(models, this);
    messages::install();
    // Fades of no length and tool tips without delay: a popup is open, or
    // closed, by the next frame.
    QObject *units = engine->singletonInstance<QObject *>("org.zorvan.tessaro", "Units");
    QVERIFY(units);
    units->setProperty("shortDuration", 0);
    units->setProperty("longDuration", 0);
    units->setProperty("toolTipDelay", 0);
}

void tst_Soak::cleanupTestCase()
{
    messages::uninstall();
    census.reset();
}

void tst_Soak::soak_data()
{
    QTest::addColumn<QString>("type");
    for (const QString &type : std::as_const(types))
        QTest::newRow(qPrintable(type)) << type;
}

// Whatever deleteLater() and the script engine's collector still hold.
void tst_Soak::settle(QQuickWindow *window)
{
    // The last round's nodes go with the next frame.
    frame(window);
    // The painter's threads (a large fill is split across Qt's pool) and
    // the workers come and go on their own: ended here, where they would
    // have ended after a while without work.
    if (QThreadPool *pool = QGuiApplicationPrivate::qtGuiThreadPool())
        pool->waitForDone();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void tst_Soak::round(QQuickWindow *window, QQmlComponent &component, bool opens, bool closePopups)
{
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    qobject_cast<QQuickItem *>(root.get())->setParentItem(window->contentItem());
    frame(window);
    if (root->metaObject()->indexOfMethod("sweepOpen()") >= 0) {
        QMetaObject::invokeMethod(root.get(), "sweepOpen");
        frame(window);
    }
    const QJSValue steps = engine->toScriptValue(root.get()).property(QStringLiteral("soakSteps"));
    const int length = steps.property(QStringLiteral("length")).toInt();
    for (int i = 0; i < length; ++i) {
        const QJSValue result = steps.property(quint32(i)).call();
        QVERIFY2(!result.isError(), qPrintable(result.toString()));
        frame(window);
    }
    if (root->metaObject()->indexOfMethod("sweepExtra()") >= 0) {
        QMetaObject::invokeMethod(root.get(), "sweepExtra");
        frame(window);
    }
    const auto popups = root->findChildren<QQuickPopup *>();
    if (opens) {
        const auto shown = QQuickOverlay::overlay(window)->childItems();
        QVERIFY2(std::any_of(shown.cbegin(), shown.cend(), [](QQuickItem *i) { return i->isVisible(); }),
                 "nothing was opened");
    }
    if (closePopups) {
        for (QQuickPopup *popup : popups)
            popup->close();
        frame(window);
        for (QQuickPopup *popup : popups)
            QVERIFY2(!popup->isVisible(), "a popup stayed open");
    }
    root.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_Soak::soak()
{
    QFETCH(QString, type);

    messages::recorded().clear();
    QQuickWindow view;
    view.resize(480, 360);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QQmlComponent component(engine);
    component.setData(documentFor(type, QString::fromUtf8(stepsFor(type))),
                      QUrl(QStringLiteral("qrc:/soak/%1.qml").arg(type)));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));

    const bool opens = opensPopup(type);
    round(&view, component, opens, true);
    if (QTest::currentTestFailed())
        return;
    settle(&view);
    const QSet<QObject *> before = census->alive();
    const qint64 residentBefore = zorvan::residentBytes();
    for (int i = 1; i < rounds && !QTest::currentTestFailed(); ++i)
        round(&view, component, opens, i % 2 == 0);
    if (QTest::currentTestFailed())
        return;
    settle(&view);
    const QSet<QObject *> after = census->alive();
    const qint64 growth = zorvan::residentBytes() - residentBefore;

    verifyMessages(type, QString(), {});
    QList<QObject *> left;
    for (QObject *o : after) {
        if (!before.contains(o))
            left << o;
    }
    qInfo("%s: %lld QObjects alive after the first round, %lld after round %d; resident memory %+.2f MiB",
          qPrintable(type), static_cast<long long>(before.size()), static_cast<long long>(after.size()), rounds,
          growth / 1048576.0);
    QVERIFY2(after.size() <= before.size(), qPrintable(QStringLiteral("%1 more objects; made since the first round: %2")
                                            .arg(after.size() - before.size()).arg(zorvan::ObjectCensus::describe(left))));
    // AddressSanitizer keeps freed memory in quarantine rather than handing
    // it back, so the process grows with every allocation there.
    if (!underSanitizers)
        QVERIFY2(growth < allowedGrowth, qPrintable(QStringLiteral("resident memory grew by %1 bytes").arg(growth)));
}

QTEST_MAIN(tst_Soak)

#include "tst_soak.moc"
