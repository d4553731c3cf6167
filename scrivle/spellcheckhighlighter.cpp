#include "spellcheckhighlighter.h"
#include "misspellingoverlay_p.h"
#include "speller.h"

#include <QtCore/qtextboundaryfinder.h>
#include <QtGui/qtextcursor.h>
#include <QtGui/qtextdocument.h>
#include <QtGui/qtextobject.h>
#include <QtGui/qtextlayout.h>

using namespace Scrivle;

namespace {

struct WordSpan
{
    int start;
    int length;
};

// The words of one paragraph: runs between word boundaries that hold a
// letter and no digit ("don't" is one word, "mp3" and "2nd" are not checked).
QList<WordSpan> wordsOf(const QString &text)
{
    QList<WordSpan> words;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        if (end <= start)
            end = text.size();
        bool hasLetter = false;
        bool hasDigit = false;
        for (qsizetype i = start; i < end; ++i) {
            // By code point: letters beyond the basic plane are two units.
            char32_t c = text.at(i).unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < end && text.at(i + 1).isLowSurrogate()) {
                c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
                ++i;
            }
            if (QChar::isLetter(c))
                hasLetter = true;
            else if (QChar::isDigit(c))
                hasDigit = true;
        }
        if (hasLetter && !hasDigit)
            words.append({int(start), int(end - start)});
        start = end;
    }
    return words;
}

} // namespace

SpellcheckHighlighter::SpellcheckHighlighter(QObject *parent)
    : QObject(parent)
    , m_speller(Speller::forUser())
{
    m_typingReset.setSingleShot(true);
    m_typingReset.setInterval(0);
    connect(&m_typingReset, &QTimer::timeout, this, [this] { m_expectTypingCursor = false; });
    m_rehighlightTimer.setSingleShot(true);
    m_rehighlightTimer.setInterval(0);
    connect(&m_rehighlightTimer, &QTimer::timeout, this, &SpellcheckHighlighter::flushRehighlights);
    if (m_speller) {
        connect(m_speller.data(), &Speller::wordsChanged, this, &SpellcheckHighlighter::rehighlightAll);
        // Text met before the dictionary was read is checked now.
        connect(m_speller.data(), &Speller::loaded, this, &SpellcheckHighlighter::rehighlightAll);
    }
}

SpellcheckHighlighter::~SpellcheckHighlighter()
{
    detach();
}

QString SpellcheckHighlighter::language() const
{
    return m_speller ? m_speller->language() : QString();
}

QTextDocument *SpellcheckHighlighter::textDocument() const
{
    return m_quickDocument ? m_quickDocument->textDocument() : nullptr;
}

void SpellcheckHighlighter::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (m_active)
        attach();
    else
        detach();
    emit activeChanged();
}

void SpellcheckHighlighter::setDocument(QQuickTextDocument *document)
{
    if (m_quickDocument == document)
        return;
    detach();
    if (m_quickDocument)
        disconnect(m_quickDocument, nullptr, this, nullptr);
    m_quickDocument = document;
    if (m_quickDocument) {
        // The text item replaces its QTextDocument when its text format
        // changes to or from Markdown and on loading a source.
        connect(m_quickDocument, &QQuickTextDocument::textDocumentChanged, this, [this] {
            detach();
            attach();
        });
    }
    attach();
    emit documentChanged();
}

void SpellcheckHighlighter::attach()
{
    QTextDocument *doc = textDocument();
    if (!m_active || !doc || m_attachedDocument == doc)
        return;
    detach();
    m_attachedDocument = doc;
    m_typingPosition = -1;
    m_expectTypingCursor = false;
    connect(doc, &QTextDocument::contentsChange, this, &SpellcheckHighlighter::onContentsChange);
    connect(doc, &QObject::destroyed, this, &SpellcheckHighlighter::detach);
    if (auto *textItem = qobject_cast<QQuickItem *>(m_quickDocument->parent())) {
        m_overlay = new MisspellingOverlay(textItem, doc);
        m_overlay->setColor(m_misspelledColor);
    }
    // The whole text is checked once the current event is done, so that
    // making a highlighter never holds up the code that makes it.
    rehighlightAll();
}

void SpellcheckHighlighter::detach()
{
    m_rehighlightTimer.stop();
    m_pendingRehighlights.clear();
    m_fullRehighlightPending = false;
    if (QTextDocument *doc = m_attachedDocument) {
        disconnect(doc, nullptr, this, nullptr);
        bool changed = false;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
            changed |= unmarkBlock(block);
        if (changed)
            settleQuietly();
    }
    m_attachedDocument = nullptr;
    if (m_overlay)
        delete m_overlay.data();
}

