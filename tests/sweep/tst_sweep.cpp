// The warning-free sweep.
//
// Every type the module's qmldir lists is created in a shown window (offscreen,
// and once more on a virtual X display through OpenGL with the threaded render
// loop), in the context it needs (popups opened, delegates in a list or tree view,
// tabs in a tab bar, menu rows in an open menu), once per starting state
// (enabled or disabled, mirrored, tablet mode and transient touch input on and
// off, each colour set, and with its replaceable parts set to null).  Each instance is then driven through what a user
// does to it: hovered, pressed (by mouse, or by touch in the touch rows),
// focused, checked, given empty and long texts, icons, other values and
// orientations, and the starting states are flipped at run time.  A frame is
// rendered after every step.  Everything the engine prints, of any kind, from
// creation to destruction, is recorded; a row passes only if nothing was.
#include <QtCore/qfile.h>
#include <QtCore/qregularexpression.h>
#include <QtCore/qscopeguard.h>
#include <QtCore/qthread.h>
#include <QtGui/qstandarditemmodel.h>
#include <QtGui/qstylehints.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlcontext.h>
#include <QtQml/qqmlengine.h>
#include <QtQml/qqmlproperty.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick/qsgrendererinterface.h>
#include <QtQuickControls2/qquickstyle.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtTest/qtest.h>

#include <atomic>
#include <memory>

namespace {

QStringList recorded;
QtMessageHandler previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    recorded << QStringLiteral("[%1] %2").arg(QString::fromLatin1(context.category), message);
    if (previousHandler)
        previousHandler(type, context, message);
}

const QString longText = QStringLiteral(
    "&Open the rather long name of a file that fits in no small control and has to be elided or "
    "wrapped, with an ampersand && and a second line\nthat follows it");

// The context each type needs.  The control under test has the id "target", or
// a delegate hands itself to root.subject.  A case may declare sweepOpen()
// (called after creation) and sweepExtra() (called once more near the end).
struct Context
{
    const char *type;
    const char *qml;
};

