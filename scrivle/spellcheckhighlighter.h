// Marks misspelt words of a text area's document with a wavy underline.
#pragma once

#include <QtCore/qpointer.h>
#include <QtCore/qsharedpointer.h>
#include <QtCore/qtimer.h>
#include <QtGui/qcolor.h>
#include <QtQml/qqml.h>
#include <QtQuick/qquicktextdocument.h>

QT_BEGIN_NAMESPACE
class QTextDocument;
class QTextBlock;
QT_END_NAMESPACE

namespace Scrivle {
class Speller;
class MisspellingOverlay;
}

class SpellcheckHighlighter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged FINAL)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition NOTIFY cursorPositionChanged FINAL)
    Q_PROPERTY(int selectionStart READ selectionStart WRITE setSelectionStart NOTIFY selectionStartChanged FINAL)
    Q_PROPERTY(int selectionEnd READ selectionEnd WRITE setSelectionEnd NOTIFY selectionEndChanged FINAL)
    Q_PROPERTY(QColor misspelledColor READ misspelledColor WRITE setMisspelledColor NOTIFY misspelledColorChanged FINAL)
    // The dictionary in use ("en_US"), empty while none is installed.
    Q_PROPERTY(QString language READ language CONSTANT FINAL)

public:
    explicit SpellcheckHighlighter(QObject *parent = nullptr);
    ~SpellcheckHighlighter() override;

    bool isActive() const { return m_active; }
    void setActive(bool active);
    QQuickTextDocument *document() const { return m_quickDocument; }
    void setDocument(QQuickTextDocument *document);
    int cursorPosition() const { return m_cursorPosition; }
    void setCursorPosition(int position);
    int selectionStart() const { return m_selectionStart; }
    void setSelectionStart(int position);
    int selectionEnd() const { return m_selectionEnd; }
    void setSelectionEnd(int position);
    QColor misspelledColor() const { return m_misspelledColor; }
    void setMisspelledColor(const QColor &color);
    QString language() const;

    // The word at a character position of the document (the one that holds
    // the character there, else the one that ends there), or "".
    Q_INVOKABLE QString wordAt(int position) const;
    // Whether the word at a position is misspelt (false while inactive).
    Q_INVOKABLE bool isMisspelledAt(int position) const;
    // Up to max spellings the dictionary proposes for the word at a position.
    Q_INVOKABLE QStringList suggestionsAt(int position, int max = 8) const;
    // Puts replacement in the place of the word at a position and asks the
    // text area to select it (changeCursorPosition).
    Q_INVOKABLE bool replaceWordAt(int position, const QString &replacement);
    Q_INVOKABLE bool addToDictionary(const QString &word);
    Q_INVOKABLE bool ignoreWord(const QString &word);

signals:
    void activeChanged();
    void documentChanged();
    void cursorPositionChanged();
    void selectionStartChanged();
    void selectionEndChanged();
    void misspelledColorChanged();
    // The text area is to select the characters between start and end,
    // leaving its cursor at end.
    void changeCursorPosition(int start, int end);

private:
    void attach();
    void detach();
    void onContentsChange(int position, int charsRemoved, int charsAdded);
    void updateTypingPosition(int position, int charsRemoved, int charsAdded);
    void rehighlightAt(int position);
    void rehighlightAll();
    void flushRehighlights();
    bool markBlock(const QTextBlock &block);
    bool unmarkBlock(const QTextBlock &block);
    void settleQuietly();
    bool wordRange(int position, int *start, int *end) const;
    bool sameWord(int a, int b) const;
    QTextDocument *textDocument() const;

    bool m_active = false;
    QPointer<QQuickTextDocument> m_quickDocument;
    QPointer<QTextDocument> m_attachedDocument;
    QPointer<Scrivle::MisspellingOverlay> m_overlay;
    QSharedPointer<Scrivle::Speller> m_speller;
    int m_cursorPosition = 0;
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
    QColor m_misspelledColor = QColor(Qt::red);

    // The position at which the user is typing: the word there is left
    // unmarked until the cursor leaves it.
    int m_typingPosition = -1;
    bool m_expectTypingCursor = false;
    QTimer m_typingReset;
    QList<int> m_pendingRehighlights;
    bool m_fullRehighlightPending = false;
    QTimer m_rehighlightTimer;
};
