// QtQuickTest runner on a QApplication, so that StyleItem paints with the
// application's widget style, with the build's QML tree on the import path.
#include <QtQml/qqmlengine.h>
#include <QtQuickTest/quicktest.h>
#include <QtWidgets/qapplication.h>

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine) { engine->addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH)); }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Setup setup;
    return quick_test_main_with_setup(argc, argv, ZORVAN_QUICK_TEST_NAME, ZORVAN_QUICK_TEST_DIR, &setup);
}

#include "quicktestmain.moc"