const Context contexts[] = {
    {"Popup", R"(Popup { id: target; enabled: root.controlsEnabled; x: 20; y: 20; width: 200; height: 120
                   Label { text: "Popup content" } }
                 function sweepOpen() { target.open() })"},
    {"Dialog", R"(Dialog { id: target; enabled: root.controlsEnabled; x: 20; y: 20; title: "Dialog title"
                    standardButtons: Dialog.Ok | Dialog.Cancel
                    Label { text: "Dialog content" } }
                  function sweepOpen() { target.open() })"},
    {"Drawer", R"(Drawer { id: target; enabled: root.controlsEnabled; width: 200; height: root.height
                    Label { text: "Drawer content" } }
                  function sweepOpen() { target.open() })"},
    {"ToolTip", R"(ToolTip { id: target; enabled: root.controlsEnabled; x: 20; y: 20; text: "A tool tip" }
                   Button { x: 20; y: 200; text: "Attached"; ToolTip.visible: true; ToolTip.text: "An attached tool tip" }
                   function sweepOpen() { target.open() })"},
    {"Menu", R"(Menu { id: target; enabled: root.controlsEnabled; x: 20; y: 20; title: "&Menu"
                  MenuItem { text: "&Open"; icon.name: "document-open" }
                  MenuItem { text: "&Check"; checkable: true; checked: true }
                  MenuSeparator {}
                  Menu { title: "&Sub-menu"; MenuItem { text: "Inner" } } }
                function sweepOpen() { target.open() })"},
    {"MenuItem", R"(Menu { id: menu; enabled: root.controlsEnabled; x: 20; y: 20
                      MenuItem { id: target; text: "&Item" }
                      MenuItem { text: "&Other"; checkable: true } }
                    function sweepOpen() { menu.open() })"},
    {"MenuSeparator", R"(Menu { id: menu; enabled: root.controlsEnabled; x: 20; y: 20
                           MenuItem { text: "&Above" }
                           MenuSeparator { id: target }
                           MenuItem { text: "&Below" } }
                         function sweepOpen() { menu.open() })"},
    {"MenuBar", R"(MenuBar { id: target; width: root.width
                     Menu { title: "&File"; MenuItem { text: "&Open" } }
                     Menu { title: "&Edit"; MenuItem { text: "&Copy" } } })"},
    {"MenuBarItem", R"(MenuBar { width: root.width
                         MenuBarItem { id: target; menu: Menu { title: "&File"; MenuItem { text: "&Open" } } }
                         Menu { title: "&Edit"; MenuItem { text: "&Copy" } } })"},
    {"TabButton", R"(TabBar { width: 300
                       TabButton { id: target; text: "&First" }
                       TabButton { text: "&Second" } })"},
    {"TabBar", R"(TabBar { id: target; width: 300
                    TabButton { text: "&First" }
                    TabButton { text: "&Second" } })"},
    {"ItemDelegate", R"(ListView { width: 300; height: 200; model: 3
                          delegate: ItemDelegate { required property int index; width: ListView.view.width
                            text: "Row " + index; icon.name: "folder"
                            Component.onCompleted: if (index === 0) root.subject = this } })"},
    {"CheckDelegate", R"(ListView { width: 300; height: 200; model: 3
                           delegate: CheckDelegate { required property int index; width: ListView.view.width
                             text: "Row " + index
                             Component.onCompleted: if (index === 0) root.subject = this } })"},
    {"RadioDelegate", R"(ListView { width: 300; height: 200; model: 3
                           delegate: RadioDelegate { required property int index; width: ListView.view.width
                             text: "Row " + index
                             Component.onCompleted: if (index === 0) root.subject = this } })"},
    {"SwitchDelegate", R"(ListView { width: 300; height: 200; model: 3
                            delegate: SwitchDelegate { required property int index; width: ListView.view.width
                              text: "Row " + index
                              Component.onCompleted: if (index === 0) root.subject = this } })"},
    {"SwipeDelegate", R"(ListView { width: 300; height: 200; model: 3
                           delegate: SwipeDelegate { required property int index; width: ListView.view.width
                             text: "Row " + index
                             swipe.right: Rectangle { width: 60; height: parent.height; color: "tomato" }
                             Component.onCompleted: if (index === 0) root.subject = this } }
                         function sweepExtra() { root.subject.swipe.open(SwipeDelegate.Right) })"},
    {"TreeViewDelegate", R"(TreeView { id: tree; width: 300; height: 200; model: treeModel
                              selectionModel: ItemSelectionModel {}
                              delegate: TreeViewDelegate {
                                Component.onCompleted: if (row === 0) root.subject = this } }
                            function sweepOpen() { tree.expandRecursively() }
                            function sweepExtra() { tree.collapseRecursively() })"},
    {"HorizontalHeaderView", R"(HorizontalHeaderView { id: target; syncView: table; width: 300 }
                                TableView { id: table; y: 40; width: 300; height: 200; model: tableModel
                                  delegate: Text { required property string display; text: display } })"},
    {"VerticalHeaderView", R"(VerticalHeaderView { id: target; syncView: table; height: 200 }
                              TableView { id: table; x: 60; width: 300; height: 200; model: tableModel
                                delegate: Text { required property string display; text: display } })"},
    {"ScrollBar", R"(Flickable { width: 200; height: 150; contentWidth: 1000; contentHeight: 1000
                       ScrollBar.vertical: ScrollBar { id: target }
                       ScrollBar.horizontal: ScrollBar {} })"},
    {"ScrollView", R"(ScrollView { id: target; width: 200; height: 150
                        Label { text: "A line of text that is wider than the view\n".repeat(40) } })"},
    {"StackView", R"(StackView { id: target; width: 200; height: 150; initialItem: Label { text: "First page" } }
                     Component { id: page; Label { text: "Second page" } }
                     function sweepExtra() { target.push(page) })"},
    {"SplitView", R"(SplitView { id: target; width: 300; height: 200
                       Rectangle { implicitWidth: 100; color: "lightsteelblue" }
                       Pane { Label { text: "A pane" } }
                       Frame { SplitView.fillWidth: true; Label { text: "A frame" } } })"},
    {"Page", R"(Page { id: target; width: 250; height: 180; title: "Page"
                  header: Label { text: "Header" }
                  footer: Label { text: "Footer" }
                  Label { text: "Content" } })"},
    {"GroupBox", R"(GroupBox { id: target; title: "&Group"; Label { text: "Content" } })"},
    {"Frame", R"(Frame { id: target; Label { text: "Content" } })"},
    {"Pane", R"(Pane { id: target; Label { text: "Content" } })"},
    {"ToolBar", R"(Page { width: 300; height: 200
                     header: ToolBar { Row { ToolButton { text: "&Tool" } ToolSeparator {} ToolButton { icon.name: "edit-copy" } } }
                     footer: ToolBar { id: target; Label { text: "Status" } } })"},
    {"ToolSeparator", R"(ToolBar { width: 300
                           Row { ToolButton { text: "&Tool" } ToolSeparator { id: target } ToolButton { text: "&Other" } } })"},
    {"DialogButtonBox", R"(DialogButtonBox { id: target; standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel })"},
    {"ComboBox", R"(ComboBox { id: target; model: ["One", "Two", "A rather longer third entry"] }
                    function sweepOpen() { target.popup.open() }
                    function sweepExtra() { target.editable = true; target.popup.open() })"},
    {"SearchField", R"(SearchField { id: target; width: 200; suggestionModel: ["apple", "apricot", "banana"] }
                       function sweepOpen() { target.text = "ap"; target.popup.open() }
                       function sweepExtra() { target.text = "ap"; target.popup.open() })"},
    {"PageIndicator", R"(PageIndicator { id: target; count: 4; interactive: true })"},
    {"Container", R"(Container { id: target; Label { text: "Content" } })"},
};

