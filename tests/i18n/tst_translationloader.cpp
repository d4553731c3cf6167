// The translation loader: the candidate languages, which catalogues end up
// installed for a given system locale, reloading on a locale change, the
// queued start-up from another thread and its earlier run by an engine, and
// the module in a real application's first scene, in a child process.
#include "languagelist.h"
#include "translationloader.h"

#include <QtCore/private/qlocale_p.h>
#include <QtCore/qcoreapplication.h>
#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qprocess.h>
#include <QtCore/qtemporarydir.h>
#include <QtCore/qthread.h>
#include <QtCore/qtranslator.h>
#include <QtTest/qtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The source text, which translate() also returns when no installed catalogue has an entry. A
// lookup that yields it therefore means that no other language has taken effect.
const QString english = u"Clear search"_s;
const QString german = u"Suche leeren"_s;
const QString french = u"Effacer la recherche"_s;

// Stands in for the desktop's locale: the locale named by the first tag, with
// the given user-interface languages.
class FakeSystemLocale : public QSystemLocale
{
public:
    // The QSystemLocale constructor registers the new object as the process's system locale and
    // its destructor withdraws it, so the fake applies just as long as it lives. value(0) also
    // accepts an empty list, where first() would not.
    explicit FakeSystemLocale(const QStringList &uiLanguages)
        : m_locale(uiLanguages.value(0)), m_uiLanguages(uiLanguages)
    {
    }

    QVariant query(QueryType type, QVariant &&) const override
    {
        switch (type) {
        case LanguageId:
            return uint(m_locale.language());
        case TerritoryId:
            return uint(m_locale.territory());
        case ScriptId:
            return uint(m_locale.script());
        case UILanguages:
            return m_uiLanguages;
        // An invalid QVariant tells Qt that this source has no answer, and Qt then takes the data
        // from fallbackLocale().
        default:
            return QVariant();
        }
    }

    QLocale fallbackLocale() const override { return m_locale; }

private:
    QLocale m_locale;
    QStringList m_uiLanguages;
};

// Records every language-change event that gets past the filters installed
// after it.
class LanguageChangeRecorder : public QObject
{
public:
    QList<QObject *> receivers;

    // Qt calls the filter installed last first. As a filter on the application object it also sees
    // events for other objects of the application's thread. It passes everything on, so recording
    // does not alter delivery.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            receivers.append(watched);
        return QObject::eventFilter(watched, event);
    }
};

QList<QTranslator *> installedTranslators()
{
    // Counts on the loader making the application the parent of its translators; one held
    // elsewhere would be missed by the tests and by cleanup().
    return qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly);
}

int watcherCount()
{
    int count = 0;
    // dynamic_cast needs no meta-object in the watcher class. Each comparison adds 0 or 1.
    for (QObject *child : qApp->children())
        count += dynamic_cast<LanguageChangeWatcher *>(child) != nullptr;
    return count;
}

QString clearSearch()
{
    // Installed translators are asked from the newest to the oldest, so this shows which catalogue
    // wins, not merely which ones are loaded.
    return QCoreApplication::translate("SearchField", "Clear search");
}

void sendLanguageChange(QObject *receiver)
{
    QEvent event(QEvent::LanguageChange);
    // sendEvent() delivers before it returns, so the event can live on the stack and callers can
    // check the outcome on the next line.
    QCoreApplication::sendEvent(receiver, &event);
}

// A failing QVERIFY or QCOMPARE returns from this helper only, not from its caller. The caller has
// to ask QTest::currentTestFailed() afterwards, as initTestCase() does.
void writeFile(const QString &path, const QByteArray &contents)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

} // namespace

// The cases share process-wide state: the application's translators, its watcher and the
// registered system locale. init() checks before each data row that no translator or watcher is
// left, and cleanup() clears up after each row, even one that stopped at a failed check.
class tst_TranslationLoader : public QObject
{
    Q_OBJECT

private:
    // Catalogues the build does not make: a corrupt one and valid ones placed
    // where only a tag escaping its folder would reach them.
    QTemporaryDir m_dataHome;
    // Given to the child processes as their data home, so that they do not find the files planted
    // in m_dataHome.
    QTemporaryDir m_emptyDataHome;
    std::unique_ptr<FakeSystemLocale> m_locale;

