// Containers: frame, splitter handle, tab and tab frame.
#include "elementsupport.h"

#include "styleitem.h"

#include <QtGui/qfontmetrics.h>
#include <QtWidgets/qframe.h>
#include <QtWidgets/qstyleoption.h>

namespace halvex {

namespace {

// --- frame -----------------------------------------------------------------------------------

class FrameElement : public StyleElement
{
public:
    void init(QStyleOptionFrame &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
        // These flags are cleared first so that the item's own sunken and raised settings alone
        // decide the look. Sunken wins when both are set, and with neither the frame is plain.
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised | QStyle::State_Sunken);
        o.frameShape = QFrame::StyledPanel;
        o.lineWidth = c.style->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, nullptr);
        o.midLineWidth = 0;
        if (c.item->sunken())
            o.state |= QStyle::State_Sunken;
        else if (c.item->raised())
            o.state |= QStyle::State_Raised;
    }

    // Finds the frame's thickness by asking the style where the contents go in a 100 by 100
    // sample. If they span 2 to 97 in both directions, each margin is 2, since the sample's right
    // and bottom edges are at 99.
    QMargins padding(const StyleContext &c) const override
    {
        QStyleOptionFrame o;
        const QRect r(0, 0, 100, 100);
        init(o, c, r);
        const QRect cr = c.style->subElementRect(QStyle::SE_ShapedFrameContents, &o, nullptr);
        // A style that gives no usable contents rectangle gets the default frame width on each
        // side instead.
        if (!cr.isValid()) {
            const int fw = o.lineWidth;
            return QMargins(fw, fw, fw, fw);
        }
        // Contents reaching past the frame count as no padding, never as a negative margin.
        return QMargins(qMax(0, cr.left() - r.left()), qMax(0, cr.top() - r.top()),
                        qMax(0, r.right() - cr.right()), qMax(0, r.bottom() - cr.bottom()));
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        const QMargins m = padding(c);
        // The smallest frame is just its two opposite borders with nothing in between.
        return QSize(m.left() + m.right(), m.top() + m.bottom());
    }

    void paint(QPainter *p, const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionFrame o;
        init(o, c, r);
        c.style->drawPrimitive(QStyle::PE_Frame, &o, p, nullptr);
    }

    QMargins ninePatchMargins(const StyleContext &c) const override
    {
        const QMargins m = padding(c);
        // The largest padding plus 4 pixels is used on each side, so paddings of 2, 2, 2 and 3
        // give 7 all round. The borders then lie within the margins, outside the middle part that
        // a nine-patch stretches.
        const int e = qMax(qMax(m.left(), m.right()), qMax(m.top(), m.bottom())) + 4;
        return QMargins(e, e, e, e);
    }
};

// --- splitter handle --------------------------------------------------------------------

class SplitterElement : public StyleElement
{
public:
    // Fills a plain QStyleOption by hand instead of through initOption, so rectangle, palette,
    // direction and the enabled flag all have to be set here.
    void init(QStyleOption &o, const StyleContext &c, const QRect &r) const
    {
        o.rect = r;
        o.palette = c.palette;
        o.direction = c.direction;
        // This assigns the state rather than adding to it, so it has to come before the flags
        // below.
        o.state = c.item->horizontal() ? QStyle::State_Horizontal : QStyle::State_None;
        if (c.item->hover())
            o.state |= QStyle::State_MouseOver;
        if (c.item->sunken())
            o.state |= QStyle::State_Sunken;
        if (c.enabled)
            o.state |= QStyle::State_Enabled;
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        QStyleOption o;
        init(o, c, QRect());
        // The state is dropped for measuring, so hover, press and orientation cannot change the
        // size. The style is offered a square of the splitter width.
        o.state = QStyle::State_None;
        const int hw = c.style->pixelMetric(QStyle::PM_SplitterWidth, nullptr, nullptr);
        return c.style->sizeFromContents(QStyle::CT_Splitter, &o, QSize(hw, hw), nullptr);
    }

    void paint(QPainter *p, const StyleContext &c, const QRect &r) const override
    {
        QStyleOption o;
        init(o, c, r);
        c.style->drawControl(QStyle::CE_Splitter, &o, p, nullptr);
    }
};

// --- tab and tab frame ------------------------------------------------------------------

QTabBar::Shape tabShape(const StyleContext &c)
{
    // Any orientation other than "Bottom" puts the tabs on top. Tabs and their frame both take the
    // shape from here, so they agree on the side where they meet.
    return propString(c, "orientation") == QLatin1String("Bottom") ? QTabBar::RoundedSouth : QTabBar::RoundedNorth;
}