QByteArray documentFor(const QString &type, const QString &rootExtra)
{
    QByteArray body;
    for (const Context &c : contexts) {
        if (type == QLatin1String(c.type))
            body = c.qml;
    }
    if (body.isEmpty())
        body = QStringLiteral("%1 { id: target; x: 20; y: 20 }").arg(type).toUtf8();
    return "import QtQuick\n"
           "import QtQml.Models\n"
           "import org.zorvan.desktop\n"
           "import org.zorvan.tessaro as Tessaro\n"
           "Item {\n"
           "    id: root\n"
           "    width: 480; height: 360\n"
           "    property QtObject subject\n"
           "    property bool controlsEnabled: true\n"
           "    property bool mirrored: false\n"
           "    enabled: controlsEnabled\n"
           "    LayoutMirroring.enabled: mirrored\n"
           "    LayoutMirroring.childrenInherit: true\n"
        + rootExtra.toUtf8() + "\n" + body + "\n}\n";
}

const char *const colorSets[] = {"View", "Button", "Window", "Header", "Selection", "Tooltip", "Complementary"};

// A rendered frame after every step: paint code runs too.
void frame(QQuickWindow *window)
{
    QCoreApplication::processEvents();
    window->grabWindow();
}

QQuickItem *itemOf(QObject *subject)
{
    if (auto *item = qobject_cast<QQuickItem *>(subject))
        return item;
    if (auto *popup = qobject_cast<QQuickPopup *>(subject))
        return popup->popupItem();
    return nullptr;
}

} // namespace

class tst_Sweep : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sweep_data();
    void sweep();

private:
    void setSettings(bool tablet, bool touch);
    void write(QObject *object, const char *name, const QVariant &value);
    void walkProperties(QObject *subject);

    QQmlEngine *engine = nullptr;
    QObject *settings = nullptr;
    // Qt registers the device but leaves deleting it to the test.
    std::unique_ptr<QPointingDevice> touchDevice;
    QStandardItemModel treeModel;
    QStandardItemModel tableModel;
    QStringList types;
    QQuickWindow *window = nullptr;
};

