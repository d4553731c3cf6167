// Objects and memory per control, ours against Fusion.
//
// Per type: the QObjects and, of them, the QQuickItems that one instance
// leaves alive after it is created and polished in a shown window, counted
// with QtCore's object hooks.  Then the resident memory that 1000 instances
// of a form of mixed controls add to a process, each style in a child process
// of its own (`bench_memory --form STYLE` prints the bytes).
#include "harness.h"

#include <processcensus.h>

#include <QtCore/qprocess.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtWidgets/qapplication.h>

#include <cstdio>
#include <memory>

using namespace bench;

namespace {

struct Counts
{
    int objects = 0;
    int items = 0;
};

// What one instance leaves alive; nothing when the style lacks the type.
std::optional<Counts> count(QQmlEngine &engine, QQuickWindow &window, const Style &style, const QString &type)
{
    QQmlComponent component(&engine);
    if (!load(component, document(style, type), documentUrl(QStringLiteral("%1/%2.qml").arg(style.name, type)),
              style.name != ours().name))
        return std::nullopt;
    const QVariantMap initial{{QStringLiteral("parent"), QVariant::fromValue<QObject *>(window.contentItem())}};
    // The first instance may set up shared objects (style helpers, singletons).
    delete component.createWithInitialProperties(initial);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    std::unique_ptr<QObject> object;
    QSet<QObject *> created;
    {
        zorvan::ObjectCensus census;
        object.reset(component.createWithInitialProperties(initial));
        QQuickWindowPrivate::get(&window)->polishItems();
        created = census.alive();
    }
    Counts c;
    for (QObject *o : created) {
        ++c.objects;
        if (qobject_cast<QQuickItem *>(o))
            ++c.items;
    }
    const int per = instancesPerDocument(type);
    c.objects /= per;
    c.items /= per;
    object.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return c;
}

const QStringList formTypes{QStringLiteral("Label"), QStringLiteral("Button"), QStringLiteral("CheckBox"),
                            QStringLiteral("RadioButton"), QStringLiteral("Switch"), QStringLiteral("TextField"),
                            QStringLiteral("SpinBox"), QStringLiteral("Slider"), QStringLiteral("ProgressBar"),
                            QStringLiteral("ComboBox")};
constexpr int forms = 1000;

// Child: the resident memory that 1000 forms add, after a first frame.
int formChild(const Style &style)
{
    selectStyle(style);
    QQuickWindow window;
    window.resize(1000, 800);
    window.show();
    std::unique_ptr<QQmlEngine> engine(newEngine(&window));
    QByteArray form = "import QtQuick\nimport " + style.module.toUtf8() + "\nColumn {\n";
    for (const QString &type : formTypes)
        form += "    " + QStringLiteral("%1 { }").arg(type).toUtf8() + "\n";
    form += "}\n";
    QQmlComponent component(engine.get());
    if (!load(component, form, documentUrl(QStringLiteral("form.qml"))))
        return 1;
    // One form first, so that the style's shared pieces are loaded.
    const QVariantMap initial{{QStringLiteral("parent"), QVariant::fromValue<QObject *>(window.contentItem())}};
    std::unique_ptr<QObject> first(component.createWithInitialProperties(initial));
    window.grabWindow();
    const qint64 before = zorvan::residentBytes();
    std::vector<std::unique_ptr<QObject>> all;
    for (int i = 0; i < forms; ++i)
        all.emplace_back(component.createWithInitialProperties(initial));
    window.grabWindow();
    std::printf("%lld\n", static_cast<long long>(zorvan::residentBytes() - before));
    std::fflush(stdout);
    std::_Exit(0); // the figure is printed; skip the teardown
}

qint64 formBytes(const Style &style)
{
    QProcess child;
    child.start(selfPath(), {QStringLiteral("--form"), style.name});
    child.waitForFinished(300'000);
    return child.readAllStandardOutput().trimmed().toLongLong();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    printMessagesOnce();
    if (argc == 3 && qstrcmp(argv[1], "--form") == 0)
        return formChild(styleNamed(QString::fromLocal8Bit(argv[2])));

    selectStyle(ours());

    QQuickWindow window;
    window.resize(800, 600);
    window.show();
    const QStringList types = moduleTypes();
    QHash<QString, std::optional<Counts>> counts[2];
    const Style *styles[2] = {&ours(), &fusion()};
    for (int s = 0; s < 2; ++s) {
        std::unique_ptr<QQmlEngine> engine(newEngine(&window));
        for (const QString &type : types)
            counts[s][type] = count(*engine, window, *styles[s], type);
    }

    std::printf("Objects per instance (%s)\n", qPrintable(machineLine()));
    QList<QStringList> table{{QStringLiteral("type"), QStringLiteral("QObjects ours"), QStringLiteral("Fusion"),
                              QStringLiteral("QQuickItems ours"), QStringLiteral("Fusion")}};
    auto cell = [](const std::optional<Counts> &c, bool items) {
        return c ? QString::number(items ? c->items : c->objects) : QStringLiteral("-");
    };
    for (const QString &type : types) {
        const auto &o = counts[0].value(type);
        const auto &f = counts[1].value(type);
        table << QStringList{type, cell(o, false), cell(f, false), cell(o, true), cell(f, true)};
    }
    printTable(table);

    const qint64 oursBytes = formBytes(ours());
    const qint64 fusionBytes = formBytes(fusion());
    std::printf("\nResident memory of %d forms of %lld mixed controls (%s)\n", forms,
                static_cast<long long>(formTypes.size()), qPrintable(formTypes.join(QStringLiteral(", "))));
    printTable({{QStringLiteral("style"), QStringLiteral("MiB")},
                {QStringLiteral("ours"), QString::number(oursBytes / 1048576.0, 'f', 1)},
                {QStringLiteral("Fusion"), QString::number(fusionBytes / 1048576.0, 'f', 1)}});
    if (fusionBytes > 0)
        std::printf("ours/Fusion: %.2f\n", double(oursBytes) / double(fusionBytes));
    return 0;
}
