#include "translationloader.h"

#include "languagelist.h"

#include <QtCore/qcoreapplication.h>
#include <QtCore/qcoreevent.h>
#include <QtCore/qlocale.h>
#include <QtCore/qstandardpaths.h>
#include <QtCore/qthread.h>
#include <QtCore/qtranslator.h>

#include <atomic>

namespace {

QString systemLocaleName()
{
    return QLocale::system().name(QLocale::TagSeparator::Underscore);
}

// Set by the start-up routine when it queues the loading; cleared by
// whichever runs it first, the queued call or loadPendingCatalogues().
std::atomic<bool> startupPending = false;

bool onApplicationThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app && app->thread() == QThread::currentThread();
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
    if (app->thread() == QThread::currentThread()) {
        loadCatalogues(false);
        return;
    }
    startupPending = true;
    QMetaObject::invokeMethod(app, [] { loadPendingCatalogues(); }, Qt::QueuedConnection);
}

void loadPendingCatalogues()
{
    if (onApplicationThread() && startupPending.exchange(false))
        loadCatalogues(false);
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
