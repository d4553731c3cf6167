// Internal pieces of the spell-check highlighter.
#pragma once

#include <QtCore/qlist.h>
#include <QtCore/qpointer.h>
#include <QtCore/qtimer.h>
#include <QtGui/qcolor.h>
#include <QtGui/qtextformat.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickpainteditem.h>

class SpellcheckHighlighter;

namespace Scrivle {

// The character-format property that tells our marks from other formats.
constexpr int MisspelledProperty = QTextFormat::UserProperty + 0x5c12;

// One wavy line, under one misspelt word (or the part of it on one line).
class WaveItem : public QQuickPaintedItem
{
public:
    explicit WaveItem(QQuickItem *parent);
    void setColor(const QColor &color);
    void paint(QPainter *painter) override;

private:
    QColor m_color;
};

// Draws the wavy underlines of the marked words over the text item that
// shows the document. Qt Quick's text nodes draw plain underlines only, so
// the marks are drawn here, from the positions the text item reports.
class MisspellingOverlay : public QQuickItem
{
    Q_OBJECT
public:
    MisspellingOverlay(QQuickItem *textItem, QTextDocument *document);
    ~MisspellingOverlay() override;

    void setColor(const QColor &color);
    // The wavy lines currently shown, in the text item's coordinates.
    QList<QRectF> waveRects() const;
    void updateNow();

public slots:
    void scheduleUpdate();

private:
    QRectF positionRect(int position) const;

    QPointer<QQuickItem> m_textItem;
    QPointer<QTextDocument> m_document;
    QList<WaveItem *> m_waves;
    QColor m_color;
    QTimer m_timer;
};

} // namespace Scrivle
