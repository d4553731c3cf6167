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
#include <QtConcurrent/qtconcurrentrun.h>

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

// The encoding an .aff file declares on its "SET" line, as hunspell reads
// it (ISO8859-1 without one).
QByteArray declaredEncoding(const QString &affPath)
{
    QFile aff(affPath);
    if (aff.open(QIODevice::ReadOnly)) {
        bool first = true;
        while (!aff.atEnd()) {
            QByteArray line = aff.readLine();
            if (first && line.startsWith("\xEF\xBB\xBF"))
                line.remove(0, 3);
            first = false;
            if (line.startsWith("SET")) {
                const QList<QByteArray> fields = line.simplified().split(' ');
                if (fields.size() >= 2)
                    return fields.at(1);
            }
        }
    }
    return QByteArrayLiteral("ISO8859-1");
}

} // namespace

Speller::Speller(const QString &language, const QString &affPath, const QString &dicPath, const QByteArray &encoding)
    : m_language(language)
    , m_encoding(encoding)
    , m_encoder(encoding.constData())
    , m_decoder(encoding.constData())
{
    // Reading a large dictionary takes longer than making a whole window:
    // it is read on a worker thread, and text is checked once it is there.
    m_loading = QtConcurrent::run(&Speller::load, affPath, dicPath, encoding, personalDictionaryPath(language));
    connect(&m_loadWatcher, &QFutureWatcherBase::finished, this, [this] {
        takeDictionary();
        emit loaded();
    });
    m_loadWatcher.setFuture(m_loading);
}

Speller::Dictionary Speller::load(const QString &affPath, const QString &dicPath, const QByteArray &encoding,
                                  const QString &personalPath)
{
    Dictionary out;
    out.hunspell = std::make_shared<Hunspell>(QFile::encodeName(affPath).constData(), QFile::encodeName(dicPath).constData());
    QStringEncoder encoder(encoding.constData());
    QFile personal(personalPath);
    if (!personalPath.isEmpty() && personal.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!personal.atEnd()) {
            const QString word = composed(QString::fromUtf8(personal.readLine()).trimmed());
            if (!isAcceptableWord(word))
                continue;
            const QByteArray encoded = encoder.encode(word);
            if (encoder.hasError()) {
                out.unencodable.insert(word);
                encoder = QStringEncoder(encoding.constData());
            } else {
                out.hunspell->add(encoded.toStdString());
            }
        }
    }
    return out;
}

// The worker thread holds nothing of the speller: one that goes while its
// dictionary is still being read leaves the worker to finish and drop it.
Speller::~Speller() = default;

bool Speller::isLoaded() const
{
    if (!m_hunspell && m_loading.isFinished())
        takeDictionary();
    return m_hunspell != nullptr;
}

void Speller::takeDictionary() const
{
    if (m_hunspell)
        return;
    const Dictionary dictionary = m_loading.result();
    m_hunspell = dictionary.hunspell;
    m_added.unite(dictionary.unencodable);
}

Hunspell *Speller::hunspell() const
{
    takeDictionary();
    return m_hunspell.get();
}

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
    const QString affPath = base + QStringLiteral(".aff");
    // A dictionary in an encoding we cannot convert is remembered as none.
    const QByteArray encoding = converterName(declaredEncoding(affPath));
    QSharedPointer<Speller> speller;
    if (QStringEncoder(encoding.constData()).isValid() && QStringDecoder(encoding.constData()).isValid()) {
        speller.reset(new Speller(language, affPath, base + QStringLiteral(".dic"), encoding));
    } else {
        qWarning("SpellcheckHighlighter: the %s dictionary's encoding %s is unknown; it is not used",
                 qPrintable(language), encoding.constData());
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
    if (!encode(text, &encoded)) {
        // Only the user's own words: those of the personal list are known
        // once the dictionary is read with it.
        takeDictionary();
        return m_added.contains(text);
    }
    return hunspell()->spell(encoded);
}

QStringList Speller::suggestions(const QString &word, int max) const
{
    QStringList result;
    std::string encoded;
    if (word.isEmpty() || max <= 0 || !encode(composed(word), &encoded))
        return result;
    for (const std::string &suggestion : hunspell()->suggest(encoded)) {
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
        hunspell()->add(encoded);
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