// The marks are character formats of the paragraphs' layouts, as a syntax
// highlighter sets them. Outside an edit the document would hold such a
// change back and report it with the user's next edit, as if part of it, and
// the text item would report a text change: so the change is settled at once
// with the document's signals held. The marks change nothing the text item
// draws (the waves are the overlay's), so nothing is lost by that.
void SpellcheckHighlighter::settleQuietly()
{
    QTextDocument *doc = m_attachedDocument;
    if (!doc)
        return;
    const QSignalBlocker blocker(doc);
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.endEditBlock();
}

bool SpellcheckHighlighter::unmarkBlock(const QTextBlock &block)
{
    QTextLayout *layout = block.layout();
    if (!layout)
        return false;
    QList<QTextLayout::FormatRange> formats = layout->formats();
    const qsizetype before = formats.size();
    formats.removeIf([](const QTextLayout::FormatRange &range) { return range.format.boolProperty(MisspelledProperty); });
    if (formats.size() == before)
        return false;
    layout->setFormats(formats);
    return true;
}

bool SpellcheckHighlighter::markBlock(const QTextBlock &block)
{
    QTextLayout *layout = block.layout();
    // Nothing is checked until the dictionary is read; the speller's
    // loaded() checks the whole text then.
    if (!layout || !m_speller || !m_speller->isLoaded())
        return false;
    QList<QTextLayout::FormatRange> others;
    QList<QTextLayout::FormatRange> previous;
    for (const QTextLayout::FormatRange &range : layout->formats())
        (range.format.boolProperty(MisspelledProperty) ? previous : others) << range;

    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(m_misspelledColor);
    format.setProperty(MisspelledProperty, true);
    QList<QTextLayout::FormatRange> marks;
    const QString text = block.text();
    const int blockPosition = block.position();
    const bool typing = m_typingPosition >= 0 && m_selectionStart == m_selectionEnd;
    for (const WordSpan &word : wordsOf(text)) {
        const int start = blockPosition + word.start;
        if (typing && m_typingPosition >= start && m_typingPosition <= start + word.length)
            continue;
        if (!m_speller->isCorrect(text.mid(word.start, word.length))) {
            QTextLayout::FormatRange range;
            range.start = word.start;
            range.length = word.length;
            range.format = format;
            marks << range;
        }
    }
    if (marks == previous)
        return false;
    layout->setFormats(others + marks);
    return true;
}

void SpellcheckHighlighter::onContentsChange(int position, int charsRemoved, int charsAdded)
{
    updateTypingPosition(position, charsRemoved, charsAdded);
    // Within the edit: the document takes the new marks along with it.
    QTextDocument *doc = m_attachedDocument;
    if (!doc)
        return;
    bool changed = false;
    QTextBlock block = doc->findBlock(position);
    const QTextBlock last = doc->findBlock(qMax(0, position + charsAdded));
    while (block.isValid()) {
        changed |= markBlock(block);
        if (block == last)
            break;
        block = block.next();
    }
    if (changed && m_overlay)
        m_overlay->scheduleUpdate();
}

void SpellcheckHighlighter::updateTypingPosition(int position, int charsRemoved, int charsAdded)
{
    // A format change reports as many characters added as removed.
    if (charsAdded == charsRemoved)
        return;
    // Where the word being typed is now that the text moved.
    int previous = m_typingPosition;
    if (previous > position)
        previous = previous >= position + charsRemoved ? previous + charsAdded - charsRemoved : position;

    // Typing is one character added at the cursor (over the selection, if
    // any) or one taken away before or after it. Anything else (pasted text,
    // a replacement, an edit elsewhere) is checked whole at once.
    const int selectionStart = qMin(m_selectionStart, m_selectionEnd);
    const int selected = qAbs(m_selectionEnd - m_selectionStart);
    const bool typed = charsAdded == 1 && charsRemoved == selected && position == (selected ? selectionStart : m_cursorPosition);
    const bool erased = charsAdded == 0 && charsRemoved == 1 && selected == 0
        && (position == m_cursorPosition || position == m_cursorPosition - 1);
    if (!typed && !erased) {
        m_typingPosition = -1;
        if (previous >= 0)
            rehighlightAt(previous);
        return;
    }
    m_typingPosition = position + charsAdded;
    m_expectTypingCursor = true;
    m_typingReset.start();
    if (previous >= 0 && !sameWord(previous, m_typingPosition))
        rehighlightAt(previous);
}

void SpellcheckHighlighter::setCursorPosition(int position)
{
    if (m_cursorPosition == position)
        return;
    m_cursorPosition = position;
    if (m_expectTypingCursor) {
        // The cursor that follows an edit: it is where the user types.
        m_expectTypingCursor = false;
        if (m_typingPosition != position) {
            const int previous = m_typingPosition;
            m_typingPosition = position;
            if (previous >= 0 && !sameWord(previous, position))
                rehighlightAt(previous);
            rehighlightAt(position);
        }
    } else if (m_typingPosition >= 0 && !sameWord(m_typingPosition, position)) {
        // The cursor left the word being typed: check it now.
        const int previous = m_typingPosition;
        m_typingPosition = -1;
        rehighlightAt(previous);
    }
    emit cursorPositionChanged();
}

