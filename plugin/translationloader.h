// Installs the module's translation catalogues (halvex_qt) into the
// application: English first, then the first of the user-interface languages,
// or of their base languages, that has a catalogue. It does so when the
// application object starts and again whenever the system locale's name
// changes.
#pragma once

#include <QtCore/qobject.h>
#include <QtCore/qstring.h>

// Finds "locale/<language>/LC_MESSAGES/halvex_qt.qm" among the generic data
// locations and installs it on the application object. Returns whether a
// catalogue was found, loaded and installed. A tag that is not made of
// letters, digits and "_" only is never looked up.
bool loadCatalogue(const QString &language);

// Installs the English catalogue and the catalogue of the first candidate
// language that has one. The start-up run (languageChanged false) also
// creates the LanguageChangeWatcher.
void loadCatalogues(bool languageChanged);

// Start-up routine of the application object (added with qAddPreRoutine).
// Loads at once on the application object's thread, otherwise queues the
// loading to that thread.
void scheduleCatalogueLoading();

// Runs a start-up loading that is queued and has not run yet, at once, when
// called on the application object's thread; the queued call then finds
// nothing left to do. Elsewhere, and when nothing is pending, does nothing.
void loadPendingCatalogues();

// Reloads the catalogues when a language-change event reaches the
// application object and the system locale's name has changed since the last
// run. It never consumes an event.
class LanguageChangeWatcher : public QObject
{
public:
    explicit LanguageChangeWatcher(QObject *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_localeName;
};
