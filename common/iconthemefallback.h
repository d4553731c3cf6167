// The icon theme for bare environments.  The desktop decides the icon theme;
// only when it names none (offscreen runs, minimal sessions) the icon folders
// of the XDG data directories are searched and a freely licensed theme found
// there is used.  Shared by the layers that look icons up by theme name.
#pragma once

#include <QtCore/qfileinfo.h>
#include <QtCore/qstandardpaths.h>
#include <QtCore/qstringlist.h>
#include <QtGui/qicon.h>

namespace zorvan {

inline void ensureIconTheme()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    if (!QIcon::themeName().isEmpty() && QIcon::themeName() != QLatin1String("hicolor"))
        return;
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

} // namespace zorvan
