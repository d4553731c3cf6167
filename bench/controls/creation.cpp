// Creation time per control, ours against Qt's Fusion and Basic styles, in
// one process.  Each style has an engine of its own (same settings, its own
// component cache, emptied at the start), and each type a compiled component
// of which instances are created into a shown window, completed and polished
// (the layout work a first frame needs) in batches.  The styles take turns
// type by type and the whole sweep runs several rounds, so that a busy
// machine slows all three alike; the figure is the median batch's time per
// instance over all rounds.
#include "harness.h"

#include <QtCore/qelapsedtimer.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtWidgets/qapplication.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

using namespace bench;

namespace {

constexpr int defaultRounds = 3;
constexpr int batches = 5;
constexpr qint64 batchNanoseconds = 8'000'000;

// Creates `count` instances into the window and polishes them; returns the
// elapsed nanoseconds.  The instances are destroyed afterwards, untimed.
qint64 createBatch(QQmlComponent &component, QQuickWindow &window, int count)
{
    std::vector<std::unique_ptr<QObject>> objects;
    objects.reserve(count);
    const QVariantMap initial{{QStringLiteral("parent"), QVariant::fromValue<QObject *>(window.contentItem())}};
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i)
        objects.emplace_back(component.createWithInitialProperties(initial));
    QQuickWindowPrivate::get(&window)->polishItems();
    const qint64 elapsed = timer.nsecsElapsed();
    objects.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return elapsed;
}

// Microseconds per instance of each batch; nothing when the style lacks the type.
QList<double> measure(QQmlEngine &engine, QQuickWindow &window, const Style &style, const QString &type)
{
    QQmlComponent component(&engine);
    // Qt's styles lack a few types: quietly left out.
    if (!load(component, document(style, type), QUrl(QStringLiteral("bench:/%1/%2.qml").arg(style.name, type)),
              style.name != ours().name))
        return {};
    // Warm up, then size the batches to take about batchNanoseconds.
    createBatch(component, window, 3);
    const qint64 one = std::max<qint64>(createBatch(component, window, 1), 1);
    const int count = int(std::clamp<qint64>(batchNanoseconds / one, 3, 400));
    QList<double> perInstance;
    for (int b = 0; b < batches; ++b)
        perInstance << double(createBatch(component, window, count)) / count / 1000.0 / instancesPerDocument(type);
    return perInstance;
}

QString figure(const std::optional<double> &us)
{
    return us ? QString::number(*us, 'f', 1) : QStringLiteral("-");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    printMessagesOnce();
    selectStyle(ours());

    // `bench_creation [--rounds N] [--only STYLE] [TYPE...]`, for profiling:
    // types named on the command line narrow the sweep, more rounds lengthen
    // it, and --only leaves the other styles out.
    QStringList wanted = app.arguments().mid(1);
    int rounds = defaultRounds;
    const Style *only = nullptr;
    while (wanted.size() >= 2 && wanted.first().startsWith(QLatin1String("--"))) {
        if (wanted.first() == QLatin1String("--rounds"))
            rounds = std::max(1, wanted.at(1).toInt());
        else if (wanted.first() == QLatin1String("--only"))
            only = &styleNamed(wanted.at(1));
        else
            qFatal("unknown option %s", qPrintable(wanted.first()));
        wanted = wanted.mid(2);
    }
    QStringList types = moduleTypes();
    if (!wanted.isEmpty()) {
        for (const QString &type : wanted) {
            if (!types.contains(type))
                qFatal("no type %s in the module", qPrintable(type));
        }
        types = wanted;
    }
    const QList<const Style *> styles{&ours(), &fusion(), &basic()};
    // A window per style: an incubation controller serves one engine.
    std::vector<std::unique_ptr<QQuickWindow>> windows;
    std::vector<std::unique_ptr<QQmlEngine>> engines;
    for (int s = 0; s < styles.size(); ++s) {
        windows.emplace_back(new QQuickWindow);
        windows.back()->resize(800, 600);
        windows.back()->show();
        engines.emplace_back(newEngine(windows.back().get()));
        engines.back()->clearComponentCache();
    }
    QHash<QString, QList<QList<double>>> samples; // type -> style -> batches
    for (const QString &type : types)
        samples[type].resize(styles.size());
    for (int round = 0; round < rounds; ++round) {
        for (const QString &type : types) {
            for (int s = 0; s < styles.size(); ++s) {
                if (!only || only == styles[s])
                    samples[type][s] << measure(*engines[s], *windows[s], *styles[s], type);
            }
        }
    }
    QHash<QString, QList<std::optional<double>>> times;
    for (const QString &type : types) {
        for (const QList<double> &batchTimes : samples[type])
            times[type] << (batchTimes.isEmpty() ? std::nullopt : std::optional<double>(median(batchTimes)));
    }

    std::printf("Creation time per instance in microseconds (%s)\n", qPrintable(machineLine()));
    QList<QStringList> table{{QStringLiteral("type"), QStringLiteral("ours"), QStringLiteral("Fusion"),
                              QStringLiteral("Basic"), QStringLiteral("ours/Fusion")}};
    // Geometric means of ours/Fusion: over every type, and over the types
    // whose document is written (a bare template says little).
    struct Mean
    {
        double logSum = 0;
        int count = 0;
        void add(double r) { logSum += std::log(r); ++count; }
        double value() const { return count ? std::exp(logSum / count) : 0.0; }
    } all, written;
    for (const QString &type : types) {
        const auto &t = times.value(type);
        QString ratio = QStringLiteral("-");
        if (t[0] && t[1] && *t[1] > 0) {
            const double r = *t[0] / *t[1];
            ratio = QString::number(r, 'f', 2);
            all.add(r);
            if (isWritten(type))
                written.add(r);
        }
        table << QStringList{type, figure(t[0]), figure(t[1]), figure(t[2]), ratio};
    }
    printTable(table);
    std::printf("geomean ours/Fusion over the %d written documents: %.2f\n", written.count, written.value());
    std::printf("geomean ours/Fusion: %.2f\n", all.value());
    return 0;
}