void tst_Sweep::initTestCase()
{
    QQuickStyle::setStyle(QStringLiteral("org.zorvan.desktop"));
    QFile qmldir(QStringLiteral(ZORVAN_QML_IMPORT_PATH "/org/zorvan/desktop/qmldir"));
    QVERIFY(qmldir.open(QIODevice::ReadOnly | QIODevice::Text));
    static const QRegularExpression typeLine(QStringLiteral("^(\\w+) 1\\.0 \\1\\.qml$"));
    for (const QByteArray &line : qmldir.readAll().split('\n')) {
        const auto match = typeLine.match(QString::fromUtf8(line.trimmed()));
        if (match.hasMatch())
            types << match.captured(1);
    }
    QCOMPARE(types.size(), 51);

    // The run on the threaded render loop covers something the plain one
    // does not only if its frames really are drawn through OpenGL on a
    // thread of their own.
    if (qEnvironmentVariableIsSet("SWEEP_EXPECT_RENDER_THREAD")) {
        QQuickWindow probe;
        std::atomic<QThread *> renderThread{nullptr};
        connect(&probe, &QQuickWindow::beforeRendering, &probe,
                [&] { renderThread = QThread::currentThread(); }, Qt::DirectConnection);
        probe.resize(64, 64);
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        probe.grabWindow();
        QCOMPARE(probe.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        QVERIFY(renderThread.load());
        QVERIFY(renderThread.load() != QThread::currentThread());
    }

    for (int r = 0; r < 3; ++r) {
        auto *parent = new QStandardItem(QStringLiteral("Folder %1").arg(r));
        for (int c = 0; c < 3; ++c) {
            auto *child = new QStandardItem(QStringLiteral("Item %1.%2").arg(r).arg(c));
            child->appendRow(new QStandardItem(QStringLiteral("Leaf")));
            parent->appendRow(child);
        }
        treeModel.appendRow(parent);
    }
    tableModel.setRowCount(4);
    tableModel.setColumnCount(3);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            tableModel.setItem(r, c, new QStandardItem(QStringLiteral("%1,%2").arg(r).arg(c)));
    tableModel.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("A long header title")});

    engine = new QQmlEngine(this);
    engine->addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    engine->rootContext()->setContextProperty(QStringLiteral("treeModel"), &treeModel);
    engine->rootContext()->setContextProperty(QStringLiteral("tableModel"), &tableModel);
    touchDevice.reset(QTest::createTouchDevice());

    previousHandler = qInstallMessageHandler(recordMessage);
    settings = engine->singletonInstance<QObject *>("org.zorvan.tessaro", "Settings");
    QVERIFY2(settings, qPrintable(recorded.join(QLatin1Char('\n'))));
    // Tool tips, also the delegates' truncation tips, show at once on hover.
    QObject *units = engine->singletonInstance<QObject *>("org.zorvan.tessaro", "Units");
    QVERIFY(units);
    units->setProperty("toolTipDelay", 0);
    recorded.clear();
}

void tst_Sweep::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
}

void tst_Sweep::setSettings(bool tablet, bool touch)
{
    settings->setProperty("tabletMode", tablet);
    settings->setProperty("hasTransientTouchInput", touch);
}

void tst_Sweep::sweep_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<bool>("tablet");
    QTest::addColumn<bool>("touch");
    QTest::addColumn<QString>("colorSet");
    QTest::addColumn<bool>("partsRemoved");

    for (const QString &type : std::as_const(types)) {
        const QByteArray t = type.toUtf8();
        QTest::addRow("%s:default", t.constData()) << type << true << false << false << false << QString() << false;
        QTest::addRow("%s:disabled", t.constData()) << type << false << false << false << false << QString() << false;
        QTest::addRow("%s:mirrored", t.constData()) << type << true << true << false << false << QString() << false;
        QTest::addRow("%s:tablet", t.constData()) << type << true << false << true << false << QString() << false;
        QTest::addRow("%s:touch", t.constData()) << type << true << false << false << true << QString() << false;
        QTest::addRow("%s:tablet+touch", t.constData()) << type << true << false << true << true << QString() << false;
        // An application that replaces the look sets the parts to null: no
        // binding may read a part that is not there.
        QTest::addRow("%s:parts-removed", t.constData()) << type << true << false << false << false << QString() << true;
        for (const char *set : colorSets)
            QTest::addRow("%s:%s", t.constData(), set) << type << true << false << false << false << QString::fromLatin1(set) << false;
    }
}

void tst_Sweep::write(QObject *object, const char *name, const QVariant &value)
{
    // "first.value": a property of a grouped object; "icon.name": of a value type.
    const QByteArray path(name);
    const qsizetype dot = path.indexOf('.');
    if (dot > 0) {
        const QVariant group = object->property(path.left(dot).constData());
        if (auto *groupObject = group.value<QObject *>()) {
            write(groupObject, path.constData() + dot + 1, value);
            return;
        }
        if (!group.isValid())
            return;
    }
    QQmlProperty property(object, QString::fromLatin1(name), qmlContext(object));
    if (!property.isValid() || !property.isWritable())
        return;
    if (value.isValid())
        property.write(value);
    else if (property.isResettable())
        property.reset();
    frame(window);
}

