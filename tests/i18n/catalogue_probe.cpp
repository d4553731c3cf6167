// An application as most are written: it loads its first scene with
// QQmlApplicationEngine before its event loop runs. The scene holds a search
// field with text, whose clear button takes the focus once the window is
// active. Prints the button's text as the scene was created, then, once the
// event loop has shown it, the text of the button's tool tip.
//
// With --early <library> the style library is loaded before the application
// object exists, so its start-up routine runs from the application's
// constructor. Otherwise the engine loads it on import, from its loading
// thread.
// Exits with 1 when anything printed a warning, with 3 when no tool tip
// showed within half a minute.
#include <QtCore/qlibrary.h>
#include <QtCore/qtimer.h>
#include <QtQml/qqmlapplicationengine.h>
#include <QtQuickControls2/qquickstyle.h>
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

const QByteArray scene = R"(
import QtQuick
import QtQuick.Controls
Window {
    id: window
    width: 300
    height: 200
    visible: true
    readonly property var clearButton: field.clearIndicator.indicator
    readonly property string buttonText: clearButton.text
    readonly property ToolTip shownTip: clearButton.ToolTip.toolTip.opened ? clearButton.ToolTip.toolTip : null
    SearchField {
        id: field
        x: 20
        y: 20
        width: 200
        text: "Flowers"
    }
    onActiveChanged: if (active) clearButton.forceActiveFocus(Qt.TabFocusReason)
}
)";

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
    QQuickStyle::setStyle(QStringLiteral("org.zorvan.desktop"));
    QQmlApplicationEngine engine;
    engine.loadData(scene, QUrl(QStringLiteral("qrc:/probe/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 2;
    QObject *window = engine.rootObjects().constFirst();
    std::printf("%s\n", window->property("buttonText").toString().toUtf8().constData());

    QObject::connect(window, SIGNAL(shownTipChanged()), &app, SLOT(quit()));
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    app.exec();
    const QObject *tip = window->property("shownTip").value<QObject *>();
    if (!tip)
        return 3;
    std::printf("%s\n", tip->property("text").toString().toUtf8().constData());
    return warned ? 1 : 0;
}
