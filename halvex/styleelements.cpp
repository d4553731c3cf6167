#include "styleelements.h"

#include "intrule.h"
#include "styleitem.h"

#include <QtCore/qhash.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qstandardpaths.h>
#include <QtCore/qurl.h>
#include <QtGui/qfontmetrics.h>
#include <QtGui/qicon.h>
#include <QtGui/qpainter.h>
#include <QtQml/qqmlcontext.h>
#include <QtWidgets/qframe.h>
#include <QtWidgets/qstyleoption.h>

#include <cmath>

namespace halvex {

namespace {

QVariant prop(const StyleContext &c, const char *key)
{
    return c.item->properties().value(QLatin1String(key));
}

int propInt(const StyleContext &c, const char *key, int fallback = 0)
{
    const QVariant v = prop(c, key);
    if (!v.isValid() || v.isNull())
        return fallback;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? toInt32(d) : fallback;
}

bool propBool(const StyleContext &c, const char *key)
{
    return prop(c, key).toBool();
}

QString propString(const StyleContext &c, const char *key)
{
    const QVariant v = prop(c, key);
    if (v.metaType() == QMetaType::fromType<QUrl>())
        return v.toUrl().toString();
    return v.toString();
}

// Bare environments (offscreen runs, minimal sessions) name no icon theme:
// then a freely licensed theme installed in the XDG data directories is used.
void ensureIconTheme()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    if (!QIcon::themeName().isEmpty() && QIcon::themeName() != QLatin1String("hicolor"))
        return;
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString &dir : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                        QStandardPaths::LocateDirectory)) {
        if (!paths.contains(dir))
            paths.append(dir);
    }
    QIcon::setThemeSearchPaths(paths);
    for (const char *name : {"breeze", "Adwaita"}) {
        for (const QString &dir : std::as_const(paths)) {
            if (QFileInfo::exists(dir + QLatin1Char('/') + QLatin1String(name) + QLatin1String("/index.theme"))) {
                QIcon::setThemeName(QLatin1String(name));
                return;
            }
        }
    }
}

// An icon given by theme name or by URL (qrc:, file:, a path, or a URL
// relative to the document that created the item).  *symbolic tells a
// monochrome theme icon, which takes the caller's colour.
QIcon iconFrom(const QVariant &v, const StyleContext &c, bool *symbolic)
{
    *symbolic = false;
    if (!v.isValid() || v.isNull())
        return {};
    QUrl url;
    if (v.metaType() == QMetaType::fromType<QUrl>()) {
        url = v.toUrl();
    } else {
        const QString s = v.toString();
        if (s.isEmpty())
            return {};
        if (!s.contains(QLatin1Char('/')) && !s.contains(QLatin1Char(':'))) {
            ensureIconTheme();
            QIcon icon = QIcon::fromTheme(s);
            *symbolic = s.endsWith(QLatin1String("-symbolic"));
            if (icon.isNull() && !*symbolic) {
                icon = QIcon::fromTheme(s + QLatin1String("-symbolic"));
                *symbolic = !icon.isNull();
            }
            return icon;
        }
        url = QUrl(s);
    }
    if (url.isEmpty())
        return {};
    if (url.isRelative()) {
        if (QQmlContext *ctx = qmlContext(c.item))
            url = ctx->resolvedUrl(url);
    }
    QString path;
    if (url.scheme() == QLatin1String("qrc"))
        path = QLatin1Char(':') + url.path();
    else if (url.isLocalFile())
        path = url.toLocalFile();
    else if (url.scheme().isEmpty())
        path = url.path();
    if (path.isEmpty())
        return {};
    return QIcon(path);
}

// Monochrome theme icons take the caller's colour.
QIcon tintedIcon(const QIcon &icon, bool symbolic, const QVariant &color, const QSize &size)
{
    if (icon.isNull() || !symbolic || !color.isValid() || size.isEmpty())
        return icon;
    const QColor col = color.value<QColor>();
    if (!col.isValid())
        return icon;
    QIcon out;
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        QPixmap pm = icon.pixmap(size, 1.0, mode);
        if (pm.isNull())
            continue;
        if (mode == QIcon::Normal || mode == QIcon::Active) {
            QPainter p(&pm);
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(pm.rect(), col);
        }
        out.addPixmap(pm, mode);
    }
    return out.isNull() ? icon : out;
}

