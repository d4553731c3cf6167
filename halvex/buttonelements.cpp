// Buttons: push, tool and delay buttons, check and radio indicators.
#include "elementsupport.h"

#include "styleitem.h"

#include <QtGui/qfontmetrics.h>
#include <QtGui/qpainter.h>
#include <QtWidgets/qstyleoption.h>

#include <cmath>

namespace halvex {

namespace {

// --- push button -------------------------------------------------------------

class ButtonElement : public StyleElement
{
public:
    bool usesMnemonic() const override { return true; }
    QPalette::ColorRole backgroundRole() const override { return QPalette::Button; }

    // Sizing, painting and baseline all start from this option, so a change here reaches all three
    // and they keep describing the same button.
    void init(QStyleOptionButton &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
        // Only State_On is put back below, so an unchecked push button carries neither flag.
        o.state &= ~(QStyle::State_On | QStyle::State_Off);
        o.features = QStyleOptionButton::None;
        if (c.item->flat())
            o.features |= QStyleOptionButton::Flat;
        if (propBool(c, "menu"))
            o.features |= QStyleOptionButton::HasMenu;
        if (c.item->activeControl() == QLatin1String("default"))
            o.features |= QStyleOptionButton::DefaultButton;
        if (c.item->on())
            o.state |= QStyle::State_On;
        if (!c.item->flat() && !c.item->sunken())
            o.state |= QStyle::State_Raised;
        o.text = c.text;
        const int e = c.style->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, nullptr);
        o.iconSize = iconSizeFrom(c, e);
        // The icon is requested at o.iconSize, so the size has to be settled first.
        o.icon = elementIcon(c, "icon", o.iconSize);
    }

    // Adds up the contents, then lets the style put its bevel and margins around them. The option
    // gets an empty rect at first because the size is what is being worked out.
    QSize implicitSize(const StyleContext &c) const override
    {
        QStyleOptionButton o;
        init(o, c, QRect());
        int w = 0, h = 0;
        if (!o.icon.isNull()) {
            // The 4 pixels of spacing count even without text: a 16 by 16 icon alone gives
            // contents 20 wide and 16 high.
            w += o.iconSize.width() + 4;
            h = qMax(h, o.iconSize.height());
        }
        const QFontMetrics fm(c.font);
        QString s = o.text;
        // A button with neither text nor icon is measured as if it read "XXXX", so it doesn't
        // collapse. With an icon present, w and h are already above zero and the placeholder adds
        // nothing.
        const bool empty = s.isEmpty();
        if (empty)
            s = QStringLiteral("XXXX");
        // With TextShowMnemonic the ampersand that marks a mnemonic is not counted in the width.
        const QSize sz = fm.size(Qt::TextShowMnemonic, s);
        if (!empty || !w)
            w += sz.width();
        if (!empty || !h)
            h = qMax(h, sz.height());
        o.rect.setSize(QSize(w, h));
        // The indicator widens only the contents size passed to the style; o.rect keeps the size
        // of icon and text alone.
        if (o.features & QStyleOptionButton::HasMenu)
            w += c.style->pixelMetric(QStyle::PM_MenuButtonIndicator, &o, nullptr);
        return c.style->sizeFromContents(QStyle::CT_PushButton, &o, QSize(w, h), nullptr);
    }

    void paint(QPainter *p, const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionButton o;
        init(o, c, r);
        c.style->drawControl(QStyle::CE_PushButton, &o, p, nullptr);
    }

    int baselineOffset(const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionButton o;
        init(o, c, r);
        // The text is centred in the contents rectangle rather than in the whole button, so uneven
        // style margins shift the baseline too.
        const QRect cr = c.style->subElementRect(QStyle::SE_PushButtonContents, &o, nullptr);
        return centredBaseline(QFontMetrics(c.font), cr);
    }
};

// --- tool button and delay button -----------------------------------------------

class ToolButtonElement : public StyleElement
{
public:
    bool usesMnemonic() const override { return true; }
    QPalette::ColorRole backgroundRole() const override { return QPalette::Button; }

    // The delay variant shares the option and the size calculation, but ignores the flat and menu
    // settings and is painted in layers with its progress.
    explicit ToolButtonElement(bool delay) : m_delay(delay) { }

