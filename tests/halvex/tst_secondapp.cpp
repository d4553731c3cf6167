// StyleItem in a process that runs two applications in turn (test runners,
// hosts of plugins): the second application's style and font changes reach
// its items as the first one's did.
#include "styleitem.h"

#include <QtCore/qregularexpression.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qstyle.h>

class tst_SecondApplication : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void fontChangeSeen()
    {
        StyleItem item;
        item.setElementType(QStringLiteral("button"));
        item.setText(QStringLiteral("A rather long label"));
        const qreal w = item.implicitWidth();
        QVERIFY(w > 0);
        const QFont old = QApplication::font();
        QFont big = old;
        big.setPointSizeF(old.pointSizeF() * 2);
        QApplication::setFont(big);
        QVERIFY(item.implicitWidth() > w);
        QApplication::setFont(old);
        QCOMPARE(item.implicitWidth(), w);
    }

    void styleChangeSeen()
    {
        QApplication::setStyle(QStringLiteral("Fusion"));
        StyleItem item;
        item.setElementType(QStringLiteral("scrollbar"));
        QCOMPARE(item.styleName(), QStringLiteral("fusion"));
        QSignalSpy spy(&item, &StyleItem::styleNameChanged);
        QApplication::setStyle(QStringLiteral("Windows"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(item.styleName(), QStringLiteral("windows"));
    }
};

int main(int argc, char **argv)
{
    {
        // The first application, its items measured and gone with it.
        QApplication first(argc, argv);
        StyleItem item;
        item.setElementType(QStringLiteral("button"));
        item.setText(QStringLiteral("Open"));
        if (item.implicitWidth() <= 0)
            return 1;
    }
    QApplication second(argc, argv);
    tst_SecondApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_secondapp.moc"
