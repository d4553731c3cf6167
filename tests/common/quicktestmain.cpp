// QtQuickTest runner on a QApplication, so that StyleItem paints with the
// application's widget style, with the build's QML tree on the import path.
#include <QtQml/qqmlengine.h>
#include <QtQuickControls2/qquickstyle.h>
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
    // The widget style given by QT_STYLE_OVERRIDE would otherwise also pick
    // the Quick Controls style: QtQuick.Controls (attached tool tips, a
    // dialog's button box) is the style under test.
    const QString style = qEnvironmentVariable("QT_QUICK_CONTROLS_STYLE");
    if (!style.isEmpty())
        QQuickStyle::setStyle(style);
    Setup setup;
    return quick_test_main_with_setup(argc, argv, ZORVAN_QUICK_TEST_NAME, ZORVAN_QUICK_TEST_DIR, &setup);
}

#include "quicktestmain.moc"
