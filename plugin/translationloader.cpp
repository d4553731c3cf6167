#include "translationloader.h"

#include "languagelist.h"

#include <QtCore/qcoreapplication.h>
#include <QtCore/qcoreevent.h>
#include <QtCore/qlocale.h>
#include <QtCore/qstandardpaths.h>
#include <QtCore/qthread.h>
#include <QtCore/qtranslator.h>

namespace {

QString systemLocaleName()
{
    return QLocale::system().name(QLocale::TagSeparator::Underscore);
}

} // namespace

bool loadCatalogue(const QString &language)
{
    // The tags come from the environment: anything that could leave the
    // catalogue's folder ("/", "..") or is empty is treated as missing.
    if (!isSafeLanguageTag(language))
        return false;

    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;

    const QString file = QStandardPaths::locate(
            QStandardPaths::GenericDataLocation,
            QLatin1String("locale/") + language + QLatin1String("/LC_MESSAGES/halvex_qt.qm"));
    if (file.isEmpty())
        return false;

    auto *translator = new QTranslator(app);
    if (translator->load(file)) {
        QCoreApplication::installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}

void loadCatalogues(bool languageChanged)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;

    // Installed first, so consulted after the language's own catalogue.
    loadCatalogue(QStringLiteral("en"));

    const QStringList candidates = catalogueCandidates(
            QLocale::system().uiLanguages(QLocale::TagSeparator::Dash));
    for (const QString &language : candidates) {
        if (language == u"en")
            break;
        if (loadCatalogue(language))
            break;
    }

    if (!languageChanged)
        app->installEventFilter(new LanguageChangeWatcher(app));
}

void scheduleCatalogueLoading()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    if (app->thread() == QThread::currentThread())
        loadCatalogues(false);
    else
        QMetaObject::invokeMethod(app, [] { loadCatalogues(false); }, Qt::QueuedConnection);
}

LanguageChangeWatcher::LanguageChangeWatcher(QObject *parent)
    : QObject(parent), m_localeName(systemLocaleName())
{
}

bool LanguageChangeWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
        const QString name = systemLocaleName();
        // Installing the new translators sends further language-change
        // events; the name is stored first, so they find it unchanged.
        if (name != m_localeName) {
            m_localeName = name;
            loadCatalogues(true);
        }
    }
    return QObject::eventFilter(watched, event);
}
