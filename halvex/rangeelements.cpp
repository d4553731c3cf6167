// Range controls: slider, scroll bar, progress bar and dial.
#include "elementsupport.h"

#include "intrule.h"
#include "styleitem.h"

#include <QtGui/qfontmetrics.h>
#include <QtWidgets/qstyleoption.h>

namespace halvex {

namespace {

// --- slider ------------------------------------------------------------------------------

class SliderElement : public ComplexElement<QStyleOptionSlider>
{
public:
    SliderElement()
        : ComplexElement(QStyle::CC_Slider, {{"groove", QStyle::SC_SliderGroove}, {"handle", QStyle::SC_SliderHandle}})
    {
    }

    // The one activeControl string both switches the tick marks on ("ticks") and marks the handle
    // as active ("handle"), so a slider with ticks shows its handle active only while it is
    // pressed.
    static bool ticks(const StyleContext &c) { return c.item->activeControl() == QLatin1String("ticks"); }

    // Serves painting and measuring alike. Apart from the rectangle handed on to initOption(), r
    // only gives the length that limits how dense the ticks may be.
    void init(QStyleOptionSlider &o, const StyleContext &c, const QRect &r) const override
    {
        initOption(o, c, r);
        // initOption() sets either State_On or State_Off and copies the item's pressed and raised
        // flags. A slider has no check state, and State_Sunken returns further down together with
        // the handle it applies to.
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised | QStyle::State_Sunken);
        const bool horizontal = c.item->horizontal();
        o.orientation = horizontal ? Qt::Horizontal : Qt::Vertical;
        if (horizontal)
            o.state |= QStyle::State_Horizontal;
        o.minimum = c.item->minimum();
        o.maximum = c.item->maximum();
        // The value goes in as it is, without the clamping that the scroll bar and the dial do.
        o.sliderPosition = c.item->value();
        o.sliderValue = c.item->value();
        o.singleStep = qMax(0, c.item->step());
        o.pageStep = qMax(o.singleStep, 1);
        // A vertical slider has its minimum at the bottom, which Qt calls upside down.
        // Right-to-left is expressed here too, so the direction is then fixed to left-to-right;
        // otherwise a style could mirror the slider twice.
        o.upsideDown = horizontal ? (c.direction == Qt::RightToLeft) : true;
        o.direction = Qt::LeftToRight;
        o.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        o.activeSubControls = QStyle::SC_None;
        o.tickPosition = QSlider::NoTicks;
        o.tickInterval = 0;
        if (ticks(c)) {
            o.tickPosition = QSlider::TicksBelow;
            o.subControls |= QStyle::SC_SliderTickmarks;
            const QVariant t = prop(c, "tickMarkStepSize");
            // A missing, zero or negative step size falls back to the single step, which may
            // itself be 0.
            int interval = t.isValid() ? toInt32(t.toDouble()) : 0;
            if (interval <= 0)
                interval = o.singleStep;
            // A tick closer than two pixels to the next is no use to anyone
            // and makes the style draw thousands of lines.
            const qint64 range = qint64(o.maximum) - o.minimum;
            const int length = qMax(1, horizontal ? r.width() : r.height());
            // Example: a range of 1000 on 100 pixels with interval 5 would give 200 ticks, more
            // than the 50 allowed, so the interval becomes (1000 + 50) / 50 = 21 and about 47
            // ticks remain. The 64-bit range keeps INT_MIN to INT_MAX from overflowing, and qMax()
            // prevents a division by zero when the length is 1.
            if (interval > 0 && range / interval > length / 2)
                interval = int(qMin<qint64>(INT_MAX, (range + length / 2) / qMax(1, length / 2)));
            o.tickInterval = qMax(0, interval);
            // Reached when neither a step size nor a step is given: a tenth of the range, but at
            // least 1. A range of 50 gives 5, a range of 7 gives 1.
            if (o.tickInterval == 0)
                o.tickInterval = int(qMin<qint64>(INT_MAX, qMax<qint64>(1, range / 10)));
        }
        if (c.item->sunken()) {
            o.state |= QStyle::State_Sunken;
            o.activeSubControls = QStyle::SC_SliderHandle;
        } else if (c.item->activeControl() == QLatin1String("handle")) {
            o.activeSubControls = QStyle::SC_SliderHandle;
        }
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        QStyleOptionSlider o;
        // The trial rectangle is square, so the length init() measures is the same for both
        // orientations.
        init(o, c, QRect(0, 0, 84, 84));
        const int sliderLength = 84, tickSpace = 5;
        int thick = c.style->pixelMetric(QStyle::PM_SliderThickness, &o, nullptr);
        // Added once, because init() asks for ticks on one side only.
        if (ticks(c))
            thick += tickSpace;
        // Laid out as a vertical slider and swapped for a horizontal one: a thickness of 16 gives
        // 16 by 84, or 84 by 16 when horizontal.
        int w = thick, h = sliderLength;
        if (o.orientation == Qt::Horizontal)
            std::swap(w, h);
        return c.style->sizeFromContents(QStyle::CT_Slider, &o, QSize(w, h), nullptr);
    }
};

// --- scroll bar -----------------------------------------------------------------------

class ScrollBarElement : public ComplexElement<QStyleOptionSlider>
{
public:
    // The groove's two ends are groove to a hit test.
    ScrollBarElement()
        : ComplexElement(QStyle::CC_ScrollBar, {{"up", QStyle::SC_ScrollBarSubLine},
                                                {"down", QStyle::SC_ScrollBarAddLine},
                                                {"upPage", QStyle::SC_ScrollBarSubPage},
                                                {"downPage", QStyle::SC_ScrollBarAddPage},
                                                {"handle", QStyle::SC_ScrollBarSlider},
                                                {"groove", QStyle::SC_ScrollBarGroove},
                                                {"groove", QStyle::SC_ScrollBarFirst},
                                                {"groove", QStyle::SC_ScrollBarLast}})
    {
    }

