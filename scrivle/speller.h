// Spell checking with hunspell, shared by every highlighter of one language.
#pragma once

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
    static QStringList availableLanguages();
    // The dictionary name that fits a locale name best, or "" when none does.
    static QString bestLanguage(const QStringList &localeNames);

    QString language() const { return m_language; }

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

private:
    Speller(const QString &language, const QString &affPath, const QString &dicPath);
    bool addToHunspell(const QString &word);
    std::string encode(const QString &word, bool *ok) const;
    QString decode(const std::string &bytes) const;
    static bool isAcceptableWord(const QString &word);

    QString m_language;
    std::unique_ptr<Hunspell> m_hunspell;
    QStringConverter::Encoding m_encoding = QStringConverter::Utf8;
    QSet<QString> m_ignored;
};

} // namespace Scrivle
