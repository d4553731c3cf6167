// Item views: header section and tree branch indicator.
#include "elementsupport.h"

#include "styleitem.h"

#include <QtWidgets/qstyleoption.h>

namespace halvex {

namespace {

// --- header section ---------------------------------------------------------------------

class HeaderElement : public StyleElement
{
public:
    // Both the size and the paint path fill their option here, so the style measures the same
    // text, state and position that it later draws.
    void init(QStyleOptionHeader &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
        // Drops whatever initOption() put in these bits, because the header sets its own below.
        // State_Off is not set again: a section that is not on carries neither On nor Off.
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised | QStyle::State_Sunken
                     | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
        if (c.item->on())
            o.state |= QStyle::State_On;
        if (c.item->sunken())
            o.state |= QStyle::State_Sunken;
        // Set even when the section is sunken, so a style can see Raised and Sunken together.
        o.state |= QStyle::State_Raised;
        const int orientation = propInt(c, "orientation", Qt::Horizontal);
        // A missing orientation, or a number other than Qt::Vertical, counts as horizontal.
        o.orientation = orientation == Qt::Vertical ? Qt::Vertical : Qt::Horizontal;
        // The mask above leaves State_Horizontal alone, so both branches must settle it to agree
        // with the orientation.
        if (o.orientation == Qt::Horizontal)
            o.state |= QStyle::State_Horizontal;
        else
            o.state &= ~QStyle::State_Horizontal;
        o.text = c.text;
        const QVariant align = prop(c, "textalignment");
        // Validity is tested first so that an alignment given as 0 is passed on and not mistaken
        // for an absent one, which centres the text.
        o.textAlignment = align.isValid() ? Qt::Alignment(propInt(c, "textalignment")) : Qt::Alignment(Qt::AlignCenter);
        o.iconAlignment = Qt::AlignVCenter;
        o.section = 0;
        const QString pos = propString(c, "headerpos");
        // A missing or unknown position falls through to Middle.
        if (pos == QLatin1String("beginning"))
            o.position = QStyleOptionHeader::Beginning;
        else if (pos == QLatin1String("end"))
            o.position = QStyleOptionHeader::End;
        else if (pos == QLatin1String("only"))
            o.position = QStyleOptionHeader::OnlyOneSection;
        else
            o.position = QStyleOptionHeader::Middle;
        o.selectedPosition = QStyleOptionHeader::NotAdjacent;
        // The item's active control doubles as the sort direction here: "down" gives SortDown, and
        // a name other than the two below shows no arrow.
        const QString arrow = c.item->activeControl();
        if (arrow == QLatin1String("down"))
            o.sortIndicator = QStyleOptionHeader::SortDown;
        else if (arrow == QLatin1String("up"))
            o.sortIndicator = QStyleOptionHeader::SortUp;
        else
            o.sortIndicator = QStyleOptionHeader::None;
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        QStyleOptionHeader o;
        init(o, c, QRect());
        // The contents size is left invalid, so the style has to work from the option alone.
        return c.style->sizeFromContents(QStyle::CT_HeaderSection, &o, QSize(), nullptr);
    }

    void paint(QPainter *p, const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionHeader o;
        init(o, c, r);
        c.style->drawControl(QStyle::CE_Header, &o, p, nullptr);
    }
};

// --- tree branch indicator ------------------------------------------------------------

class BranchElement : public StyleElement
{
public:
    void init(QStyleOption &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
        // Unlike the header, none of these bits comes back, State_Horizontal included; the branch
        // is described by the four flags below.
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised | QStyle::State_Sunken
                     | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Horizontal);
        if (propBool(c, "isItem"))
            o.state |= QStyle::State_Item;
        if (propBool(c, "hasChildren"))
            o.state |= QStyle::State_Children;
        if (propBool(c, "hasSibling"))
            o.state |= QStyle::State_Sibling;
        // The item's on flag means an expanded node here, hence State_Open and not State_On.
        if (c.item->on())
            o.state |= QStyle::State_Open;
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        // Asked without an option, so inputs such as the item's text do not affect the size. An
        // indentation of 20 gives a 20 by 20 square.
        const int indent = c.style->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, nullptr);
        return QSize(indent, indent);
    }

    void paint(QPainter *p, const StyleContext &c, const QRect &r) const override
    {
        QStyleOption o;
        init(o, c, r);
        c.style->drawPrimitive(QStyle::PE_IndicatorBranch, &o, p, nullptr);
    }
};

} // namespace

void addViewElements(ElementTable &table)
{
    // The table receives the addresses of these objects, so they must outlive this call. They hold
    // no data of their own; each call gets its inputs through the context.
    static const HeaderElement header;
    static const BranchElement branch;
    table.insert(QStringLiteral("header"), &header);
    table.insert(QStringLiteral("itembranchindicator"), &branch);
}

} // namespace halvex
