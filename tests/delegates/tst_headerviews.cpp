// HorizontalHeaderView and VerticalHeaderView over a table: section
// positions in both directions, the sort arrow, the selected state from the
// view's own or the table's selection model, implicit sizes and the filler.
#include "styleitem.h"

#include <QtCore/qregularexpression.h>
#include <QtCore/qscopeguard.h>
#include <QtCore/qitemselectionmodel.h>
#include <QtGui/qstandarditemmodel.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlcontext.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qapplication.h>

#include <memory>

namespace {

// A table whose horizontal header tells the sorted column and order in a
// "sort" role, as sortable models do.
class SortedModel : public QStandardItemModel
{
public:
    // Lies past the roles Qt reserves for itself, so it cannot clash with display or any other
    // built-in role. headerData() answers it and roleNames() gives it the name that delegates see.
    static constexpr int SortRole = Qt::UserRole + 1;

    // Each cell holds its row and column, so row 1, column 2 reads "1,2". Only the horizontal
    // header gets labels; the vertical one keeps the base model's numbering from 1, which
    // positions() relies on.
    SortedModel(int rows, int columns)
        : QStandardItemModel(rows, columns)
    {
        // setItem() hands each item over to the model, which deletes it.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                setItem(r, c, new QStandardItem(QStringLiteral("%1,%2").arg(r).arg(c)));
        QStringList labels;
        for (int c = 0; c < columns; ++c)
            labels << QStringLiteral("Column %1").arg(c);
        setHorizontalHeaderLabels(labels);
    }

    // Moves no rows; it changes only what the header reports. The signal spans all columns because
    // two sections can change at once: going from column 1 to column 2 must clear the old arrow as
    // well as set the new one.
    void sortBy(int column, Qt::SortOrder order)
    {
        m_column = column;
        m_order = order;
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }

    // QML delegates reach roles by name, so the extra role has to be listed here. Starting from
    // the base names keeps "display" and the others working.
    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names = QStandardItemModel::roleNames();
        names.insert(SortRole, "sort");
        return names;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Ascending order is 0, so the sorted section returns a valid 0 while the others return an
        // invalid variant. A delegate has to tell "no value" from 0; testing for truth alone would
        // lose the ascending arrow.
        if (role == SortRole)
            return orientation == Qt::Horizontal && section == m_column ? QVariant(int(m_order)) : QVariant();
        return QStandardItemModel::headerData(section, orientation, role);
    }

private:
    // No section has the number -1, so until sortBy() is called the role has no value in any
    // section.
    int m_column = -1;
    Qt::SortOrder m_order = Qt::AscendingOrder;
};

// The scene shared by the tests that call load(). tableModel and otherModel are context properties
// and must be set before it is created. Three columns of 60 take 180 of the default width of 300,
// which leaves the horizontal filler 120. section() hides that a column comes first in
// itemAtCell() and a row second. filler() searches only the view's direct children, for a header
// element with empty text and no "model" property.
const char *const document = R"(
import QtQuick
import QtQml.Models
import org.zorvan.desktop
Item {
    id: root
    width: 400; height: 300
    property bool mirrored: false
    property bool ownSelection: false
    property bool headerModelOfItsOwn: false
    property real tableWidth: 300
    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true
    property alias horizontal: horizontal
    property alias vertical: vertical
    property alias table: table
    HorizontalHeaderView {
        id: horizontal
        x: 60
        syncView: table
        selectionModel: root.ownSelection ? horizontalSelection : null
        clip: true
    }
    VerticalHeaderView {
        id: vertical
        y: 40
        syncView: table
        selectionModel: root.ownSelection ? verticalSelection : null
        clip: true
    }
    // A header given a model of its own shows that model's data.
    Component.onCompleted: {
        if (headerModelOfItsOwn) {
            horizontal.model = otherModel
            vertical.model = otherModel
        }
    }
    TableView {
        id: table
        x: 60; y: 40
        width: root.tableWidth; height: 200
        model: tableModel
        selectionModel: tableSelectionModel
        columnWidthProvider: column => 60
        delegate: Text { required property string display; text: display }
    }
    ItemSelectionModel { id: tableSelectionModel; model: tableModel }
    // A header's own selection is of the header data it shows.
    ItemSelectionModel { id: horizontalSelection; model: horizontal.model }
    ItemSelectionModel { id: verticalSelection; model: vertical.model }
    function section(view, i) {
        return view === horizontal ? horizontal.itemAtCell(i, 0) : vertical.itemAtCell(0, i)
    }
    function filler(view) {
        for (const child of view.children) {
            if (child.elementType === "header" && child.text === "" && !("model" in child))
                return child
        }
        return null
    }
}
)";

} // namespace

