// Imports org.zorvan.desktop and prints what the search field's
// "Clear search" translates to: first in an object created while the module
// is imported, then in one created once the event loop has run.
//
// With --early <library> the style library is loaded before the application
// object exists, so its start-up routine runs from the application's
// constructor. Otherwise the engine loads it on import, from its loading
// thread, and the catalogues arrive through the event loop.
// Exits with 1 when anything printed a warning.
#include <QtCore/qlibrary.h>
#include <QtQml/qqmlapplicationengine.h>
#include <QtWidgets/qapplication.h>

#include <cstdio>

namespace {

bool warned = false;

void recordMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The test varies LC_ALL over locales the C library may not have
    // installed; Qt's note that it fell back to C.UTF-8 says nothing about
    // the module.
    const bool localeFallback = message.startsWith(QLatin1String("Detected locale \""));
    if (type != QtDebugMsg && type != QtInfoMsg && !localeFallback)
        warned = true;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

const QByteArray probe = "import QtQml\n"
                         "import org.zorvan.desktop\n"
                         "QtObject { readonly property string text: qsTranslate(\"SearchField\", \"Clear search\") }\n";

bool printText(QQmlApplicationEngine &engine)
{
    engine.loadData(probe, QUrl(QStringLiteral("qrc:/probe.qml")));
    if (engine.rootObjects().isEmpty())
        return false;
    const QString text = engine.rootObjects().constLast()->property("text").toString();
    std::printf("%s\n", text.toUtf8().constData());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(recordMessage);
    if (argc > 2 && qstrcmp(argv[1], "--early") == 0) {
        QLibrary style(QString::fromLocal8Bit(argv[2]));
        if (!style.load()) {
            std::fprintf(stderr, "%s\n", qPrintable(style.errorString()));
            return 2;
        }
    }

    QApplication app(argc, argv);
    QQmlApplicationEngine engine;
    if (!printText(engine))
        return 2;
    // Queued behind anything the import posted to the application object.
    bool later = false;
    QMetaObject::invokeMethod(&app, [&] {
        later = printText(engine);
        app.quit();
    }, Qt::QueuedConnection);
    app.exec();
    if (!later)
        return 2;
    return warned ? 1 : 0;
}
