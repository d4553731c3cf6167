// The shared parts of every element, the table of element types, and the
// names of metrics and hints.
#include "elementsupport.h"

#include "styleitem.h"

#include <QtGui/qfontmetrics.h>
#include <QtGui/qpainter.h>
#include <QtWidgets/qstyleoption.h>

namespace halvex {

// Depends on the font and the rectangle alone, not on the text, so StyleItem works it out again
// whenever its size changes.
int StyleElement::baselineOffset(const StyleContext &c, const QRect &r) const
{
    return centredBaseline(QFontMetrics(c.font), r);
}

QRect StyleElement::subControlRect(const StyleContext &, const QString &, const QRect &) const
{
    return {};
}

// The same answer StyleItem::hitTest() gives when it has no element or an empty rectangle.
QString StyleElement::hitTest(const StyleContext &, const QPoint &, const QRect &) const
{
    return QStringLiteral("none");
}

QMargins StyleElement::padding(const StyleContext &) const
{
    return {};
}

// StyleItem takes null margins to mean no nine-patch and paints the whole picture, so stretching
// is something an element must opt into.
QMargins StyleElement::ninePatchMargins(const StyleContext &) const
{
    return {};
}

// Runs before paint(). The colours come from the palette's current group, which the item's context
// has already set to disabled, inactive or active.
void StyleElement::initPainter(QPainter *p, const StyleContext &c) const
{
    const QPalette::ColorRole bg = backgroundRole();
    const QPalette::ColorRole fg = bg == QPalette::Button ? QPalette::ButtonText
                                 : bg == QPalette::Base ? QPalette::Text : QPalette::WindowText;
    p->setPen(c.palette.color(fg));
    p->setBackground(c.palette.brush(bg));
    p->setFont(c.font);
    p->setLayoutDirection(c.direction);
}

bool StyleElement::animates(const StyleContext &) const
{
    return false;
}

// Assigns the state afresh, so an element's init() calls this first and adjusts afterwards; flags
// set earlier would be lost.
void StyleElement::initOption(QStyleOption &o, const StyleContext &c, const QRect &r)
{
    o.rect = r;
    o.palette = c.palette;
    o.fontMetrics = QFontMetrics(c.font);
    o.direction = c.direction;
    o.styleObject = nullptr;
    o.state = QStyle::State_None;
    const StyleItem *item = c.item;
    if (c.enabled)
        o.state |= QStyle::State_Enabled;
    if (c.windowActive)
        o.state |= QStyle::State_Active;
    // The second flag lets styles that show focus only after keyboard use draw it for any focused
    // item.
    if (item->hasFocus())
        o.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    if (item->hover() && c.enabled)
        o.state |= QStyle::State_MouseOver;
    if (item->sunken())
        o.state |= QStyle::State_Sunken;
    if (item->raised())
        o.state |= QStyle::State_Raised;
    // One of the two is set in every case, so elements without a check state have to clear both.
    if (item->on())
        o.state |= QStyle::State_On;
    else
        o.state |= QStyle::State_Off;
    if (item->selected())
        o.state |= QStyle::State_Selected;
}

const StyleElement *StyleElement::forType(const QString &type)
{
    // Built once, on the first call. The element objects are finished before the table is, so they
    // also outlive it at exit.
    static const ElementTable table = [] {
        ElementTable t;
        addButtonElements(t);
        addInputElements(t);
        addRangeElements(t);
        addContainerElements(t);
        addViewElements(t);
        return t;
    }();
    // Names are case-sensitive, and an unknown one gives null, which StyleItem checks for before
    // using its element.
    return table.value(type, nullptr);
}

bool pixelMetricForName(const QString &name, QStyle::PixelMetric *out)
{
    static const QHash<QString, QStyle::PixelMetric> table = {
        {QStringLiteral("layouttopmargin"), QStyle::PM_LayoutTopMargin},
        {QStringLiteral("layoutleftmargin"), QStyle::PM_LayoutLeftMargin},
        {QStringLiteral("layoutrightmargin"), QStyle::PM_LayoutRightMargin},
        {QStringLiteral("layoutbottommargin"), QStyle::PM_LayoutBottomMargin},
        {QStringLiteral("menuhmargin"), QStyle::PM_MenuHMargin},
        {QStringLiteral("menuvmargin"), QStyle::PM_MenuVMargin},
        {QStringLiteral("tabOverlap"), QStyle::PM_TabBarTabOverlap},
        {QStringLiteral("treeviewindentation"), QStyle::PM_TreeViewIndentation},
        {QStringLiteral("checkboxlabelspacing"), QStyle::PM_CheckBoxLabelSpacing},
        {QStringLiteral("radiobuttonlabelspacing"), QStyle::PM_RadioButtonLabelSpacing},
        {QStringLiteral("indicatorwidth"), QStyle::PM_IndicatorWidth},
        {QStringLiteral("exclusiveindicatorwidth"), QStyle::PM_ExclusiveIndicatorWidth},
    };
    // The lookup is case-sensitive, and *out is left untouched on failure, so callers must check
    // the result before using it.
    const auto it = table.constFind(name);
    if (it == table.constEnd())
        return false;
    *out = it.value();
    return true;
}

bool styleHintForName(const QString &name, QStyle::StyleHint *out)
{
    if (name == QLatin1String("dialogButtonsHaveIcons")) {
        *out = QStyle::SH_DialogButtonBox_ButtonsHaveIcons;
        return true;
    }
    if (name == QLatin1String("scrollToClickPosition")) {
        *out = QStyle::SH_ScrollBar_LeftClickAbsolutePosition;
        return true;
    }
    return false;
}

QString stripMnemonic(const QString &text)
{
    // Text without a mark is returned as it is, with no new string built.
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // A lone "&" at the very end marks nothing and is kept: "Save &" stays unchanged.
        if (ch == QLatin1Char('&') && i + 1 < text.size()) {
            if (text.at(i + 1) == QLatin1Char('&')) {
                // The pair is copied whole and its second half skipped, so that it cannot mark the
                // next letter: "&Save && &Quit" becomes "Save && Quit", and "&&&x" becomes "&&x".
                // It stays doubled because a style that reads mnemonics draws it as one "&".
                out += QLatin1String("&&");
                ++i;
            }
            continue;
        }
        out += ch;
    }
    return out;
}

} // namespace halvex
