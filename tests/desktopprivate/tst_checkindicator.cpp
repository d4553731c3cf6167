// The check and radio marks against the widget style's own drawing of the
// same indicator in the same state.
#include <QtGui/qpainter.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickview.h>
#include <QtQuick/qquickwindow.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qstyle.h>
#include <QtWidgets/qstyleoption.h>

namespace {

// One scene serves both the picture test and the style-change test. Its root aliases, box and
// radio, are the names C++ uses to reach the controls. Focus is kept off both controls because the
// style option they are compared with never carries State_HasFocus.
const char *const fixture = R"(
import QtQuick
import QtQuick.Templates as T
import org.zorvan.desktop.private as Private
Item {
    width: 120; height: 80
    property alias box: box
    property alias radio: radio
    T.CheckBox {
        id: box
        x: 10; y: 10; width: 40; height: 30
        tristate: true
        focusPolicy: Qt.NoFocus
        indicator: Private.CheckIndicator { control: box; elementType: "checkbox"; x: 5; y: 5 }
    }
    T.RadioButton {
        id: radio
        x: 60; y: 10; width: 40; height: 30
        focusPolicy: Qt.NoFocus
        indicator: Private.CheckIndicator { control: radio; elementType: "radiobutton"; x: 5; y: 5 }
    }
}
)";

// Pixels that differ by more than a small tolerance in any channel.
int differences(const QImage &a, const QImage &b)
{
    // Images of different sizes score one more than a has pixels, a count the loop cannot reach: a
    // 13 × 13 image gives 170. The early return also keeps pixelColor() from reading outside b.
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            // Alpha is left out, and a difference of exactly 8 still matches: 120 against 128
            // passes, 120 against 129 counts the pixel once, however many of its channels are off.
            if (qAbs(p.red() - q.red()) > 8 || qAbs(p.green() - q.green()) > 8 || qAbs(p.blue() - q.blue()) > 8)
                ++count;
        }
    }
    return count;
}

// A window that tells how many connections its activeChanged signal has.
class CountingWindow : public QQuickWindow
{
public:
    // receivers() is protected in QObject, hence the subclass. The test compares the number with a
    // baseline, since a window may hold connections of its own.
    int activeReceivers() const { return receivers(SIGNAL(activeChanged())); }
};

} // namespace

