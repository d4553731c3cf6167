#include "speller.h"

#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qhash.h>
#include <QtCore/qlocale.h>
#include <QtCore/qregularexpression.h>
#include <QtCore/qsavefile.h>
#include <QtCore/qstandardpaths.h>

#include <hunspell.hxx>

namespace Scrivle {

namespace {

// One speller per language for the whole application, so that words added or
// ignored in one text area count in all of them. A language without
// dictionary is remembered as null.
QHash<QString, QSharedPointer<Speller>> &cache()
{
    static QHash<QString, QSharedPointer<Speller>> spellers;
    return spellers;
}

// "en-US", "en_US.UTF-8", "en_US@euro" -> "en_US"
QString normalisedLocaleName(QString name)
{
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0)
        name.truncate(cut);
    return name;
}

bool isSafeLanguageName(const QString &language)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z]{2,3}(_[A-Za-z0-9]+)*$"));
    return valid.match(language).hasMatch();
}

} // namespace

Speller::Speller(const QString &language, const QString &affPath, const QString &dicPath)
    : m_language(language)
{
    m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(affPath).constData(),
                                            QFile::encodeName(dicPath).constData());
    const QByteArray encodingName = QByteArray::fromStdString(m_hunspell->get_dict_encoding());
    if (auto encoding = QStringConverter::encodingForName(encodingName.constData()))
        m_encoding = *encoding;
    else if (encodingName.startsWith("ISO8859-1") || encodingName.startsWith("ISO-8859-1"))
        m_encoding = QStringConverter::Latin1;

    QFile personal(personalDictionaryPath(language));
    if (personal.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!personal.atEnd()) {
            const QString word = QString::fromUtf8(personal.readLine()).trimmed();
            if (isAcceptableWord(word))
                addToHunspell(word);
        }
    }
}

Speller::~Speller() = default;

QStringList Speller::dictionaryDirectories()
{
    QStringList dirs;
    const QString dicPath = qEnvironmentVariable("DICPATH");
    for (const QString &dir : dicPath.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        dirs << dir;
    const QStringList dataDirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &data : std::as_const(dataDirs)) {
        dirs << data + QStringLiteral("/hunspell");
        dirs << data + QStringLiteral("/myspell");
        dirs << data + QStringLiteral("/myspell/dicts");
    }
    dirs.removeDuplicates();
    return dirs;
}

QStringList Speller::availableLanguages()
{
    QStringList languages;
    for (const QString &dir : dictionaryDirectories()) {
        const QFileInfoList files = QDir(dir).entryInfoList({QStringLiteral("*.dic")}, QDir::Files | QDir::Readable);
        for (const QFileInfo &file : files) {
            const QString language = file.completeBaseName();
            if (isSafeLanguageName(language) && QFileInfo::exists(file.absolutePath() + QLatin1Char('/') + language + QStringLiteral(".aff")))
                languages << language;
        }
    }
    languages.removeDuplicates();
    languages.sort();
    return languages;
}

QString Speller::bestLanguage(const QStringList &localeNames)
{
    const QStringList available = availableLanguages();
    if (available.isEmpty())
        return {};
    auto firstWithPrefix = [&](const QString &prefix) -> QString {
        for (const QString &language : available) {
            if (language == prefix || language.startsWith(prefix + QLatin1Char('_')))
                return language;
        }
        return {};
    };
    for (const QString &raw : localeNames) {
        const QString name = normalisedLocaleName(raw);
        if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
            continue;
        if (available.contains(name))
            return name;
        const QString base = name.section(QLatin1Char('_'), 0, 0);
        if (available.contains(base))
            return base;
        const QString sameLanguage = firstWithPrefix(base);
        if (!sameLanguage.isEmpty())
            return sameLanguage;
    }
    if (available.contains(QStringLiteral("en_US")))
        return QStringLiteral("en_US");
    return firstWithPrefix(QStringLiteral("en"));
}

