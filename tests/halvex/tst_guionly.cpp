// StyleItem under a plain QGuiApplication: no widget style to paint with, so
// it paints nothing and answers neutrally, warns once and does not crash.
#include "itembranchindicators.h"
#include "styleitem.h"

#include <QtCore/qregularexpression.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qstandarditemmodel.h>
#include <QtQuick/qquickwindow.h>
#include <QtTest/qtest.h>

// Runs the style items under a QGuiApplication, where QStyle is not available, and expects neutral
// answers and no painting. Items of five element types are filled with inputs and queried first,
// then the window is shown and grabbed so that a paint would have had its chance. The branch lines
// item still works out its levels, as those come from the model alone.
class tst_GuiOnly : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void paintsNothingAndWarnsOnce()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("needs a QApplication")));
        // ignoreMessage() above swallows a single matching warning and fails the test if none
        // comes. A second one, or a different one, lands here, which together pins the count at
        // exactly one.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QQuickWindow window;
        window.resize(200, 200);
        QStandardItemModel model;
        auto *parent = new QStandardItem(QStringLiteral("a"));
        parent->appendRow(new QStandardItem(QStringLiteral("a1")));
        model.appendRow(parent);
        model.appendRow(new QStandardItem(QStringLiteral("b")));
        for (const QString &type : {QStringLiteral("button"), QStringLiteral("scrollbar"), QStringLiteral("progressbar"),
                                    QStringLiteral("edit"), QStringLiteral("tab")}) {
            auto *item = new StyleItem(window.contentItem());
            item->setElementType(type);
            item->setText(QStringLiteral("&Open"));
            item->setMinimum(0);
            item->setMaximum(0);
            item->setSize(QSizeF(100, 30));
            QCOMPARE(item->implicitWidth(), 0.0);
            QCOMPARE(item->pixelMetric(QStringLiteral("layoutleftmargin")), 0);
            QCOMPARE(item->styleHint(QStringLiteral("scrollToClickPosition")), false);
            QCOMPARE(item->subControlRect(QStringLiteral("groove")), QRectF());
            QCOMPARE(item->hitTest(10, 10), QStringLiteral("none"));
            QVERIFY(item->styleName().isEmpty());
        }
        auto *lines = new ItemBranchIndicators(window.contentItem());
        lines->setHeight(20);
        // This is a1, whose one ancestor a has the later sibling b, hence the single true.
        lines->setModelIndex(model.index(0, 0, model.index(0, 0)));
        QCOMPARE(lines->levels(), QList<bool>{true});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.grabWindow().isNull());
        for (QQuickItem *child : window.contentItem()->childItems()) {
            if (auto *item = qobject_cast<StyleItem *>(child)) {
                item->updateItem();
                QCOMPARE(item->paintCount(), 0);
            }
        }
    }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    tst_GuiOnly test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guionly.moc"