// Judges the marks from three sides. Their pixels and implicit sizes must equal what QStyle draws
// and reports for a hand-built option in the same state, their sizes must follow
// QApplication::setStyle(), and the partial mark must not pile up window connections. The
// application style is state shared by the test functions, so those that depend on it set it
// first.
class tst_CheckIndicator : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test drops these patterns when a test function ends, so they are installed again before
    // each one.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void matchesTheStyle_data()
    {
        QTest::addColumn<QString>("styleName");
        QTest::addColumn<bool>("radio");
        QTest::addColumn<int>("checkState");
        QTest::addColumn<bool>("enabled");
        struct Case { const char *name; bool radio; Qt::CheckState state; bool enabled; };
        const Case cases[] = {
            {"check box, unchecked", false, Qt::Unchecked, true},
            {"check box, checked", false, Qt::Checked, true},
            {"check box, partial", false, Qt::PartiallyChecked, true},
            {"check box, disabled unchecked", false, Qt::Unchecked, false},
            {"check box, disabled checked", false, Qt::Checked, false},
            {"check box, disabled partial", false, Qt::PartiallyChecked, false},
            {"radio, unchecked", true, Qt::Unchecked, true},
            {"radio, checked", true, Qt::Checked, true},
            {"radio, disabled checked", true, Qt::Checked, false},
        };
        // The style is the outer loop, so the rows of one style run together and matchesTheStyle()
        // has to switch styles just once between the two groups of nine.
        for (const char *style : {"Fusion", "Windows"}) {
            for (const Case &c : cases)
                QTest::addRow("%s: %s", style, c.name) << QString::fromLatin1(style) << c.radio << int(c.state) << c.enabled;
        }
    }
    void cleanupTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

    void matchesTheStyle()
    {
        QFETCH(QString, styleName);
        QFETCH(bool, radio);
        QFETCH(int, checkState);
        QFETCH(bool, enabled);
        if (QApplication::style()->name().compare(styleName, Qt::CaseInsensitive) != 0)
            QVERIFY(QApplication::setStyle(styleName));

        QQuickView view;
        view.engine()->addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
        view.setColor(Qt::white);
        QQmlComponent component(view.engine());
        component.setData(fixture, QUrl(QStringLiteral("qrc:/indicators.qml")));
        // Giving the root a parent item does not pass ownership. The pointer is declared after the
        // view, so the scene is destroyed first, while its window still exists.
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        root->setParentItem(view.contentItem());
        view.resize(120, 80);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QQuickItem *control = root->property(radio ? "radio" : "box").value<QQuickItem *>();
        if (radio)
            control->setProperty("checked", checkState == Qt::Checked);
        else
            control->setProperty("checkState", checkState);
        control->setEnabled(enabled);
        QQuickItem *indicator = control->property("indicator").value<QQuickItem *>();
        QVERIFY(indicator);

        QStyle *style = QApplication::style();
        const QSize size = radio ? QSize(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth),
                                         style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight))
                                 : QSize(style->pixelMetric(QStyle::PM_IndicatorWidth),
                                         style->pixelMetric(QStyle::PM_IndicatorHeight));
        QCOMPARE(QSizeF(indicator->implicitWidth(), indicator->implicitHeight()), QSizeF(size));

        QStyleOptionButton option;
        option.rect = QRect(QPoint(0, 0), size);
        option.palette = QGuiApplication::palette();
        option.state = QStyle::State_None;
        // The test does not ask for activation, so the window may or may not be active. The value
        // is read once and drives both State_Active and the colour group, which must agree for the
        // expected drawing to be consistent.
        const bool active = view.isActive();
        if (enabled)
            option.state |= QStyle::State_Enabled;
        if (active)
            option.state |= QStyle::State_Active;
        option.palette.setCurrentColorGroup(!enabled ? QPalette::Disabled : active ? QPalette::Active : QPalette::Inactive);
        option.state |= checkState == Qt::Checked ? QStyle::State_On
                      : checkState == Qt::PartiallyChecked ? QStyle::State_NoChange : QStyle::State_Off;
        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        // White is also the view's colour, so translucent edge pixels are blended over the same
        // background in both pictures.
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            style->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &option, &painter);
        }

        const QPointF origin = indicator->mapToScene(QPointF(0, 0));
        QImage actual;
        // The comma expression grabs the window again at each try, as the first frames may not
        // show the new state yet. One pixel in fifty may differ: a 13 × 13 mark has 169 pixels,
        // and 169 / 50 allows 3.
        QTRY_VERIFY_WITH_TIMEOUT((actual = view.grabWindow().copy(QRect(origin.toPoint(), size))
                                      .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                  differences(actual, expected) <= size.width() * size.height() / 50),
                                 2000);
        // And the states really differ from one another: an unchecked mark
        // is not what a checked one looks like.
        QStyleOptionButton other = option;
        // The three check flags exclude one another, so they are cleared before the opposite is
        // set: unchecked turns to on, checked and partial turn to off. The result must miss the
        // limit that the real state has just met.
        other.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
        other.state |= checkState == Qt::Unchecked ? QStyle::State_On : QStyle::State_Off;
        QImage otherImage(size, QImage::Format_ARGB32_Premultiplied);
        otherImage.fill(Qt::white);
        {
            QPainter painter(&otherImage);
            style->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &other, &painter);
        }
        QVERIFY(differences(actual, otherImage) > size.width() * size.height() / 50);
    }

    // The marks' sizes follow a change of the application style at run time.
    void followsAStyleChange()
    {
        QVERIFY(QApplication::setStyle(QStringLiteral("Fusion")));
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
        QQmlComponent component(&engine);
        component.setData(fixture, QUrl(QStringLiteral("qrc:/indicators.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        const auto indicatorSize = [&root](const char *control) {
            auto *indicator = root->property(control).value<QQuickItem *>()->property("indicator").value<QQuickItem *>();
            return QSize(int(indicator->implicitWidth()), int(indicator->implicitHeight()));
        };
        for (const char *styleName : {"Windows", "Fusion"}) {
            QVERIFY(QApplication::setStyle(QString::fromLatin1(styleName)));
            QStyle *style = QApplication::style();
            // The size may be updated through the event loop, hence the retrying compare. The
            // expected metrics come from the style object fetched after the switch, because
            // setStyle() replaces the old one.
            QTRY_COMPARE(indicatorSize("box"), QSize(style->pixelMetric(QStyle::PM_IndicatorWidth),
                                                     style->pixelMetric(QStyle::PM_IndicatorHeight)));
            QTRY_COMPARE(indicatorSize("radio"), QSize(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth),
                                                       style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight)));
        }
    }

    // The partially checked mark repaints when its window's activation
    // changes, through one connection to the window it is in, however often
    // it moves between windows (popups open and close).
    void partialMarkWatchesOneWindow()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
        QQmlComponent component(&engine);
        component.setData("import org.zorvan.desktop.private as Private\nPrivate.PartialCheckMark {}", QUrl());
        std::unique_ptr<QQuickItem> mark(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(mark, qPrintable(component.errorString()));
        CountingWindow a, b;
        const int baseA = a.activeReceivers();
        const int baseB = b.activeReceivers();
        // Each round enters one window, moves straight to the other and then leaves both. A
        // connection left behind per round would show as up to 20 extra receivers on either
        // window.
        for (int i = 0; i < 20; ++i) {
            mark->setParentItem(a.contentItem());
            mark->setParentItem(b.contentItem());
            mark->setParentItem(nullptr);
        }
        QCOMPARE(a.activeReceivers(), baseA);
        QCOMPARE(b.activeReceivers(), baseB);
        mark->setParentItem(a.contentItem());
        QCOMPARE(a.activeReceivers(), baseA + 1);
        QCOMPARE(b.activeReceivers(), baseB);
    }
};

QTEST_MAIN(tst_CheckIndicator)
#include "tst_checkindicator.moc"
