// The framework seen from C++: theme colours against the palette, palette
// changes, and icons drawn from values QML cannot make (QIcon, QImage).
#include <QtGui/qguiapplication.h>
#include <QtGui/qicon.h>
#include <QtGui/qpainter.h>
#include <QtGui/qpalette.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <platformtheme.h>

using Tessaro::Platform::PlatformTheme;

class TestTessaro : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    }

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
            palette.setColor(role, QColor::fromHsv(hue, 200, role % 2 ? 60 : 230));
            hue += 30;
        }
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(1, 2, 3));
        const QPalette old = QGuiApplication::palette();
        QGuiApplication::setPalette(palette);

        QObject holder;
        PlatformTheme *theme = PlatformTheme::get(&holder);
        theme->setInherit(false);
        theme->setColorSet(PlatformTheme::ColorSet(set));
        QCOMPARE(theme->backgroundColor(), palette.color(QPalette::ColorRole(background)));
        QCOMPARE(theme->textColor(), palette.color(QPalette::ColorRole(text)));
        QCOMPARE(theme->highlightColor(), palette.color(QPalette::Highlight));
        QCOMPARE(theme->highlightedTextColor(), palette.color(QPalette::HighlightedText));
        if (set == PlatformTheme::View)
            QCOMPARE(theme->disabledTextColor(), QColor(1, 2, 3));
        if (set != PlatformTheme::Selection)
            QCOMPARE(theme->linkColor(), palette.color(QPalette::Link));
        QGuiApplication::setPalette(old);
    }

    void paletteChangeNotifies()
    {
        QObject root;
        QObject child(&root);
        PlatformTheme *rootTheme = PlatformTheme::get(&root);
        rootTheme->setInherit(false);
        rootTheme->setColorSet(PlatformTheme::View);
        PlatformTheme *childTheme = PlatformTheme::get(&child);
        QCOMPARE(childTheme->parentTheme(), rootTheme);
        QSignalSpy spy(childTheme, &PlatformTheme::colorsChanged);

        const QPalette old = QGuiApplication::palette();
        QPalette palette = old;
        palette.setColor(QPalette::Base, QColor(10, 200, 30));
        QGuiApplication::setPalette(palette);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(childTheme->backgroundColor(), QColor(10, 200, 30));
        QGuiApplication::setPalette(old);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(childTheme->backgroundColor(), old.color(QPalette::Base));
    }

    void objectReparenting()
    {
        // A non-item object follows its QObject parent, also after moving.
        QObject a, b;
        PlatformTheme::get(&a)->setInherit(false);
        PlatformTheme::get(&a)->setColorSet(PlatformTheme::Header);
        PlatformTheme::get(&b)->setInherit(false);
        PlatformTheme::get(&b)->setColorSet(PlatformTheme::Tooltip);
        auto *child = new QObject(&a);
        PlatformTheme *theme = PlatformTheme::get(child);
        QCOMPARE(theme->colorSet(), PlatformTheme::Header);
        QSignalSpy spy(theme, &PlatformTheme::colorSetChanged);
        child->setParent(&b);
        QTRY_COMPARE(theme->colorSet(), PlatformTheme::Tooltip);
        QCOMPARE(spy.count(), 1);
        delete child;
    }

    void icon_data()
    {
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<QColor>("expected");

        QImage square(8, 8, QImage::Format_ARGB32_Premultiplied);
        square.fill(QColor(0, 0, 255));
        QPixmap pixmap(8, 8);
        pixmap.fill(QColor(0, 255, 0));
        const QColor transparent(Qt::transparent);
        QTest::newRow("QIcon") << QVariant::fromValue(QIcon(pixmap)) << transparent << QColor(0, 255, 0);
        QTest::newRow("QIcon tinted") << QVariant::fromValue(QIcon(pixmap)) << QColor(255, 0, 0) << QColor(255, 0, 0);
        QTest::newRow("QImage") << QVariant::fromValue(square) << transparent << QColor(0, 0, 255);
        QTest::newRow("QPixmap") << QVariant::fromValue(pixmap) << transparent << QColor(0, 255, 0);
        QTest::newRow("URL") << QVariant::fromValue(QUrl::fromLocalFile(QStringLiteral(TESSARO_TEST_DATA "/square.svg")))
                             << transparent << QColor(255, 128, 0);
        QTest::newRow("URL tinted") << QVariant::fromValue(QUrl::fromLocalFile(QStringLiteral(TESSARO_TEST_DATA "/square.svg")))
                                    << QColor(0, 0, 0) << QColor(0, 0, 0);
    }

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
        QCOMPARE(icon->property("valid").toBool(), true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.grabWindow();
        QCOMPARE(image.pixelColor(16, 16), expected);
        QCOMPARE(image.pixelColor(40, 40), QColor(Qt::white));
    }

    void themeIconAndNothing()
    {
        QQuickWindow window;
        window.resize(64, 64);
        window.setColor(Qt::white);
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport org.zorvan.tessaro as Tessaro\nTessaro.Icon { width: 32; height: 32; color: \"red\" }", QUrl());
        std::unique_ptr<QQuickItem> icon(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(icon, qPrintable(component.errorString()));
        QCOMPARE(icon->implicitWidth(), 16.0);
        QCOMPARE(icon->implicitHeight(), 16.0);
        icon->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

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
        QTRY_VERIFY(redPixels() > 20);
        icon->setProperty("source", QStringLiteral("no-such-icon-anywhere"));
        QVERIFY(!icon->property("valid").toBool());
        QTRY_COMPARE(redPixels(), 0);
        icon->setProperty("source", QString());
        QVERIFY(!icon->property("valid").toBool());
    }

private:
    QQmlEngine m_engine;
};

QTEST_MAIN(TestTessaro)
#include "tst_tessaro_cpp.moc"