// The states a user gives a control through its own properties, for whichever
// of them the control has.
void tst_Sweep::walkProperties(QObject *subject)
{
    const QVariant reset;
    write(subject, "text", QString());
    write(subject, "text", longText);
    write(subject, "placeholderText", longText);
    write(subject, "title", longText);
    write(subject, "icon.name", QStringLiteral("document-open"));
    for (int display = 0; display < 4; ++display)
        write(subject, "display", display);
    write(subject, "icon.name", QString());
    write(subject, "text", QStringLiteral("&Normal text"));
    write(subject, "checkable", true);
    write(subject, "tristate", true);
    write(subject, "checkState", int(Qt::PartiallyChecked));
    write(subject, "checked", true);
    write(subject, "checked", false);
    write(subject, "highlighted", true);
    write(subject, "highlighted", false);
    write(subject, "flat", true);
    write(subject, "flat", false);
    write(subject, "down", true);
    write(subject, "down", reset);
    write(subject, "orientation", int(Qt::Vertical));
    write(subject, "orientation", int(Qt::Horizontal));
    const QVariant from = subject->property("from");
    const QVariant to = subject->property("to");
    if (from.isValid() && to.isValid()) {
        write(subject, "value", to);
        write(subject, "value", from);
        write(subject, "value", (from.toDouble() + to.toDouble()) / 2);
    }
    write(subject, "first.value", 0.25);
    write(subject, "second.value", 0.75);
    write(subject, "indeterminate", true);
    write(subject, "indeterminate", false);
    write(subject, "running", false);
    write(subject, "running", true);
    write(subject, "size", 0.3);
    write(subject, "position", 0.7);
    write(subject, "policy", 2); // ScrollBar.AlwaysOn
    write(subject, "active", true);
    write(subject, "policy", 0);
    write(subject, "editable", true);
    write(subject, "editable", false);
    write(subject, "readOnly", true);
    write(subject, "readOnly", false);
    write(subject, "count", 5);
    write(subject, "currentIndex", 1);
    write(subject, "currentIndex", 0);
}

