// Mouse moves over a window whose items read their theme: what the theme
// machinery adds to every event the window receives. The same moves over the
// same column of plain texts that read no theme give the floor.
#include "../controls/harness.h"

#include <QtCore/qelapsedtimer.h>
#include <QtGui/qevent.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtWidgets/qapplication.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int labels = 4000;
constexpr int moves = 2000;
constexpr int runs = 7;

// The two documents differ only in the colour binding on each text, so the difference in time
// comes from reading the theme.
QByteArray document(bool themed)
{
    return QByteArray(R"(
import QtQuick
import org.zorvan.tessaro as Tessaro
Column {
    Repeater {
        model: )") + QByteArray::number(labels) + R"(
        Text { text: "Label " + index; )" + (themed ? "color: Tessaro.Theme.textColor" : "") + R"( }
    }
})";
}

// Median milliseconds for the moves, over several runs.
double measure(QQmlEngine &engine, bool themed)
{
    // Each measurement has its own window, declared before the root item so that the item is
    // destroyed first.
    QQuickWindow window;
    window.resize(300, 300);
    QQmlComponent component(&engine);
    component.setData(document(themed), QUrl(QStringLiteral("bench:/theme.qml")));
    // create() needs a component that has finished loading, and events must run for a load in
    // progress to complete.
    while (component.isLoading())
        QCoreApplication::processEvents();
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        // A negative value marks failure, which no measured time can be; main() turns it into exit
        // code 1.
        return -1;
    }
    // This sets the visual parent only; the unique_ptr still owns the item.
    root->setParentItem(window.contentItem());
    window.show();
    QCoreApplication::processEvents();
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < moves; ++i) {
            // Sweeps 200 pixels across, then moves one pixel down: move 0 is at (10, 10), move 199
            // at (209, 10) and move 200 at (10, 11). The last, 1999, is at (209, 19), so all of
            // them lie inside the window.
            const QPointF at(10 + i % 200, 10 + (i / 200) % 200);
            QMouseEvent move(QEvent::MouseMove, at, window.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            // sendEvent() delivers before it returns, so the timer covers the whole handling of
            // each move.
            QCoreApplication::sendEvent(&window, &move);
        }
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // Index 3 of the seven sorted times, which is the middle one.
    return times.at(runs / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
    std::printf("%s\n", qPrintable(bench::machineLine()));
    std::printf("%d mouse moves over a column of %d texts, median of %d runs\n", moves, labels, runs);
    const double plain = measure(engine, false);
    const double themed = measure(engine, true);
    std::printf("%-26s %10.1f ms\n", "texts without a theme", plain);
    std::printf("%-26s %10.1f ms\n", "texts reading the theme", themed);
    return plain < 0 || themed < 0 ? 1 : 0;
}