    void init(QStyleOptionToolButton &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
        o.state &= ~(QStyle::State_On | QStyle::State_Off);
        const bool flat = !m_delay && c.item->flat();
        const int e = c.style->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, nullptr);
        o.iconSize = iconSizeFrom(c, e);
        o.icon = elementIcon(c, "icon", o.iconSize);
        o.text = c.text;
        o.font = c.font;
        o.arrowType = Qt::NoArrow;
        if (c.item->sunken())
            o.state |= QStyle::State_Sunken;
        if (c.item->on())
            o.state |= QStyle::State_On;
        if (flat)
            o.state |= QStyle::State_AutoRaise;
        // Unlike the push button, a checked tool button isn't marked as raised here, even when it
        // isn't pressed.
        if (!c.item->on() && !c.item->sunken())
            o.state |= QStyle::State_Raised;
        o.subControls = QStyle::SC_ToolButton;
        o.activeSubControls = QStyle::SC_None;
        o.features = QStyleOptionToolButton::None;
        if (!m_delay && propBool(c, "menu"))
            o.features |= QStyleOptionToolButton::HasMenu;
        else
            o.features |= QStyleOptionToolButton::PopupDelay;
        // Hover is read from the state initOption filled in, so this has to come after that call.
        // Either hover or a press makes the button the active subcontrol.
        if (o.state & QStyle::State_MouseOver)
            o.activeSubControls = QStyle::SC_ToolButton;
        if (c.item->sunken())
            o.activeSubControls |= QStyle::SC_ToolButton;
        // A missing or out-of-range value becomes ToolButtonFollowStyle, which the style hint then
        // resolves to the platform's choice. A value of 7, for instance, lies above
        // ToolButtonFollowStyle (4) and ends up at the hint.
        const QVariant tbs = prop(c, "toolButtonStyle");
        int style = tbs.isValid() ? propInt(c, "toolButtonStyle", Qt::ToolButtonFollowStyle) : Qt::ToolButtonFollowStyle;
        if (style < Qt::ToolButtonIconOnly || style > Qt::ToolButtonFollowStyle)
            style = Qt::ToolButtonFollowStyle;
        if (style == Qt::ToolButtonFollowStyle)
            style = c.style->styleHint(QStyle::SH_ToolButtonStyle, &o, nullptr);
        o.toolButtonStyle = Qt::ToolButtonStyle(style);
        // Without an icon, text replaces any layout that would leave room for one. This runs after
        // the hint is resolved, so it covers the platform's choice as well. With no text either,
        // the layout stays as it is.
        if (o.toolButtonStyle != Qt::ToolButtonTextOnly && o.icon.isNull() && !o.text.isEmpty())
            o.toolButtonStyle = Qt::ToolButtonTextOnly;
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        QStyleOptionToolButton o;
        init(o, c, QRect());
        // Take a 16 by 16 icon and text 40 by 14, padding included. Beside the icon the contents
        // are 16 + 4 + 40 = 60 wide and 16 high; under it they are 40 wide and 16 + 4 + 14 = 34
        // high.
        int w = 0, h = 0;
        const QFontMetrics fm(c.font);
        if (o.toolButtonStyle != Qt::ToolButtonTextOnly) {
            w = o.iconSize.width();
            h = o.iconSize.height();
        }
        if (o.toolButtonStyle != Qt::ToolButtonIconOnly) {
            QSize textSize = fm.size(Qt::TextShowMnemonic, o.text);
            // The width of two spaces is added as breathing room around the text, so even an empty
            // text takes up some width.
            textSize.setWidth(textSize.width() + fm.horizontalAdvance(QLatin1Char(' ')) * 2);
            if (o.toolButtonStyle == Qt::ToolButtonTextUnderIcon) {
                h += 4 + textSize.height();
                w = qMax(w, textSize.width());
            } else if (o.toolButtonStyle == Qt::ToolButtonTextBesideIcon) {
                w += 4 + textSize.width();
                h = qMax(h, textSize.height());
            } else {
                w = textSize.width();
                h = textSize.height();
            }
        }
        o.rect.setSize(QSize(w, h));
        return c.style->sizeFromContents(QStyle::CT_ToolButton, &o, QSize(w, h), nullptr);
    }