// Draws and measures one tab at a time. What the style needs to know about the neighbours comes
// from the item's "tabpos" and "selectedpos" properties, because the element never sees the rest
// of the bar.
class TabElement : public StyleElement
{
public:
    bool usesMnemonic() const override { return true; }
    void init(QStyleOptionTab &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
        // Focus is cleared along with the rest and given back below only to the selected tab, so
        // an unselected tab shows no focus mark even when its item has focus.
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised | QStyle::State_Sunken
                     | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
        if (c.item->sunken())
            o.state |= QStyle::State_Sunken;
        if (c.item->selected()) {
            o.state |= QStyle::State_Selected;
            if (c.item->hasFocus())
                o.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        }
        o.shape = tabShape(c);
        o.text = c.text;
        o.iconSize = iconSizeFrom(c, c.style->pixelMetric(QStyle::PM_TabBarIconSize, nullptr, nullptr));
        o.icon = elementIcon(c, "icon", o.iconSize);
        o.row = 0;
        // Document mode needs "hasFrame" to be present and false. When the property is missing the
        // tab counts as framed, and the features below follow the same choice.
        o.documentMode = prop(c, "hasFrame").isValid() && !propBool(c, "hasFrame");
        // Unrecognised text falls back to a middle tab here, and to no selected neighbour below.
        const QString pos = propString(c, "tabpos");
        if (pos == QLatin1String("beginning"))
            o.position = QStyleOptionTab::Beginning;
        else if (pos == QLatin1String("end"))
            o.position = QStyleOptionTab::End;
        else if (pos == QLatin1String("only"))
            o.position = QStyleOptionTab::OnlyOneTab;
        else
            o.position = QStyleOptionTab::Middle;
        const QString sel = propString(c, "selectedpos");
        if (sel == QLatin1String("next"))
            o.selectedPosition = QStyleOptionTab::NextIsSelected;
        else if (sel == QLatin1String("previous"))
            o.selectedPosition = QStyleOptionTab::PreviousIsSelected;
        else
            o.selectedPosition = QStyleOptionTab::NotAdjacent;
        o.features = o.documentMode ? QStyleOptionTab::None : QStyleOptionTab::HasFrame;
        o.tabIndex = 0;
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        QStyleOptionTab o;
        init(o, c, QRect());
        const QFontMetrics fm(c.font);
        const int hframe = c.style->pixelMetric(QStyle::PM_TabBarTabHSpace, &o, nullptr);
        const int vframe = c.style->pixelMetric(QStyle::PM_TabBarTabVSpace, &o, nullptr);
        int iconWidth = 0, iconHeight = 0;
        if (!o.icon.isNull()) {
            iconWidth = o.iconSize.width() + 4;
            iconHeight = o.iconSize.height();
        }
        // With text 50 wide, a 16 by 16 icon, a font height of 17 and style spacing of 24 and 8,
        // this gives 50 + 20 + 24 = 94 by 17 + 8 = 25. Using the font height keeps a tab without
        // text one line high.
        const QSize csz(fm.size(Qt::TextShowMnemonic, o.text).width() + iconWidth + hframe,
                        qMax(fm.height(), iconHeight) + vframe);
        return c.style->sizeFromContents(QStyle::CT_TabBarTab, &o, csz, nullptr);
    }

    void paint(QPainter *p, const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionTab o;
        init(o, c, r);
        c.style->drawControl(QStyle::CE_TabBarTab, &o, p, nullptr);
    }

    int baselineOffset(const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionTab o;
        init(o, c, r);
        const QRect tr = c.style->subElementRect(QStyle::SE_TabBarTabText, &o, nullptr);
        // If the style reports no valid text rectangle, the baseline is centred in the whole tab.
        return centredBaseline(QFontMetrics(c.font), tr.isValid() ? tr : r);
    }
};

// The frame around the pages of a tab view, with one line width used for drawing, size and padding
// alike.
class TabFrameElement : public StyleElement
{
public:
    void init(QStyleOptionTabWidgetFrame &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised | QStyle::State_Sunken);
        o.shape = tabShape(c);
        o.lineWidth = c.style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, nullptr);
        o.midLineWidth = 0;
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        QStyleOptionTabWidgetFrame o;
        init(o, c, QRect());
        const int fw = o.lineWidth;
        // The contents offered to the style are only the two borders: a line width of 2 gives 4 by
        // 4.
        return c.style->sizeFromContents(QStyle::CT_TabWidget, &o, QSize(2 * fw, 2 * fw), nullptr);
    }

    void paint(QPainter *p, const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionTabWidgetFrame o;
        init(o, c, r);
        c.style->drawPrimitive(QStyle::PE_FrameTabWidget, &o, p, nullptr);
    }

    QMargins padding(const StyleContext &c) const override
    {
        QStyleOptionTabWidgetFrame o;
        // The sample rectangle has no effect on the result, as the line width comes from a metric
        // queried without an option. Unlike the plain frame, the padding is the same on all four
        // sides.
        init(o, c, QRect(0, 0, 100, 100));
        const int fw = o.lineWidth;
        return QMargins(fw, fw, fw, fw);
    }
};

} // namespace

// The names are the keys under which the elements are found, so renaming one here breaks whoever
// looks it up by the old name. Repeated calls insert the same static instances again.
void addContainerElements(ElementTable &table)
{
    static const FrameElement frame;
    static const SplitterElement splitter;
    static const TabElement tab;
    static const TabFrameElement tabFrame;
    table.insert(QStringLiteral("frame"), &frame);
    table.insert(QStringLiteral("splitter"), &splitter);
    table.insert(QStringLiteral("tab"), &tab);
    table.insert(QStringLiteral("tabframe"), &tabFrame);
}

} // namespace halvex