QSize iconSizeFrom(const StyleContext &c, int fallbackExtent)
{
    const int w = propInt(c, "iconWidth", 0);
    const int h = propInt(c, "iconHeight", 0);
    if (w > 0 && h > 0)
        return QSize(w, h);
    if (w > 0)
        return QSize(w, w);
    if (h > 0)
        return QSize(h, h);
    return QSize(fallbackExtent, fallbackExtent);
}

QIcon elementIcon(const StyleContext &c, const char *key, const QSize &size)
{
    bool symbolic = false;
    const QIcon icon = iconFrom(prop(c, key), c, &symbolic);
    return tintedIcon(icon, symbolic, prop(c, "iconColor"), size);
}

int centredBaseline(const QFontMetrics &fm, const QRect &r)
{
    return r.y() + (r.height() - fm.height()) / 2 + fm.ascent();
}

// --- push button -------------------------------------------------------------

class ButtonElement : public StyleElement
{
public:
    bool usesMnemonic() const override { return true; }
    QPalette::ColorRole backgroundRole() const override { return QPalette::Button; }

    void init(QStyleOptionButton &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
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
        o.icon = elementIcon(c, "icon", o.iconSize);
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        QStyleOptionButton o;
        init(o, c, QRect());
        int w = 0, h = 0;
        if (!o.icon.isNull()) {
            w += o.iconSize.width() + 4;
            h = qMax(h, o.iconSize.height());
        }
        const QFontMetrics fm(c.font);
        QString s = o.text;
        const bool empty = s.isEmpty();
        if (empty)
            s = QStringLiteral("XXXX");
        const QSize sz = fm.size(Qt::TextShowMnemonic, s);
        if (!empty || !w)
            w += sz.width();
        if (!empty || !h)
            h = qMax(h, sz.height());
        o.rect.setSize(QSize(w, h));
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
        if (!c.item->on() && !c.item->sunken())
            o.state |= QStyle::State_Raised;
        o.subControls = QStyle::SC_ToolButton;
        o.activeSubControls = QStyle::SC_None;
        o.features = QStyleOptionToolButton::None;
        if (!m_delay && propBool(c, "menu"))
            o.features |= QStyleOptionToolButton::HasMenu;
        else
            o.features |= QStyleOptionToolButton::PopupDelay;
        if (o.state & QStyle::State_MouseOver)
            o.activeSubControls = QStyle::SC_ToolButton;
        if (c.item->sunken())
            o.activeSubControls |= QStyle::SC_ToolButton;
        const QVariant tbs = prop(c, "toolButtonStyle");
        int style = tbs.isValid() ? propInt(c, "toolButtonStyle", Qt::ToolButtonFollowStyle) : Qt::ToolButtonFollowStyle;
        if (style < Qt::ToolButtonIconOnly || style > Qt::ToolButtonFollowStyle)
            style = Qt::ToolButtonFollowStyle;
        if (style == Qt::ToolButtonFollowStyle)
            style = c.style->styleHint(QStyle::SH_ToolButtonStyle, &o, nullptr);
        o.toolButtonStyle = Qt::ToolButtonStyle(style);
        if (o.toolButtonStyle != Qt::ToolButtonTextOnly && o.icon.isNull() && !o.text.isEmpty())
            o.toolButtonStyle = Qt::ToolButtonTextOnly;
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        QStyleOptionToolButton o;
        init(o, c, QRect());
        int w = 0, h = 0;
        const QFontMetrics fm(c.font);
        if (o.toolButtonStyle != Qt::ToolButtonTextOnly) {
            w = o.iconSize.width();
            h = o.iconSize.height();
        }
        if (o.toolButtonStyle != Qt::ToolButtonIconOnly) {
            QSize textSize = fm.size(Qt::TextShowMnemonic, o.text);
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
        bevel.text.clear();
        bevel.icon = QIcon();
        c.style->drawComplexControl(QStyle::CC_ToolButton, &bevel, p, nullptr);
        const int range = c.item->maximum() - c.item->minimum();
        if (range > 0) {
            const double f = qBound(0.0, double(c.item->value() - c.item->minimum()) / range, 1.0);
            if (f > 0) {
                const int fw = c.style->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, nullptr);
                QRect area = r.adjusted(fw, fw, -fw, -fw);
                const int w = int(std::lround(area.width() * f));
                QRect fill = area;
                fill.setWidth(w);
                if (c.direction == Qt::RightToLeft)
                    fill.moveRight(area.right());
                QColor col = o.palette.color(QPalette::Highlight);
                col.setAlphaF(0.35f);
                p->fillRect(fill, col);
            }
        }
        QStyleOptionToolButton label = o;
        label.rect = c.style->subControlRect(QStyle::CC_ToolButton, &o, QStyle::SC_ToolButton, nullptr);
        const int fw = c.style->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, nullptr);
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
        if (o.toolButtonStyle == Qt::ToolButtonTextUnderIcon && !o.icon.isNull()) {
            const int textTop = cr.y() + o.iconSize.height() + 3;
            return textTop + fm.ascent();
        }
        return centredBaseline(fm, cr);
    }

