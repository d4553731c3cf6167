// An application that imports the module, and one that selects it as its
// Quick Controls style, both get the module's embedded documents.
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQml/private/qqmldata_p.h>
#include <QtQml/private/qqmlcontextdata_p.h>
#include <QtQuickControls2/qquickstyle.h>
#include <QtTest/qtest.h>
#include <QtWidgets/qapplication.h>

class tst_Resolution : public QObject
{
    Q_OBJECT

    static QUrl documentOf(QObject *object)
    {
        // The root object of a document instance lives in that document's
        // own context; the context it is used from is its outer context.
        QQmlData *data = QQmlData::get(object);
        return data && data->context ? data->context->url() : QUrl();
    }

private slots:
    void resolves_data()
    {
        QTest::addColumn<QByteArray>("import");
        QTest::newRow("imported") << QByteArray("import org.zorvan.desktop");
        QTest::newRow("selected as style") << QByteArray("import QtQuick.Controls");
    }

    void resolves()
    {
        QFETCH(QByteArray, import);
        QTest::failOnWarning(QRegularExpression(".*"));
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
        for (const char *type : {"Button", "Slider", "SearchField"}) {
            QQmlComponent component(&engine);
            component.setData(import + "\n" + type + " {}\n", QUrl(QStringLiteral("qrc:/app/main.qml")));
            std::unique_ptr<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));
            QCOMPARE(documentOf(object.get()),
                     QUrl(QStringLiteral("qrc:/qt/qml/org/zorvan/desktop/%1.qml").arg(QLatin1StringView(type))));
        }
    }
};

int main(int argc, char **argv)
{
    QQuickStyle::setStyle(QStringLiteral("org.zorvan.desktop"));
    QApplication app(argc, argv);
    tst_Resolution test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resolution.moc"
