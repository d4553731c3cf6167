// The spell-check highlighter on real text items, with the system's
// hunspell dictionaries.
#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qprocess.h>
#include <QtCore/qregularexpression.h>
#include <QtCore/qstandardpaths.h>
#include <QtCore/qstringconverter.h>
#include <QtCore/qtemporarydir.h>
#include <QtGui/qevent.h>
#include <QtGui/qabstracttextdocumentlayout.h>
#include <QtGui/qtextcursor.h>
#include <QtGui/qtextdocument.h>
#include <QtGui/qtextobject.h>
#include <QtGui/qtextlayout.h>
#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquicktextdocument.h>
#include <QtQuick/qquickview.h>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <algorithm>

#include "misspellingoverlay_p.h"
#include "spellcheckhighlighter.h"
#include "speller.h"

using namespace Scrivle;
using namespace Qt::StringLiterals;

namespace {

// A snapshot of one marked range: the text and the look are copied out of the format, so a list of
// these stays valid while the highlighter checks the document again.
struct Mark
{
    // Cut out of the block's text by the range, so a mark that covers too little or too much of a
    // word shows up as a wrong string in the comparisons.
    QString word;
    QColor color;
    QTextCharFormat::UnderlineStyle style;
};

// Types through the window's focus item, so the editor must hold the active focus. Characters pass
// through toLatin1, which limits the text to Latin-1; tests with other scripts set the text
// property instead.
void typeText(QWindow *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// The words that carry the highlighter's mark, in document order.
QList<Mark> marksOf(QTextDocument *doc)
{
    QList<Mark> marks;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // The marks live in the layout's additional formats, apart from the character formats
        // stored in the document. That is why reading them here says nothing about the undo
        // history, and why range.start counts from the start of the block and not of the document.
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            if (range.format.boolProperty(MisspelledProperty)) {
                marks.append({block.text().mid(range.start, range.length), range.format.underlineColor(),
                              range.format.underlineStyle()});
            }
        }
    }
    return marks;
}

// Keeps order and duplicates: two faulty "teh" give two entries. An empty list can also mean that
// no check has run yet, so a test that expects no mark needs a wait or a second word that is known
// to be faulty.
QStringList markedWords(QTextDocument *doc)
{
    QStringList words;
    for (const Mark &mark : marksOf(doc))
        words << mark.word;
    return words;
}

// The rectangle of the cursor at a position, in the edit's own coordinates. The left edges at a
// word's start and end give the word's extent: for "teh" at 4 in "the teh the" these are positions
// 4 and 7. The result stays a null rectangle if the call cannot be made.
QRectF positionRect(QQuickItem *edit, int position)
{
    QRectF rect;
    QMetaObject::invokeMethod(edit, "positionToRectangle", Q_RETURN_ARG(QRectF, rect), Q_ARG(int, position));
    return rect;
}

// A dictionary of a few words, written in the encoding its .aff declares.
void writeDictionary(const QString &dir, const QString &language, const QByteArray &declared, const char *fileEncoding,
                     const QStringList &words)
{
    // Two names for one encoding are needed: the SET line takes hunspell's name, the encoder takes
    // Qt's. The Cyrillic Windows row passes "microsoft-cp1251" for the first and "windows-1251"
    // for the second.
    QStringEncoder encoder(fileEncoding);
    // A failed check in this helper records the failure but returns from the helper alone; the
    // calling test goes on to its next statement.
    QVERIFY(encoder.isValid());
    // Collects the distinct letters of the words for the TRY line, from which hunspell builds its
    // suggestions. For the single word "šuo" the line holds just those three letters, and they are
    // enough to get from "suo" to "šuo".
    QString letters;
    for (const QString &word : words) {
        for (const QChar c : word) {
            if (!letters.contains(c))
                letters += c;
        }
    }
    QFile aff(dir + u'/' + language + u".aff");
    QVERIFY(aff.open(QIODevice::WriteOnly));
    aff.write("SET " + declared + "\nTRY " + QByteArray(encoder.encode(letters)) + "\n");
    aff.close();
    QFile dic(dir + u'/' + language + u".dic");
    QVERIFY(dic.open(QIODevice::WriteOnly));
    // Hunspell expects the number of words on the first line of a .dic file, ahead of the words.
    dic.write(QByteArray::number(words.size()) + '\n');
    for (const QString &word : words)
        dic.write(QByteArray(encoder.encode(word)) + '\n');
    // The encoder remembers errors across calls, so this one check covers the TRY letters and the
    // words together. It fails when a row lists a word that its own encoding cannot hold.
    QVERIFY(!encoder.hasError());
}

// The words one child process adds to the personal word list.
QStringList childWords(const QString &prefix)
{
    QStringList words;
    // The two added letters count in base 26: i = 0 gives "aa", i = 27 gives "bb" and i = 199
    // gives "hr", so the 200 words differ. The list depends on the prefix alone, which lets the
    // parent process rebuild what its children wrote.
    for (int i = 0; i < 200; ++i)
        words << prefix + QChar(u'a' + i / 26) + QChar(u'a' + i % 26);
    return words;
}

// Magenta differs from the black text and the white window, so drawn waves can be found by colour.
// The optional chaining keeps the bindings free of warnings when the edit is destroyed before the
// highlighter. The handler turns the highlighter's signal into a real selection, which the
// replacement test reads back from the edit.
const char *const editorQml = R"(
import QtQuick
import org.zorvan.scrivle as Scrivle
Item {
    width: 400; height: 200
    property alias edit: edit
    property alias highlighter: highlighter
    TextEdit {
        id: edit
        anchors.fill: parent
        padding: 6
        font.pixelSize: 16
        wrapMode: TextEdit.Wrap
        color: "black"
        focus: true
    }
    Scrivle.SpellcheckHighlighter {
        id: highlighter
        active: true
        document: edit?.textDocument ?? null
        cursorPosition: edit?.cursorPosition ?? 0
        selectionStart: edit?.selectionStart ?? 0
        selectionEnd: edit?.selectionEnd ?? 0
        misspelledColor: "#ff00ff"
        onChangeCursorPosition: (start, end) => {
            edit.cursorPosition = start
            edit.moveCursorSelection(end, TextEdit.SelectCharacters)
        }
    }
}
)";

} // namespace

// Each test that needs an editor gets a fresh window, but the personal word lists and the written
// dictionaries last for the whole run, so the order of the slots counts. ignoreAndAddWords
// compares the whole English word list with a single word; a test placed before it must not add
// English words, and the one that starts two processes comes later.
class tst_SpellcheckHighlighter : public QObject
{
    Q_OBJECT

private:
    // Owns the whole scene: the root item is made its child, and the edit and the highlighter go
    // with it.
    std::unique_ptr<QQuickView> m_view;
    // Stays on disk until the test object goes, since DICPATH points to it for the whole run.
    // Files written by one data row are still there for the next.
    QTemporaryDir m_dictionaries;
    // Borrowed from the scene in m_view. A test that deletes the edit itself must set this to
    // null, and must not call doc() afterwards.
    QQuickItem *m_edit = nullptr;
    // Borrowed in the same way as m_edit, and a sibling of it in the scene, so either can be
    // deleted while the other lives on.
    SpellcheckHighlighter *m_highlighter = nullptr;