private:
    bool m_delay;
};

// --- line edit frame ---------------------------------------------------------------

class EditElement : public StyleElement
{
public:
    QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }

    void init(QStyleOptionFrame &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised);
        o.lineWidth = c.style->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, nullptr);
        o.midLineWidth = 0;
        o.state |= QStyle::State_Sunken;
        o.features = QStyleOptionFrame::None;
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        QStyleOptionFrame o;
        init(o, c, QRect());
        const QFontMetrics fm(c.font);
        const int iconExtent = c.style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, nullptr);
        int h = qMax(fm.height(), qMax(14, iconExtent - 2)) + 2;
        int w = fm.horizontalAdvance(QLatin1Char('x')) * 17 + 4;
        if (c.item->contentWidth() > 0)
            w = c.item->contentWidth();
        if (c.item->contentHeight() > 0)
            h = c.item->contentHeight();
        return c.style->sizeFromContents(QStyle::CT_LineEdit, &o, QSize(w, h), nullptr);
    }

    void paint(QPainter *p, const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionFrame o;
        init(o, c, r);
        c.style->drawPrimitive(QStyle::PE_PanelLineEdit, &o, p, nullptr);
    }

    QMargins ninePatchMargins(const StyleContext &c) const override
    {
        const int fw = c.style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, nullptr);
        const int m = qMax(fw, 1) + 4;
        return QMargins(m, m, m, m);
    }

    QMargins padding(const StyleContext &c) const override
    {
        QStyleOptionFrame o;
        init(o, c, QRect(0, 0, 100, 100));
        const QRect cr = c.style->subElementRect(QStyle::SE_LineEditContents, &o, nullptr);
        if (!cr.isValid())
            return {};
        return QMargins(cr.left(), cr.top(), 100 - cr.right() - 1, 100 - cr.bottom() - 1);
    }
};

// --- spin box ------------------------------------------------------------------------

