#include "speller.h"

#include <QtCore/qdatetime.h>
#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qhash.h>
#include <QtCore/qlocale.h>
#include <QtCore/qlockfile.h>
#include <QtCore/qmap.h>
#include <QtCore/qregularexpression.h>
#include <QtCore/qsavefile.h>
#include <QtCore/qstandardpaths.h>
#include <QtCore/qtimezone.h>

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
    static const QRegularExpression suffix(QStringLiteral("[.@]"));
    const qsizetype cut = name.indexOf(suffix);
    if (cut >= 0)
        name.truncate(cut);
    return name;
}

bool isSafeLanguageName(const QString &language)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z]{2,3}(_[A-Za-z0-9]+)*$"));
    return valid.match(language).hasMatch();
}

// The dictionaries on disk, found once for the whole application: for each
// language the first directory that holds both of its files.
struct DictionaryScan
{
    QStringList directories;
    // Each directory's modification time, -1 while it does not exist.
    QList<qint64> stamps;
    // A directory changed just before the search could change again within
    // the file system's clock step and keep its time: until its time lies
    // well before a search, every lookup searches again.
    bool unsettled = false;
    QMap<QString, QString> directoryOf;
};

const DictionaryScan &dictionaryScan()
{
    static DictionaryScan current;
    const QStringList directories = Speller::dictionaryDirectories();
    QList<qint64> stamps;
    stamps.reserve(directories.size());
    for (const QString &dir : directories) {
        const QDateTime modified = QFileInfo(dir).lastModified(QTimeZone::UTC);
        stamps << (modified.isValid() ? modified.toMSecsSinceEpoch() : -1);
    }
    if (!current.unsettled && stamps == current.stamps && directories == current.directories)
        return current;

    constexpr qint64 clockStep = 2000;
    const qint64 searchedAt = QDateTime::currentMSecsSinceEpoch();
    current = {directories, stamps, false, {}};
    for (qsizetype i = 0; i < directories.size(); ++i) {
        if (stamps.at(i) < 0)
            continue;
        current.unsettled |= stamps.at(i) > searchedAt - clockStep;
        const QFileInfoList files = QDir(directories.at(i)).entryInfoList({QStringLiteral("*.dic")}, QDir::Files | QDir::Readable);
        for (const QFileInfo &file : files) {
            const QString language = file.completeBaseName();
            if (isSafeLanguageName(language) && !current.directoryOf.contains(language)
                && QFileInfo(file.absolutePath() + QLatin1Char('/') + language + QStringLiteral(".aff")).isReadable())
                current.directoryOf.insert(language, file.absolutePath());
        }
    }
    return current;
}

// The converters' name of an encoding hunspell names in its own way.
QByteArray converterName(const QByteArray &dictionaryEncoding)
{
    if (dictionaryEncoding.startsWith("microsoft-cp"))
        return "windows-" + dictionaryEncoding.mid(12);
    if (dictionaryEncoding == "ISCII-DEVANAGARI")
        return "x-iscii-de";
    return dictionaryEncoding;
}

QString composed(const QString &word)
{
    return word.normalized(QString::NormalizationForm_C);
}

} // namespace

Speller::Speller(const QString &language, const QString &affPath, const QString &dicPath)
    : m_language(language)
{
    m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(affPath).constData(),
                                            QFile::encodeName(dicPath).constData());
    m_encoding = converterName(QByteArray::fromStdString(m_hunspell->get_dict_encoding()));
    m_encoder = QStringEncoder(m_encoding.constData());
    m_decoder = QStringDecoder(m_encoding.constData());
    if (!m_encoder.isValid() || !m_decoder.isValid()) {
        qWarning("SpellcheckHighlighter: the %s dictionary's encoding %s is unknown; it is not used",
                 qPrintable(language), m_encoding.constData());
        m_hunspell.reset();
        return;
    }

    QFile personal(personalDictionaryPath(language));
    if (personal.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!personal.atEnd()) {
            const QString word = composed(QString::fromUtf8(personal.readLine()).trimmed());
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
    return dictionaryScan().directoryOf.keys();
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
    const DictionaryScan &scan = dictionaryScan();
    const auto dir = scan.directoryOf.constFind(language);
    if (dir == scan.directoryOf.constEnd())
        return {};
    const QString base = *dir + QLatin1Char('/') + language;
    QSharedPointer<Speller> speller(new Speller(language, base + QStringLiteral(".aff"), base + QStringLiteral(".dic")));
    // A dictionary in an encoding we cannot convert is remembered as none.
    if (!speller->m_hunspell)
        speller.reset();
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

// A converter that met a character it cannot convert keeps reporting the
// error (resetState() does not clear it for every encoding), so it is
// replaced by a fresh one then.
bool Speller::encode(const QString &word, std::string *bytes) const
{
    const QByteArray encoded = m_encoder.encode(word);
    if (m_encoder.hasError()) {
        m_encoder = QStringEncoder(m_encoding.constData());
        return false;
    }
    *bytes = encoded.toStdString();
    return true;
}

QString Speller::decode(const std::string &bytes) const
{
    const QString text = m_decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (m_decoder.hasError()) {
        m_decoder = QStringDecoder(m_encoding.constData());
        return {};
    }
    return text;
}

bool Speller::isCorrect(const QString &word) const
{
    if (word.isEmpty())
        return true;
    const QString text = composed(word);
    if (m_ignored.contains(text) || m_added.contains(text))
        return true;
    std::string encoded;
    return encode(text, &encoded) && m_hunspell->spell(encoded);
}

QStringList Speller::suggestions(const QString &word, int max) const
{
    QStringList result;
    std::string encoded;
    if (word.isEmpty() || max <= 0 || !encode(composed(word), &encoded))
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

void Speller::addToHunspell(const QString &word)
{
    std::string encoded;
    if (encode(word, &encoded))
        m_hunspell->add(encoded);
    else
        m_added.insert(word);
}

bool Speller::addToDictionary(const QString &word)
{
    const QString text = composed(word);
    if (!isAcceptableWord(text))
        return false;
    addToHunspell(text);
    writeToPersonalDictionary(personalDictionaryPath(m_language), text);
    emit wordsChanged();
    return true;
}

void Speller::writeToPersonalDictionary(const QString &path, const QString &word)
{
    if (path.isEmpty())
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Other applications add to the same list: the lock is held from reading
    // the list to replacing it, so that no one's word is lost.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(5000)) {
        qWarning("SpellcheckHighlighter: %s stays locked; the word is kept for this session only", qPrintable(path));
        return;
    }
    QStringList words;
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!existing.atEnd())
            words << QString::fromUtf8(existing.readLine()).trimmed();
        existing.close();
    }
    if (words.contains(word))
        return;
    words.removeAll(QString());
    words << word;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        file.write(words.join(QLatin1Char('\n')).toUtf8() + '\n');
        file.commit();
    }
}

bool Speller::ignore(const QString &word)
{
    const QString text = composed(word);
    if (!isAcceptableWord(text))
        return false;
    if (!m_ignored.contains(text)) {
        m_ignored.insert(text);
        emit wordsChanged();
    }
    return true;
}

} // namespace Scrivle