    // Goes through the edit's textDocument property to reach the QTextDocument on which the marks
    // lie. The edit must exist.
    QTextDocument *doc() const { return m_edit->property("textDocument").value<QQuickTextDocument *>()->textDocument(); }
    void setText(const QString &text)
    {
        m_edit->setProperty("text", text);
        // Lets work queued by the change run once. Callers still poll with QTRY_COMPARE, as they
        // do not rely on one pass being enough.
        QCoreApplication::processEvents();
    }
    // Builds the scene in a fixed order: the import path before the component is compiled, the
    // window exposed before the editor takes the focus. When init calls this and a check fails,
    // the framework skips the test function; noDictionary calls it directly.
    void showEditor()
    {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral(ZORVAN_QML_IMPORT_PATH));
        m_view->setColor(Qt::white);
        QQmlComponent component(m_view->engine());
        component.setData(editorQml, QUrl(QStringLiteral("qrc:/editor.qml")));
        QQuickItem *root = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        root->setParentItem(m_view->contentItem());
        // setParentItem places the item in the scene but does not own it. The QObject parent is
        // what makes the view delete it in cleanup.
        root->setParent(m_view.get());
        m_view->resize(400, 200);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        m_edit = root->property("edit").value<QQuickItem *>();
        m_highlighter = root->property("highlighter").value<SpellcheckHighlighter *>();
        QVERIFY(m_edit && m_highlighter);
        // Key clicks are sent to the window, which passes them to the item with the active focus;
        // without this the typing tests would change nothing.
        m_edit->forceActiveFocus();
    }

    // A text edit 400 wide with a highlighter, in a clipped 400 x 200 view
    // that scrolls it; `settings` are more of the edit's bindings.
    std::unique_ptr<QQuickItem> scrolledEditor(const QByteArray &settings)
    {
        // The settings are pasted inside the TextEdit's braces after a semicolon, so they may be
        // empty or several bindings joined by semicolons. The highlighter gets no cursor bindings
        // here, because these tests scroll and do not type.
        QQmlComponent component(m_view->engine());
        component.setData(R"(
            import QtQuick
            import org.zorvan.scrivle as Scrivle
            Flickable {
                width: 400; height: 200
                clip: true
                contentHeight: edit.height
                property alias edit: edit
                TextEdit { id: edit; width: 400; font.pixelSize: 16; )" + settings + R"( }
                Scrivle.SpellcheckHighlighter { active: true; document: edit.textDocument }
            })", QUrl(QStringLiteral("qrc:/scrolled.qml")));
        // The caller owns the item and must drop it before cleanup deletes the view, whose engine
        // created it. Holding it in a local of the test does that. A null result comes with a
        // warning, which already fails the test.
        std::unique_ptr<QQuickItem> flickable(qobject_cast<QQuickItem *>(component.create()));
        if (!flickable)
            qWarning("%s", qPrintable(component.errorString()));
        else
            flickable->setParentItem(m_view->contentItem());
        return flickable;
    }