class SpinBoxElement : public StyleElement
{
public:
    QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }

    void init(QStyleOptionSpinBox &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised | QStyle::State_Sunken);
        const int mask = c.item->value();
        o.buttonSymbols = QAbstractSpinBox::UpDownArrows;
        o.subControls = QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        if (c.style->styleHint(QStyle::SH_SpinBox_ButtonsInsideFrame, nullptr, nullptr))
            o.subControls |= QStyle::SC_SpinBoxFrame;
        o.activeSubControls = QStyle::SC_None;
        if (mask & 1)
            o.activeSubControls = QStyle::SC_SpinBoxUp;
        else if (mask & 2)
            o.activeSubControls = QStyle::SC_SpinBoxDown;
        QAbstractSpinBox::StepEnabled steps = QAbstractSpinBox::StepNone;
        if (mask & 4)
            steps |= QAbstractSpinBox::StepUpEnabled;
        if (mask & 8)
            steps |= QAbstractSpinBox::StepDownEnabled;
        if (!c.style->styleHint(QStyle::SH_SpinControls_DisableOnBounds, nullptr, nullptr))
            steps = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        o.stepEnabled = steps;
        o.frame = true;
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        QStyleOptionSpinBox o;
        init(o, c, QRect());
        const QFontMetrics fm(c.font);
        // As a widget spin box: its editor is at least a frameless line
        // edit's height, whatever the content reports.
        int w = c.item->contentWidth();
        QStyleOptionFrame editor;
        initOption(editor, c, QRect());
        editor.lineWidth = 0;
        editor.midLineWidth = 0;
        const int editorHeight = c.style->sizeFromContents(QStyle::CT_LineEdit, &editor,
                                                           QSize(w, qMax(fm.height(), 14) + 2), nullptr).height();
        const int h = qMax(c.item->contentHeight(), editorHeight);
        if (w <= 0)
            w = fm.horizontalAdvance(QStringLiteral("99")) + 2;
        o.rect = QRect(0, 0, w, h);
        return c.style->sizeFromContents(QStyle::CT_SpinBox, &o, QSize(w, h), nullptr);
    }

    void paint(QPainter *p, const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionSpinBox o;
        init(o, c, r);
        c.style->drawComplexControl(QStyle::CC_SpinBox, &o, p, nullptr);
    }

    QRect subControlRect(const StyleContext &c, const QString &name, const QRect &r) const override
    {
        QStyle::SubControl sc;
        if (name == QLatin1String("up"))
            sc = QStyle::SC_SpinBoxUp;
        else if (name == QLatin1String("down"))
            sc = QStyle::SC_SpinBoxDown;
        else if (name == QLatin1String("edit"))
            sc = QStyle::SC_SpinBoxEditField;
        else
            return {};
        QStyleOptionSpinBox o;
        init(o, c, r);
        return c.style->subControlRect(QStyle::CC_SpinBox, &o, sc, nullptr);
    }

    QString hitTest(const StyleContext &c, const QPoint &pos, const QRect &r) const override
    {
        QStyleOptionSpinBox o;
        init(o, c, r);
        switch (c.style->hitTestComplexControl(QStyle::CC_SpinBox, &o, pos, nullptr)) {
        case QStyle::SC_SpinBoxUp: return QStringLiteral("up");
        case QStyle::SC_SpinBoxDown: return QStringLiteral("down");
        default: return QStringLiteral("none");
        }
    }
};

// --- combo box --------------------------------------------------------------------------

class ComboBoxElement : public StyleElement
{
public:
    QPalette::ColorRole backgroundRole() const override { return QPalette::Button; }

    void init(QStyleOptionComboBox &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised | QStyle::State_Sunken);
        o.editable = propBool(c, "editable");
        o.frame = !c.item->flat();
        if (c.item->hasFocus() && !o.editable)
            o.state |= QStyle::State_Selected;
        o.subControls = QStyle::SC_All;
        o.activeSubControls = QStyle::SC_None;
        if (c.item->on())
            o.state |= QStyle::State_On;
        if (c.item->sunken()) {
            o.state |= QStyle::State_Sunken;
            o.activeSubControls = QStyle::SC_ComboBoxArrow;
        }
        o.currentText = c.item->text();
        o.iconSize = iconSizeFrom(c, c.style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, nullptr));
        o.currentIcon = elementIcon(c, "currentIcon", o.iconSize);
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        QStyleOptionComboBox o;
        init(o, c, QRect());
        const QFontMetrics fm(c.font);
        int w = c.item->contentWidth();
        int h = c.item->contentHeight();
        if (h <= 0)
            h = qMax(int(std::ceil(QFontMetricsF(c.font).height())), 14) + 2;
        if (!o.currentIcon.isNull()) {
            w += o.iconSize.width() + 4;
            h = qMax(h, o.iconSize.height() + 2);
        }
        return c.style->sizeFromContents(QStyle::CT_ComboBox, &o, QSize(w, h), nullptr);
    }

    void paint(QPainter *p, const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionComboBox o;
        init(o, c, r);
        p->setPen(o.palette.color(QPalette::Text));
        c.style->drawComplexControl(QStyle::CC_ComboBox, &o, p, nullptr);
        c.style->drawControl(QStyle::CE_ComboBoxLabel, &o, p, nullptr);
    }

    int baselineOffset(const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionComboBox o;
        init(o, c, r);
        const QRect er = c.style->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, nullptr);
        return centredBaseline(QFontMetrics(c.font), er);
    }

    QRect subControlRect(const StyleContext &c, const QString &name, const QRect &r) const override
    {
        QStyle::SubControl sc;
        if (name == QLatin1String("edit"))
            sc = QStyle::SC_ComboBoxEditField;
        else if (name == QLatin1String("down"))
            sc = QStyle::SC_ComboBoxArrow;
        else
            return {};
        QStyleOptionComboBox o;
        init(o, c, r);
        return c.style->subControlRect(QStyle::CC_ComboBox, &o, sc, nullptr);
    }
};

