#include "misspellingoverlay_p.h"
#include "spellcheckhighlighter.h"

#include <QtCore/qmetaobject.h>
#include <QtCore/qmath.h>
#include <QtGui/qabstracttextdocumentlayout.h>
#include <QtGui/qpainter.h>
#include <QtGui/qpainterpath.h>
#include <QtGui/qtextdocument.h>
#include <QtGui/qtextobject.h>
#include <QtGui/qtextlayout.h>

namespace Scrivle {

namespace {
constexpr qreal waveHeight = 4.0;
constexpr qreal wavePeriod = 4.0;
}

WaveItem::WaveItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::NoButton);
}

void WaveItem::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void WaveItem::paint(QPainter *painter)
{
    const qreal w = width();
    const qreal h = height();
    if (w <= 0 || h <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPen pen(m_color);
    pen.setWidthF(1.0);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    // A sine wave sampled every half pixel, amplitude filling the item.
    const qreal mid = h / 2.0;
    const qreal amplitude = (h - 1.5) / 2.0;
    QPainterPath path;
    path.moveTo(0, mid);
    for (qreal x = 0.5; x <= w; x += 0.5)
        path.lineTo(x, mid - amplitude * qSin(x * 2.0 * M_PI / wavePeriod));
    painter->drawPath(path);
}

MisspellingOverlay::MisspellingOverlay(QQuickItem *textItem, QTextDocument *document)
    : QQuickItem(textItem)
    , m_textItem(textItem)
    , m_document(document)
{
    setFlag(ItemHasContents, false);
    setAcceptedMouseButtons(Qt::NoButton);
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, this, &MisspellingOverlay::updateNow);

    // Anything that moves the text inside its item moves the marks with it.
    static const char *const geometrySignals[] = {
        "contentSizeChanged()", "widthChanged()", "heightChanged()", "fontChanged(QFont)",
        "leftPaddingChanged()", "rightPaddingChanged()", "topPaddingChanged()", "bottomPaddingChanged()",
        "paddingChanged()", "horizontalAlignmentChanged(QQuickTextEdit::HAlignment)",
        "verticalAlignmentChanged(QQuickTextEdit::VAlignment)", "wrapModeChanged()",
        "effectiveHorizontalAlignmentChanged()", "textFormatChanged(QQuickTextEdit::TextFormat)",
    };
    const QMetaObject *meta = textItem->metaObject();
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("scheduleUpdate()"));
    for (const char *signature : geometrySignals) {
        const int index = meta->indexOfSignal(signature);
        if (index >= 0)
            QObject::connect(textItem, meta->method(index), this, slot);
    }
    if (document)
        QObject::connect(document, &QTextDocument::contentsChanged, this, &MisspellingOverlay::scheduleUpdate);
}

MisspellingOverlay::~MisspellingOverlay() = default;

void MisspellingOverlay::setColor(const QColor &color)
{
    m_color = color;
    for (WaveItem *wave : std::as_const(m_waves))
        wave->setColor(color);
}

void MisspellingOverlay::scheduleUpdate()
{
    m_timer.start();
}

QList<QRectF> MisspellingOverlay::waveRects() const
{
    QList<QRectF> rects;
    for (WaveItem *wave : m_waves) {
        if (wave->isVisible())
            rects << QRectF(wave->x(), wave->y(), wave->width(), wave->height());
    }
    return rects;
}

QRectF MisspellingOverlay::positionRect(int position) const
{
    QRectF rect;
    if (m_textItem)
        QMetaObject::invokeMethod(m_textItem.data(), "positionToRectangle", Qt::DirectConnection,
                                  Q_RETURN_ARG(QRectF, rect), Q_ARG(int, position));
    return rect;
}

void MisspellingOverlay::updateNow()
{
    m_timer.stop();
    QList<QRectF> lines;
    if (m_document && m_textItem && m_document->documentLayout()) {
        QAbstractTextDocumentLayout *layout = m_document->documentLayout();
        // Positions come from the document's own layout, moved into the text
        // item's coordinates by the offset the item reports for the first
        // character (its paddings and alignment); asking the item for every
        // position would cost far more.
        auto layoutRect = [layout](const QTextBlock &block, int position) -> QRectF {
            QTextLayout *textLayout = block.layout();
            const QRectF blockRect = layout->blockBoundingRect(block);
            const int offset = position - block.position();
            const QTextLine line = textLayout->lineForTextPosition(offset);
            if (!line.isValid())
                return QRectF(blockRect.topLeft(), QSizeF(1, blockRect.height()));
            return QRectF(blockRect.x() + line.cursorToX(offset), blockRect.y() + line.y(), 1, line.height());
        };
        const QTextBlock first = m_document->begin();
        const QPointF origin = positionRect(first.position()).topLeft() - layoutRect(first, first.position()).topLeft();

        for (QTextBlock block = first; block.isValid(); block = block.next()) {
            if (!block.isVisible() || !block.layout())
                continue;
            const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
            for (const QTextLayout::FormatRange &range : formats) {
                if (!range.format.boolProperty(MisspelledProperty) || range.length <= 0)
                    continue;
                const int start = block.position() + range.start;
                const int end = start + range.length;
                const QRectF from = layoutRect(block, start).translated(origin);
                const QRectF to = layoutRect(block, end).translated(origin);
                if (qFuzzyCompare(from.y() + 1, to.y() + 1)) {
                    lines << QRectF(from.x(), from.bottom() - waveHeight + 1, to.x() - from.x(), waveHeight);
                    continue;
                }
                // A word broken over lines: one wave per line.
                QTextLayout *textLayout = block.layout();
                for (int i = 0; i < textLayout->lineCount(); ++i) {
                    const QTextLine line = textLayout->lineAt(i);
                    const int lineStart = block.position() + line.textStart();
                    const int lineEnd = lineStart + line.textLength();
                    const int a = qMax(start, lineStart);
                    const int b = qMin(end, lineEnd);
                    if (a >= b)
                        continue;
                    const QRectF left = layoutRect(block, a).translated(origin);
                    const qreal right = layout->blockBoundingRect(block).x() + origin.x()
                        + line.cursorToX(b - block.position());
                    lines << QRectF(left.x(), left.bottom() - waveHeight + 1, right - left.x(), waveHeight);
                }
            }
        }
    }
    while (m_waves.size() < lines.size()) {
        auto *wave = new WaveItem(this);
        wave->setColor(m_color);
        m_waves << wave;
    }
    for (qsizetype i = 0; i < m_waves.size(); ++i) {
        WaveItem *wave = m_waves.at(i);
        if (i < lines.size() && lines.at(i).width() > 0) {
            const QRectF r = lines.at(i);
            wave->setPosition(r.topLeft());
            if (wave->size() != r.size()) {
                wave->setSize(r.size());
                wave->update();
            }
            wave->setVisible(true);
        } else {
            wave->setVisible(false);
        }
    }
}

} // namespace Scrivle