private slots:
    void init()
    {
        // Turns a warning into a failure, such as one from a QML binding that reads a property of
        // an object already gone. Several tests that only destroy or toggle things rely on this as
        // their check.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // Neither special run wants an editor at this point: noDictionary makes its own after its
        // first checks, and a child process needs just a speller.
        if (qEnvironmentVariableIsSet("SCRIVLE_EXPECT_NO_DICTIONARY") || qEnvironmentVariableIsSet("SCRIVLE_CHILD_WORDS"))
            return;
        // Skips before a window is opened. A skip in init skips the test function too.
        if (!Speller::forUser())
            QSKIP("no hunspell dictionary installed");
        showEditor();
    }
    void cleanup()
    {
        // Deleting the view deletes the edit and the highlighter, so the two pointers are cleared
        // right after it. This also holds when a test has already deleted one of them, because a
        // deleted child takes itself off its parent's list.
        m_view.reset();
        m_edit = nullptr;
        m_highlighter = nullptr;
    }
    void initTestCase()
    {
        // Moves the standard paths to a test location, so the word lists of the person running the
        // tests stay untouched. It stands before the return below because child processes must
        // write to the same place the parent reads.
        QStandardPaths::setTestModeEnabled(true);
        // The run without dictionaries writes no word list and may run at the
        // same time as this one, so only this one clears it (and not the
        // child processes it starts).
        if (qEnvironmentVariableIsSet("SCRIVLE_EXPECT_NO_DICTIONARY") || qEnvironmentVariableIsSet("SCRIVLE_CHILD_WORDS"))
            return;
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/scrivle")).removeRecursively();
        // Dictionaries the tests write themselves are looked up here.
        QVERIFY(m_dictionaries.isValid());
        // Must be set before the first speller is asked for. Child processes inherit it with the
        // environment. English still comes from the dictionaries installed on the system.
        qputenv("DICPATH", QFile::encodeName(m_dictionaries.path()));
    }

    // The rows go from an exact name to ever looser matches. "en-US" and "en_US.UTF-8" differ in
    // form alone, while en_GB must fall back to another country of its language and xx_YY to the
    // default. The rows take en_US to be the English dictionary installed.
    void languageChoice_data()
    {
        QTest::addColumn<QStringList>("locales");
        QTest::addColumn<QString>("expected");
        QTest::newRow("C locale falls back to English") << QStringList{QStringLiteral("C")} << QStringLiteral("en_US");
        QTest::newRow("exact") << QStringList{QStringLiteral("en_US")} << QStringLiteral("en_US");
        QTest::newRow("interface language form") << QStringList{QStringLiteral("en-US")} << QStringLiteral("en_US");
        QTest::newRow("encoding suffix") << QStringList{QStringLiteral("en_US.UTF-8")} << QStringLiteral("en_US");
        QTest::newRow("other country of the language") << QStringList{QStringLiteral("en_GB")} << QStringLiteral("en_US");
        QTest::newRow("language without dictionary") << QStringList{QStringLiteral("xx_YY")} << QStringLiteral("en_US");
        // The list is searched in order and a language without a dictionary is passed over: xx_YY
        // yields nothing, then en_CA leads to en_US.
        QTest::newRow("first language with a dictionary")
            << QStringList{QStringLiteral("xx_YY"), QStringLiteral("en_CA")} << QStringLiteral("en_US");
    }
    void languageChoice()
    {
        QFETCH(QStringList, locales);
        QFETCH(QString, expected);
        QCOMPARE(Speller::bestLanguage(locales), expected);
        // Does not depend on the row: no test sets a language on the highlighter, so this checks
        // what it chose for itself at creation.
        QCOMPARE(m_highlighter->language(), QStringLiteral("en_US"));
    }

    // A language name becomes part of a file name, so one with path separators must be refused for
    // its form. "en_US/../en_US" shows this best, since cleaned up as a path it is the installed
    // dictionary's own name. The last two cases get a null speller for an empty name and for a
    // well-formed one without a dictionary.
    void unsafeLanguageNames()
    {
        QVERIFY(!Speller::forLanguage(QStringLiteral("../../etc/passwd")));
        QVERIFY(!Speller::forLanguage(QStringLiteral("en_US/../en_US")));
        QVERIFY(!Speller::forLanguage(QString()));
        QVERIFY(!Speller::forLanguage(QStringLiteral("xx_YY")));
    }

    // Each row needs a language name of its own, because the test begins by checking that the
    // language is unknown and leaves its files behind for the rest of the run.
    void dictionaryEncodings_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("declared");
        QTest::addColumn<QByteArray>("fileEncoding");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("correct");
        // The order matters: the first entry is the one the test later adds to the personal list.
        // In the ISO8859-1 row that is "cœur", which the dictionary's encoding cannot hold, so the
        // row also covers adding such a word.
        QTest::addColumn<QStringList>("misspelt");
        QTest::addColumn<QString>("suggestFor");
        QTest::addColumn<QString>("suggestion");
        // "suo" without the caron must count as a fault, which shows that the š was read as a
        // letter of its own and not reduced to a plain s.
        QTest::newRow("ISO8859-13") << QStringLiteral("lt_TEST") << QByteArray("ISO8859-13") << QByteArray("ISO-8859-13")
                                    << QStringList{u"šuo"_s} << QStringList{u"šuo"_s} << QStringList{u"šuox"_s, u"suo"_s}
                                    << u"suo"_s << u"šuo"_s;
        QTest::newRow("ISO8859-2") << QStringLiteral("pl_TEST") << QByteArray("ISO8859-2") << QByteArray("ISO-8859-2")
                                   << QStringList{u"żółw"_s} << QStringList{u"żółw"_s} << QStringList{u"żółwx"_s}
                                   << u"żółx"_s << u"żółw"_s;
        // œ exists in ISO8859-15 but not in ISO8859-1, so this row fails if the two closely
        // related encodings are taken for each other.
        QTest::newRow("ISO8859-15") << QStringLiteral("fr_TEST") << QByteArray("ISO8859-15") << QByteArray("ISO-8859-15")
                                    << QStringList{u"cœur"_s} << QStringList{u"cœur"_s} << QStringList{u"cœurx"_s}
                                    << u"cœurx"_s << u"cœur"_s;
        // A word the dictionary's encoding cannot hold is not one of its words.
        QTest::newRow("ISO8859-1") << QStringLiteral("fr_LATIN") << QByteArray("ISO8859-1") << QByteArray("ISO-8859-1")
                                   << QStringList{u"café"_s} << QStringList{u"café"_s} << QStringList{u"cœur"_s, u"caf€"_s}
                                   << u"cafe"_s << u"café"_s;
        // After a word it cannot convert, the next ones still convert.
        QTest::newRow("KOI8-R") << QStringLiteral("ru_KOI") << QByteArray("KOI8-R") << QByteArray("KOI8-R")
                                << QStringList{u"кот"_s} << QStringList{u"кот"_s} << QStringList{u"котх"_s, u"żółw"_s}
                                << u"кто"_s << u"кот"_s;
        // Here the name in the .aff file is not the one Qt uses for the encoding, so the speller
        // has to map it before it can convert words.
        QTest::newRow("microsoft-cp1251") << QStringLiteral("ru_CP") << QByteArray("microsoft-cp1251") << QByteArray("windows-1251")
                                          << QStringList{u"кот"_s} << QStringList{u"кот"_s} << QStringList{u"котх"_s}
                                          << u"кто"_s << u"кот"_s;
        // Words are compared in their composed form, whichever form the text has.
        QTest::newRow("UTF-8, decomposed") << QStringLiteral("de_TEST") << QByteArray("UTF-8") << QByteArray("UTF-8")
                                           << QStringList{u"Hündin"_s} << QStringList{u"Hündin"_s, u"Hu\u0308ndin"_s}
                                           << QStringList{u"Hundin"_s} << u"Hu\u0308ndinn"_s << u"Hündin"_s;
    }
    void dictionaryEncodings()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, declared);
        QFETCH(QByteArray, fileEncoding);
        QFETCH(QStringList, words);
        QFETCH(QStringList, correct);
        QFETCH(QStringList, misspelt);
        QFETCH(QString, suggestFor);
        QFETCH(QString, suggestion);
        // Asked for before it is installed, then installed: it is found.
        QVERIFY(!Speller::forLanguage(language));
        // The failed lookup just before must not be remembered: after the files are written, the
        // same two questions have to give the opposite answers in a process that keeps running.
        QVERIFY(!Speller::availableLanguages().contains(language));
        writeDictionary(m_dictionaries.path(), language, declared, fileEncoding.constData(), words);
        QVERIFY(Speller::availableLanguages().contains(language));
        const QSharedPointer<Speller> speller = Speller::forLanguage(language);
        QVERIFY(speller);
        for (const QString &word : correct)
            QVERIFY2(speller->isCorrect(word), qPrintable(word));
        for (const QString &word : misspelt)
            QVERIFY2(!speller->isCorrect(word), qPrintable(word));
        // Asks for at most five, so the expected word must rank among the first five and not
        // merely turn up somewhere.
        const QStringList suggestions = speller->suggestions(suggestFor, 5);
        QVERIFY2(suggestions.contains(suggestion), qPrintable(suggestions.join(u',')));
        // A word added is accepted, even one the encoding cannot hold.
        QVERIFY(speller->addToDictionary(misspelt.first()));
        // Asks the same speller object again, so the added word must take effect at once and not
        // just after the word list is next read.
        QVERIFY(speller->isCorrect(misspelt.first()));
    }

    // The user's own words are correct from the first question on, while a
    // large dictionary is still being read, whether or not its encoding can
    // hold them.
    void personalWordsWhileLoading()
    {
        const QString language = u"zz_LATIN"_s;
        QStringList words{u"cafe"_s};
        // The list already holds "cafe", so 399999 words are made here. The size is what keeps the
        // dictionary loading while the first questions are asked.
        for (int i = 0; words.size() < 400000; ++i) {
            QString word;
            // Writes i in base 26 with the lowest digit first, padded with "a" to five letters: 0
            // gives "aaaaa", 1 gives "baaaa" and 27 gives "bbaaa". Five letters allow over 11
            // million combinations, so the words do not repeat.
            for (int n = i; word.size() < 5; n /= 26)
                word += QChar(u'a' + n % 26);
            words << word;
        }
        writeDictionary(m_dictionaries.path(), language, "ISO8859-1", "ISO-8859-1", words);
        const QString personalPath = Speller::personalDictionaryPath(language);
        // initTestCase removed the folder that holds the word lists, and opening a file for
        // writing does not create folders.
        QVERIFY(QDir().mkpath(QFileInfo(personalPath).absolutePath()));
        QFile personal(personalPath);
        QVERIFY(personal.open(QIODevice::WriteOnly));
        // The list is plain UTF-8 with one word per line, whatever the dictionary's encoding is.
        // It has to be complete before forLanguage is called, as the test is about words that are
        // known from the start.
        personal.write(u"żółw\nzorvanish\n"_s.toUtf8());
        personal.close();
        const QSharedPointer<Speller> speller = Speller::forLanguage(language);
        QVERIFY(speller);
        QVERIFY(speller->isCorrect(u"żółw"_s));
        QVERIFY(speller->isCorrect(u"zorvanish"_s));
        QVERIFY(speller->isCorrect(u"cafe"_s));
        // The counterpart to the first question: a word that Latin-1 cannot hold is accepted
        // because it is in the personal list, not because it cannot be looked up.
        QVERIFY(!speller->isCorrect(u"żółwx"_s));
    }

    void marksMisspeltWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("teh, not the") << QStringLiteral("I saw teh cat and the dog.") << QStringList{QStringLiteral("teh")};
        QTest::newRow("correct text") << QStringLiteral("The quick brown fox jumps over the lazy dog.") << QStringList{};
        QTest::newRow("several paragraphs")
            << QStringLiteral("Firts line\nsecnod line\n\nthird") << QStringList{QStringLiteral("Firts"), QStringLiteral("secnod")};
        // The apostrophe belongs to the word in "don't", and words with digits such as "mp3" and
        // "2nd" are left alone. "wrds" shows that the rest of the line is still checked.
        QTest::newRow("contractions and digits are not faults")
            << QStringLiteral("don't mp3 2nd wrds") << QStringList{QStringLiteral("wrds")};
        // The marks must cover the bare words without brackets or quotes, and a word that occurs
        // twice is marked twice.
        QTest::newRow("punctuation around words") << QStringLiteral("(teh), \"teh\"!") << QStringList{QStringLiteral("teh"), QStringLiteral("teh")};
        QTest::newRow("empty") << QString() << QStringList{};
    }
    void marksMisspeltWords()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, marked);
        setText(text);
        QTRY_COMPARE(markedWords(doc()), marked);
        for (const Mark &mark : marksOf(doc())) {
            // The colour is the one bound in editorQml, so this also shows that the QML property
            // reaches the formats.
            QCOMPARE(mark.color, QColor(QStringLiteral("#ff00ff")));
            QCOMPARE(mark.style, QTextCharFormat::SpellCheckUnderline);
        }
    }

    // Checks the rendered window and not the formats: the wave's colour must appear under the
    // faulty word, be absent under both correct ones, and cover more than one row of pixels.
    void drawsWavyLinesUnderMarkedWords()
    {
        setText(QStringLiteral("the teh the"));
        QTRY_COMPARE(markedWords(doc()), QStringList{QStringLiteral("teh")});
        QRectF tehStart, tehEnd, theEnd;
        QMetaObject::invokeMethod(m_edit, "positionToRectangle", Q_RETURN_ARG(QRectF, tehStart), Q_ARG(int, 4));
        QMetaObject::invokeMethod(m_edit, "positionToRectangle", Q_RETURN_ARG(QRectF, tehEnd), Q_ARG(int, 7));
        QMetaObject::invokeMethod(m_edit, "positionToRectangle", Q_RETURN_ARG(QRectF, theEnd), Q_ARG(int, 3));

        // Look for the wave's colour in a band at the foot of the line.
        auto magentaIn = [](const QImage &image, const QRectF &area) {
            int count = 0;
            for (int y = int(area.top()); y < int(area.bottom()); ++y) {
                for (int x = int(area.left()); x < int(area.right()); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // Takes a pixel as part of the wave when magenta dominates. Smoothing over
                    // white leaves red and blue at 255 and raises green, so a pixel counts from a
                    // little over half coverage: 255 × 0.47 is about 120. Black text fails on red
                    // and blue.
                    if (c.red() > 150 && c.blue() > 150 && c.green() < 120)
                        ++count;
                }
            }
            return count;
        };
        QImage image;
        // The comma expression grabs a new image for each attempt and keeps the last one for the
        // checks below. The band runs from 5 pixels above the foot of the line to 3 below it.
        QTRY_VERIFY((image = m_view->grabWindow().convertToFormat(QImage::Format_RGB32),
                     magentaIn(image, QRectF(tehStart.x(), tehStart.bottom() - 5, tehEnd.x() - tehStart.x(), 8)) > 4));
        const qreal dpr = image.devicePixelRatio();
        // The areas are in item coordinates but are used as pixel indexes, which match at a ratio
        // of 1.
        QCOMPARE(dpr, 1.0);
        // The areas leave a small gap on either side of the word, 1 pixel before it and 2 after
        // it, for the ends of the stroke.
        QCOMPARE(magentaIn(image, QRectF(0, 0, theEnd.x() + 1, tehStart.bottom() + 4)), 0);
        QCOMPARE(magentaIn(image, QRectF(tehEnd.x() + 2, 0, 400 - tehEnd.x() - 2, 200)), 0);

        // The wave rises and falls: in its band not all marked pixels share one row.
        QSet<int> rows;
        // Collects the rows in which wave pixels occur, in the same band as above. A flat line one
        // pixel thick would fill a single row.
        for (int y = int(tehStart.bottom()) - 5; y < int(tehStart.bottom()) + 3; ++y) {
            for (int x = int(tehStart.x()); x < int(tehEnd.x()); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 150 && c.blue() > 150 && c.green() < 120)
                    rows.insert(y);
            }
        }
        QVERIFY2(rows.size() >= 2, "the underline is wavy");
    }

    void suggestionsAndReplacement()
    {
        setText(QStringLiteral("I saw teh cat"));
        QTRY_COMPARE(markedWords(doc()), QStringList{QStringLiteral("teh")});
        QVERIFY(m_highlighter->isMisspelledAt(6));
        QVERIFY(m_highlighter->isMisspelledAt(9)); // just after the word
        QVERIFY(!m_highlighter->isMisspelledAt(2));
        QVERIFY(!m_highlighter->isMisspelledAt(5)); // the space before it belongs to "saw"
        QCOMPARE(m_highlighter->wordAt(7), QStringLiteral("teh"));
        // Positions outside the text give an empty word, not an assertion, so callers may pass a
        // position without checking it first.
        QCOMPARE(m_highlighter->wordAt(-1), QString());
        QCOMPARE(m_highlighter->wordAt(1000), QString());
        const QStringList suggestions = m_highlighter->suggestionsAt(7);
        QVERIFY2(suggestions.contains(QStringLiteral("the")), qPrintable(suggestions.join(u',')));
        QVERIFY(m_highlighter->suggestionsAt(7, 2).size() <= 2);

        QSignalSpy select(m_highlighter, &SpellcheckHighlighter::changeCursorPosition);
        QVERIFY(m_highlighter->replaceWordAt(7, QStringLiteral("the")));
        QCOMPARE(m_edit->property("text").toString(), QStringLiteral("I saw the cat"));
        QCOMPARE(select.size(), 1);
        // The signal carries the start and end of the new word. Its handler in editorQml then
        // selects that range, which the next two comparisons read from the edit: the highlighter
        // itself does not touch the selection.
        QCOMPARE(select.at(0), (QVariantList{6, 9}));
        QCOMPARE(m_edit->property("selectionStart").toInt(), 6);
        QCOMPARE(m_edit->property("selectionEnd").toInt(), 9);
        QTRY_COMPARE(markedWords(doc()), QStringList{});
        // Position 5 does belong to a word, "saw", so what is refused here is the empty
        // replacement. The next line has a usable text but no such position.
        QVERIFY(!m_highlighter->replaceWordAt(5, QString()));
        QVERIFY(!m_highlighter->replaceWordAt(500, QStringLiteral("x")));
    }

    void deactivationRemovesMarks()
    {
        setText(QStringLiteral("teh wrold"));
        QTRY_COMPARE(markedWords(doc()).size(), 2);
        auto *overlay = m_edit->findChild<MisspellingOverlay *>();
        QVERIFY(overlay);
        QTRY_COMPARE(overlay->waveRects().size(), 2);
        m_highlighter->setActive(false);
        // Compared without waiting: turning the highlighter off must clear the marks and delete
        // the overlay within the call. Turning it on again is polled, as the check may come later.
        QCOMPARE(markedWords(doc()), QStringList{});
        QVERIFY(!m_edit->findChild<MisspellingOverlay *>());
        QVERIFY(!m_highlighter->isMisspelledAt(1));
        m_highlighter->setActive(true);
        QTRY_COMPARE(markedWords(doc()).size(), 2);
        // Looked up again because the overlay found earlier was deleted on deactivation; the old
        // pointer must not be used any more.
        QVERIFY(m_edit->findChild<MisspellingOverlay *>());
    }

    void marksAreNotEdits()
    {
        // Marking and unmarking words changes no text: the text item reports
        // no text change and the undo history stays empty.
        setText(QStringLiteral("teh wrold"));
        QTRY_COMPARE(markedWords(doc()).size(), 2);
        // Setting the text can itself leave undo steps and the modified flag, so both are reset
        // here and the later checks see just what the marking does.
        doc()->clearUndoRedoStacks();
        doc()->setModified(false);
        // The string form of the signal is used because the class of the TextEdit item is not
        // public in C++.
        QSignalSpy textChanged(m_edit, SIGNAL(textChanged()));
        m_highlighter->setMisspelledColor(QColor(Qt::blue));
        m_highlighter->setActive(false);
        m_highlighter->setActive(true);
        QTRY_COMPARE(markedWords(doc()).size(), 2);
        QCOMPARE(textChanged.size(), 0);
        QVERIFY(!doc()->isUndoAvailable());
        QVERIFY(!doc()->isModified());

        // A word marked when the cursor leaves it is no edit either, and the
        // next keystroke is reported as itself, not merged with the mark.
        m_edit->setProperty("cursorPosition", 9);
        typeText(m_view.get(), QStringLiteral(" qwzrtk"));
        // Still two marks: the cursor stands behind "qwzrtk", which counts as being typed. Home
        // then moves away from it, and that gives the third mark.
        QCOMPARE(markedWords(doc()).size(), 2);
        const int typed = int(textChanged.size());
        QTest::keyClick(m_view.get(), Qt::Key_Home);
        QTRY_COMPARE(markedWords(doc()).size(), 3);
        QCOMPARE(textChanged.size(), typed);
        QSignalSpy change(doc(), &QTextDocument::contentsChange);
        QTest::keyClick(m_view.get(), 'a');
        QCOMPARE(change.size(), 1);
        // Position 0, nothing removed, one character added. Had the pending mark been merged into
        // the keystroke, the reported range would reach further than the typed letter.
        QCOMPARE(change.at(0), (QVariantList{0, 0, 1}));
    }

    void colourChangeRepaintsMarks()
    {
        setText(QStringLiteral("teh"));
        QTRY_COMPARE(markedWords(doc()).size(), 1);
        m_highlighter->setMisspelledColor(QColor(Qt::green));
        // value(0) gives an empty mark when the list has none at the moment, so polling cannot
        // index past the end while the words are marked anew.
        QTRY_COMPARE(marksOf(doc()).value(0).color, QColor(Qt::green));
    }

    void typedWordIsLeftAloneUntilLeft()
    {
        setText(QString());
        typeText(m_view.get(), QStringLiteral("teh"));
        QCOMPARE(m_edit->property("text").toString(), QStringLiteral("teh"));
        // The absence of a mark cannot be polled, since the comparison would succeed at once. The
        // test gives a wrongly made mark 20 ms to appear and then compares once.
        QTest::qWait(20);
        QCOMPARE(markedWords(doc()), QStringList{});
        QTest::keyClick(m_view.get(), Qt::Key_Space);
        QTRY_COMPARE(markedWords(doc()), QStringList{QStringLiteral("teh")});
        typeText(m_view.get(), QStringLiteral("wrold"));
        QTest::qWait(20);
        QCOMPARE(markedWords(doc()), QStringList{QStringLiteral("teh")});
        // Taking a letter back is typing too.
        QTest::keyClick(m_view.get(), Qt::Key_Backspace);
        QTest::qWait(20);
        QCOMPARE(markedWords(doc()), QStringList{QStringLiteral("teh")});
        // Moving inside the word keeps it unmarked; moving out marks it.
        QTest::keyClick(m_view.get(), Qt::Key_Left);
        QTest::qWait(20);
        QCOMPARE(markedWords(doc()), QStringList{QStringLiteral("teh")});
        QTest::keyClick(m_view.get(), Qt::Key_Home);
        // After Home the cursor touches "teh", yet that mark stays: a word is spared while it is
        // being typed, not because the cursor stands next to it. "wrol" is what the backspace left
        // of "wrold".
        QTRY_COMPARE(markedWords(doc()), (QStringList{QStringLiteral("teh"), QStringLiteral("wrol")}));
    }

    void unicodeWords_data()
    {
        QTest::addColumn<QString>("ignored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("decomposed text, composed word")
            << u"Hündin"_s << u"Hu\u0308ndin"_s << QStringList{};
        QTest::newRow("composed text, decomposed word")
            << u"Gra\u0308te"_s << u"Gräte"_s << QStringList{};
        // The combining mark is a separate character in the text, so the word is five characters
        // long. A mark that stopped before or after the accent would give a shorter string here.
        QTest::newRow("decomposed misspelling marked whole")
            << QString() << u"the Zu\u0308gx cat"_s << QStringList{u"Zu\u0308gx"_s};
        // Each of the three letters takes two UTF-16 units. They must be read as letters of one
        // word and not split between the halves of a pair.
        QTest::newRow("letters outside the basic plane")
            << QString() << u"the \U00010437\U0001042F\U0001044C dog"_s << QStringList{u"\U00010437\U0001042F\U0001044C"_s};
    }
    void unicodeWords()
    {
        QFETCH(QString, ignored);
        QFETCH(QString, text);
        QFETCH(QStringList, marked);
        if (!ignored.isEmpty())
            QVERIFY(m_highlighter->ignoreWord(ignored));
        // The added fault proves that the check has run. Without it, the rows that expect no mark
        // would pass before the text had been looked at.
        setText(text + u" wrold"_s);
        marked << u"wrold"_s;
        QTRY_COMPARE(markedWords(doc()), marked);
    }

    void editsAwayFromTheCursor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QStringList>("marked");
        // In "Start cats dogs" position 10 is the space between the last two words; removing it
        // joins them. A single character removed or added looks like a keystroke, so just the
        // distance from the cursor tells it apart from typing.
        QTest::newRow("one character removed") << u"Start cats dogs"_s << 10 << 1 << QString() << QStringList{u"catsdogs"_s};
        QTest::newRow("one character added") << u"Start cats dogs"_s << 15 << 0 << u"x"_s << QStringList{u"dogsx"_s};
        QTest::newRow("a range removed") << u"Start cats big dogs"_s << 10 << 5 << QString() << QStringList{u"catsdogs"_s};
        QTest::newRow("a range replaced by one character")
            << u"Start cats big dogs"_s << 10 << 5 << u"x"_s << QStringList{u"catsxdogs"_s};
    }
    void editsAwayFromTheCursor()
    {
        // An edit elsewhere than at the cursor (a replacement, a script, an
        // undo) is no typing: the words it leaves are checked at once.
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, removed);
        QFETCH(QString, inserted);
        QFETCH(QStringList, marked);
        setText(text);
        m_edit->setProperty("cursorPosition", 0);
        QTRY_COMPARE(markedWords(doc()), QStringList{});
        // A cursor of its own on the document, so the edit's cursor stays at 0 throughout.
        // insertText replaces the selection, and with an empty text it simply removes it.
        QTextCursor cursor(doc());
        cursor.setPosition(position);
        cursor.setPosition(position + removed, QTextCursor::KeepAnchor);
        cursor.insertText(inserted);
        QCOMPARE(m_highlighter->cursorPosition(), 0);
        QTRY_COMPARE(markedWords(doc()), marked);
    }

    void ignoreAndAddWords()
    {
        setText(QStringLiteral("zorvanish teh blorptastic"));
        QTRY_COMPARE(markedWords(doc()).size(), 3);
        QVERIFY(m_highlighter->ignoreWord(QStringLiteral("zorvanish")));
        QTRY_COMPARE(markedWords(doc()), (QStringList{QStringLiteral("teh"), QStringLiteral("blorptastic")}));

        QVERIFY(m_highlighter->addToDictionary(QStringLiteral("blorptastic")));
        QTRY_COMPARE(markedWords(doc()), QStringList{QStringLiteral("teh")});
        QFile personal(Speller::personalDictionaryPath(QStringLiteral("en_US")));
        QVERIFY(personal.open(QIODevice::ReadOnly));
        // The list holds the added word alone, which shows that the ignored "zorvanish" was not
        // written to disk.
        QCOMPARE(personal.readAll(), QByteArray("blorptastic\n"));

        // Words with spaces or line breaks never reach the word list.
        QVERIFY(!m_highlighter->addToDictionary(QStringLiteral("two words")));
        // The list has one word per line, so a word with a line break would turn into two entries.
        QVERIFY(!m_highlighter->addToDictionary(QStringLiteral("line\nbreak")));
        QVERIFY(!m_highlighter->ignoreWord(QString()));
    }

    void personalDictionaryFromTwoProcesses()
    {
        // Two applications adding words at the same time keep every word.
        QList<QProcess *> children;
        for (const QString &prefix : {u"alpha"_s, u"beta"_s}) {
            auto *child = new QProcess(this);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(u"SCRIVLE_CHILD_WORDS"_s, prefix);
            child->setProcessEnvironment(env);
            // Passes the children's test output through, so a failure inside a child can be read
            // in this run's log.
            child->setProcessChannelMode(QProcess::ForwardedChannels);
            children << child;
        }
        // Both are started before either is waited for, so that their writes overlap. The argument
        // makes the child run that one test function of this same program.
        for (QProcess *child : children)
            child->start(QCoreApplication::applicationFilePath(), {u"addWordsAsChild"_s});
        for (QProcess *child : children) {
            QVERIFY(child->waitForFinished(120000));
            QCOMPARE(child->exitStatus(), QProcess::NormalExit);
            // A test program's exit code is its number of failed tests, so zero means that the
            // child saw each of its additions accepted.
            QCOMPARE(child->exitCode(), 0);
        }
        QFile personal(Speller::personalDictionaryPath(u"en_US"_s));
        QVERIFY(personal.open(QIODevice::ReadOnly));
        QStringList kept;
        for (const QByteArray &line : personal.readAll().split('\n'))
            kept << QString::fromUtf8(line);
        int found = 0;
        // Counts the expected words that are present, 200 for each prefix, and ignores other
        // entries, such as words added by earlier tests or the empty piece after the last line
        // break.
        for (const QString &word : childWords(u"alpha"_s) + childWords(u"beta"_s))
            found += kept.contains(word);
        QCOMPARE(found, 400);
        qDeleteAll(children);
    }
    void addWordsAsChild()
    {
        const QString prefix = qEnvironmentVariable("SCRIVLE_CHILD_WORDS");
        // In a normal run the variable is unset and this does nothing. In a child, init has made
        // no editor, so the members stay null and must not be used here.
        if (prefix.isEmpty())
            QSKIP("run by personalDictionaryFromTwoProcesses");
        const QSharedPointer<Speller> speller = Speller::forLanguage(u"en_US"_s);
        QVERIFY(speller);
        for (const QString &word : childWords(prefix))
            QVERIFY(speller->addToDictionary(word));
    }

    void documentDestroyedFirst()
    {
        setText(QStringLiteral("teh"));
        QTRY_COMPARE(markedWords(doc()).size(), 1);
        // The document goes with the edit while the highlighter lives on as its sibling in the
        // scene. From here doc() must not be called.
        delete m_edit;
        m_edit = nullptr;
        QCOMPARE(m_highlighter->document(), nullptr);
        QCOMPARE(m_highlighter->wordAt(0), QString());
        QVERIFY(!m_highlighter->isMisspelledAt(0));
        // Switching off and on must cope with having no document, and the event pass afterwards
        // runs whatever was still queued for the old one.
        m_highlighter->setActive(false);
        m_highlighter->setActive(true);
        QCoreApplication::processEvents();
    }

    void highlighterDestroyedFirst()
    {
        setText(QStringLiteral("teh wrold"));
        QTRY_COMPARE(markedWords(doc()).size(), 2);
        delete m_highlighter;
        m_highlighter = nullptr;
        // The marks and the overlay lie on the document and the edit, which outlive the
        // highlighter, so its destruction has to take them away. The typing that follows checks
        // that nothing still reacts to edits.
        QCOMPARE(markedWords(doc()), QStringList{});
        QVERIFY(!m_edit->findChild<MisspellingOverlay *>());
        typeText(m_view.get(), QStringLiteral(" more"));
        QCoreApplication::processEvents();
    }

    void repeatedCreationWhileEditing()
    {
        // The text area's pattern: an asynchronous instantiator that makes
        // and drops the highlighter as spell checking turns on and off.
        QQmlComponent component(m_view->engine());
        component.setData(R"(
            import QtQuick
            import QtQml.Models
            import org.zorvan.scrivle as Scrivle
            TextEdit {
                id: edit
                width: 300; height: 100
                property bool checking: true
                Instantiator {
                    id: instantiator
                    active: edit.checking
                    asynchronous: true
                    delegate: Scrivle.SpellcheckHighlighter {
                        active: true
                        document: edit?.textDocument ?? null
                        cursorPosition: edit?.cursorPosition ?? 0
                        selectionStart: edit?.selectionStart ?? 0
                        selectionEnd: edit?.selectionEnd ?? 0
                    }
                }
                property alias instantiator: instantiator
            })", QUrl(QStringLiteral("qrc:/cycle.qml")));
        std::unique_ptr<QQuickItem> edit(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(edit, qPrintable(component.errorString()));
        edit->setParentItem(m_view->contentItem());
        edit->forceActiveFocus();
        QTextDocument *document = edit->property("textDocument").value<QQuickTextDocument *>()->textDocument();
        // Checking is on in even rounds and off in odd ones, with typing in between and one event
        // pass per round. An asynchronous creation may therefore be dropped at different stages,
        // and the backspace in each third round adds a removal to the mix.
        for (int round = 0; round < 25; ++round) {
            edit->setProperty("checking", round % 2 == 0);
            typeText(m_view.get(), QStringLiteral("teh "));
            if (round % 3 == 0)
                QTest::keyClick(m_view.get(), Qt::Key_Backspace);
            QCoreApplication::processEvents();
        }
        edit->setProperty("checking", true);
        // Creation is asynchronous, so the object is waited for before marks are expected.
        QTRY_VERIFY(edit->property("instantiator").value<QObject *>()->property("object").value<QObject *>());
        QTRY_VERIFY(!markedWords(document).isEmpty());
        edit->setProperty("checking", false);
        QTRY_COMPARE(markedWords(document), QStringList{});
    }

    void wavesFollowTheLayout()
    {
        // A misspelt word longer than a line is broken over lines: one wave
        // under each part, each on its own line and inside the text.
        m_edit->parentItem()->setWidth(120);
        m_edit->setProperty("wrapMode", 4); // TextEdit.WrapAtWordBoundaryOrAnywhere
        // The long word cannot fit into 120 pixels, so the wrap mode breaks it inside. It remains
        // one mark in the document but needs at least two waves.
        setText(QStringLiteral("an qwzrtkqwzrtkqwzrtkqwzrtkqwzrtk an"));
        QTRY_COMPARE(markedWords(doc()).size(), 1);
        auto *overlay = m_edit->findChild<MisspellingOverlay *>();
        QVERIFY(overlay);
        QTRY_VERIFY(overlay->waveRects().size() >= 2);
        const QList<QRectF> waves = overlay->waveRects();
        for (qsizetype i = 0; i < waves.size(); ++i) {
            QVERIFY(waves.at(i).left() >= 0);
            // One pixel of tolerance for a wave that ends at the right edge.
            QVERIFY(waves.at(i).right() <= 120 + 1);
            if (i > 0)
                QVERIFY(waves.at(i).top() > waves.at(i - 1).top());
        }
        // The first wave starts under the word's first letter.
        QRectF wordStart;
        QMetaObject::invokeMethod(m_edit, "positionToRectangle", Q_RETURN_ARG(QRectF, wordStart), Q_ARG(int, 3));
        QCOMPARE(waves.first().left(), wordStart.left());

        // Moving the text by a padding moves the waves with it.
        const QRectF before = waves.first();
        m_edit->setProperty("leftPadding", 26);
        // The scene starts with a padding of 6, so a left padding of 26 shifts the text, and with
        // it the wave, by 20.
        QTRY_COMPARE(overlay->waveRects().value(0).left(), before.left() + 20);
    }

    void composingText()
    {
        // While text is composed at the cursor the words after it move on,
        // and their waves with them.
        setText(u"teh cat teh dog"_s);
        auto *overlay = m_edit->findChild<MisspellingOverlay *>();
        QVERIFY(overlay);
        QTRY_COMPARE(overlay->waveRects().size(), 2);
        m_edit->setProperty("cursorPosition", 4);
        // Composed text is shown at the cursor but is not part of the document, so the second
        // "teh" keeps the positions 8 to 11 while it moves to the right on screen.
        QInputMethodEvent compose(u"big red "_s, {});
        QCoreApplication::sendEvent(m_edit, &compose);
        QCOMPARE(m_edit->property("preeditText").toString(), u"big red "_s);
        auto spans = [&] {
            QList<QPair<qreal, qreal>> result;
            for (const QRectF &wave : overlay->waveRects())
                result.append({wave.left(), wave.right()});
            return result;
        };
        const QList<QPair<qreal, qreal>> expected{{positionRect(m_edit, 0).left(), positionRect(m_edit, 3).left()},
                                                  {positionRect(m_edit, 8).left(), positionRect(m_edit, 11).left()}};
        // The second "teh" now stands after the composed text.
        QVERIFY(expected.at(1).first > positionRect(m_edit, 3).left() + 80);
        QTRY_COMPARE(spans(), expected);

        // An input event with neither composed nor committed text ends the composition without
        // changing the document, so the wave has to move back.
        QInputMethodEvent commit(QString(), {});
        commit.setCommitString(QString());
        QCoreApplication::sendEvent(m_edit, &commit);
        QTRY_COMPARE(overlay->waveRects().value(1).left(), positionRect(m_edit, 8).left());
    }

    void rightToLeftParagraphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("marks");
        QTest::newRow("Hebrew") << u"\u05D0\u05D1\u05D2\u05D3\u05D4"_s << 1;
        QTest::newRow("Arabic") << u"\u0643\u062A\u0627\u0628\u0628"_s << 1;
        // The two Hebrew words are marked as well, as the English dictionary does not know them,
        // which makes three marks. "teh" runs left to right inside a right-to-left paragraph.
        QTest::newRow("Latin word in a Hebrew paragraph") << u"\u05E9\u05DC\u05D5\u05DD teh \u05D3\u05D2"_s << 3;
    }
    void rightToLeftParagraphs()
    {
        QFETCH(QString, text);
        QFETCH(int, marks);
        setText(text);
        QTRY_COMPARE(markedWords(doc()).size(), marks);
        QCOMPARE(doc()->begin().textDirection(), Qt::RightToLeft);
        auto *overlay = m_edit->findChild<MisspellingOverlay *>();
        QVERIFY(overlay);
        QTRY_COMPARE(overlay->waveRects().size(), marks);
        // Each wave runs from one end of its word to the other, on the right
        // of the text area where the paragraph starts.
        const QList<QRectF> waves = overlay->waveRects();
        const QTextBlock block = doc()->begin();
        qsizetype i = 0;
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            if (!range.format.boolProperty(MisspelledProperty))
                continue;
            // In a right-to-left word the start position lies to the right of the end, so the
            // smaller of the two is the wave's left edge. This relies on the waves coming in the
            // same order as the marked ranges.
            const qreal a = positionRect(m_edit, range.start).left();
            const qreal b = positionRect(m_edit, range.start + range.length).left();
            QVERIFY(i < waves.size());
            QCOMPARE(waves.at(i).left(), qMin(a, b));
            QCOMPARE(waves.at(i).right(), qMax(a, b));
            QVERIFY(waves.at(i).width() > 10);
            ++i;
        }
        // The edit is 400 wide and the paragraph starts at its right, so a first wave ending left
        // of 300 would mean that the text was laid out from the wrong side.
        QVERIFY(waves.first().right() > 300);
    }

    void wavesOnlyWhereSeen()
    {
        // A long text in a scrolled view: waves only under the lines in view,
        // following the view as it scrolls.
        const std::unique_ptr<QQuickItem> flickable = scrolledEditor(QByteArray());
        QVERIFY(flickable);
        auto *edit = flickable->property("edit").value<QQuickItem *>();
        QStringList lines;
        for (int i = 0; i < 300; ++i)
            lines << u"line teh end"_s;
        edit->setProperty("text", lines.join(u'\n'));
        QTextDocument *document = edit->property("textDocument").value<QQuickTextDocument *>()->textDocument();
        QTRY_COMPARE(markedWords(document).size(), 300);
        auto *overlay = edit->findChild<MisspellingOverlay *>();
        QVERIFY(overlay);
        // "line teh end" has 12 characters and a paragraph separator, so position 13 begins the
        // second line. The faulty word covers 5 to 8 on each line, which gives the waves one
        // shared left and right edge.
        const qreal lineHeight = positionRect(edit, 13).top() - positionRect(edit, 0).top();
        QVERIFY(lineHeight > 10);
        const qreal tehLeft = positionRect(edit, 5).left();
        const qreal tehRight = positionRect(edit, 8).left();
        auto checkInView = [&] {
            const qreal top = flickable->property("contentY").toReal();
            const QList<QRectF> waves = overlay->waveRects();
            // Allows for the lines that fit into 200 pixels plus two cut off at the edges: at a
            // line height of 20 that is at most 12 waves for 300 marks. There must be one child
            // item per wave, so none may be left over from an earlier scroll position.
            if (waves.isEmpty() || waves.size() > 200 / lineHeight + 2 || overlay->childItems().size() != waves.size())
                return false;
            for (const QRectF &wave : waves) {
                if (wave.bottom() < top || wave.top() > top + 200 || wave.left() != tehLeft || wave.right() != tehRight)
                    return false;
            }
            return true;
        };
        QTRY_VERIFY(checkInView());
        flickable->setProperty("contentY", edit->height() - 200);
        QTRY_VERIFY(checkInView());
        // Jumps back up from the end, so waves have to be made again for lines that had already
        // left the view.
        flickable->setProperty("contentY", 1000);
        QTRY_VERIFY(checkInView());
    }

    void wavesInScrolledTable_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("table last") << QString() << QString();
        QTest::newRow("a paragraph after the table") << QString() << u"<p>end</p>"_s;
        QTest::newRow("paragraphs before and after")
            << u"<p>one teh</p>"_s.repeated(20) << u"<p>end teh</p>"_s.repeated(20);
    }
    // Cells of a table row stand side by side, so a paragraph lower in the
    // document may end higher on the page: every misspelt word in view
    // still gets its wave, wherever the view is scrolled to.
    void wavesInScrolledTable()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        const std::unique_ptr<QQuickItem> flickable = scrolledEditor("textFormat: TextEdit.RichText; wrapMode: TextEdit.Wrap");
        QVERIFY(flickable);
        auto *edit = flickable->property("edit").value<QQuickItem *>();
        // The narrow first cell wraps its 300 words into a tall column next to a one-line cell, so
        // the next block in the document ends far above it. A search that expects blocks to end
        // lower and lower would stop or start in the wrong place.
        edit->setProperty("text", before + u"<table><tr><td width=150>"_s + u"teh "_s.repeated(300)
                                          + u"</td><td>short</td></tr><tr><td>one</td><td>two</td></tr></table>"_s + after);
        QTextDocument *document = edit->property("textDocument").value<QQuickTextDocument *>()->textDocument();
        // The third row adds 20 faults before the table and 20 after it, 340 in total; the other
        // two rows have 300.
        QTRY_COMPARE(markedWords(document).size(), 300 + before.count(u"teh"_s) + after.count(u"teh"_s));
        auto *overlay = edit->findChild<MisspellingOverlay *>();
        QVERIFY(overlay);
        // The marked words the view shows whole, in the edit's coordinates.
        const auto wordsInView = [&](qreal top) {
            QList<QRectF> words;
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
                    if (!range.format.boolProperty(MisspelledProperty))
                        continue;
                    // Range positions count from the block, whereas positionToRectangle counts
                    // from the document, hence the added block position.
                    const QRectF start = positionRect(edit, block.position() + range.start);
                    const QRectF end = positionRect(edit, block.position() + range.start + range.length);
                    const QRectF word(start.left(), start.top(), end.left() - start.left(), start.height());
                    // Words cut by the edge of the view are left out, so the test demands waves
                    // just where the whole word can be seen.
                    if (word.top() >= top && word.bottom() <= top + 200)
                        words << word;
                }
            }
            return words;
        };
        QVERIFY(edit->height() > 1000);
        for (const qreal contentY : {0.0, 300.0, 600.0, 900.0, edit->height() - 200}) {
            flickable->setProperty("contentY", contentY);
            // Scrolling does not change the layout, so the expected words are worked out once,
            // while the waves are read anew for each attempt. The list must not be empty, as the
            // check below would then hold for no word at all.
            const QList<QRectF> words = wordsInView(contentY);
            QVERIFY(!words.isEmpty());
            const auto waveUnder = [&](const QRectF &word) {
                const QList<QRectF> waves = overlay->waveRects();
                return std::any_of(waves.begin(), waves.end(), [&word](const QRectF &wave) {
                    return wave.left() == word.left() && wave.right() == word.right() && wave.top() >= word.top()
                        && wave.bottom() <= word.bottom() + 1;
                });
            };
            QTRY_VERIFY2(std::all_of(words.begin(), words.end(), waveUnder),
                         qPrintable(u"at %1: %2 words in view, %3 waves"_s.arg(contentY).arg(words.size()).arg(overlay->waveRects().size())));
        }
    }

    void noDictionary()
    {
        // Run with no dictionary anywhere on the search path (a second ctest
        // entry sets that environment up).
        if (!qEnvironmentVariableIsSet("SCRIVLE_EXPECT_NO_DICTIONARY"))
            QSKIP("needs an environment without dictionaries");
        QVERIFY(!Speller::forUser());
        QVERIFY(Speller::availableLanguages().isEmpty());
        // init returned before making an editor in this run, so it is made here, after the checks
        // that no speller can be had.
        showEditor();
        QCOMPARE(m_highlighter->language(), QString());
        setText(QStringLiteral("teh wrold"));
        QTest::qWait(20);
        QCOMPARE(markedWords(doc()), QStringList{});
        QVERIFY(!m_highlighter->isMisspelledAt(1));
        QCOMPARE(m_highlighter->suggestionsAt(1), QStringList{});
        // Without a dictionary there is no language whose list could take the word, so adding
        // reports failure and the calls above give empty answers.
        QVERIFY(!m_highlighter->addToDictionary(QStringLiteral("teh")));
    }
};

// The generated main accepts names of test functions as arguments, which is how a child process
// runs addWordsAsChild alone.
QTEST_MAIN(tst_SpellcheckHighlighter)
#include "tst_spellcheckhighlighter.moc"