QSharedPointer<Speller> Speller::forUser()
{
    QStringList names;
    const QLocale system = QLocale::system();
    names << system.name();
    names << system.uiLanguages();
    return forLanguage(bestLanguage(names));
}

QSharedPointer<Speller> Speller::forLanguage(const QString &language)
{
    if (!isSafeLanguageName(language))
        return {};
    auto it = cache().constFind(language);
    if (it != cache().constEnd())
        return *it;
    QSharedPointer<Speller> speller;
    for (const QString &dir : dictionaryDirectories()) {
        const QString aff = dir + QLatin1Char('/') + language + QStringLiteral(".aff");
        const QString dic = dir + QLatin1Char('/') + language + QStringLiteral(".dic");
        if (QFileInfo(aff).isReadable() && QFileInfo(dic).isReadable()) {
            speller.reset(new Speller(language, aff, dic));
            break;
        }
    }
    cache().insert(language, speller);
    return speller;
}

QString Speller::personalDictionaryPath(const QString &language)
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dir.isEmpty() || !isSafeLanguageName(language))
        return {};
    return dir + QStringLiteral("/scrivle/personal-") + language + QStringLiteral(".txt");
}

bool Speller::isAcceptableWord(const QString &word)
{
    if (word.isEmpty() || word.size() > 100)
        return false;
    for (const QChar c : word) {
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

std::string Speller::encode(const QString &word, bool *ok) const
{
    QStringEncoder encoder(m_encoding);
    const QByteArray bytes = encoder.encode(word);
    *ok = !encoder.hasError();
    if (m_encoding == QStringConverter::Latin1) {
        for (const QChar c : word) {
            if (c.unicode() > 0xff)
                *ok = false;
        }
    }
    return bytes.toStdString();
}

QString Speller::decode(const std::string &bytes) const
{
    QStringDecoder decoder(m_encoding);
    return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

bool Speller::isCorrect(const QString &word) const
{
    if (word.isEmpty() || m_ignored.contains(word))
        return true;
    bool ok = false;
    const std::string encoded = encode(word, &ok);
    if (!ok)
        return true; // a word the dictionary cannot even spell is not ours to judge
    return m_hunspell->spell(encoded);
}

QStringList Speller::suggestions(const QString &word, int max) const
{
    QStringList result;
    if (word.isEmpty() || max <= 0)
        return result;
    bool ok = false;
    const std::string encoded = encode(word, &ok);
    if (!ok)
        return result;
    for (const std::string &suggestion : m_hunspell->suggest(encoded)) {
        const QString text = decode(suggestion);
        if (!text.isEmpty() && !result.contains(text))
            result << text;
        if (result.size() >= max)
            break;
    }
    return result;
}

bool Speller::addToHunspell(const QString &word)
{
    bool ok = false;
    const std::string encoded = encode(word, &ok);
    if (!ok)
        return false;
    m_hunspell->add(encoded);
    return true;
}

bool Speller::addToDictionary(const QString &word)
{
    if (!isAcceptableWord(word) || !addToHunspell(word))
        return false;
    const QString path = personalDictionaryPath(m_language);
    if (!path.isEmpty()) {
        QStringList words;
        QFile existing(path);
        if (existing.open(QIODevice::ReadOnly | QIODevice::Text)) {
            while (!existing.atEnd())
                words << QString::fromUtf8(existing.readLine()).trimmed();
            existing.close();
        }
        if (!words.contains(word)) {
            words.removeAll(QString());
            words << word;
            QDir().mkpath(QFileInfo(path).absolutePath());
            QSaveFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
                file.write(words.join(QLatin1Char('\n')).toUtf8() + '\n');
                file.commit();
            }
        }
    }
    emit wordsChanged();
    return true;
}

bool Speller::ignore(const QString &word)
{
    if (!isAcceptableWord(word))
        return false;
    if (!m_ignored.contains(word)) {
        m_ignored.insert(word);
        emit wordsChanged();
    }
    return true;
}

} // namespace Scrivle