void tst_Sweep::sweep()
{
    QFETCH(QString, type);
    QFETCH(bool, enabled);
    QFETCH(bool, mirrored);
    QFETCH(bool, tablet);
    QFETCH(bool, touch);
    QFETCH(QString, colorSet);
    QFETCH(bool, partsRemoved);

    setSettings(tablet, touch);
    // Mirrored: layout mirroring on the items and a right-to-left locale,
    // which also mirrors the popups in the window's overlay.
    const QLocale defaultLocale;
    if (mirrored)
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const auto restoreLocale = qScopeGuard([&] { QLocale::setDefault(defaultLocale); });
    const QString rootExtra = colorSet.isEmpty()
        ? QString()
        : QStringLiteral("    property int colorSet: Tessaro.Theme.%1\n"
                         "    Tessaro.Theme.inherit: false\n"
                         "    Tessaro.Theme.colorSet: colorSet").arg(colorSet);
    recorded.clear();
    {
        QQuickWindow view;
        window = &view;
        view.resize(480, 360);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QQmlComponent component(engine);
        component.setData(documentFor(type, rootExtra), QUrl(QStringLiteral("qrc:/sweep/%1.qml").arg(type)));
        QVariantMap initial{{QStringLiteral("controlsEnabled"), enabled}, {QStringLiteral("mirrored"), mirrored}};
        std::unique_ptr<QObject> root(component.createWithInitialProperties(initial));
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *rootItem = qobject_cast<QQuickItem *>(root.get());
        rootItem->setParentItem(view.contentItem());
        if (root->metaObject()->indexOfMethod("sweepOpen()") >= 0)
            QMetaObject::invokeMethod(root.get(), "sweepOpen");
        frame(&view);

        QObject *subject = qmlContext(root.get())->objectForName(QStringLiteral("target"));
        if (!subject)
            subject = root->property("subject").value<QObject *>();
        QVERIFY2(subject, "the case names no control under test");
        QCOMPARE(QString::fromUtf8(subject->metaObject()->className()).section(QLatin1Char('_'), 0, 0), type);
        if (partsRemoved) {
            const QVariant none = QVariant::fromValue(static_cast<QQuickItem *>(nullptr));
            // Not the range slider's handles: Qt's template dereferences them.
            for (const char *part : {"handle", "up.indicator", "down.indicator", "searchIndicator.indicator",
                                     "clearIndicator.indicator", "indicator", "background", "contentItem"})
                write(subject, part, none);
        }

        // Hover, press, release, focus and a key, as a user would.
        QQuickItem *item = itemOf(subject);
        const QPoint centre = item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint()
                                   : QPoint(40, 40);
        QTest::mouseMove(&view, centre);
        frame(&view);
        if (touch) {
            QTest::touchEvent(&view, touchDevice.get()).press(0, centre, &view);
            frame(&view);
            QTest::touchEvent(&view, touchDevice.get()).release(0, centre, &view);
            // Press and hold: an editor selects the word under the finger.
            if (tablet && subject->property("selectByMouse").isValid()) {
                QTest::touchEvent(&view, touchDevice.get()).press(0, centre, &view);
                QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 50);
                frame(&view);
                QTest::touchEvent(&view, touchDevice.get()).release(0, centre, &view);
            }
        } else {
            QTest::mousePress(&view, Qt::LeftButton, {}, centre);
            frame(&view);
            QTest::mouseRelease(&view, Qt::LeftButton, {}, centre);
            frame(&view);
            // A context menu, where the control has one.
            QTest::mouseClick(&view, Qt::RightButton, {}, centre);
            frame(&view);
            QTest::keyClick(&view, Qt::Key_Escape);
        }
        frame(&view);
        if (item) {
            item->forceActiveFocus(Qt::TabFocusReason);
            frame(&view);
            // Qt's range slider template dereferences its handles on key
            // presses; a document without them would crash the sweep.
            const auto *first = subject->property("first").value<QObject *>();
            if (!first || first->property("handle").value<QQuickItem *>()) {
                QTest::keyClick(&view, Qt::Key_Space);
                frame(&view);
            }
        }
        QTest::mouseMove(&view, QPoint(view.width() - 2, view.height() - 2));
        frame(&view);

        walkProperties(subject);
        // Hovered again with the long text: elided labels show their tool tip.
        write(subject, "text", longText);
        QTest::mouseMove(&view, centre);
        frame(&view);
        if (subject->metaObject()->indexOfMethod("selectAll()") >= 0) {
            QMetaObject::invokeMethod(subject, "selectAll");
            frame(&view);
        }
        QTest::mouseMove(&view, QPoint(view.width() - 2, view.height() - 2));
        frame(&view);

        // The starting states, flipped at run time and back.
        root->setProperty("controlsEnabled", !enabled);
        frame(&view);
        root->setProperty("controlsEnabled", enabled);
        root->setProperty("mirrored", !mirrored);
        frame(&view);
        root->setProperty("mirrored", mirrored);
        setSettings(!tablet, touch);
        frame(&view);
        setSettings(tablet, !touch);
        frame(&view);
        setSettings(tablet, touch);
        if (!colorSet.isEmpty()) {
            for (int set = 0; set < int(std::size(colorSets)); ++set) {
                root->setProperty("colorSet", set);
                frame(&view);
            }
        }
        if (root->metaObject()->indexOfMethod("sweepExtra()") >= 0) {
            QMetaObject::invokeMethod(root.get(), "sweepExtra");
            frame(&view);
        }
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = nullptr;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setSettings(false, false);

    // Known findings in documents still to be written.  Each entry names the
    // message it expects; the row fails if any other message is printed, and
    // turns into an unexpected pass (a failure) once the message is gone, so
    // the entry has to go with it.
    struct Known
    {
        const char *type;
        const char *row; // nullptr: every row of the type
        const char *message;
    };
    static const Known known[] = {
        // With the content item set to null, the template no longer gives
        // the dots of the replaced row their "pressed" context property, and
        // the dot delegate reads it unqualified when the count changes.
        {"PageIndicator", "parts-removed", "PageIndicator.qml:26: ReferenceError: pressed is not defined"},
    };
    const QString row = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(':'), 1);
    const auto applies = [&](const Known &k) {
        return type == QLatin1String(k.type) && (!k.row || row == QLatin1String(k.row));
    };
    QStringList unexpected = recorded;
    for (const Known &k : known) {
        if (applies(k))
            unexpected.removeIf([&](const QString &m) { return m.contains(QLatin1String(k.message)); });
    }
    unexpected.removeDuplicates();
    QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("the engine printed:\n") + unexpected.join(QLatin1Char('\n'))));
    for (const Known &k : known) {
        if (!applies(k))
            continue;
        QEXPECT_FAIL("", k.message, Continue);
        QVERIFY2(!recorded.join(QLatin1Char('\n')).contains(QLatin1String(k.message)), k.message);
    }
}

QTEST_MAIN(tst_Sweep)

#include "tst_sweep.moc"