    void paint(QPainter *p, const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionToolButton o;
        init(o, c, r);
        if (!m_delay) {
            c.style->drawComplexControl(QStyle::CC_ToolButton, &o, p, nullptr);
            return;
        }
        // The bevel, then the progress filling the face from the leading edge,
        // then the label on top.
        QStyleOptionToolButton bevel = o;
        // Text and icon are removed from this copy, or they would be drawn twice, once beneath the
        // translucent fill.
        bevel.text.clear();
        bevel.icon = QIcon();
        c.style->drawComplexControl(QStyle::CC_ToolButton, &bevel, p, nullptr);
        // An empty or reversed range draws no progress, which also keeps the division below from
        // dividing by zero.
        const double range = double(c.item->maximum()) - c.item->minimum();
        if (range > 0) {
            // Values outside the range are clamped. From 0 to 3000, a value of 1500 gives 0.5,
            // which fills 48 pixels of an area 96 wide.
            const double f = qBound(0.0, (double(c.item->value()) - c.item->minimum()) / range, 1.0);
            if (f > 0) {
                const int fw = c.style->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, nullptr);
                // The fill stays inside the frame width, so it doesn't tint the border.
                QRect area = r.adjusted(fw, fw, -fw, -fw);
                const int w = int(std::lround(area.width() * f));
                QRect fill = area;
                fill.setWidth(w);
                // In right-to-left layouts the leading edge is the right one: the fill keeps its
                // width and is moved to end there.
                if (c.direction == Qt::RightToLeft)
                    fill.moveRight(area.right());
                QColor col = o.palette.color(QPalette::Highlight);
                // Partial opacity lets the bevel drawn before show through the highlight colour.
                col.setAlphaF(0.35f);
                p->fillRect(fill, col);
            }
        }
        QStyleOptionToolButton label = o;
        label.rect = c.style->subControlRect(QStyle::CC_ToolButton, &o, QStyle::SC_ToolButton, nullptr);
        const int fw = c.style->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, nullptr);
        // The label is drawn on its own here, so the frame has to be taken off its rectangle by
        // hand. The same inset in baselineOffset keeps the baseline in line with it.
        label.rect.adjust(fw, fw, -fw, -fw);
        c.style->drawControl(QStyle::CE_ToolButtonLabel, &label, p, nullptr);
    }

    int baselineOffset(const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionToolButton o;
        init(o, c, r);
        QRect cr = c.style->subControlRect(QStyle::CC_ToolButton, &o, QStyle::SC_ToolButton, nullptr);
        const int fw = c.style->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, nullptr);
        cr.adjust(fw, fw, -fw, -fw);
        const QFontMetrics fm(c.font);
        // Text under an icon isn't centred, so its top is worked out from the icon: with the
        // rectangle starting at 3 and an icon 16 high, the text starts at 22, and the font's
        // ascent is added to that.
        if (o.toolButtonStyle == Qt::ToolButtonTextUnderIcon && !o.icon.isNull()) {
            const int textTop = cr.y() + o.iconSize.height() + 3;
            return textTop + fm.ascent();
        }
        return centredBaseline(fm, cr);
    }

private:
    bool m_delay;
};

// --- check and radio indicators ---------------------------------------------------------

class IndicatorElement : public StyleElement
{
public:
    explicit IndicatorElement(bool radio) : m_radio(radio) { }

    void init(QStyleOptionButton &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
        o.state &= ~(QStyle::State_Raised | QStyle::State_Horizontal);
        // An unchecked indicator gets State_Off explicitly, where the buttons above leave both
        // flags out.
        o.state |= c.item->on() ? QStyle::State_On : QStyle::State_Off;
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        // The style's metrics are the whole size, as the indicator has no label: the text and icon
        // of the item play no part.
        if (m_radio)
            return QSize(c.style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, nullptr),
                         c.style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, nullptr));
        return QSize(c.style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, nullptr),
                     c.style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, nullptr));
    }

    void paint(QPainter *p, const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionButton o;
        init(o, c, r);
        c.style->drawPrimitive(m_radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &o, p, nullptr);
    }

private:
    bool m_radio;
};

} // namespace

// The table receives the addresses of function-local statics, which are built on the first call
// and last until the program ends, so the pointers stay valid. The elements are const and hold at
// most one fixed flag; everything about an item arrives through the context, so one instance can
// serve many items.
void addButtonElements(ElementTable &table)
{
    static const ButtonElement button;
    static const ToolButtonElement toolButton(false);
    static const ToolButtonElement delayButton(true);
    static const IndicatorElement checkBox(false);
    static const IndicatorElement radioButton(true);
    table.insert(QStringLiteral("button"), &button);
    table.insert(QStringLiteral("toolbutton"), &toolButton);
    table.insert(QStringLiteral("delaybutton"), &delayButton);
    table.insert(QStringLiteral("checkbox"), &checkBox);
    table.insert(QStringLiteral("radiobutton"), &radioButton);
}

} // namespace halvex
