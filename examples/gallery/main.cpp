// The gallery: every control of the style, a page per area.
//
//   gallery              a window with a tab per page
//   gallery --out F.png  renders each page offscreen into F-<page>.png, the
//                        popups a page lists in "shots", each opened by its
//                        showShot(name), into F-<page>-<name>.png, and the
//                        open windows it lists in "windows" into
//                        F-<page>-<objectName>.png
//   --strict             exit with 1 when the engine printed any warning
#include <QtCore/qcommandlineparser.h>
#include <QtCore/qdir.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qtimer.h>
#include <QtGui/qimage.h>
#include <QtQml/qqmlapplicationengine.h>
#include <QtQml/qqmllist.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuickControls2/qquickstyle.h>
#include <QtWidgets/qapplication.h>

#include <cstdio>

namespace {
int warnings = 0;
QtMessageHandler previousHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warnings;
    previousHandler(type, context, message);
}

bool blank(const QImage &image)
{
    if (image.isNull())
        return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    previousHandler = qInstallMessageHandler(countWarnings);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption out("out", "Render every page offscreen into FILE-<page>.png.", "FILE");
    QCommandLineOption strict("strict", "Fail when the engine printed a warning.");
    parser.addOptions({out, strict});
    parser.process(app);

    QQuickStyle::setStyle(QStringLiteral("org.zorvan.desktop"));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(GALLERY_IMPORT_PATH));
    const bool offscreen = parser.isSet(out);
    engine.setInitialProperties({{QStringLiteral("offscreen"), offscreen}});
    engine.loadFromModule("Gallery", "Main");
    if (engine.rootObjects().isEmpty())
        return 1;
    if (!offscreen)
        return app.exec();

    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    const QFileInfo target(parser.value(out));
    const QString stem = target.dir().filePath(target.completeBaseName());
    const QStringList pages = window->property("pageNames").toStringList();
    int failures = 0;
    // Let bindings, delayed bindings, the first paints and the given number
    // of 40 ms rounds pass.
    const auto settle = [&app](int rounds) {
        for (int n = 0; n < rounds; ++n) {
            QTimer::singleShot(40, &app, &QCoreApplication::quit);
            app.exec();
        }
    };
    const auto write = [&](QQuickWindow *shown, const QString &name) {
        const QImage image = shown->grabWindow();
        const QString file = stem + QLatin1Char('-') + name + QStringLiteral(".png");
        if (!image.save(file)) {
            std::fprintf(stderr, "gallery: could not write %s\n", qPrintable(file));
            ++failures;
        } else {
            std::printf("gallery: wrote %s\n", qPrintable(QDir::toNativeSeparators(file)));
        }
        if (blank(image)) {
            std::fprintf(stderr, "gallery: %s rendered blank\n", qPrintable(name));
            ++failures;
        }
    };
    for (int i = 0; i < pages.size(); ++i) {
        window->setProperty("currentPage", i);
        settle(5);
        write(window, pages.at(i));
        // Tool tips wait their delay and fade in: a second for each shot.
        // The pages are the visible items that list shots or windows.
        QList<QQuickItem *> items{window->contentItem()};
        for (qsizetype n = 0; n < items.size(); ++n) {
            QQuickItem *page = items.at(n);
            if (!page->isVisible())
                continue;
            items.append(page->childItems());
            const QStringList shots = page->property("shots").toStringList();
            for (const QString &shot : shots) {
                QMetaObject::invokeMethod(page, "showShot", Q_ARG(QString, shot));
                settle(25);
                write(window, pages.at(i) + QLatin1Char('-') + shot);
                // Closed again, fades included, before the next one opens.
                QMetaObject::invokeMethod(page, "showShot", Q_ARG(QString, QString()));
                settle(10);
            }
            // The windows it has open.
            const QQmlListReference windows(page, "windows");
            for (qsizetype w = 0; w < windows.count(); ++w) {
                auto *shown = qobject_cast<QQuickWindow *>(windows.at(w));
                if (shown && shown->isVisible())
                    write(shown, pages.at(i) + QLatin1Char('-') + shown->objectName());
            }
        }
    }
    if (parser.isSet(strict) && warnings > 0) {
        std::fprintf(stderr, "gallery: %d warning(s) printed\n", warnings);
        return 1;
    }
    return failures ? 1 : 0;
}
