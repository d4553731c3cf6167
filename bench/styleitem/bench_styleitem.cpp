// Cost of one StyleItem repaint against QWidget::render of the matching Qt
// Widgets control in the same process and style, the cost of a resize, and
// the number of repaints when nothing changes; and what tree rows' branch
// indicators add to model changes elsewhere in the tree.
#include "itembranchindicators.h"
#include "styleitem.h"

#include <QtCore/qelapsedtimer.h>
#include <QtCore/qfile.h>
#include <QtGui/qpainter.h>
#include <QtGui/qstandarditemmodel.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qcheckbox.h>
#include <QtWidgets/qcombobox.h>
#include <QtWidgets/qdial.h>
#include <QtWidgets/qframe.h>
#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qprogressbar.h>
#include <QtWidgets/qpushbutton.h>
#include <QtWidgets/qscrollbar.h>
#include <QtWidgets/qslider.h>
#include <QtWidgets/qspinbox.h>
#include <QtWidgets/qstyle.h>
#include <QtWidgets/qtabbar.h>
#include <QtWidgets/qtoolbutton.h>

#include <cstdio>
#include <functional>

namespace {

// One control measured both ways. The function in `widget` returns a new widget that the caller
// must own, and `inputs` puts the values on a StyleItem whose element type has already been set.
struct Case
{
    const char *name;
    const char *element;
    QSize size;
    std::function<QWidget *()> widget;
    std::function<void(StyleItem *)> inputs;
};

// Median of `rounds` runs of `iterations` calls, in microseconds per call.
double timeIt(int iterations, const std::function<void()> &f)
{
    QList<double> runs;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < iterations; ++i)
            f();
        // Nanoseconds become microseconds and are then shared among the calls: 3,000,000 ns over
        // 300 iterations is 10 us per call.
        runs.append(double(t.nsecsElapsed()) / 1000.0 / iterations);
    }
    std::sort(runs.begin(), runs.end());
    // With five sorted runs this is index 2, the middle one, so a single disturbed run does not
    // move the result.
    return runs.at(runs.size() / 2);
}

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    // The first field is the one-minute average. It is printed beside the timings because other
    // work on the machine would distort them.
    return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 0);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Fusion is only the default; setting QT_STYLE_OVERRIDE measures another style, for widgets
    // and items alike.
    if (!qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE"))
        QApplication::setStyle(QStringLiteral("Fusion"));
    // An unset, zero or non-numeric variable reads as 0 and gives 300 iterations. Smaller requests
    // are raised, so 3 becomes 10.
    const int iterations = qMax(10, qEnvironmentVariableIntValue("BENCH_ITERATIONS") ? qEnvironmentVariableIntValue("BENCH_ITERATIONS") : 300);

    QQuickWindow window;
    window.resize(600, 400);
    window.show();
    QQuickWindowPrivate *wd = QQuickWindowPrivate::get(&window);
    // Runs the window's pending polish at once instead of waiting for a frame, so that its cost
    // falls inside the timed call.
    auto polish = [&] { wd->polishItems(); };
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();

    const QList<Case> cases = {
        {"button", "button", QSize(120, 32), [] { return new QPushButton(QStringLiteral("Open")); },
         [](StyleItem *i) { i->setText(QStringLiteral("Open")); }},
        {"toolbutton", "toolbutton", QSize(80, 30),
         [] { auto *b = new QToolButton; b->setText(QStringLiteral("Tool")); b->setToolButtonStyle(Qt::ToolButtonTextOnly); return b; },
         [](StyleItem *i) { i->setText(QStringLiteral("Tool")); i->setProperties({{QStringLiteral("toolButtonStyle"), int(Qt::ToolButtonTextOnly)}}); }},
        {"edit", "edit", QSize(200, 30), [] { return new QLineEdit; }, [](StyleItem *i) { i->setSunken(true); }},
        {"spinbox", "spinbox", QSize(100, 30), [] { auto *s = new QSpinBox; s->setRange(0, 10); s->setValue(5); return s; },
         [](StyleItem *i) { i->setValue(12); }},
        {"combobox", "combobox", QSize(150, 30), [] { auto *c = new QComboBox; c->addItem(QStringLiteral("Item")); return c; },
         [](StyleItem *i) { i->setText(QStringLiteral("Item")); }},
        {"slider", "slider", QSize(200, 30),
         [] { auto *s = new QSlider(Qt::Horizontal); s->setRange(0, 100000); s->setValue(40000); return s; },
         [](StyleItem *i) { i->setMaximum(100000); i->setValue(40000); }},
        {"scrollbar", "scrollbar", QSize(200, 16),
         [] { auto *s = new QScrollBar(Qt::Horizontal); s->setRange(0, 600); s->setPageStep(200); s->setValue(400); return s; },
         [](StyleItem *i) { i->setMaximum(600); i->setValue(400); i->setActiveControl(QStringLiteral("none")); }},
        {"progressbar", "progressbar", QSize(200, 24),
         [] { auto *p = new QProgressBar; p->setRange(0, 100000); p->setValue(40000); p->setTextVisible(false); return p; },
         [](StyleItem *i) { i->setMaximum(100000); i->setValue(40000); }},
        {"dial", "dial", QSize(100, 100), [] { auto *d = new QDial; d->setRange(0, 10000); d->setValue(3000); return d; },
         [](StyleItem *i) { i->setMaximum(10000); i->setValue(3000); }},
        {"frame", "frame", QSize(150, 100), [] { auto *f = new QFrame; f->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken); return f; },
         [](StyleItem *i) { i->setSunken(true); }},
        {"checkbox", "checkbox", QSize(13, 13), [] { return new QCheckBox; }, [](StyleItem *) {}},
    };

    std::printf("style %s, scene graph %s, %d calls per run, median of 5 runs\n",
                qPrintable(QApplication::style()->name()),
                window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software" : "rhi",
                iterations);
    std::printf("%-12s %12s %12s %8s %14s %14s %10s\n", "element", "widget us", "item us", "ratio",
                "resize us", "idle repaints", "nine-patch");
    bool allWithin = true;
    for (const Case &c : cases) {
        // The widget is never shown, only rendered into an image, and it goes away at the end of
        // its case.
        std::unique_ptr<QWidget> w(c.widget());
        w->resize(c.size);
        // Allocated and cleared outside the timing, so the widget figure holds painting alone.
        QImage target(c.size, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground leaves the window background out of the
        // widget's cost.
        const double widgetUs = timeIt(iterations, [&] { w->render(&target, QPoint(), QRegion(), QWidget::DrawChildren); });

        auto *item = new StyleItem(window.contentItem());
        item->setElementType(QLatin1String(c.element));
        item->setSize(c.size);
        c.inputs(item);
        // Works off the polish that the setters may have requested, so that it is not charged to
        // the first timed repaint.
        polish();
        // One repaint: what an input change costs (painting the image).
        const double itemUs = timeIt(iterations, [&] { item->updateItem(); });

        // Nothing changed: polishing again paints nothing.
        int before = item->paintCount();
        // item->polish() only marks the item, and the window's polish then does the work. The
        // count read before the loop is subtracted, so repaints from the timing above do not show
        // up here.
        for (int i = 0; i < 100; ++i) {
            item->polish();
            polish();
        }
        const int idleRepaints = item->paintCount() - before;

        // A resize between two sizes, through the window's polish.
        bool flip = false;
        // The second size is about a quarter larger, in whole pixels: 120x32 gives 151x41. The
        // extra pixel keeps the two sizes different even for tiny elements.
        const QSizeF a = c.size, b = QSizeF(c.size) + QSizeF(c.size.width() / 4 + 1, c.size.height() / 4 + 1);
        const double resizeUs = timeIt(iterations, [&] {
            // Each call must switch to the other size, because setting an unchanged size would
            // leave nothing to measure. The item starts at `a`, so the first call goes to `b`.
            flip = !flip;
            item->setSize(flip ? b : a);
            polish();
        });
        const bool ninePatch = item->usesNinePatch();
        const double ratio = itemUs / widgetUs;
        // One element above the limit makes this false for good: 15 us against 10 us still passes,
        // 16 us does not. It only chooses the closing message; the exit code stays 0.
        allWithin = allWithin && ratio <= 1.5;
        std::printf("%-12s %12.1f %12.1f %8.2f %14.1f %14d %10s\n", c.name, widgetUs, itemUs, ratio, resizeUs,
                    idleRepaints, ninePatch ? "yes" : "no");
        // Removed before the next case, so that later polishes of the window do not include this
        // item.
        delete item;
    }
    std::printf("%s\n", allWithin ? "every element repaints within 1.5x of the widget's render"
                                  : "some element repaints slower than 1.5x of the widget's render");

    // Branch indicators: 100 rows under one parent show their lines while
    // 10000 rows are inserted one at a time under another parent.
    QStandardItemModel model;
    auto *shown = new QStandardItem(QStringLiteral("shown"));
    auto *other = new QStandardItem(QStringLiteral("other"));
    model.appendRow(shown);
    model.appendRow(other);
    for (int i = 0; i < 100; ++i)
        shown->appendRow(new QStandardItem(QString::number(i)));
    // A plain index is enough here, because rows are only inserted and removed beneath `other` and
    // its own position never changes.
    const QModelIndex otherIndex = other->index();
    // Median milliseconds for the 10000 insertions. It is called three times with different
    // observers on the model, so the differences between the results are the cost of those
    // observers. Neither events nor polishing run in the loop, so only work done directly in
    // response to the model's changes is counted.
    auto insertions = [&] {
        QList<double> runs;
        for (int round = 0; round < 5; ++round) {
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < 10000; ++i)
                model.insertRow(0, otherIndex);
            runs.append(double(t.nsecsElapsed()) / 1e6);
            // Emptied after the time has been taken, so every run starts with no rows under
            // `other` and removal is not counted.
            model.removeRows(0, model.rowCount(otherIndex), otherIndex);
        }
        std::sort(runs.begin(), runs.end());
        return runs.at(runs.size() / 2);
    };
    // Must come first, while no persistent index or indicator is attached to the model.
    const double bare = insertions();
    // What the model's upkeep of the rows' persistent indexes costs alone
    // (each indicator holds one).
    double persistentOnly = 0;
    {
        // The inner scope releases these indexes before the indicators are made; otherwise the
        // last figure would include both sets.
        QList<QPersistentModelIndex> held;
        for (int i = 0; i < 100; ++i)
            held << QPersistentModelIndex(model.index(i, 0, shown->index()));
        persistentOnly = insertions();
    }
    // Declared after the window and the model, so the indicators are destroyed before either of
    // them.
    std::vector<std::unique_ptr<ItemBranchIndicators>> indicators;
    for (int i = 0; i < 100; ++i) {
        indicators.emplace_back(new ItemBranchIndicators(window.contentItem()));
        indicators.back()->setSize(QSizeF(40, 20));
        indicators.back()->setModelIndex(model.index(i, 0, shown->index()));
    }
    // Finishes the indicators' initial polish, so that it does not fall into the measurement.
    polish();
    const double withIndicators = insertions();
    std::printf("10000 row insertions elsewhere in the tree: %.1f ms bare, %.1f ms with 100 persistent indexes, "
                "%.1f ms with 100 branch indicators (median of 5 runs, load average %s)\n",
                bare, persistentOnly, withIndicators, qPrintable(loadAverage()));
    return 0;
}