// --- slider ------------------------------------------------------------------------------

class SliderElement : public StyleElement
{
public:
    static bool ticks(const StyleContext &c) { return c.item->activeControl() == QLatin1String("ticks"); }

    void init(QStyleOptionSlider &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised | QStyle::State_Sunken);
        const bool horizontal = c.item->horizontal();
        o.orientation = horizontal ? Qt::Horizontal : Qt::Vertical;
        if (horizontal)
            o.state |= QStyle::State_Horizontal;
        o.minimum = c.item->minimum();
        o.maximum = c.item->maximum();
        o.sliderPosition = c.item->value();
        o.sliderValue = c.item->value();
        o.singleStep = qMax(0, c.item->step());
        o.pageStep = qMax(o.singleStep, 1);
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
            int interval = t.isValid() ? toInt32(t.toDouble()) : 0;
            if (interval <= 0)
                interval = o.singleStep;
            // A tick closer than two pixels to the next is no use to anyone
            // and makes the style draw thousands of lines.
            const qint64 range = qint64(o.maximum) - o.minimum;
            const int length = qMax(1, horizontal ? r.width() : r.height());
            if (interval > 0 && range / interval > length / 2)
                interval = int(qMin<qint64>(INT_MAX, (range + length / 2) / qMax(1, length / 2)));
            o.tickInterval = qMax(0, interval);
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
        init(o, c, QRect(0, 0, 84, 84));
        const int sliderLength = 84, tickSpace = 5;
        int thick = c.style->pixelMetric(QStyle::PM_SliderThickness, &o, nullptr);
        if (ticks(c))
            thick += tickSpace;
        int w = thick, h = sliderLength;
        if (o.orientation == Qt::Horizontal)
            std::swap(w, h);
        return c.style->sizeFromContents(QStyle::CT_Slider, &o, QSize(w, h), nullptr);
    }

    void paint(QPainter *p, const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionSlider o;
        init(o, c, r);
        c.style->drawComplexControl(QStyle::CC_Slider, &o, p, nullptr);
    }

    QRect subControlRect(const StyleContext &c, const QString &name, const QRect &r) const override
    {
        QStyle::SubControl sc;
        if (name == QLatin1String("groove"))
            sc = QStyle::SC_SliderGroove;
        else if (name == QLatin1String("handle"))
            sc = QStyle::SC_SliderHandle;
        else
            return {};
        QStyleOptionSlider o;
        init(o, c, r);
        return c.style->subControlRect(QStyle::CC_Slider, &o, sc, nullptr);
    }

    QString hitTest(const StyleContext &c, const QPoint &pos, const QRect &r) const override
    {
        QStyleOptionSlider o;
        init(o, c, r);
        switch (c.style->hitTestComplexControl(QStyle::CC_Slider, &o, pos, nullptr)) {
        case QStyle::SC_SliderHandle: return QStringLiteral("handle");
        case QStyle::SC_SliderGroove: return QStringLiteral("groove");
        default: return QStringLiteral("none");
        }
    }
};

// --- scroll bar -----------------------------------------------------------------------

class ScrollBarElement : public StyleElement
{
public:
    static QStyle::SubControl subControl(const QString &name)
    {
        if (name == QLatin1String("up"))
            return QStyle::SC_ScrollBarSubLine;
        if (name == QLatin1String("down"))
            return QStyle::SC_ScrollBarAddLine;
        if (name == QLatin1String("upPage"))
            return QStyle::SC_ScrollBarSubPage;
        if (name == QLatin1String("downPage"))
            return QStyle::SC_ScrollBarAddPage;
        if (name == QLatin1String("handle"))
            return QStyle::SC_ScrollBarSlider;
        if (name == QLatin1String("groove"))
            return QStyle::SC_ScrollBarGroove;
        return QStyle::SC_None;
    }