    void init(QStyleOptionSlider &o, const StyleContext &c, const QRect &r) const override
    {
        initOption(o, c, r);
        // As for the slider, the shared flags go first; State_Sunken and State_On are set again
        // below under conditions of the scroll bar's own.
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised | QStyle::State_Sunken);
        const bool horizontal = c.item->horizontal();
        o.orientation = horizontal ? Qt::Horizontal : Qt::Vertical;
        if (horizontal)
            o.state |= QStyle::State_Horizontal;
        o.minimum = c.item->minimum();
        // Content shorter than its view can give a maximum below the minimum. Raising it keeps the
        // bounds of qBound() in order: minimum 0, maximum -20 and value 5 end as a range of 0 to 0
        // at position 0.
        o.maximum = qMax(c.item->minimum(), c.item->maximum());
        o.sliderPosition = qBound(o.minimum, c.item->value(), o.maximum);
        o.sliderValue = o.sliderPosition;
        // The document is in pixels and one page is the bar's own length.
        const int length = horizontal ? r.width() : r.height();
        // Qt's common style sizes the handle as page / (range + page): a bar 200 pixels long over
        // a range of 600 gets a handle a quarter of the groove long. The lower limit of 1 covers
        // an empty rectangle.
        o.pageStep = qMax(1, length);
        o.singleStep = qMax(1, c.item->step());
        o.upsideDown = false;
        o.subControls = QStyle::SC_All;
        o.activeSubControls = subControlNamed(c.item->activeControl());
        // Pressed counts only when the active name yields a part, so a press with no known part
        // leaves the bar looking released.
        if (c.item->sunken() && o.activeSubControls != QStyle::SC_None)
            o.state |= QStyle::State_Sunken;
        // Asked last, so that the style sees the filled option. As State_On was cleared above,
        // here it says only that the style reports transient scroll bars.
        if (c.style->styleHint(QStyle::SH_ScrollBar_Transient, &o, nullptr))
            o.state |= QStyle::State_On;
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        QStyleOptionSlider o;
        init(o, c, QRect(0, 0, 100, 100));
        const int extent = c.style->pixelMetric(QStyle::PM_ScrollBarExtent, &o, nullptr);
        const int sliderMin = c.style->pixelMetric(QStyle::PM_ScrollBarSliderMin, &o, nullptr);
        // The shortest useful bar: one square at each end and the smallest handle between them. An
        // extent of 16 and a smallest handle of 20 give 52 by 16.
        const QSize size = o.orientation == Qt::Horizontal ? QSize(extent * 2 + sliderMin, extent)
                                                           : QSize(extent, extent * 2 + sliderMin);
        return c.style->sizeFromContents(QStyle::CT_ScrollBar, &o, size, nullptr);
    }
};

// --- progress bar ---------------------------------------------------------------------

class ProgressBarElement : public StyleElement
{
public:
    // Only 0 to 0 means busy, as in QProgressBar; an empty range such as 5 to 5 is an ordinary
    // bar.
    static bool busy(const StyleContext &c) { return c.item->minimum() == 0 && c.item->maximum() == 0; }