    void useLocale(const QStringList &uiLanguages)
    {
        // Destroys the old fake before the new one is built. With the assignment alone, both would
        // be registered for a moment and the old one would be withdrawn last.
        m_locale.reset();
        m_locale = std::make_unique<FakeSystemLocale>(uiLanguages);
    }

private slots:
    void initTestCase()
    {
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        QVERIFY(m_dataHome.isValid());
        QVERIFY(m_emptyDataHome.isValid());

        // A real catalogue is planted, so a tag that escapes shows up as French text instead of
        // failing to load unnoticed.
        QFile french(QStringLiteral(ZORVAN_BUILD_DIR "/share/locale/fr/LC_MESSAGES/halvex_qt.qm"));
        QVERIFY(french.open(QIODevice::ReadOnly));
        const QByteArray frenchCatalogue = french.readAll();
        const QString locale = m_dataHome.filePath(u"locale"_s);
        writeFile(locale + u"/fr_CA/LC_MESSAGES/halvex_qt.qm"_s, "not a catalogue");
        writeFile(locale + u"/escaped/LC_MESSAGES/halvex_qt.qm"_s, frenchCatalogue);
        // No language folder here: this is the path that results when the tag is empty.
        writeFile(locale + u"/LC_MESSAGES/halvex_qt.qm"_s, frenchCatalogue);
        // The folder must exist, or the file system could not resolve "x/../escaped" and that row
        // would pass even without a check on the tag.
        QVERIFY(QDir().mkpath(locale + u"/x"_s));
        QVERIFY(!QTest::currentTestFailed());

        // Searched before the build tree's share/ named by XDG_DATA_DIRS.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    }

    void init()
    {
        QVERIFY(installedTranslators().isEmpty());
        QCOMPARE(watcherCount(), 0);
    }

    void cleanup()
    {
        // The loader never removes anything; the tests start every case afresh.
        const QObjectList children = qApp->children();
        // Walks a copy of the child list, since each delete changes the application's own. The
        // watchers go first because removing a translator sends the application another
        // LanguageChange, which they would otherwise handle.
        for (QObject *child : children) {
            if (dynamic_cast<LanguageChangeWatcher *>(child))
                delete child;
        }
        for (QTranslator *translator : installedTranslators()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        m_locale.reset();
    }

    void candidates_data()
    {
        QTest::addColumn<QStringList>("reported");
        QTest::addColumn<QStringList>("candidates");

        QTest::newRow("German, then US English")
                << QStringList{"de-DE", "en-US"} << QStringList{"de_DE", "de", "en_US", "en"};
        // Both entries share the base "pt", so it is added once, behind the second of them, and
        // does not come between pt_BR and pt_PT.
        QTest::newRow("two Portuguese")
                << QStringList{"pt-BR", "pt-PT"} << QStringList{"pt_BR", "pt_PT", "pt"};
        QTest::newRow("British English first")
                << QStringList{"en-GB", "de-DE"} << QStringList{"en_GB", "en", "de_DE", "de"};
        // "de" waits for de_AT, the last entry with that base, and so ends up behind both English
        // candidates.
        QTest::newRow("base behind the last entry sharing it")
                << QStringList{"de-DE", "en-US", "de-AT"}
                << QStringList{"de_DE", "en_US", "en", "de_AT", "de"};
        QTest::newRow("bare language") << QStringList{"fr"} << QStringList{"fr"};
        QTest::newRow("US English alone") << QStringList{"en-US"} << QStringList{"en_US", "en"};
        // The base is what stands before the first separator: zh_Hant_TW gives "zh", with no
        // intermediate "zh_Hant".
        QTest::newRow("script and territory")
                << QStringList{"zh-Hant-TW", "zh-Hans"} << QStringList{"zh_Hant_TW", "zh_Hans", "zh"};
        // With the separator in front there is nothing before it to serve as a base, so none is
        // added. The empty entry is kept here; loadCatalogue() is what refuses it.
        QTest::newRow("leading separator, none, empty")
                << QStringList{"-de", "_fr", "it", ""} << QStringList{"_de", "_fr", "it", ""};
        QTest::newRow("base already later") << QStringList{"de-DE", "fr", "de"}
                                            << QStringList{"de_DE", "fr", "de"};
        // A base that was reported earlier keeps its place and is not repeated behind de_DE.
        QTest::newRow("base only earlier") << QStringList{"de", "fr", "de-DE"}
                                           << QStringList{"de", "fr", "de_DE"};
        QTest::newRow("prefix is case-sensitive")
                << QStringList{"de-DE", "DE-CH"} << QStringList{"de_DE", "de", "DE_CH", "DE"};
        QTest::newRow("repeats dropped") << QStringList{"fr", "de", "fr"} << QStringList{"fr", "de"};
        QTest::newRow("nothing reported") << QStringList{} << QStringList{};
    }

    void candidates()
    {
        QFETCH(QStringList, reported);
        QFETCH(QStringList, candidates);
        QCOMPARE(catalogueCandidates(reported), candidates);
    }

    void unsafeTagsAreNeverLookedUp_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("loads");

        // Each path below would reach a valid catalogue if it were used.
        QTest::newRow("plain tag") << u"escaped"_s << true;
        QTest::newRow("parent folder") << u"x/../escaped"_s << false;
        // Climbs out of the locale folder and back in, ending at the same planted catalogue as the
        // plain tag.
        QTest::newRow("leading parent") << u"../locale/escaped"_s << false;
        QTest::newRow("current folder") << u"./escaped"_s << false;
        QTest::newRow("trailing slash") << u"escaped/"_s << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("dash not turned into underscore") << u"fr-CA"_s << false;
    }

    void unsafeTagsAreNeverLookedUp()
    {
        QFETCH(QString, tag);
        QFETCH(bool, loads);
        QCOMPARE(loadCatalogue(tag), loads);
        // A refused tag must leave no translator behind, not even an empty one. A direct
        // loadCatalogue() call adds just the one catalogue, without the English one that
        // loadCatalogues() brings along.
        QCOMPARE(installedTranslators().size(), loads ? 1 : 0);
        QCOMPARE(clearSearch(), loads ? french : english);
    }

    void startupRun_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("translation");
        // English is installed in every row, so 1 means English alone and 2 means English plus the
        // one language found.
        QTest::addColumn<int>("translators");

        QTest::newRow("German") << QStringList{"de-DE", "en-US"} << german << 2;
        QTest::newRow("base language") << QStringList{"de-AT"} << german << 2;
        QTest::newRow("French") << QStringList{"fr-FR"} << french << 2;
        // The candidates are en_GB, en, de_DE, de. The walk stops at English, so the German
        // catalogue is not added although it exists.
        QTest::newRow("English ends the walk") << QStringList{"en-GB", "de-DE"} << english << 1;
        QTest::newRow("US English alone") << QStringList{"en-US"} << english << 1;
        QTest::newRow("no catalogue") << QStringList{"pt-BR", "it"} << english << 1;
        // The candidates are fr_CA, then fr. The planted fr_CA file is no catalogue, so the walk
        // goes on to fr and the count is still 2.
        QTest::newRow("corrupt catalogue skipped") << QStringList{"fr-CA"} << french << 2;
        // Following the first tag would give French, so German proves that it was passed over.
        QTest::newRow("escaping tag skipped")
                << QStringList{"x/../escaped", "de-DE"} << german << 2;
    }

