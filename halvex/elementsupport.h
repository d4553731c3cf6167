// What the element groups share: reading the item's inputs and `properties`,
// icons, text placement, the table-driven complex controls, and the
// registration of each group's elements.  Internal to the element files.
#pragma once

#include "styleelements.h"

#include <QtCore/qhash.h>
#include <QtCore/qlist.h>
#include <QtCore/qvariant.h>
#include <QtGui/qicon.h>

#include <algorithm>

QT_BEGIN_NAMESPACE
class QFontMetrics;
QT_END_NAMESPACE

namespace halvex {

// --- inputs ---------------------------------------------------------------------

QVariant prop(const StyleContext &c, const char *key);
// An integer key converted as the integer inputs are; fallback when unset or not a number.
int propInt(const StyleContext &c, const char *key, int fallback = 0);
bool propBool(const StyleContext &c, const char *key);
// URLs come back as their text.
QString propString(const StyleContext &c, const char *key);

// --- icons and text ----------------------------------------------------------------

// "iconWidth"/"iconHeight" (one of them gives a square), else fallbackExtent square.
QSize iconSizeFrom(const StyleContext &c, int fallbackExtent);
// The icon under `key` (a theme name or a URL), monochrome theme icons in "iconColor".
QIcon elementIcon(const StyleContext &c, const char *key, const QSize &size);
// Baseline of one line of text centred vertically in r.
int centredBaseline(const QFontMetrics &fm, const QRect &r);

// --- complex controls -----------------------------------------------------------------

// The name the documents use for one sub-control.  A name may stand for
// several sub-controls in hit tests (a scroll bar's groove is also hit at its
// ends): the first entry of a name gives its rectangle.
struct SubControlName
{
    const char *name;
    QStyle::SubControl subControl;
    // Whether hitTest answers with the name (a spin box's editor has a
    // rectangle but is no hit-test answer).
    bool hit = true;
};

// An element the style draws as a complex control: the element fills the
// option, its table of names gives subControlRect and hitTest.
template <typename Option>
class ComplexElement : public StyleElement
{
public:
    ComplexElement(QStyle::ComplexControl control, QList<SubControlName> names)
        : m_control(control), m_names(std::move(names))
    {
    }

    virtual void init(Option &o, const StyleContext &c, const QRect &r) const = 0;

    void paint(QPainter *p, const StyleContext &c, const QRect &r) const override
    {
        Option o;
        init(o, c, r);
        c.style->drawComplexControl(m_control, &o, p, nullptr);
    }

    QRect subControlRect(const StyleContext &c, const QString &name, const QRect &r) const override
    {
        const QStyle::SubControl sc = subControlNamed(name);
        if (sc == QStyle::SC_None)
            return {};
        Option o;
        init(o, c, r);
        return c.style->subControlRect(m_control, &o, sc, nullptr);
    }

    QString hitTest(const StyleContext &c, const QPoint &pos, const QRect &r) const override
    {
        if (!hasHitNames())
            return QStringLiteral("none");
        Option o;
        init(o, c, r);
        return nameOf(c.style->hitTestComplexControl(m_control, &o, pos, nullptr));
    }

protected:
    QStyle::ComplexControl control() const { return m_control; }

    // SC_None for a name not in the table.
    QStyle::SubControl subControlNamed(QStringView name) const
    {
        for (const SubControlName &n : m_names) {
            if (QLatin1StringView(n.name) == name)
                return n.subControl;
        }
        return QStyle::SC_None;
    }

    // "none" for a sub-control that is no hit-test answer.
    QString nameOf(QStyle::SubControl sc) const
    {
        for (const SubControlName &n : m_names) {
            if (n.hit && n.subControl == sc)
                return QLatin1StringView(n.name);
        }
        return QStringLiteral("none");
    }

private:
    bool hasHitNames() const
    {
        return std::any_of(m_names.cbegin(), m_names.cend(), [](const SubControlName &n) { return n.hit; });
    }

    QStyle::ComplexControl m_control;
    QList<SubControlName> m_names;
};

// --- registration -------------------------------------------------------------------------

// Each group file adds its elements under their element type names.
using ElementTable = QHash<QString, const StyleElement *>;
void addButtonElements(ElementTable &table);    // buttonelements.cpp
void addInputElements(ElementTable &table);     // inputelements.cpp
void addRangeElements(ElementTable &table);     // rangeelements.cpp
void addContainerElements(ElementTable &table); // containerelements.cpp
void addViewElements(ElementTable &table);      // viewelements.cpp

} // namespace halvex
