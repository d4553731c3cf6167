// One small class per element type: each fills the QStyleOption that the
// matching Qt Widgets control would use, asks the style for the element's
// geometry and paints it.  The elements hold no state of their own; the item
// hands them a StyleContext with the inputs.
#pragma once

#include <QtCore/qmargins.h>
#include <QtCore/qrect.h>
#include <QtCore/qstring.h>
#include <QtGui/qfont.h>
#include <QtGui/qpalette.h>
#include <QtWidgets/qstyle.h>

class StyleItem;
QT_BEGIN_NAMESPACE
class QPainter;
class QStyleOption;
QT_END_NAMESPACE

namespace halvex {

struct StyleContext
{
    const StyleItem *item = nullptr;
    QStyle *style = nullptr;
    QPalette palette;
    QFont font;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool windowActive = true;
    bool enabled = true;
    QObject *styleObject = nullptr; // target of the style's own animations (busy bar)
    QString text;                   // label, mnemonic marks removed unless shown
};

class StyleElement
{
public:
    virtual ~StyleElement() = default;

    // Size for the current inputs, independent of the item's size.
    virtual QSize implicitSize(const StyleContext &c) const = 0;
    virtual void paint(QPainter *p, const StyleContext &c, const QRect &r) const = 0;
    // Baseline of the element's text for the given rectangle.
    virtual int baselineOffset(const StyleContext &c, const QRect &r) const;
    virtual QRect subControlRect(const StyleContext &c, const QString &name, const QRect &r) const;
    virtual QString hitTest(const StyleContext &c, const QPoint &pos, const QRect &r) const;
    // The border of a frame-like element (its content margins).
    virtual QMargins padding(const StyleContext &c) const;
    // Margins of the stretchable centre when the element may be painted once
    // at a small size and scaled as a nine-patch; null margins when it may not.
    virtual QMargins ninePatchMargins(const StyleContext &c) const;
    // The roles the matching widget paints its background and text with; the
    // painter starts with them, as a widget's painter does.
    virtual QPalette::ColorRole backgroundRole() const { return QPalette::Window; }
    // Prepares a painter the way a widget's own painter starts out.
    void initPainter(QPainter *p, const StyleContext &c) const;
    // Whether the style reads "&" in the element's text as a mnemonic mark
    // (buttons and tabs); other elements show their text as it is.
    virtual bool usesMnemonic() const { return false; }
    // Whether the element animates by itself (the busy progress bar).
    virtual bool animates(const StyleContext &c) const;

    static const StyleElement *forType(const QString &type);

protected:
    // Fills the parts every option shares: rect, palette, font metrics,
    // direction and the state flags that come straight from the inputs.
    static void initOption(QStyleOption &o, const StyleContext &c, const QRect &r);
};

// Pixel metric and style hint names understood by StyleItem.
bool pixelMetricForName(const QString &name, QStyle::PixelMetric *out);
bool styleHintForName(const QString &name, QStyle::StyleHint *out);

// Removes mnemonic marks ("&x" becomes "x", "&&" stays).
QString stripMnemonic(const QString &text);

} // namespace halvex