    void init(QStyleOptionSlider &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised | QStyle::State_Sunken);
        const bool horizontal = c.item->horizontal();
        o.orientation = horizontal ? Qt::Horizontal : Qt::Vertical;
        if (horizontal)
            o.state |= QStyle::State_Horizontal;
        o.minimum = c.item->minimum();
        o.maximum = qMax(c.item->minimum(), c.item->maximum());
        o.sliderPosition = qBound(o.minimum, c.item->value(), o.maximum);
        o.sliderValue = o.sliderPosition;
        // The document is in pixels and one page is the bar's own length.
        const int length = horizontal ? r.width() : r.height();
        o.pageStep = qMax(1, length);
        o.singleStep = qMax(1, c.item->step());
        o.upsideDown = false;
        o.subControls = QStyle::SC_All;
        o.activeSubControls = subControl(c.item->activeControl());
        if (c.item->sunken() && o.activeSubControls != QStyle::SC_None)
            o.state |= QStyle::State_Sunken;
        if (c.style->styleHint(QStyle::SH_ScrollBar_Transient, &o, nullptr))
            o.state |= QStyle::State_On;
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        QStyleOptionSlider o;
        init(o, c, QRect(0, 0, 100, 100));
        const int extent = c.style->pixelMetric(QStyle::PM_ScrollBarExtent, &o, nullptr);
        const int sliderMin = c.style->pixelMetric(QStyle::PM_ScrollBarSliderMin, &o, nullptr);
        const QSize size = o.orientation == Qt::Horizontal ? QSize(extent * 2 + sliderMin, extent)
                                                           : QSize(extent, extent * 2 + sliderMin);
        return c.style->sizeFromContents(QStyle::CT_ScrollBar, &o, size, nullptr);
    }

    void paint(QPainter *p, const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionSlider o;
        init(o, c, r);
        c.style->drawComplexControl(QStyle::CC_ScrollBar, &o, p, nullptr);
    }

    QRect subControlRect(const StyleContext &c, const QString &name, const QRect &r) const override
    {
        const QStyle::SubControl sc = subControl(name);
        if (sc == QStyle::SC_None)
            return {};
        QStyleOptionSlider o;
        init(o, c, r);
        return c.style->subControlRect(QStyle::CC_ScrollBar, &o, sc, nullptr);
    }

    QString hitTest(const StyleContext &c, const QPoint &pos, const QRect &r) const override
    {
        QStyleOptionSlider o;
        init(o, c, r);
        switch (c.style->hitTestComplexControl(QStyle::CC_ScrollBar, &o, pos, nullptr)) {
        case QStyle::SC_ScrollBarSubLine: return QStringLiteral("up");
        case QStyle::SC_ScrollBarAddLine: return QStringLiteral("down");
        case QStyle::SC_ScrollBarSubPage: return QStringLiteral("upPage");
        case QStyle::SC_ScrollBarAddPage: return QStringLiteral("downPage");
        case QStyle::SC_ScrollBarSlider: return QStringLiteral("handle");
        case QStyle::SC_ScrollBarGroove:
        case QStyle::SC_ScrollBarFirst:
        case QStyle::SC_ScrollBarLast: return QStringLiteral("groove");
        default: return QStringLiteral("none");
        }
    }
};

// --- progress bar ---------------------------------------------------------------------

class ProgressBarElement : public StyleElement
{
public:
    static bool busy(const StyleContext &c) { return c.item->minimum() == 0 && c.item->maximum() == 0; }

    void init(QStyleOptionProgressBar &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised | QStyle::State_Sunken);
        if (c.item->horizontal())
            o.state |= QStyle::State_Horizontal;
        o.minimum = c.item->minimum();
        o.maximum = c.item->maximum();
        o.progress = busy(c) ? 0 : qBound(qMin(o.minimum, o.maximum), c.item->value(), qMax(o.minimum, o.maximum));
        o.textAlignment = Qt::AlignLeft;
        o.textVisible = false;
        o.invertedAppearance = false;
        o.bottomToTop = false;
        o.styleObject = c.styleObject;
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        QStyleOptionProgressBar o;
        init(o, c, QRect());
        const QFontMetrics fm(c.font);
        const int cw = c.style->pixelMetric(QStyle::PM_ProgressBarChunkWidth, &o, nullptr);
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

class DialElement : public StyleElement
{
public:
    void init(QStyleOptionSlider &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised | QStyle::State_Horizontal);
        o.minimum = c.item->minimum();
        o.maximum = qMax(c.item->minimum(), c.item->maximum());
        o.sliderPosition = qBound(o.minimum, c.item->value(), o.maximum);
        o.sliderValue = o.sliderPosition;
        o.singleStep = qMax(1, c.item->step());
        o.pageStep = qMax(o.singleStep * 10, 1);
        o.upsideDown = true;
        o.notchTarget = 3.7;
        o.dialWrapping = false;
        o.subControls = QStyle::SubControls(QStyle::SC_All) & ~QStyle::SubControls(QStyle::SC_DialTickmarks);
        o.activeSubControls = QStyle::SC_None;
        o.tickPosition = QSlider::TicksAbove;
        o.tickInterval = o.singleStep;
    }

