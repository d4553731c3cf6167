// Spell checking with hunspell, shared by every highlighter of one language.
#pragma once

#include <QtCore/qfuturewatcher.h>
#include <QtCore/qobject.h>
#include <QtCore/qset.h>
#include <QtCore/qsharedpointer.h>
#include <QtCore/qstringconverter.h>
#include <QtCore/qstringlist.h>

#include <memory>

class Hunspell;

namespace Scrivle {

class Speller : public QObject
{
    Q_OBJECT
public:
    ~Speller() override;

    // The speller of the user's language (the system locale, then the
    // interface languages, then English), or null when no dictionary for any
    // of them is installed.
    static QSharedPointer<Speller> forUser();
    // The speller of one language ("en_US", "de"), or null without dictionary.
    static QSharedPointer<Speller> forLanguage(const QString &language);

    // Directories searched for "<language>.aff" and "<language>.dic":
    // $DICPATH (colon separated), the user's and the system's data
    // directories ("hunspell" and "myspell" below them).
    static QStringList dictionaryDirectories();
    // The languages of the dictionaries in those directories. The search is
    // made once for the application and made again when one of the
    // directories changes.
    static QStringList availableLanguages();
    // The dictionary name that fits a locale name best, or "" when none does.
    static QString bestLanguage(const QStringList &localeNames);

    QString language() const { return m_language; }

    // Whether the dictionary has been read. A speller reads it on a worker
    // thread from its creation on, so that making one holds up nothing;
    // the members below that need the dictionary wait for it.
    bool isLoaded() const;

    // Words are compared in their composed form (NFC). A word that the
    // dictionary's encoding cannot hold is not one of its words.
    bool isCorrect(const QString &word) const;
    QStringList suggestions(const QString &word, int max) const;

    // Words the user added: accepted from now on and kept in the personal
    // word list of the language.
    bool addToDictionary(const QString &word);
    // Words the user chose to ignore: accepted until the application quits.
    bool ignore(const QString &word);

    static QString personalDictionaryPath(const QString &language);

signals:
    // The set of accepted words grew: highlighters check their text again.
    void wordsChanged();
    // The dictionary has been read: text left unchecked until now can be checked.
    void loaded();

private:
    // What the worker thread hands over: the dictionary with the personal
    // word list added, and the words of that list the encoding cannot hold.
    struct Dictionary
    {
        std::shared_ptr<Hunspell> hunspell;
        QSet<QString> unencodable;
    };

    Speller(const QString &language, const QString &affPath, const QString &dicPath, const QByteArray &encoding);
    static Dictionary load(const QString &affPath, const QString &dicPath, const QByteArray &encoding,
                           const QString &personalPath);
    // The dictionary, waited for while it is still being read.
    Hunspell *hunspell() const;
    void takeDictionary() const;
    void addToHunspell(const QString &word);
    bool encode(const QString &word, std::string *bytes) const;
    QString decode(const std::string &bytes) const;
    static bool isAcceptableWord(const QString &word);
    static void writeToPersonalDictionary(const QString &path, const QString &word);

    QString m_language;
    QFuture<Dictionary> m_loading;
    QFutureWatcher<Dictionary> m_loadWatcher;
    mutable std::shared_ptr<Hunspell> m_hunspell;
    // Words pass to and from hunspell in the dictionary's own encoding.
    QByteArray m_encoding;
    mutable QStringEncoder m_encoder;
    mutable QStringDecoder m_decoder;
    QSet<QString> m_ignored;
    // Words added that the dictionary's encoding cannot hold.
    mutable QSet<QString> m_added;
};

} // namespace Scrivle
