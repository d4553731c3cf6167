#include "misspellingoverlay_p.h"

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
    // Told whenever this item or one above it moves, so that the waves
    // follow the view as it scrolls.
    setFlag(ItemObservesViewport, true);
    setAcceptedMouseButtons(Qt::NoButton);

    // Anything that moves the text inside its item moves the marks with it.
    static const char *const geometrySignals[] = {
        "contentSizeChanged()", "widthChanged()", "heightChanged()", "fontChanged(QFont)",
        "leftPaddingChanged()", "rightPaddingChanged()", "topPaddingChanged()", "bottomPaddingChanged()",
        "paddingChanged()", "horizontalAlignmentChanged(QQuickTextEdit::HAlignment)",
        "verticalAlignmentChanged(QQuickTextEdit::VAlignment)", "wrapModeChanged()",
        "effectiveHorizontalAlignmentChanged()", "textFormatChanged(QQuickTextEdit::TextFormat)",
        "preeditTextChanged()",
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
    polish();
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
    polish();
}

void MisspellingOverlay::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemTransformHasChanged || change == ItemSceneChange)
        polish();
    QQuickItem::itemChange(change, data);
}

QList<QRectF> MisspellingOverlay::waveRects() const
{
    QList<QRectF> rects;
    for (WaveItem *wave : m_waves)
        rects << QRectF(wave->x(), wave->y(), wave->width(), wave->height());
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

// Where the document layout's origin lies in the text item (its paddings and
// alignment): the item's rectangle of a position less the layout's own. The
// item puts a position where text is being composed at the composing
// cursor, so such a position is not asked for.
QPointF MisspellingOverlay::layoutOrigin()
{
    QAbstractTextDocumentLayout *layout = m_document->documentLayout();
    for (const QTextBlock &block : {m_document->firstBlock(), m_document->lastBlock()}) {
        QTextLayout *textLayout = block.layout();
        if (!textLayout || (!textLayout->preeditAreaText().isEmpty() && textLayout->preeditAreaPosition() == 0))
            continue;
        const QTextLine line = textLayout->lineForTextPosition(0);
        const QRectF blockRect = layout->blockBoundingRect(block);
        const QPointF start = line.isValid() ? QPointF(line.cursorToX(0), line.y()) : QPointF();
        m_origin = positionRect(block.position()).topLeft() - blockRect.topLeft() - start;
        break;
    }
    return m_origin;
}

void MisspellingOverlay::followViewport()
{
    QQuickItem *viewport = viewportItem();
    if (viewport == m_viewport)
        return;
    if (m_viewport)
        QObject::disconnect(m_viewport, nullptr, this, nullptr);
    m_viewport = viewport;
    if (viewport) {
        QObject::connect(viewport, &QQuickItem::widthChanged, this, &MisspellingOverlay::scheduleUpdate);
        QObject::connect(viewport, &QQuickItem::heightChanged, this, &MisspellingOverlay::scheduleUpdate);
    }
}

// The waves of one paragraph's marks inside the area (layout coordinates).
void MisspellingOverlay::addWaves(const QTextBlock &block, const QRectF &blockRect, const QRectF &area, QList<QRectF> *lines) const
{
    QTextLayout *textLayout = block.layout();
    // Text being composed stands in the layout but not yet in the document:
    // the marks after it move on by its length, and a mark it falls into is
    // split around it.
    const int preeditAt = textLayout->preeditAreaPosition();
    const int preeditLength = int(textLayout->preeditAreaText().size());
    for (const QTextLayout::FormatRange &range : textLayout->formats()) {
        if (!range.format.boolProperty(MisspelledProperty) || range.length <= 0)
            continue;
        const int start = range.start;
        const int end = range.start + range.length;
        QList<std::pair<int, int>> spans;
        if (preeditLength == 0 || end <= preeditAt)
            spans = {{start, end}};
        else if (start >= preeditAt)
            spans = {{start + preeditLength, end + preeditLength}};
        else
            spans = {{start, preeditAt}, {preeditAt + preeditLength, end + preeditLength}};

        for (const auto &[from, to] : spans) {
            // One wave for each line the span covers (a long word broken over lines).
            for (int i = textLayout->lineForTextPosition(from).lineNumber(); i >= 0 && i < textLayout->lineCount(); ++i) {
                const QTextLine line = textLayout->lineAt(i);
                if (line.textStart() >= to)
                    break;
                const int a = qMax(from, line.textStart());
                const int b = qMin(to, line.textStart() + line.textLength());
                if (a >= b)
                    continue;
                // In right-to-left text the end lies left of the start.
                const qreal x1 = line.cursorToX(a);
                const qreal x2 = line.cursorToX(b);
                const QRectF wave(blockRect.x() + qMin(x1, x2), blockRect.y() + line.y() + line.height() - waveHeight + 1,
                                  qAbs(x2 - x1), waveHeight);
                if (wave.width() > 0 && wave.intersects(area))
                    lines->append(wave);
            }
        }
    }
}

void MisspellingOverlay::updatePolish()
{
    followViewport();
    QList<QRectF> lines;
    QAbstractTextDocumentLayout *layout = m_document ? m_document->documentLayout() : nullptr;
    if (layout && m_textItem && m_viewport) {
        // Only what the view shows, in the layout's coordinates.
        const QPointF origin = layoutOrigin();
        const QRectF area = mapRectFromItem(m_viewport, m_viewport->clipRect()).translated(-origin);
        // Where a paragraph stands in the flow of the document: a paragraph
        // of the main text by itself, one in a table by the whole table.
        // These follow one another down the layout, whereas the cells of one
        // table row stand side by side, so that a paragraph later in the
        // document may end higher up.
        QTextFrame *root = m_document->rootFrame();
        const bool framed = !root->childFrames().isEmpty();
        const auto flowRect = [&](const QTextBlock &block, const QRectF &blockRect) {
            QTextFrame *frame = framed ? m_document->frameAt(block.position()) : root;
            if (!frame || frame == root)
                return blockRect;
            while (frame->parentFrame() && frame->parentFrame() != root)
                frame = frame->parentFrame();
            return layout->frameBoundingRect(frame);
        };
        // The first paragraph whose place in the flow reaches into the view.
        int low = 0;
        int high = m_document->blockCount() - 1;
        while (low < high) {
            const int middle = (low + high) / 2;
            const QTextBlock block = m_document->findBlockByNumber(middle);
            if (flowRect(block, layout->blockBoundingRect(block)).bottom() < area.top())
                low = middle + 1;
            else
                high = middle;
        }
        for (QTextBlock block = m_document->findBlockByNumber(low); block.isValid(); block = block.next()) {
            const QRectF blockRect = layout->blockBoundingRect(block);
            if (flowRect(block, blockRect).top() > area.bottom())
                break;
            if (block.isVisible() && block.layout())
                addWaves(block, blockRect, area, &lines);
        }
        for (QRectF &line : lines)
            line.translate(origin);
    }

    // The waves there are take the new places; those left over go.
    while (m_waves.size() > lines.size())
        delete m_waves.takeLast();
    while (m_waves.size() < lines.size()) {
        auto *wave = new WaveItem(this);
        wave->setColor(m_color);
        m_waves << wave;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        WaveItem *wave = m_waves.at(i);
        const QRectF &r = lines.at(i);
        wave->setPosition(r.topLeft());
        if (wave->size() != r.size()) {
            wave->setSize(r.size());
            wave->update();
        }
    }
}

} // namespace Scrivle