    QSize implicitSize(const StyleContext &) const override { return QSize(100, 100); }

    void paint(QPainter *p, const StyleContext &c, const QRect &r) const override
    {
        QStyleOptionSlider o;
        init(o, c, r);
        c.style->drawComplexControl(QStyle::CC_Dial, &o, p, nullptr);
    }

    QString hitTest(const StyleContext &c, const QPoint &pos, const QRect &r) const override
    {
        return r.contains(pos) && (c.item->width() > 0) ? QStringLiteral("handle") : QStringLiteral("none");
    }
};

// --- frame -----------------------------------------------------------------------------------

class FrameElement : public StyleElement
{
public:
    void init(QStyleOptionFrame &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised | QStyle::State_Sunken);
        o.frameShape = QFrame::StyledPanel;
        o.lineWidth = c.style->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, nullptr);
        o.midLineWidth = 0;
        if (c.item->sunken())
            o.state |= QStyle::State_Sunken;
        else if (c.item->raised())
            o.state |= QStyle::State_Raised;
    }

    QMargins padding(const StyleContext &c) const override
    {
        QStyleOptionFrame o;
        const QRect r(0, 0, 100, 100);
        init(o, c, r);
        const QRect cr = c.style->subElementRect(QStyle::SE_ShapedFrameContents, &o, nullptr);
        if (!cr.isValid()) {
            const int fw = o.lineWidth;
            return QMargins(fw, fw, fw, fw);
        }
        return QMargins(qMax(0, cr.left() - r.left()), qMax(0, cr.top() - r.top()),
                        qMax(0, r.right() - cr.right()), qMax(0, r.bottom() - cr.bottom()));
    }

    QSize implicitSize(const StyleContext &c) const override
    {
        const QMargins m = padding(c);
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
        const int e = qMax(qMax(m.left(), m.right()), qMax(m.top(), m.bottom())) + 4;
        return QMargins(e, e, e, e);
    }
};

// --- splitter handle --------------------------------------------------------------------

class SplitterElement : public StyleElement
{
public:
    void init(QStyleOption &o, const StyleContext &c, const QRect &r) const
    {
        o.rect = r;
        o.palette = c.palette;
        o.direction = c.direction;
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
    return propString(c, "orientation") == QLatin1String("Bottom") ? QTabBar::RoundedSouth : QTabBar::RoundedNorth;
}

class TabElement : public StyleElement
{
public:
    bool usesMnemonic() const override { return true; }
    void init(QStyleOptionTab &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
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
        o.documentMode = prop(c, "hasFrame").isValid() && !propBool(c, "hasFrame");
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
        return centredBaseline(QFontMetrics(c.font), tr.isValid() ? tr : r);
    }
};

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
        init(o, c, QRect(0, 0, 100, 100));
        const int fw = o.lineWidth;
        return QMargins(fw, fw, fw, fw);
    }
};

// --- header section ---------------------------------------------------------------------

