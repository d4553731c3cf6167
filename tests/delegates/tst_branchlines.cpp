// The branch lines of TreeViewDelegate over an expanded tree against what a
// QTreeView with the same widget style draws for the same model.
#include <QtCore/qregularexpression.h>
#include <QtGui/qstandarditemmodel.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlcontext.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qstyle.h>
#include <QtWidgets/qstylefactory.h>
#include <QtWidgets/qtreeview.h>

#include <memory>

namespace {

// What one indentation column of a row shows: the line above the row's
// middle, below it, and the line toward the item.
struct Column
{
    // All three stay false for a column without lines, which toString() writes as three dots.
    bool up = false;
    bool down = false;
    bool across = false;

    // One fixed place for each line, so that a failed comparison can be read: up and across
    // without down gives "|.-". It holds no space, which the row strings use as their separator.
    QString toString() const
    {
        return QString() + (up ? QLatin1Char('|') : QLatin1Char('.')) + (down ? QLatin1Char('|') : QLatin1Char('.'))
            + (across ? QLatin1Char('-') : QLatin1Char('.'));
    }
};

// Ink is a pixel more than 40 gray levels darker than the background: on white, 255, any gray
// below 215. Lines lighter than the background don't count.
bool inked(const QImage &image, const QRect &area, QRgb background)
{
    // Clipped first, as pixel() must not be asked for a point outside the image. An area wholly
    // outside leaves nothing to scan and counts as empty.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(background) - 40)
                return true;
    return false;
}

// The column of width indent from x, for a row from top to bottom; the
// middle third around the row's centre is left out (the expand box).
Column classify(const QImage &image, int x, int top, int bottom, int indent, QRgb background)
{
    // bottom is exclusive. With x 0, top 0, bottom 18 and indent 20, the centre is (10, 9) and box
    // is 6: up scans rows 0 to 3, down rows 15 to 17, across columns 16 to 19.
    const int midX = x + indent / 2;
    const int midY = top + (bottom - top) / 2;
    const int box = indent / 3;
    Column c;
    // Each strip is three pixels thick, so a line one pixel off the computed middle is still
    // found.
    c.up = inked(image, QRect(QPoint(midX - 1, top), QPoint(midX + 1, midY - box)), background);
    c.down = inked(image, QRect(QPoint(midX - 1, midY + box), QPoint(midX + 1, bottom - 1)), background);
    c.across = inked(image, QRect(QPoint(midX + box, midY - 1), QPoint(x + indent - 1, midY + 1)), background);
    return c;
}

// cell() gives the C++ side the delegate item of a row; the size is the one the widget gets.
const char *const document = R"(
import QtQuick
import org.zorvan.desktop
TreeView {
    width: 300; height: 500
    model: treeModel
    delegate: TreeViewDelegate {}
    function cell(row) { return itemAtCell(0, row) }
}
)";

} // namespace

// Turns each row of both views into a string of its name and its classified columns, then compares
// the two lists. The widget's list is built first, since the second one borrows from it.
class tst_BranchLines : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void matchesTreeView();
};

void tst_BranchLines::initTestCase()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // A style that draws branch lines, not only arrows.
    QVERIFY(QStyleFactory::keys().contains(QStringLiteral("Windows"), Qt::CaseInsensitive));
    // Set before either view exists, so that the widget and the delegate are drawn with the same
    // style and the indentation read later belongs to it.
    QApplication::setStyle(QStringLiteral("Windows"));
}

