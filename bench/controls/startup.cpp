// Start-up: the time from starting a process to the first frame of a window
// holding one of each control, ours against Fusion, the median of several
// runs taken alternately.  The child (`bench_startup --child STYLE`) prints
// a line when its window has swapped its first frame; the parent times from
// starting the process to reading that line.
#include "harness.h"

#include <QtCore/qelapsedtimer.h>
#include <QtCore/qprocess.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtWidgets/qapplication.h>

#include <cstdio>
#include <cstdlib>

using namespace bench;

namespace {

constexpr int runs = 9;

int child(const Style &style)
{
    selectStyle(style);
    QQuickWindow window;
    window.resize(1200, 900);
    QQmlEngine *engine = newEngine(&window, &window);
    QQmlComponent component(engine);
    if (!load(component, allControlsDocument(style, moduleTypes()), documentUrl(QStringLiteral("startup.qml"))))
        return 1;
    QObject *content = component.createWithInitialProperties(
        {{QStringLiteral("parent"), QVariant::fromValue<QObject *>(window.contentItem())}});
    if (!content) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [] {
        std::printf("frame\n");
        std::fflush(stdout);
        std::_Exit(0);
    }, Qt::DirectConnection);
    window.show();
    return QCoreApplication::exec();
}

double startMilliseconds(const Style &style)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(selfPath(), {QStringLiteral("--child"), style.name});
    bool framed = false;
    while (!framed && (process.state() != QProcess::NotRunning || process.canReadLine())) {
        if (process.canReadLine())
            framed = process.readLine().startsWith("frame");
        else
            process.waitForReadyRead(100);
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    process.waitForFinished(30'000);
    if (!framed) {
        std::fprintf(stderr, "the %s child showed no frame:\n%s\n", qPrintable(style.name),
                     process.readAllStandardError().constData());
        std::exit(1);
    }
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    if (int code = 0; runAsChild(argc, argv, child, &code))
        return code;
    QCoreApplication app(argc, argv);
    QList<double> oursMs, fusionMs;
    startMilliseconds(ours()); // the first run fills the file-system caches
    for (int i = 0; i < runs; ++i) {
        oursMs << startMilliseconds(ours());
        fusionMs << startMilliseconds(fusion());
    }
    const double o = median(oursMs);
    const double f = median(fusionMs);
    std::printf("Start-up to the first frame of a window with one of each of the %lld controls, median of %d runs (%s)\n",
                static_cast<long long>(moduleTypes().size()), runs, qPrintable(machineLine()));
    printTable({{QStringLiteral("style"), QStringLiteral("ms")},
                {QStringLiteral("ours"), QString::number(o, 'f', 1)},
                {QStringLiteral("Fusion"), QString::number(f, 'f', 1)}});
    std::printf("ours/Fusion: %.2f\n", f > 0 ? o / f : 0.0);
    return 0;
}