// Every test function, and every data row of one, runs between its own init() and cleanup(), so
// engine, window, models and scene are never shared. A test that needs the common scene calls
// load() once, after init() has made the engine and the window.
class tst_HeaderViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void positions_data();
    void positions();
    void implicitSizes();
    void sortArrow();
    void selection_data();
    void selection();
    void filler_data();
    void filler();
    void fontChange();

private:
    // The entries of initial are the names of root properties in the document, such as "mirrored"
    // or "ownSelection".
    void load(int rows, int columns, const QVariantMap &initial = {});
    QQuickItem *view(bool horizontal) const;
    QQuickItem *section(bool horizontal, int i) const;
    QQuickItem *filler(bool horizontal) const;

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<SortedModel> tableModel;
    std::unique_ptr<SortedModel> otherModel;
    // Owns the scene. Placing it in the window sets only its visual parent, so it still has to be
    // deleted through this pointer.
    std::unique_ptr<QObject> root;
};

void tst_HeaderViews::initTestCase()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void tst_HeaderViews::init()
{
    // The pattern lasts only for the function it is set in, so it has to be set again before each
    // test. Any warning then fails the test, QML binding errors included.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    window = std::make_unique<QQuickWindow>();
    window->resize(400, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

// The scene goes first, while the engine that runs its bindings and the models it shows still
// exist. The models go last: deleting one under a live view would make the bindings on it run
// again with a null model, and a warning from that fails the test.
void tst_HeaderViews::cleanup()
{
    root.reset();
    window.reset();
    engine.reset();
    tableModel.reset();
    otherModel.reset();
}

// Builds the common scene in the window from init() and returns once both headers have their first
// section. With rows or columns at 0 that wait could not succeed.
void tst_HeaderViews::load(int rows, int columns, const QVariantMap &initial)
{
    tableModel = std::make_unique<SortedModel>(rows, columns);
    otherModel = std::make_unique<SortedModel>(rows, columns);
    // Both names have to be known before the document is created, because its bindings read them
    // during creation.
    engine->rootContext()->setContextProperty(QStringLiteral("tableModel"), tableModel.get());
    engine->rootContext()->setContextProperty(QStringLiteral("otherModel"), otherModel.get());
    QQmlComponent component(engine.get());
    component.setData(document, QUrl(QStringLiteral("qrc:/tst_headerviews.qml")));
    // Initial properties are in place before the bindings first run and before
    // Component.onCompleted, which reads headerModelOfItsOwn just once. Setting that property
    // later would have no effect.
    root.reset(component.createWithInitialProperties(initial));
    QVERIFY2(root, qPrintable(component.errorString()));
    // Views are laid out and painted only as part of a window, so the scene joins the one already
    // on screen.
    qobject_cast<QQuickItem *>(root.get())->setParentItem(window->contentItem());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The sections load once the views have a size.
    QTRY_VERIFY(section(true, 0) && section(false, 0));
}

QQuickItem *tst_HeaderViews::view(bool horizontal) const
{
    return root->property(horizontal ? "horizontal" : "vertical").value<QQuickItem *>();
}

// Asks the scene's own section() function. The result is null while the view has not loaded that
// section, which is what load() polls for. Sections are looked up afresh on each call, so tests
// can compare pointers to see whether an item was kept.
QQuickItem *tst_HeaderViews::section(bool horizontal, int i) const
{
    QVariant item;
    QMetaObject::invokeMethod(root.get(), "section", Q_RETURN_ARG(QVariant, item),
                              Q_ARG(QVariant, QVariant::fromValue(view(horizontal))), Q_ARG(QVariant, i));
    return item.value<QQuickItem *>();
}

// Null when no child of the view matches, so callers verify the result before using it.
QQuickItem *tst_HeaderViews::filler(bool horizontal) const
{
    QVariant item;
    QMetaObject::invokeMethod(root.get(), "filler", Q_RETURN_ARG(QVariant, item),
                              Q_ARG(QVariant, QVariant::fromValue(view(horizontal))));
    return item.value<QQuickItem *>();
}

// Reads the position from the hints that the section passes to the style. A missing hint gives an
// empty string, which matches none of the expected names.
static QString headerPos(QQuickItem *item)
{
    return item->property("properties").toMap().value(QStringLiteral("headerpos")).toString();
}

// The last section is a middle one: the filler closes the row. Only the
// horizontal view follows the layout direction.
void tst_HeaderViews::positions_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("mirrored");
    // One expected position for each section, in model order; the filler's is kept apart in the
    // next column because it is not a section of the model.
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("fillerPos");

    const QStringList three{QStringLiteral("beginning"), QStringLiteral("middle"), QStringLiteral("middle")};
    // Mirroring swaps the names and not the coordinates: section 0 becomes "end" and the filler
    // "beginning", while filler() finds section 2 at x 120 in both directions.
    const QStringList mirroredThree{QStringLiteral("end"), QStringLiteral("middle"), QStringLiteral("middle")};
    // A single section is "only" even though the filler stands next to it, so the filler does not
    // count as a neighbour.
    const QStringList only{QStringLiteral("only")};
    QTest::newRow("horizontal, three") << true << 3 << false << three << QStringLiteral("end");
    QTest::newRow("horizontal, three, mirrored") << true << 3 << true << mirroredThree << QStringLiteral("beginning");
    QTest::newRow("horizontal, one") << true << 1 << false << only << QStringLiteral("end");
    QTest::newRow("horizontal, one, mirrored") << true << 1 << true << only << QStringLiteral("beginning");
    QTest::newRow("vertical, three") << false << 3 << false << three << QStringLiteral("end");
    // Expects the same as the row without mirroring: a vertical header runs from top to bottom in
    // either layout direction.
    QTest::newRow("vertical, three, mirrored") << false << 3 << true << three << QStringLiteral("end");
    QTest::newRow("vertical, one") << false << 1 << false << only << QStringLiteral("end");
    QTest::newRow("vertical, one, mirrored") << false << 1 << true << only << QStringLiteral("end");
}

void tst_HeaderViews::positions()
{
    QFETCH(bool, horizontal);
    QFETCH(int, count);
    QFETCH(bool, mirrored);
    QFETCH(QStringList, expected);
    QFETCH(QString, fillerPos);

    // The count serves for rows and columns alike, so the same number applies whichever header is
    // tested.
    load(count, count, {{QStringLiteral("mirrored"), mirrored}});
    QStringList positions;
    for (int i = 0; i < count; ++i) {
        QQuickItem *s = section(horizontal, i);
        QVERIFY(s);
        positions << headerPos(s);
        const QVariantMap props = s->property("properties").toMap();
        QCOMPARE(props.value(QStringLiteral("textalignment")).toInt(), int(Qt::AlignVCenter | Qt::AlignHCenter));
        QCOMPARE(props.value(QStringLiteral("orientation")).toInt(), int(horizontal ? Qt::Horizontal : Qt::Vertical));
        QCOMPARE(s->property("elementType").toString(), QStringLiteral("header"));
        // Section 0 reads "Column 0" in the horizontal header, from the model's labels, but "1" in
        // the vertical one, from the default numbering.
        QCOMPARE(s->property("text").toString(),
                 horizontal ? QStringLiteral("Column %1").arg(i) : QString::number(i + 1));
    }
    QCOMPARE(positions, expected);
    QQuickItem *f = filler(horizontal);
    QVERIFY(f);
    QCOMPARE(headerPos(f), fillerPos);
    // The filler is an empty section: no text, no alignment.
    QVERIFY(!f->property("properties").toMap().contains(QStringLiteral("textalignment")));
    QCOMPARE(f->property("properties").toMap().value(QStringLiteral("orientation")).toInt(),
             int(horizontal ? Qt::Horizontal : Qt::Vertical));
    // Below its siblings at the default z of 0, the view's content with the real sections among
    // them.
    QCOMPARE(f->z(), -1.0);

    // The column count changing moves the "only" section to "beginning".
    if (count == 1 && horizontal) {
        // The model goes from one column to two while the scene stays loaded, so section 0 has to
        // work out its position again. The view takes up the new column later, hence the retrying
        // comparison.
        tableModel->insertColumn(1);
        QTRY_COMPARE(headerPos(section(true, 0)), mirrored ? QStringLiteral("end") : QStringLiteral("beginning"));
    }
}

// Checks the bare views first and the synced ones after, since load() is needed only for the
// second half.
void tst_HeaderViews::implicitSizes()
{
    // Without a synced table: no length, and a thickness of 1 until sections exist.
    QQmlComponent component(engine.get());
    component.setData("import org.zorvan.desktop\nimport QtQuick\nItem { property alias h: h; property alias v: v\n"
                      "HorizontalHeaderView { id: h }\nVerticalHeaderView { id: v } }",
                      QUrl(QStringLiteral("qrc:/bare.qml")));
    // Never placed in a window, and with no table to follow, so the sizes are the ones the views
    // start with.
    std::unique_ptr<QObject> bare(component.create());
    QVERIFY2(bare, qPrintable(component.errorString()));
    auto *h = bare->property("h").value<QQuickItem *>();
    auto *v = bare->property("v").value<QQuickItem *>();
    QCOMPARE(h->implicitWidth(), 0.0);
    QCOMPARE(h->implicitHeight(), 1.0);
    QCOMPARE(v->implicitHeight(), 0.0);
    QCOMPARE(v->implicitWidth(), 1.0);

    // Synced: the table's length and the sections' thickness.
    load(3, 3);
    QQuickItem *table = root->property("table").value<QQuickItem *>();
    QCOMPARE(view(true)->implicitWidth(), table->width());
    QCOMPARE(view(false)->implicitHeight(), table->height());
    // The thickness comes from the loaded sections and may settle after load() returns. The check
    // for more than 1 that follows makes sure the starting value has really been replaced.
    QTRY_COMPARE(view(true)->implicitHeight(), section(true, 0)->implicitHeight());
    QVERIFY(view(true)->implicitHeight() > 1);
    QTRY_COMPARE(view(false)->implicitWidth(), section(false, 0)->implicitWidth());
}

// A "down" arrow for ascending order, "up" for any other; none without a
// sort value. The same sections follow a change.
void tst_HeaderViews::sortArrow()
{
    load(3, 3);
    // Looks the sections up on each call, so a retried comparison sees the current items and
    // values. A section without an arrow gives an empty string.
    auto arrows = [this] {
        QStringList out;
        for (int i = 0; i < 3; ++i)
            out << section(true, i)->property("activeControl").toString();
        return out;
    };
    QCOMPARE(arrows(), QStringList({QString(), QString(), QString()}));
    // Section 1, kept so that the test can show later that two changes of order updated the same
    // item and did not replace it.
    QQuickItem *first = section(true, 1);
    tableModel->sortBy(1, Qt::AscendingOrder);
    QTRY_COMPARE(arrows(), QStringList({QString(), QStringLiteral("down"), QString()}));
    tableModel->sortBy(1, Qt::DescendingOrder);
    QTRY_COMPARE(arrows(), QStringList({QString(), QStringLiteral("up"), QString()}));
    QCOMPARE(section(true, 1), first);
    // Section 1 has to lose its arrow in the same step in which section 2 gains one.
    tableModel->sortBy(2, Qt::AscendingOrder);
    QTRY_COMPARE(arrows(), QStringList({QString(), QString(), QStringLiteral("down")}));
    // The vertical view has no arrow.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(section(false, i)->property("activeControl").toString(), QString());
}

// The view's own selection model, else the table's while the view shows the
// table's header data, else none.
void tst_HeaderViews::selection_data()
{
    QTest::addColumn<bool>("ownSelection");
    QTest::addColumn<bool>("headerModelOfItsOwn");
    QTest::addColumn<bool>("follows");

    QTest::newRow("table's selection model") << false << false << true;
    QTest::newRow("own selection models") << true << false << true;
    // The headers show otherModel while the table's selection belongs to tableModel. Its indexes
    // say nothing about the header's data, so no section may light up.
    QTest::newRow("own model, table's selection") << false << true << false;
}

void tst_HeaderViews::selection()
{
    QFETCH(bool, ownSelection);
    QFETCH(bool, headerModelOfItsOwn);
    QFETCH(bool, follows);

    load(3, 3, {{QStringLiteral("ownSelection"), ownSelection}, {QStringLiteral("headerModelOfItsOwn"), headerModelOfItsOwn}});
    // The selection models are known only by their ids, which are not properties of the root, so
    // they are looked up in the document's context.
    const auto selectionModel = [this](const char *id) {
        return qobject_cast<QItemSelectionModel *>(qmlContext(root.get())->objectForName(QLatin1String(id)));
    };
    auto on = [this](bool horizontal) {
        QList<bool> out;
        for (int i = 0; i < 3; ++i)
            out << section(horizontal, i)->property("on").toBool();
        return out;
    };
    QCOMPARE(on(true), QList<bool>({false, false, false}));
    QCOMPARE(on(false), QList<bool>({false, false, false}));
    // Taken before anything is selected, to prove afterwards that the sections only changed state.
    QQuickItem *column = section(true, 2);
    QQuickItem *row = section(false, 1);
    QList<QItemSelectionModel *> used;
    if (ownSelection) {
        // Column 2 of the horizontal header, row 1 of the vertical one.
        used << selectionModel("horizontalSelection") << selectionModel("verticalSelection");
        // The index must come from the model that this selection model is over, the header's own,
        // and not from tableModel. Header data for columns is a single row, so column 2 is (0, 2);
        // for rows it is a single column, so row 1 is (1, 0).
        used[0]->select(used[0]->model()->index(0, 2), QItemSelectionModel::Select);
        used[1]->select(used[1]->model()->index(1, 0), QItemSelectionModel::Select);
    } else {
        used << selectionModel("tableSelectionModel");
        // One cell is enough for both headers: row 1, column 2 turns on horizontal section 2 and
        // vertical section 1. With follows false the same selection has to leave all sections off.
        used[0]->select(tableModel->index(1, 2), QItemSelectionModel::Select);
    }
    // Compared at once, without retrying: the sections must follow the selection as it changes and
    // not at a later layout.
    QCOMPARE(on(true), QList<bool>({false, false, follows}));
    QCOMPARE(on(false), QList<bool>({false, follows, false}));
    // The same sections, not new ones.
    QCOMPARE(section(true, 2), column);
    QCOMPARE(section(false, 1), row);
    for (QItemSelectionModel *s : std::as_const(used))
        s->clearSelection();
    QCOMPARE(on(true), QList<bool>({false, false, false}));
    QCOMPARE(on(false), QList<bool>({false, false, false}));
}

// The filler covers the rest of the row up to the margins, also in a
// right-to-left layout, where the table still lays its columns out from the
// left; when the columns fill or overflow the view it has no room and nothing
// is painted.
void tst_HeaderViews::filler_data()
{
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("left to right") << false;
    QTest::newRow("mirrored") << true;
}

void tst_HeaderViews::filler()
{
    QFETCH(bool, mirrored);
    load(3, 3, {{QStringLiteral("mirrored"), mirrored}});
    QQuickItem *h = view(true);
    // The cast gives access to the paint counter and the painted image, which show whether the
    // style really drew the filler.
    auto *f = qobject_cast<StyleItem *>(filler(true));
    QVERIFY(f);
    // Three columns of 60. Section 2 therefore starts at 2 * 60 = 120, and the filler at 180 takes
    // the remaining 300 - 180 = 120.
    QTRY_COMPARE(h->property("contentWidth").toReal(), 180.0);
    QCOMPARE(section(true, 2)->x(), 120.0);
    QCOMPARE(f->x(), 180.0);
    QCOMPARE(f->width(), h->width() - 180.0);
    QCOMPARE(f->height(), h->height());
    QTRY_VERIFY(f->paintCount() > 0);
    QVERIFY(!f->paintedImage().isNull());

    // At 180 the columns fit exactly and leave 0; at 120 they overflow by 60. The check accepts
    // zero or a negative width, as both mean there is no room.
    for (qreal width : {180.0, 120.0}) {
        root->setProperty("tableWidth", width);
        QTRY_COMPARE(h->width(), width);
        QVERIFY(f->width() <= 0);
        const int painted = f->paintCount();
        // Grabbing forces a whole frame, so a filler that still painted would raise the counter.
        // Without it the count could match merely because nothing had been rendered yet.
        window->grabWindow();
        QCOMPARE(f->paintCount(), painted);
        QVERIFY(f->paintedImage().isNull());
    }
    // Room again: the closing section is painted again.
    root->setProperty("tableWidth", 300.0);
    QTRY_VERIFY(!f->paintedImage().isNull());

    // The vertical filler below the last row.
    auto *vf = qobject_cast<StyleItem *>(filler(false));
    QVERIFY(vf);
    QQuickItem *v = view(false);
    QTRY_VERIFY(v->property("contentHeight").toReal() > 0);
    // Row heights are not fixed by the scene as the column widths are, so the expected values are
    // taken from the content height, once it is known.
    QCOMPARE(vf->y(), v->property("contentHeight").toReal());
    QCOMPARE(vf->height(), v->height() - v->property("contentHeight").toReal());
    QCOMPARE(vf->width(), v->width());
}

// After a change of the application font, with nothing changed in the table
// or the views, the sections and the table's cells take their sizes in the
// new font: no text is cut by a size kept from the old one.
void tst_HeaderViews::fontChange()
{
    // Does without load(), because this scene needs delegates that size themselves by the font,
    // and a function that reports all sizes in one call.
    tableModel = std::make_unique<SortedModel>(3, 3);
    engine->rootContext()->setContextProperty(QStringLiteral("tableModel"), tableModel.get());
    QQmlComponent component(engine.get());
    component.setData(R"(
        import QtQuick
        import org.zorvan.desktop
        Item {
            HorizontalHeaderView { id: horizontal; x: 60; syncView: table; clip: true }
            VerticalHeaderView { id: vertical; y: 40; syncView: table; clip: true }
            TableView {
                id: table
                x: 60; y: 40; width: 300; height: 200
                model: tableModel
                delegate: ItemDelegate { required property var model; text: model.display }
            }
            // Each item with its size and implicit size, the views' thickness last.
            function sizes() {
                let out = []
                const add = item => out.push([item.width, item.height, item.implicitWidth, item.implicitHeight])
                for (let i = 0; i < 3; ++i) {
                    add(horizontal.itemAtCell(i, 0))
                    add(vertical.itemAtCell(0, i))
                    add(table.itemAtCell(i, i))
                }
                out.push([vertical.width, horizontal.height])
                return out
            }
        }
    )", QUrl(QStringLiteral("qrc:/fontchange.qml")));
    root.reset(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    qobject_cast<QQuickItem *>(root.get())->setParentItem(window->contentItem());

    // Every cell at least as large as its implicit size, a section at least
    // as thick (the table's columns and rows give their lengths) and its view
    // as thick as it; and each one's implicit size.
    const auto whole = [this](QList<QSizeF> *implicit) {
        QVariant result;
        QMetaObject::invokeMethod(root.get(), "sizes", Q_RETURN_ARG(QVariant, result));
        const QVariantList all = result.toList();
        // Three items for each of the three indexes, plus the pair of view thicknesses. Any other
        // length means that the sizes are not available yet.
        if (all.size() != 10)
            return false;
        // The retrying check calls this repeatedly, so sizes from an earlier attempt must not pile
        // up.
        implicit->clear();
        bool ok = true;
        for (int i = 0; i < 9; ++i) {
            const QVariantList s = all.at(i).toList();
            implicit->append(QSizeF(s.at(2).toReal(), s.at(3).toReal()));
            const bool wide = s.at(0).toReal() >= s.at(2).toReal(), high = s.at(1).toReal() >= s.at(3).toReal();
            // The items come in threes: horizontal section, vertical section, table cell. For i =
            // 3 that is horizontal section 1, where only the height counts; for i = 4 vertical
            // section 1, where only the width does; a cell needs both.
            ok = ok && (i % 3 == 0 ? high : i % 3 == 1 ? wide : wide && high);
        }
        const QVariantList views = all.last().toList();
        // Each view is compared with its first section: entry 1 is vertical section 0 and gives
        // the width, entry 0 is horizontal section 0 and gives the height.
        return ok && views.at(0).toReal() == implicit->at(1).width() && views.at(1).toReal() == implicit->at(0).height();
    };
    QList<QSizeF> before, after;
    QTRY_VERIFY(whole(&before));
    const QFont old = QApplication::font();
    // The font belongs to the whole application. The guard puts it back even when a failed check
    // returns early.
    const auto restore = qScopeGuard([old] { QApplication::setFont(old); });
    QFont larger = old;
    // Large enough to change every text height clearly: 10 points become 16.
    larger.setPointSizeF(old.pointSizeF() * 1.6);
    QApplication::setFont(larger);
    QTRY_VERIFY(whole(&after));
    // whole() compares sizes only with each other, so a layout left entirely in the old font would
    // pass it too. Growth in every item shows that the new font has arrived.
    for (int i = 0; i < 9; ++i)
        QVERIFY2(after.at(i).height() > before.at(i).height(), qPrintable(QString::number(i)));
}

int main(int argc, char **argv)
{
    // Made before the test object and destroyed after it, because the windows and items held by
    // the test need a running application, and style items paint with its widget style.
    QApplication app(argc, argv);
    tst_HeaderViews test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_headerviews.moc"
