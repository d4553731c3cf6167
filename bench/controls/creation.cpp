// Creation time per control, ours against Qt's Fusion and Basic styles, in
// one process.  Each style has an engine of its own (same settings, its own
// component cache, emptied at the start), and each type a compiled component
// of which instances are created into a shown window, completed and polished
// (the layout work a first frame needs) in batches.  The styles take turns
// type by type and the whole sweep runs several rounds, so that a busy
// machine slows all three alike; the figure is the median batch's time per
// instance over all rounds.  The popups are measured twice: as created
// (unopened) and opened at once after creation, their content and
// transitions set up; so is a combo box with a long list, beside the
// three-item one of the main table.
#include "harness.h"

#include <QtCore/qelapsedtimer.h>
#include <QtCore/qregularexpression.h>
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

// Rows measured beside the main table: the popups opened, each with some
// content, and the combo box with a long list, created and created and opened.
struct ExtraRow
{
    QString row;
    QString type; // the module type the row belongs to, for narrowing the run
    QString body;
    bool open;
};

const QString longCombo = QStringLiteral("ComboBox { model: 1000 }");

const QList<ExtraRow> extraRows{
    {QStringLiteral("Popup (opened)"), QStringLiteral("Popup"), QStringLiteral("Popup { Label { text: \"Content\" } }"), true},
    {QStringLiteral("Dialog (opened)"), QStringLiteral("Dialog"),
     QStringLiteral("Dialog { title: \"Title\"; standardButtons: Dialog.Ok | Dialog.Cancel\n"
                    "    Label { text: \"Content\" } }"), true},
    {QStringLiteral("Drawer (opened)"), QStringLiteral("Drawer"),
     QStringLiteral("Drawer { width: 200; height: 400; Label { text: \"Content\" } }"), true},
    {QStringLiteral("Menu (opened)"), QStringLiteral("Menu"),
     QStringLiteral("Menu { MenuItem { text: \"One\" } MenuItem { text: \"Two\"; checkable: true }\n"
                    "    MenuSeparator {} MenuItem { text: \"Three\"; icon.name: \"edit-copy\" } }"), true},
    {QStringLiteral("ToolTip (opened)"), QStringLiteral("ToolTip"), QStringLiteral("ToolTip { text: \"A tool tip\"; delay: 0 }"), true},
    {QStringLiteral("ComboBox (1000 items)"), QStringLiteral("ComboBox"), longCombo, false},
    {QStringLiteral("ComboBox (1000 items, opened)"), QStringLiteral("ComboBox"), longCombo, true},
};

// Creates `count` instances into the window (opening each when `open`: a
// popup itself, a control its popup) and polishes them; returns the elapsed
// nanoseconds.  The instances are destroyed afterwards, untimed.
qint64 createBatch(QQmlComponent &component, QQuickWindow &window, int count, bool open = false)
{
    std::vector<std::unique_ptr<QObject>> objects;
    objects.reserve(count);
    const QVariantMap initial{{QStringLiteral("parent"), QVariant::fromValue<QObject *>(window.contentItem())}};
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        objects.emplace_back(component.createWithInitialProperties(initial));
        if (open) {
            QObject *popup = objects.back()->property("popup").value<QObject *>();
            QMetaObject::invokeMethod(popup ? popup : objects.back().get(), "open");
        }
    }
    QQuickWindowPrivate::get(&window)->polishItems();
    const qint64 elapsed = timer.nsecsElapsed();
    objects.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return elapsed;
}

// Microseconds per instance of each batch; nothing when the style lacks the
// type.  `extra`: a row beside the main table, its body instead of the type's.
QList<double> measure(QQmlEngine &engine, QQuickWindow &window, const Style &style, const QString &type,
                      const ExtraRow *extra = nullptr)
{
    QQmlComponent component(&engine);
    const QByteArray data = !extra
        ? document(style, type)
        : QStringLiteral("import QtQuick\nimport %1\n%2\n").arg(style.module, extra->body).toUtf8();
    const QString name = !extra ? type : QString(extra->row).remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
    // Qt's styles lack a few types: quietly left out.
    if (!load(component, data, documentUrl(QStringLiteral("%1/%2.qml").arg(style.name, name)),
              style.name != ours().name))
        return {};
    const bool open = extra && extra->open;
    // Warm up, then size the batches to take about batchNanoseconds.
    createBatch(component, window, 3, open);
    const qint64 one = std::max<qint64>(createBatch(component, window, 1, open), 1);
    const int count = int(std::clamp<qint64>(batchNanoseconds / one, 3, 400));
    QList<double> perInstance;
    for (int b = 0; b < batches; ++b)
        perInstance << double(createBatch(component, window, count, open)) / count / 1000.0 / instancesPerDocument(type);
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
    QHash<QString, QList<QList<double>>> samples; // row -> style -> batches
    QStringList rowNames = types;
    QList<const ExtraRow *> extras;
    for (const ExtraRow &extra : extraRows) {
        if (types.contains(extra.type)) {
            extras << &extra;
            rowNames << extra.row;
        }
    }
    for (const QString &row : std::as_const(rowNames))
        samples[row].resize(styles.size());
    for (int round = 0; round < rounds; ++round) {
        for (const QString &type : types) {
            for (int s = 0; s < styles.size(); ++s) {
                if (!only || only == styles[s])
                    samples[type][s] << measure(*engines[s], *windows[s], *styles[s], type);
            }
        }
        for (const ExtraRow *extra : std::as_const(extras)) {
            for (int s = 0; s < styles.size(); ++s) {
                if (!only || only == styles[s])
                    samples[extra->row][s] << measure(*engines[s], *windows[s], *styles[s], extra->type, extra);
            }
        }
    }
    QHash<QString, QList<std::optional<double>>> times;
    for (const QString &row : std::as_const(rowNames)) {
        for (const QList<double> &batchTimes : samples[row])
            times[row] << (batchTimes.isEmpty() ? std::nullopt : std::optional<double>(median(batchTimes)));
    }
    const auto ratioOf = [](const QList<std::optional<double>> &t) -> std::optional<double> {
        if (t[0] && t[1] && *t[1] > 0)
            return *t[0] / *t[1];
        return std::nullopt;
    };

    // The rows beside it, first: the lines after the main table are its means.
    if (!extras.isEmpty()) {
        std::printf("Popups created and opened, and a combo box of 1000 items, per instance in microseconds (%s)\n",
                    qPrintable(machineLine()));
        QList<QStringList> extraTable{{QStringLiteral("type"), QStringLiteral("ours"), QStringLiteral("Fusion"),
                                       QStringLiteral("Basic"), QStringLiteral("ours/Fusion")}};
        for (const ExtraRow *extra : std::as_const(extras)) {
            const auto &t = times.value(extra->row);
            const auto r = ratioOf(t);
            extraTable << QStringList{extra->row, figure(t[0]), figure(t[1]), figure(t[2]),
                                      r ? QString::number(*r, 'f', 2) : QStringLiteral("-")};
        }
        printTable(extraTable);
        std::printf("\n");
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
