// The icon theme for bare environments.  The desktop decides the icon theme;
// only when it names none (offscreen runs, minimal sessions) the icon folders
// of the XDG data directories are searched and a freely licensed theme found
// there is used.  Shared by the layers that look icons up by theme name.
#pragma once

#include <QtCore/qcoreapplication.h>
#include <QtCore/qdirlisting.h>
#include <QtCore/qfile.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qset.h>
#include <QtCore/qstandardpaths.h>
#include <QtCore/qstringlist.h>
#include <QtCore/qthread.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qicon.h>

#include <future>

namespace zorvan {

// Whether the icon theme was chosen here, for a bare environment.
inline bool &iconThemeChosenHere()
{
    static bool chosen = false;
    return chosen;
}

inline void ensureIconTheme()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    if (!QIcon::themeName().isEmpty() && QIcon::themeName() != QLatin1String("hicolor"))
        return;
    iconThemeChosenHere() = true;
    QStringList paths = QIcon::themeSearchPaths();
    const QStringList dataIcons = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                            QStandardPaths::LocateDirectory);
    for (const QString &path : dataIcons) {
        if (!paths.contains(path))
            paths.append(path);
    }
    QIcon::setThemeSearchPaths(paths);
    for (const char *name : {"breeze", "Adwaita"}) {
        for (const QString &path : std::as_const(paths)) {
            if (QFileInfo::exists(path + u'/' + QLatin1String(name) + QLatin1String("/index.theme"))) {
                QIcon::setThemeName(QLatin1String(name));
                return;
            }
        }
    }
}

// The icon settings a listing is made from, read where the icon settings
// live (the application's thread), so that the listing itself can run on any.
struct IconThemeSettings
{
    QString themeName = QIcon::themeName();
    QString fallbackThemeName = QIcon::fallbackThemeName();
    QStringList searchPaths = QIcon::themeSearchPaths();
    QStringList fallbackSearchPaths = QIcon::fallbackSearchPaths();

    QString key() const
    {
        return themeName + u'|' + fallbackThemeName + u'|' + searchPaths.join(u':') + u'|'
            + fallbackSearchPaths.join(u':');
    }
};

// The names of every file in the folders that a lookup searches: the
// folders each theme's index lists, of the theme, the themes it inherits, the
// fallback theme and hicolor, and the fallback folders. More than a lookup
// would find (any suffix counts), never less.
inline QSet<QString> iconFileNames(const IconThemeSettings &settings)
{
    QSet<QString> names;
    const auto list = [&names](const QString &dir) {
        for (const auto &entry : QDirListing(dir))
            names.insert(entry.completeBaseName());
    };
    const QStringList &paths = settings.searchPaths;
    QStringList themes{settings.themeName};
    for (qsizetype i = 0; i < themes.size(); ++i) {
        // A theme may lie in several search paths (the user's icons beside
        // the system's); the first index found names its folders for all.
        QStringList dirs;
        QStringList subs;
        bool indexRead = false;
        for (const QString &path : paths) {
            const QString dir = path + u'/' + themes.at(i);
            if (!QFileInfo(dir).isDir())
                continue;
            dirs << dir;
            QFile index(dir + QLatin1String("/index.theme"));
            if (indexRead || !index.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            indexRead = true;
            bool inGroup = false;
            while (!index.atEnd()) {
                const QString line = QString::fromUtf8(index.readLine()).trimmed();
                if (line.startsWith(u'[')) {
                    inGroup = line == QLatin1String("[Icon Theme]");
                    continue;
                }
                const qsizetype equals = line.indexOf(u'=');
                if (!inGroup || equals < 0)
                    continue;
                const QStringView key = QStringView(line).first(equals).trimmed();
                const QStringList values = line.mid(equals + 1).split(u',', Qt::SkipEmptyParts);
                if (key == QLatin1String("Inherits")) {
                    for (const QString &parent : values) {
                        if (!themes.contains(parent.trimmed()))
                            themes << parent.trimmed();
                    }
                } else if (key == QLatin1String("Directories") || key == QLatin1String("ScaledDirectories")) {
                    for (const QString &sub : values)
                        subs << sub.trimmed();
                }
            }
        }
        for (const QString &dir : std::as_const(dirs)) {
            for (const QString &sub : std::as_const(subs))
                list(dir + u'/' + sub);
        }
        if (i == 0) {
            for (const QString &last : {settings.fallbackThemeName, QStringLiteral("hicolor")}) {
                if (!last.isEmpty() && !themes.contains(last))
                    themes << last;
            }
        }
    }
    for (const QString &path : settings.fallbackSearchPaths)
        list(path);
    return names;
}

// A listing begun ahead of the first lookup, with the settings it was made
// from.
struct PendingIconListing
{
    QString key;
    std::shared_future<QSet<QString>> names;
};

inline PendingIconListing &pendingIconListing()
{
    static PendingIconListing pending;
    return pending;
}

// The listing takes a thousand and more file-system calls, some milliseconds
// of the first icon lookup. Called on the application's thread while an
// engine loads its first documents, this chooses the bare environment's
// theme and begins the listing on a thread of its own; the first lookup
// takes the result if the settings are still the same.
inline void beginIconFileListing()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        || QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    static bool begun = false;
    if (begun)
        return;
    begun = true;
    ensureIconTheme();
    if (!iconThemeChosenHere())
        return;
    PendingIconListing &pending = pendingIconListing();
    IconThemeSettings settings;
    pending.key = settings.key();
    pending.names = std::async(std::launch::async, [settings] { return iconFileNames(settings); }).share();
}

// A theme icon by name. A lookup that finds nothing walks every folder of
// every theme it searches, once for the name and once for each shorter name
// cut at a dash, and in a bare environment the themes often lack the cache
// file that spares that: there, a name that no picture file of the themes
// carries is not looked up at all. The files are listed once, when the
// first icon is asked for (or ahead of it, by beginIconFileListing()), and
// again when the theme or its search paths change; a picture installed in
// between is not found until then.
inline QIcon themeIcon(const QString &name)
{
    if (iconThemeChosenHere()) {
        static QString listed;
        static QSet<QString> files;
        const IconThemeSettings settings;
        const QString current = settings.key();
        if (listed != current) {
            listed = current;
            PendingIconListing &pending = pendingIconListing();
            files = pending.names.valid() && pending.key == current ? pending.names.get() : iconFileNames(settings);
            pending = {};
        }
        bool found = false;
        for (QStringView candidate = name; !found && !candidate.isEmpty();) {
            found = files.contains(candidate.toString());
            const qsizetype dash = candidate.lastIndexOf(u'-');
            candidate = dash > 0 ? candidate.first(dash) : QStringView();
        }
        if (!found)
            return QIcon();
    }
    return QIcon::fromTheme(name);
}

} // namespace zorvan