class HeaderElement : public StyleElement
{
public:
    void init(QStyleOptionHeader &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised | QStyle::State_Sunken
                     | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
        if (c.item->on())
            o.state |= QStyle::State_On;
        if (c.item->sunken())
            o.state |= QStyle::State_Sunken;
        o.state |= QStyle::State_Raised;
        const int orientation = propInt(c, "orientation", Qt::Horizontal);
        o.orientation = orientation == Qt::Vertical ? Qt::Vertical : Qt::Horizontal;
        if (o.orientation == Qt::Horizontal)
            o.state |= QStyle::State_Horizontal;
        else
            o.state &= ~QStyle::State_Horizontal;
        o.text = c.text;
        const QVariant align = prop(c, "textalignment");
        o.textAlignment = align.isValid() ? Qt::Alignment(propInt(c, "textalignment")) : Qt::Alignment(Qt::AlignCenter);
        o.iconAlignment = Qt::AlignVCenter;
        o.section = 0;
        const QString pos = propString(c, "headerpos");
        if (pos == QLatin1String("beginning"))
            o.position = QStyleOptionHeader::Beginning;
        else if (pos == QLatin1String("end"))
            o.position = QStyleOptionHeader::End;
        else if (pos == QLatin1String("only"))
            o.position = QStyleOptionHeader::OnlyOneSection;
        else
            o.position = QStyleOptionHeader::Middle;
        o.selectedPosition = QStyleOptionHeader::NotAdjacent;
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
        o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Raised | QStyle::State_Sunken
                     | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Horizontal);
        if (propBool(c, "isItem"))
            o.state |= QStyle::State_Item;
        if (propBool(c, "hasChildren"))
            o.state |= QStyle::State_Children;
        if (propBool(c, "hasSibling"))
            o.state |= QStyle::State_Sibling;
        if (c.item->on())
            o.state |= QStyle::State_Open;
    }

    QSize implicitSize(const StyleContext &c) const override
    {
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

// --- check and radio indicators ---------------------------------------------------------

class IndicatorElement : public StyleElement
{
public:
    explicit IndicatorElement(bool radio) : m_radio(radio) { }

    void init(QStyleOptionButton &o, const StyleContext &c, const QRect &r) const
    {
        initOption(o, c, r);
        o.state &= ~(QStyle::State_Raised | QStyle::State_Horizontal);
        o.state |= c.item->on() ? QStyle::State_On : QStyle::State_Off;
    }

    QSize implicitSize(const StyleContext &c) const override
    {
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

// --- shared parts ------------------------------------------------------------------------

int StyleElement::baselineOffset(const StyleContext &c, const QRect &r) const
{
    return centredBaseline(QFontMetrics(c.font), r);
}

QRect StyleElement::subControlRect(const StyleContext &, const QString &, const QRect &) const
{
    return {};
}

QString StyleElement::hitTest(const StyleContext &, const QPoint &, const QRect &) const
{
    return QStringLiteral("none");
}

QMargins StyleElement::padding(const StyleContext &) const
{
    return {};
}

QMargins StyleElement::ninePatchMargins(const StyleContext &) const
{
    return {};
}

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
    if (item->hasFocus())
        o.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    if (item->hover() && c.enabled)
        o.state |= QStyle::State_MouseOver;
    if (item->sunken())
        o.state |= QStyle::State_Sunken;
    if (item->raised())
        o.state |= QStyle::State_Raised;
    if (item->on())
        o.state |= QStyle::State_On;
    else
        o.state |= QStyle::State_Off;
    if (item->selected())
        o.state |= QStyle::State_Selected;
}

const StyleElement *StyleElement::forType(const QString &type)
{
    static const ButtonElement button;
    static const ToolButtonElement toolButton(false);
    static const ToolButtonElement delayButton(true);
    static const EditElement edit;
    static const SpinBoxElement spinBox;
    static const ComboBoxElement comboBox;
    static const SliderElement slider;
    static const ScrollBarElement scrollBar;
    static const ProgressBarElement progressBar;
    static const DialElement dial;
    static const FrameElement frame;
    static const SplitterElement splitter;
    static const TabElement tab;
    static const TabFrameElement tabFrame;
    static const HeaderElement header;
    static const BranchElement branch;
    static const IndicatorElement checkBox(false);
    static const IndicatorElement radioButton(true);
    static const QHash<QString, const StyleElement *> table = {
        {QStringLiteral("button"), &button},
        {QStringLiteral("toolbutton"), &toolButton},
        {QStringLiteral("delaybutton"), &delayButton},
        {QStringLiteral("edit"), &edit},
        {QStringLiteral("spinbox"), &spinBox},
        {QStringLiteral("combobox"), &comboBox},
        {QStringLiteral("slider"), &slider},
        {QStringLiteral("scrollbar"), &scrollBar},
        {QStringLiteral("progressbar"), &progressBar},
        {QStringLiteral("dial"), &dial},
        {QStringLiteral("frame"), &frame},
        {QStringLiteral("splitter"), &splitter},
        {QStringLiteral("tab"), &tab},
        {QStringLiteral("tabframe"), &tabFrame},
        {QStringLiteral("header"), &header},
        {QStringLiteral("itembranchindicator"), &branch},
        {QStringLiteral("checkbox"), &checkBox},
        {QStringLiteral("radiobutton"), &radioButton},
    };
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
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('&') && i + 1 < text.size()) {
            if (text.at(i + 1) == QLatin1Char('&')) {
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
