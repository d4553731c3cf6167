/*
 * Builds a small QML document around one control, supplies the engine and models it needs, and
 * records what is printed while it runs. The text from documentFor reads treeModel and tableModel
 * by name, so it needs an engine from newEngine, which puts both on the root context. Once an
 * object exists, write changes a property and renders a frame, so that bindings and paint code get
 * a chance to print. The messages collect in one file-level list that verifyMessages compares with
 * the known ones. Nothing here empties that list, so a caller that wants a fresh record per case
 * clears it through recorded().
 */
#include "sweepharness.h"

#include <QtCore/qfile.h>
#include <QtCore/qregularexpression.h>
#include <QtQml/qqmlcontext.h>
#include <QtQml/qqmlengine.h>
#include <QtQml/qqmlproperty.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtTest/qtest.h>

namespace sweep {

namespace {

// Each body is pasted inside the root Item, so a function such as sweepOpen() becomes a method of
// root. Popups are not items and do not inherit enabled from root, which is why their cases bind
// it to root.controlsEnabled themselves. In the list cases several delegates are created, and the
// index === 0 test lets just the first row set root.subject; without it the last one completed
// would win.
const Context contextTable[] = {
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

// Shared by recordMessage, which appends, and verifyMessages, which reads; it outlives install and
// uninstall.
QStringList recordedMessages;
QtMessageHandler previousHandler = nullptr;

// Stores the category with the text but drops the severity, so a debug line counts as much as a
// warning. A message "x is null" in category "qml" becomes "[qml] x is null".
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    recordedMessages << QStringLiteral("[%1] %2").arg(QString::fromLatin1(context.category), message);
    // Passing the message on keeps it visible in the normal output while it is being recorded.
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

// The span points at static storage, so it stays valid for the whole run. It covers just the types
// that have a special context; the others get the fallback in documentFor.
QSpan<const Context> contexts()
{
    return contextTable;
}

QByteArray documentFor(const QString &type, const QString &rootExtra, const QByteArray &styleModule)
{
    QByteArray body;
    // Names are compared whole, so "Menu" does not pick up the "MenuItem" entry. The loop runs on
    // after a match, so with two entries for one type the later one would be used.
    for (const Context &c : contextTable) {
        if (type == QLatin1String(c.type))
            body = c.qml;
    }
    // A type without an entry stands alone: "Button" gives "Button { id: target; x: 20; y: 20 }".
    if (body.isEmpty())
        body = QStringLiteral("%1 { id: target; x: 20; y: 20 }").arg(type).toUtf8();
    // The Tessaro import is qualified, so its type names cannot clash with those of styleModule.
    // rootExtra lands among the root's members ahead of the body and may refer to target by id,
    // since ids are visible throughout the document. The subject property stays null unless a
    // delegate or rootExtra sets it.
    return "import QtQuick\n"
           "import QtQml.Models\n"
           "import " + styleModule + "\n"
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

// Keeps the order of the qmldir file. The list is empty when the file cannot be opened, so a
// caller looping over it would then run no cases.
QStringList moduleTypes()
{
    QStringList types;
    QFile qmldir(QStringLiteral(ZORVAN_QML_IMPORT_PATH "/org/zorvan/desktop/qmldir"));
    if (!qmldir.open(QIODevice::ReadOnly | QIODevice::Text))
        return types;
    // The back reference requires the file to be named after the type: "Button 1.0 Button.qml"
    // yields "Button", while a line with a leading keyword, another version or a path before the
    // file name is passed over.
    static const QRegularExpression typeLine(QStringLiteral("^(\\w+) 1\\.0 \\1\\.qml$"));
    for (const QByteArray &line : qmldir.readAll().split('\n')) {
        const auto match = typeLine.match(QString::fromUtf8(line.trimmed()));
        if (match.hasMatch())
            types << match.captured(1);
    }
    return types;
}

// Safe to call repeatedly, because it rebuilds both models from nothing. Item pointers taken
// before the call dangle afterwards, as clear() deletes the items.
void Models::fill()
{
    tree.clear();
    table.clear();
    // Gives three folders with three items each and one leaf under every item, for example "Folder
    // 1" > "Item 1.2" > "Leaf". Each appendRow hands ownership to the parent item or the model.
    for (int r = 0; r < 3; ++r) {
        auto *parent = new QStandardItem(QStringLiteral("Folder %1").arg(r));
        for (int c = 0; c < 3; ++c) {
            auto *child = new QStandardItem(QStringLiteral("Item %1.%2").arg(r).arg(c));
            child->appendRow(new QStandardItem(QStringLiteral("Leaf")));
            parent->appendRow(child);
        }
        // The folder is added once its subtree is complete, so the model announces one inserted
        // row per folder.
        tree.appendRow(parent);
    }
    table.setRowCount(4);
    table.setColumnCount(3);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            table.setItem(r, c, new QStandardItem(QStringLiteral("%1,%2").arg(r).arg(c)));
    // clear() also removed the header items, so the titles have to be set again on every fill.
    table.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("A long header title")});
}

// The context properties hold plain pointers and take no ownership, so models must outlive the
// engine. The engine itself belongs to parent.
QQmlEngine *newEngine(Models &models, QObject *parent)
{
    auto *engine = new QQmlEngine(parent);
    engine->addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    engine->rootContext()->setContextProperty(QStringLiteral("treeModel"), &models.tree);
    engine->rootContext()->setContextProperty(QStringLiteral("tableModel"), &models.table);
    return engine;
}

namespace messages {

// Must be paired with uninstall. A second install in a row would save recordMessage as its own
// predecessor, and the first message would then recurse without end.
void install()
{
    previousHandler = qInstallMessageHandler(recordMessage);
}

void uninstall()
{
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

QStringList &recorded()
{
    return recordedMessages;
}

} // namespace messages

// Pending events are delivered first so that queued changes are part of the frame. The grabbed
// image is discarded; grabbing matters because it makes the scene graph render right away.
void frame(QQuickWindow *window)
{
    QCoreApplication::processEvents();
    window->grabWindow();
}

// A popup is a plain QObject whose visuals live in a separate item, hence the second cast. A null
// subject, or one that is neither kind, gives nullptr.
QQuickItem *itemOf(QObject *subject)
{
    if (auto *item = qobject_cast<QQuickItem *>(subject))
        return item;
    if (auto *popup = qobject_cast<QQuickPopup *>(subject))
        return popup->popupItem();
    return nullptr;
}

// True means the property exists and is writable, not that the value was accepted, since the
// result of the write is not checked.
bool write(QQuickWindow *window, QObject *object, const char *name, const QVariant &value)
{
    const QByteArray path(name);
    const qsizetype dot = path.indexOf('.');
    // For "first.value" the group is an object, so the call recurses with that object and "value",
    // and the frame is rendered once, in the inner call. For "icon.name" the group is a value
    // type, not an object, so the full dotted name goes on to QQmlProperty below. An unknown group
    // ends here with false.
    if (dot > 0) {
        const QVariant group = object->property(path.left(dot).constData());
        if (auto *groupObject = group.value<QObject *>())
            return write(window, groupObject, path.constData() + dot + 1, value);
        if (!group.isValid())
            return false;
    }
    QQmlProperty property(object, QString::fromLatin1(name), qmlContext(object));
    if (!property.isValid() || !property.isWritable())
        return false;
    // An invalid value on a property that cannot be reset changes nothing, yet a frame is still
    // rendered and the answer is true.
    if (value.isValid())
        property.write(value);
    else if (property.isResettable())
        property.reset();
    frame(window);
    return true;
}

// Works in two passes: first everything unexplained fails, then each applicable entry must prove
// it is still needed. The check macros return from this function alone, so a caller that must stop
// on failure has to ask QtTest for the state itself.
void verifyMessages(const QString &type, const QString &row, QSpan<const Known> known)
{
    const QStringList &recorded = recordedMessages;
    // A null field matches anything: type "Menu" with a null row covers all rows of Menu, but none
    // of MenuItem.
    const auto applies = [&](const Known &k) {
        return (!k.type || type == QLatin1String(k.type)) && (!k.row || row == QLatin1String(k.row));
    };
    // A copy is thinned out, because the second pass still needs the full record.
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
        // Applies to the very next check, so the two lines must stay together. If the message was
        // printed, the check fails as expected and the loop goes on; if it was not, the check
        // passes and QtTest reports an unexpected pass.
        QEXPECT_FAIL("", k.message, Continue);
        QVERIFY2(!recorded.join(QLatin1Char('\n')).contains(QLatin1String(k.message)), k.message);
    }
}

} // namespace sweep