void SpellcheckHighlighter::setSelectionStart(int position)
{
    if (m_selectionStart == position)
        return;
    m_selectionStart = position;
    emit selectionStartChanged();
}

void SpellcheckHighlighter::setSelectionEnd(int position)
{
    if (m_selectionEnd == position)
        return;
    m_selectionEnd = position;
    emit selectionEndChanged();
}

void SpellcheckHighlighter::setMisspelledColor(const QColor &color)
{
    if (m_misspelledColor == color)
        return;
    m_misspelledColor = color;
    if (m_overlay)
        m_overlay->setColor(color);
    rehighlightAll();
    emit misspelledColorChanged();
}

void SpellcheckHighlighter::rehighlightAt(int position)
{
    if (!m_attachedDocument)
        return;
    m_pendingRehighlights << position;
    m_rehighlightTimer.start();
}

void SpellcheckHighlighter::rehighlightAll()
{
    if (!m_attachedDocument)
        return;
    m_fullRehighlightPending = true;
    m_rehighlightTimer.start();
}

void SpellcheckHighlighter::flushRehighlights()
{
    const QList<int> positions = std::exchange(m_pendingRehighlights, {});
    const bool all = std::exchange(m_fullRehighlightPending, false);
    QTextDocument *doc = m_attachedDocument;
    if (!doc)
        return;
    bool changed = false;
    if (all) {
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
            changed |= markBlock(block);
    } else {
        for (int position : positions) {
            const QTextBlock block = doc->findBlock(position);
            if (block.isValid())
                changed |= markBlock(block);
        }
    }
    if (changed) {
        settleQuietly();
        if (m_overlay)
            m_overlay->scheduleUpdate();
    }
}

bool SpellcheckHighlighter::wordRange(int position, int *start, int *end) const
{
    QTextDocument *doc = textDocument();
    if (!doc || position < 0)
        return false;
    const QTextBlock block = doc->findBlock(position);
    if (!block.isValid())
        return false;
    const int offset = position - block.position();
    const QList<WordSpan> words = wordsOf(block.text());
    // The word holding the character at the position wins over the one that
    // ends just before it.
    for (const WordSpan &word : words) {
        if (offset >= word.start && offset < word.start + word.length) {
            *start = block.position() + word.start;
            *end = *start + word.length;
            return true;
        }
    }
    for (const WordSpan &word : words) {
        if (offset == word.start + word.length) {
            *start = block.position() + word.start;
            *end = *start + word.length;
            return true;
        }
    }
    return false;
}

bool SpellcheckHighlighter::sameWord(int a, int b) const
{
    if (a == b)
        return true;
    int startA = 0, endA = 0, startB = 0, endB = 0;
    if (!wordRange(a, &startA, &endA) || !wordRange(b, &startB, &endB))
        return false;
    return startA == startB;
}

QString SpellcheckHighlighter::wordAt(int position) const
{
    int start = 0, end = 0;
    if (!wordRange(position, &start, &end))
        return {};
    const QTextBlock block = textDocument()->findBlock(start);
    return block.text().mid(start - block.position(), end - start);
}

bool SpellcheckHighlighter::isMisspelledAt(int position) const
{
    if (!m_active || !m_speller)
        return false;
    const QString word = wordAt(position);
    return !word.isEmpty() && !m_speller->isCorrect(word);
}

QStringList SpellcheckHighlighter::suggestionsAt(int position, int max) const
{
    if (!m_speller)
        return {};
    const QString word = wordAt(position);
    if (word.isEmpty())
        return {};
    return m_speller->suggestions(word, max);
}

bool SpellcheckHighlighter::replaceWordAt(int position, const QString &replacement)
{
    int start = 0, end = 0;
    QTextDocument *doc = textDocument();
    if (!doc || replacement.isEmpty() || !wordRange(position, &start, &end))
        return false;
    QPointer<SpellcheckHighlighter> self(this);
    QTextCursor cursor(doc);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.insertText(replacement);
    // The edit may have made the text area drop its highlighter.
    if (self)
        emit changeCursorPosition(start, start + int(replacement.size()));
    return true;
}

bool SpellcheckHighlighter::addToDictionary(const QString &word)
{
    return m_speller && m_speller->addToDictionary(word);
}

bool SpellcheckHighlighter::ignoreWord(const QString &word)
{
    return m_speller && m_speller->ignore(word);
}
