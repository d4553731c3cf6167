// Internal pieces of the spell-check highlighter.
#pragma once

#include <QtCore/qlist.h>
#include <QtCore/qpointer.h>
#include <QtGui/qcolor.h>
#include <QtGui/qtextformat.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickpainteditem.h>

QT_BEGIN_NAMESPACE
class QTextBlock;
class QTextDocument;
QT_END_NAMESPACE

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
// the marks are drawn here, from the document's layout. Only the marks in
// view get a wave: the lines are placed again when the text, its layout or
// the view changes, at the next polish.
class MisspellingOverlay : public QQuickItem
{
    Q_OBJECT
public:
    MisspellingOverlay(QQuickItem *textItem, QTextDocument *document);
    ~MisspellingOverlay() override;

    void setColor(const QColor &color);
    // The wavy lines currently shown, in the text item's coordinates.
    QList<QRectF> waveRects() const;

public slots:
    void scheduleUpdate();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;

private:
    QRectF positionRect(int position) const;
    QPointF layoutOrigin();
    void followViewport();
    void addWaves(const QTextBlock &block, const QRectF &blockRect, const QRectF &area, QList<QRectF> *lines) const;

    QPointer<QQuickItem> m_textItem;
    QPointer<QTextDocument> m_document;
    QPointer<QQuickItem> m_viewport;
    QList<WaveItem *> m_waves;
    QColor m_color;
    QPointF m_origin;
};

} // namespace Scrivle