    void init(QStyleOptionProgressBar &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised | QStyle::State_Sunken);
        // This flag is the only carrier of the orientation, and implicitSize() reads it back to
        // decide whether to transpose.
        if (c.item->horizontal())
            o.state |= QStyle::State_Horizontal;
        o.minimum = c.item->minimum();
        o.maximum = c.item->maximum();
        // The bounds are sorted for qBound() alone, while the option keeps them as given: minimum
        // 10, maximum 0 and value 15 give a progress of 10.
        o.progress = busy(c) ? 0 : qBound(qMin(o.minimum, o.maximum), c.item->value(), qMax(o.minimum, o.maximum));
        o.textAlignment = Qt::AlignLeft;
        o.textVisible = false;
        o.invertedAppearance = false;
        o.bottomToTop = false;
        // Must follow initOption(), which clears it. The style runs the busy animation on this
        // object, and its ticks make the item repaint.
        o.styleObject = c.styleObject;
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        QStyleOptionProgressBar o;
        init(o, c, QRect());
        const QFontMetrics fm(c.font);
        const int cw = c.style->pixelMetric(QStyle::PM_ProgressBarChunkWidth, &o, nullptr);
        // With chunks of 9, a digit 7 wide and a font 14 high this is 9 * 7 + 7 * 4 = 91 by 22,
        // turned to 22 by 91 for a vertical bar.
        QSize size(qMax(9, cw) * 7 + fm.horizontalAdvance(QLatin1Char('0')) * 4, fm.height() + 8);
        if (!(o.state & QStyle::State_Horizontal))
            size = size.transposed();
        return c.style->sizeFromContents(QStyle::CT_ProgressBar, &o, size, nullptr);
    }

    void paint(QPainter *p, const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionProgressBar o;
        init(o, c, r);
        c.style->drawControl(QStyle::CE_ProgressBar, &o, p, nullptr);
    }

    bool animates(const StyleContext &c) const override { return busy(c); }
};

// --- dial -----------------------------------------------------------------------------------

class DialElement : public ComplexElement<QStyleOptionSlider>
{
public:
    // No part is named, so hitTest() below answers by itself.
    DialElement() : ComplexElement(QStyle::CC_Dial, {}) { }

    void init(QStyleOptionSlider &o, const StyleContext &c, const QRect &r) const override
    {
        initOption(o, c, r);
        // State_Sunken stays, unlike in the other range controls, so a pressed dial is passed on
        // as pressed.
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised | QStyle::State_Horizontal);
        o.minimum = c.item->minimum();
        o.maximum = qMax(c.item->minimum(), c.item->maximum());
        o.sliderPosition = qBound(o.minimum, c.item->value(), o.maximum);
        o.sliderValue = o.sliderPosition;
        o.singleStep = qMax(1, c.item->step());
        // Multiplied in 64 bits and then capped: a step of 300000000 would give 3000000000, which
        // no int holds.
        o.pageStep = int(qMin<qint64>(qint64(o.singleStep) * 10, INT_MAX));
        // For a dial this is the normal, not the inverted, appearance.
        o.upsideDown = true;
        o.notchTarget = 3.7;
        o.dialWrapping = false;
        o.subControls = QStyle::SubControls(QStyle::SC_All) & ~QStyle::SubControls(QStyle::SC_DialTickmarks);
        o.activeSubControls = QStyle::SC_None;
        o.tickPosition = QSlider::TicksAbove;
        o.tickInterval = o.singleStep;
    }

    QSize implicitSize(const StyleContext &) const override { return QSize(100, 100); }

    // The whole face turns the dial.
    QString hitTest(const StyleContext &c, const QPoint &pos, const QRect &r) const override
    {
        // Tests the rectangle rather than a circle, so its corners count as the handle too.
        return r.contains(pos) && (c.item->width() > 0) ? QStringLiteral("handle") : QStringLiteral("none");
    }
};

} // namespace

// The table keeps bare pointers, so the elements are static: one stateless object per type serves
// every item and lasts as long as the table in StyleElement::forType().
void addRangeElements(ElementTable &table)
{
    static const SliderElement slider;
    static const ScrollBarElement scrollBar;
    static const ProgressBarElement progressBar;
    static const DialElement dial;
    table.insert(QStringLiteral("slider"), &slider);
    table.insert(QStringLiteral("scrollbar"), &scrollBar);
    table.insert(QStringLiteral("progressbar"), &progressBar);
    table.insert(QStringLiteral("dial"), &dial);
}

} // namespace halvex
