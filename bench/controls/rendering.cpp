// Rendering: the frame time while 200 buttons change their hover state and 50
// progress bars run, ours against Fusion, each style in a child process of
// its own (`bench_rendering --child STYLE` prints the median frame time in
// milliseconds).  After every swapped frame all buttons flip between hovered
// and not hovered and every progress bar advances, and the next frame is
// requested at once; the frame time is the median interval between swaps.
#include "harness.h"

#include <QtCore/qelapsedtimer.h>
#include <QtCore/qprocess.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick/qsgrendererinterface.h>
#include <QtQuickTemplates2/private/qquickcontrol_p.h>
#include <QtWidgets/qapplication.h>

#include <cstdio>
#include <cstdlib>

using namespace bench;

namespace {

constexpr int buttons = 200;
constexpr int progressBars = 50;
// Frames 0 to 29 are dropped, among them the first interval, which includes showing the window.
// Frames 30 to 329 are recorded, so a run ends at the 330th swap.
constexpr int warmupFrames = 30;
constexpr int measuredFrames = 300;

// Runs in the child process. A successful measurement does not return from here: the frame handler
// prints the result and ends the process. A return before the event loop means the document
// failed.
int child(const Style &style)
{
    selectStyle(style);
    QQuickWindow window;
    window.resize(1200, 900);
    QQmlEngine *engine = newEngine(&window, &window);
    const QByteArray doc = "import QtQuick\nimport " + style.module.toUtf8() + "\n"
        "Flow {\n"
        "    anchors.fill: parent\n"
        "    Repeater { model: " + QByteArray::number(buttons) + "; Button { text: \"Button \" + index } }\n"
        "    Repeater { model: " + QByteArray::number(progressBars) + "; ProgressBar { width: 200 } }\n"
        "}\n";
    QQmlComponent component(engine);
    if (!load(component, doc, documentUrl(QStringLiteral("rendering.qml"))))
        return 1;
    QObject *content = component.createWithInitialProperties(
        {{QStringLiteral("parent"), QVariant::fromValue<QObject *>(window.contentItem())}});
    if (!content) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QList<QQuickControl *> buttonItems, bars;
    // The repeaters are children of the Flow too, next to the items they create; the cast to a
    // control drops them.
    for (QQuickItem *item : qobject_cast<QQuickItem *>(content)->childItems()) {
        // Progress bars have a "from" property and buttons do not, which sorts the two kinds
        // without their concrete classes.
        if (auto *control = qobject_cast<QQuickControl *>(item))
            (control->property("from").isValid() ? bars : buttonItems) << control;
    }

    int frame = 0;
    bool hovered = false;
    QElapsedTimer clock;
    QList<double> intervals;
    qint64 last = 0;
    // The window as context object brings the call to its own thread even when a render thread
    // emits the signal, so items may be changed here. The captured locals stay valid because
    // exec() below keeps this function running.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (frame++ >= warmupFrames)
            intervals << (now - last) / 1e6;
        last = now;
        if (intervals.size() == measuredFrames) {
            // Two words separated by a space, for example "16.667 hardware", are what
            // childResult() expects.
            std::printf("%.3f %s\n", median(intervals),
                        window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software" : "hardware");
            // _Exit does not flush stdio buffers, so without this the result could be lost in the
            // pipe.
            std::fflush(stdout);
            std::_Exit(0);
        }
        hovered = !hovered;
        for (QQuickControl *button : std::as_const(buttonItems))
            button->setHovered(hovered);
        // frame was already incremented above: 31 gives 0.31, 100 wraps to 0, so the value differs
        // from one frame to the next.
        for (QQuickControl *bar : std::as_const(bars))
            bar->setProperty("value", (frame % 100) / 100.0);
        // Keeps the frames coming even if a style has nothing to redraw for the new state.
        window.update();
    });
    // Must run before the first swap, as the handler reads the clock each time.
    clock.start();
    window.show();
    return QCoreApplication::exec();
}

// Blocks until the child ends or 300 seconds pass. Anything but two words of output, as after a
// crash or a failed load, ends the whole benchmark with code 1. The second word still carries the
// line break, hence the trimming in main().
QStringList childResult(const Style &style)
{
    QProcess process;
    process.start(selfPath(), {QStringLiteral("--child"), style.name});
    process.waitForFinished(300'000);
    const QStringList result = QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (result.size() != 2) {
        std::fprintf(stderr, "the %s child measured nothing:\n%s\n", qPrintable(style.name),
                     process.readAllStandardError().constData());
        std::exit(1);
    }
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    // Comes before the application below, because the child creates a QApplication of its own.
    if (int code = 0; runAsChild(argc, argv, child, &code))
        return code;
    QCoreApplication app(argc, argv);
    const QStringList o = childResult(ours());
    // Started after the first child has finished, so the two do not compete for the machine.
    const QStringList f = childResult(fusion());
    const double oursMs = o.value(0).toDouble();
    const double fusionMs = f.value(0).toDouble();
    std::printf("Frame time, %d buttons changing hover state and %d progress bars running, median of %d frames "
                "(%s, %s scene graph)\n",
                buttons, progressBars, measuredFrames, qPrintable(machineLine()), qPrintable(o.value(1).trimmed()));
    printTable({{QStringLiteral("style"), QStringLiteral("ms")},
                {QStringLiteral("ours"), QString::number(oursMs, 'f', 2)},
                {QStringLiteral("Fusion"), QString::number(fusionMs, 'f', 2)}});
    std::printf("ours/Fusion: %.2f\n", fusionMs > 0 ? oursMs / fusionMs : 0.0);
    return 0;
}