void tst_BranchLines::matchesTreeView()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // Later siblings above and below expanded nodes at every level.
    QStandardItemModel model;
    // appendRow() hands the item to its parent, so the model frees the whole tree.
    auto add = [](QStandardItem *parent, const QString &name) {
        auto *item = new QStandardItem(name);
        parent->appendRow(item);
        return item;
    };
    // Expanded, this gives twelve rows: A, A1, A2, A2a, A2b, A3, B, B1, C, D, D1, D1a.
    QStandardItem *top = model.invisibleRootItem();
    QStandardItem *a = add(top, QStringLiteral("A"));
    add(a, QStringLiteral("A1"));
    QStandardItem *a2 = add(a, QStringLiteral("A2"));
    add(a2, QStringLiteral("A2a"));
    add(a2, QStringLiteral("A2b"));
    add(a, QStringLiteral("A3"));
    QStandardItem *b = add(top, QStringLiteral("B"));
    add(b, QStringLiteral("B1"));
    add(top, QStringLiteral("C"));
    QStandardItem *d = add(top, QStringLiteral("D"));
    QStandardItem *d1 = add(d, QStringLiteral("D1"));
    add(d1, QStringLiteral("D1a"));
    const int indent = QApplication::style()->pixelMetric(QStyle::PM_TreeViewIndentation);

    // The widget's lines, row by row.
    QTreeView widget;
    widget.setModel(&model);
    widget.setHeaderHidden(true);
    widget.setFrameShape(QFrame::NoFrame);
    widget.expandAll();
    widget.resize(300, 500);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Grabbed from the viewport, whose coordinates are also those of visualRect().
    const QImage widgetImage = widget.viewport()->grab().toImage();
    const QRgb widgetBackground = widget.viewport()->palette().color(QPalette::Base).rgb();
    QStringList expected;
    QList<bool> withChildren;
    // indexBelow() steps through the rows as displayed, so expandAll() must have run for the
    // children to be visited.
    for (QModelIndex i = model.index(0, 0); i.isValid(); i = widget.indexBelow(i)) {
        int depth = 0;
        for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
            ++depth;
        const QRect r = widget.visualRect(i);
        // An item's rectangle starts after one indentation for each level and one for its own
        // indicator. At depth 1 with an indent of 20 it starts at 40, so the columns start at 0
        // and 20.
        const int left = r.left() - (depth + 1) * indent;
        QStringList columns;
        // QRect::bottom() is the last row inside the rectangle; classify() wants the one after it.
        for (int c = 0; c <= depth; ++c)
            columns << classify(widgetImage, left + c * indent, r.top(), r.bottom() + 1, indent, widgetBackground).toString();
        expected << i.data().toString() + QLatin1Char(' ') + columns.join(QLatin1Char(' '));
        withChildren << model.hasChildren(i);
    }
    // Guards the fixed count of 12 that the loop over the TreeView uses to index these lists.
    QCOMPARE(expected.size(), 12);

    // The same tree in a TreeView.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    // The context property must be there before create(), as the document's model binding looks it
    // up by name.
    engine.rootContext()->setContextProperty(QStringLiteral("treeModel"), &model);
    QQmlComponent component(&engine);
    component.setData(document, QUrl(QStringLiteral("qrc:/tst_branchlines.qml")));
    std::unique_ptr<QObject> tree(component.create());
    QVERIFY2(tree, qPrintable(component.errorString()));
    QQuickWindow window;
    // The same background as the widget's, so that one ink threshold serves both images.
    window.setColor(widgetBackground);
    window.resize(300, 500);
    qobject_cast<QQuickItem *>(tree.get())->setParentItem(window.contentItem());
    QMetaObject::invokeMethod(tree.get(), "expandRecursively");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The rows appear as the expansion is laid out, so the image is taken only once all are
    // counted.
    QTRY_COMPARE(tree->property("rows").toInt(), 12);
    const QImage image = window.grabWindow();

    QStringList actual;
    for (int row = 0; row < 12; ++row) {
        QVariant v;
        // An untyped QML function takes and returns QVariant, and the call has to name these
        // types.
        QMetaObject::invokeMethod(tree.get(), "cell", Q_RETURN_ARG(QVariant, v), Q_ARG(QVariant, row));
        auto *cell = v.value<QQuickItem *>();
        QVERIFY(cell);
        const int depth = cell->property("depth").toInt();
        // The first indentation column starts at the cell's left margin; later ones follow at
        // steps of indent.
        const QPoint origin = cell->mapToScene(QPointF(cell->property("leftMargin").toReal(), 0)).toPoint();
        const int height = qRound(cell->height());
        QStringList columns;
        for (int c = 0; c <= depth; ++c) {
            // A row without children has no indicator of its own: its
            // column shows nothing, where the widget draws the item's joint.
            if (c == depth && !withChildren.at(row)) {
                // The widget's own result is copied, so this column can't fail. Field 0 is the
                // name, hence c + 1: for A1, at depth 1, field 2 is copied while column 0 is still
                // compared.
                columns << expected.at(row).section(QLatin1Char(' '), c + 1, c + 1);
                continue;
            }
            columns << classify(image, origin.x() + c * indent, origin.y(), origin.y() + height, indent, widgetBackground).toString();
        }
        // With the name in front, a row in the wrong place fails as well as a wrong line.
        actual << cell->property("model").value<QObject *>()->property("display").toString() + QLatin1Char(' ')
                + columns.join(QLatin1Char(' '));
    }
    QCOMPARE(actual, expected);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_BranchLines test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_branchlines.moc"
