// The spell-check default: on unless the user's environment turns it off.
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include "globalscrivlesettings.h"

// Checks how the spell-check default is read from SCRIVLE_SPELLCHECK and how the QML singleton
// reports changes to it. The data rows put a value in the environment before a fresh settings
// object is built, and cleanup() removes it again so that no row sees the one before. The
// singleton test runs without the variable, starts from true and writes through QML.
class tst_GlobalScrivleSettings : public QObject
{
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
    void cleanup() { qunsetenv("SCRIVLE_SPELLCHECK"); }

    void environment_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("unset") << QByteArray() << true;
        // An empty value is not the same as none: QByteArray("") is not null, so environment()
        // does set the variable, to nothing, while the null array of the row above leaves it
        // unset.
        QTest::newRow("empty") << QByteArray("") << true;
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("on") << QByteArray("on") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("false") << QByteArray("false") << false;
        QTest::newRow("Off, with space") << QByteArray(" Off ") << false;
        QTest::newRow("NO") << QByteArray("NO") << false;
        QTest::newRow("anything else") << QByteArray("maybe") << true;
    }
    void environment()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, enabled);
        if (!value.isNull())
            qputenv("SCRIVLE_SPELLCHECK", value);
        // The object is built here, after the variable is in place, so it can read the row's value
        // when constructed.
        QCOMPARE(GlobalScrivleSettings().checkerEnabledByDefault(), enabled);
    }

    void singletonNotifies()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            import org.zorvan.desktop.private as Private
            QtObject {
                property bool value: Private.GlobalScrivleSettings.checkerEnabledByDefault
                property int changes: 0
                property Connections watcher: Connections {
                    target: Private.GlobalScrivleSettings
                    function onCheckerEnabledByDefaultChanged() { ++changes }
                }
                function turn(on) { Private.GlobalScrivleSettings.checkerEnabledByDefault = on }
            })", QUrl(QStringLiteral("qrc:/settings.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("value").toBool(), true);
        QMetaObject::invokeMethod(object.get(), "turn", Q_ARG(QVariant, false));
        QCOMPARE(object->property("value").toBool(), false);
        QCOMPARE(object->property("changes").toInt(), 1);
        // Writing the value it already has must not emit the signal, so the count stays at 1.
        QMetaObject::invokeMethod(object.get(), "turn", Q_ARG(QVariant, false));
        QCOMPARE(object->property("changes").toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_GlobalScrivleSettings)
#include "tst_globalscrivlesettings.moc"