    void startupRun()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, translation);
        QFETCH(int, translators);

        useLocale(uiLanguages);
        loadCatalogues(false);
        QCOMPARE(clearSearch(), translation);
        QCOMPARE(installedTranslators().size(), translators);
        QCOMPARE(watcherCount(), 1);
    }

    void reloadOnlyWhenTheLocaleNameChanges()
    {
        LanguageChangeRecorder recorder;
        // Must come before loadCatalogues() creates the watcher: the later filter runs first, and
        // the recorder then sees only what the watcher lets through.
        qApp->installEventFilter(&recorder);
        QObject other;

        useLocale({u"de-DE"_s});
        loadCatalogues(false);
        QCOMPARE(clearSearch(), german);
        QCOMPARE(installedTranslators().size(), 2);

        // Same locale name, other languages: no reload.
        useLocale({u"de-DE"_s, u"fr-FR"_s});
        // Installing translators sends LanguageChange events as well; those from the first load
        // are dropped here.
        recorder.receivers.clear();
        sendLanguageChange(qApp);
        QCOMPARE(recorder.receivers, QList<QObject *>{qApp});
        QCOMPARE(installedTranslators().size(), 2);

        // Another locale, but the event goes to another object.
        useLocale({u"fr-FR"_s});
        recorder.receivers.clear();
        sendLanguageChange(&other);
        QCOMPARE(recorder.receivers, QList<QObject *>{&other});
        QCOMPARE(installedTranslators().size(), 2);
        QCOMPARE(clearSearch(), german);

        // The application hears of it: English and French go on top.
        recorder.receivers.clear();
        sendLanguageChange(qApp);
        // Checks contains(), not an exact list, because installing the new translators sends the
        // application further events while this one is being handled.
        QVERIFY(recorder.receivers.contains(qApp));
        // The first two translators stay installed and two are added, 2 + 2 = 4. French wins
        // because it was installed last.
        QCOMPARE(installedTranslators().size(), 4);
        QCOMPARE(clearSearch(), french);

        // Installing those translators changed nothing further.
        recorder.receivers.clear();
        sendLanguageChange(qApp);
        QCOMPARE(recorder.receivers, QList<QObject *>{qApp});
        QCOMPARE(installedTranslators().size(), 4);
        QCOMPARE(watcherCount(), 1);

        qApp->removeEventFilter(&recorder);
    }

    void schedule_data()
    {
        QTest::addColumn<bool>("fromWorker");
        QTest::addColumn<bool>("engineFirst");
        QTest::newRow("application thread") << false << false;
        QTest::newRow("worker thread") << true << false;
        // An engine initialising the module runs the queued loading before
        // the event loop does; the queued call then adds nothing.
        QTest::newRow("worker thread, engine first") << true << true;
    }

    void schedule()
    {
        QFETCH(bool, fromWorker);
        QFETCH(bool, engineFirst);
        useLocale({u"de-DE"_s});

        if (fromWorker) {
            // QThread::create() leaves the thread object to the caller, hence the unique_ptr.
            std::unique_ptr<QThread> worker(QThread::create(scheduleCatalogueLoading));
            worker->start();
            QVERIFY(worker->wait(10000));
            // The worker has finished, but its request is still queued for the application's
            // thread, where no events have been processed yet.
            QVERIFY(installedTranslators().isEmpty());
            QCOMPARE(watcherCount(), 0);
            QCOMPARE(clearSearch(), english);
            // Off the application's thread it waits.
            std::unique_ptr<QThread> other(QThread::create(loadPendingCatalogues));
            other->start();
            QVERIFY(other->wait(10000));
            QVERIFY(installedTranslators().isEmpty());
            if (engineFirst) {
                loadPendingCatalogues();
                QCOMPARE(installedTranslators().size(), 2);
                QCOMPARE(clearSearch(), german);
            }
            // Delivers the queued call. If loadPendingCatalogues() has already done the work, the
            // count must stay at 2 rather than grow to 4.
            QCoreApplication::processEvents();
        } else {
            // On the application's own thread the loading happens within the call, so no event
            // processing is needed before the checks.
            scheduleCatalogueLoading();
        }

        QCOMPARE(installedTranslators().size(), 2);
        QCOMPARE(watcherCount(), 1);
        QCOMPARE(clearSearch(), german);
        for (QTranslator *translator : installedTranslators())
            QCOMPARE(translator->thread(), qApp->thread());
        // Nothing is pending any more.
        loadPendingCatalogues();
        QCOMPARE(installedTranslators().size(), 2);
    }

    void application_data()
    {
        QTest::addColumn<bool>("early");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("translation");

        QTest::newRow("German") << false << u"de_DE:en_US"_s << u"de_DE.UTF-8"_s << german;
        QTest::newRow("French") << false << u"fr"_s << u"fr_FR.UTF-8"_s << french;
        QTest::newRow("English first") << false << u"en_GB:de_DE"_s << u"en_GB.UTF-8"_s << english;
        QTest::newRow("C locale") << false << QString() << u"C"_s << english;
        // With LANGUAGE empty the language comes from LC_ALL: de_AT has no catalogue of its own
        // and falls back to de.
        QTest::newRow("loaded before the application, base language")
                << true << QString() << u"de_AT.UTF-8"_s << german;
        QTest::newRow("loaded before the application, C locale")
                << true << QString() << u"C"_s << english;
    }

    void application()
    {
        QFETCH(bool, early);
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, translation);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // initTestCase() put the planted folder into this process's environment, which the child
        // would otherwise inherit.
        env.insert(u"XDG_DATA_HOME"_s, m_emptyDataHome.path());
        env.insert(u"LANGUAGE"_s, language);
        env.insert(u"LC_ALL"_s, lcAll);
        QProcess probe;
        probe.setProcessEnvironment(env);
        QStringList arguments;
        if (early)
            arguments << u"--early"_s << QStringLiteral(STYLE_PLUGIN);
        probe.start(QStringLiteral(CATALOGUE_PROBE), arguments);
        // Longer than the probe's own limit of half a minute, so a missing tool tip is reported by
        // its exit code 3 and not by a timeout here.
        QVERIFY(probe.waitForFinished(60000));
        const QByteArray errors = probe.readAllStandardError();
        QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
                 errors.constData());
        // An empty text would vanish in the split and leave fewer than two entries, so the
        // comparison still fails.
        const QStringList texts = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        // The clear button's text as the first scene was made, before the
        // event loop ran, and its tool tip as shown.
        QCOMPARE(texts, QStringList({translation, translation}));
    }
};

// Creates a QCoreApplication, which is enough for translators and events; the part that needs
// windows runs in the child process.
QTEST_GUILESS_MAIN(tst_TranslationLoader)
#include "tst_translationloader.moc"
