#include "styleitem.h"

#include "extent.h"
#include "intrule.h"
#include "ninepatchnode.h"
#include "styleelements.h"
#include "stylewatcher.h"

#include <QtCore/qcache.h>
#include <QtCore/qcoreapplication.h>
#include <QtCore/qdatastream.h>
#include <QtGui/qfontmetrics.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qpainter.h>
#include <QtQml/qqmlcontext.h>
#include <QtQml/qqmlproperty.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick/qsgimagenode.h>
#include <QtQuick/qsgrendererinterface.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickpalette_p.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qstyle.h>
#include <QtWidgets/qstyleoption.h>
#include <QtWidgets/qtabbar.h>

#include <cmath>

using namespace halvex;

namespace halvex {
// What an element measures for a set of inputs.
struct Geometry
{
    QSize implicitSize = QSize(0, 0);
    QMargins padding;
};
}

// --- the watcher --------------------------------------------------------------------

namespace {
void clearCaches();
}

StyleWatcher::StyleWatcher()
{
    setAttribute(Qt::WA_DontShowOnScreen);
    setObjectName(QStringLiteral("halvex_style_watcher"));
    // The application object hears of palette and font changes even when no
    // widget does.
    QCoreApplication::instance()->installEventFilter(this);
    // Cached geometry and images belong to one style, palette and font.
    connect(this, &StyleWatcher::styleChanged, this, [] { clearCaches(); });
    connect(this, &StyleWatcher::paletteChanged, this, [] { clearCaches(); });
    connect(this, &StyleWatcher::fontChanged, this, [] { clearCaches(); });
}

bool StyleWatcher::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == QCoreApplication::instance()) {
        if (e->type() == QEvent::ApplicationPaletteChange)
            Q_EMIT paletteChanged();
        else if (e->type() == QEvent::ApplicationFontChange)
            Q_EMIT fontChanged();
    }
    return QWidget::eventFilter(watched, e);
}

StyleWatcher *StyleWatcher::instance()
{
    // One per application: deleted with it, made anew for a later one.
    static QPointer<StyleWatcher> watcher;
    if (!watcher && qobject_cast<QApplication *>(QCoreApplication::instance())) {
        watcher = new StyleWatcher;
        qAddPostRoutine([] { delete watcher.data(); });
    }
    return watcher;
}

bool StyleWatcher::event(QEvent *e)
{
    if (e->type() == QEvent::StyleChange)
        Q_EMIT styleChanged();
    return QWidget::event(e);
}

namespace {

// The target of a style's own animation (the busy progress bar).  The
// animation is a child of its target, so deleting the target stops it.
class AnimationTarget : public QObject
{
public:
    explicit AnimationTarget(std::function<void()> tick) : m_tick(std::move(tick)) { }
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::StyleAnimationUpdate) {
            e->accept();
            m_tick();
            return true;
        }
        return QObject::event(e);
    }

private:
    std::function<void()> m_tick;
};


// Geometry shared by all items of the same element and inputs, and the
// small images of nine-patch elements; both emptied when the style, the
// palette or the fonts change.
QHash<QByteArray, Geometry> &geometryCache()
{
    static QHash<QByteArray, Geometry> cache;
    return cache;
}

QCache<QByteArray, QImage> &ninePatchCache()
{
    static QCache<QByteArray, QImage> cache(256);
    return cache;
}

// Counts style changes, so that a new style at the address of a deleted one
// never meets the old one's cached geometry.
quint64 &styleGeneration()
{
    static quint64 generation = 0;
    return generation;
}

// Whole pictures of elements that do not stretch, by their inputs and
// size; the cost is in kilobytes.
QCache<QByteArray, QImage> &fullImageCache()
{
    static QCache<QByteArray, QImage> cache(8 * 1024);
    return cache;
}

// Whether the item shows an icon: its picture is in no key (a theme or a
// file may change it under the same name).  The buttons' documents pass
// "icon" always, null or empty when there is none.
bool showsIcon(const QVariantMap &properties)
{
    for (const char *key : {"icon", "currentIcon"}) {
        const QVariant v = properties.value(QLatin1String(key));
        if (!v.isValid() || v.isNull())
            continue;
        if (v.metaType() == QMetaType::fromType<QUrl>() ? !v.toUrl().isEmpty() : !v.toString().isEmpty())
            return true;
        if (!v.canConvert<QString>())
            return true;
    }
    return false;
}

void clearCaches()
{
    ++styleGeneration();
    geometryCache().clear();
    ninePatchCache().clear();
    fullImageCache().clear();
}

// The style in use; a change of the application's style object that no
// event announced still empties the caches.
QStyle *currentStyle()
{
    static QPointer<QStyle> last;
    QStyle *s = StyleItem::widgetStyle();
    if (s != last) {
        if (last || s)
            clearCaches();
        last = s;
    }
    return s;
}

// One extent of a nine-patch's small picture: at least `least` pixels, and
// such that the picture ends at the same fraction of a device pixel as the
// item does (at a scale of 1.25 an item 31 pixels wide ends three quarters
// into a device pixel).  Then each stretched border texel lands on the device
// pixel that a paint at the full size gives it.  0 when no extent a little
// above `least` does (a scale that is no simple fraction).
int ninePatchExtent(int least, int extent, qreal dpr)
{
    for (int e = least; e <= extent && e < least + 16; ++e) {
        const qreal offset = (extent - e) * dpr;
        if (qAbs(offset - std::round(offset)) < 1e-3)
            return e;
    }
    return 0;
}

// The small picture's logical size for an item of size `full`: empty when the
// element is no nine-patch, the item is too small or the scale fits no
// small picture.
QSize ninePatchSize(const QMargins &np, const QSize &full, qreal dpr)
{
    if (np.isNull())
        return {};
    const int w = ninePatchExtent(np.left() + np.right() + 2, full.width(), dpr);
    const int h = ninePatchExtent(np.top() + np.bottom() + 2, full.height(), dpr);
    return w > 0 && h > 0 ? QSize(w, h) : QSize();
}

// Device pixels of the small picture, the partly covered last ones included.
QSize ninePatchImageSize(const QSize &size, qreal dpr)
{
    return QSize(qCeil(size.width() * dpr - 1e-3), qCeil(size.height() * dpr - 1e-3));
}

// The palette an item shows: its own, or else the one it inherits from its
// parents, its window or its type's default (asking for its own palette
// object would make one, which changes what its children inherit).
QPalette effectivePalette(QQuickItem *item)
{
    QQuickItemPrivate *d = QQuickItemPrivate::get(item);
    return d->providesPalette() ? d->palette()->toQPalette() : d->parentPalette(d->defaultPalette());
}

void appendVariant(QByteArray &key, const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<QUrl>())
        key += v.toUrl().toString().toUtf8();
    else if (v.metaType() == QMetaType::fromType<QColor>())
        key += v.value<QColor>().name(QColor::HexArgb).toUtf8();
    else if (v.canConvert<QString>())
        key += v.toString().toUtf8();
    key += '\x1f';
}

void appendPaletteColours(QByteArray &key, const QPalette &palette)
{
    for (int g = 0; g < int(QPalette::NColorGroups); ++g) {
        for (int r = 0; r < int(QPalette::NColorRoles); ++r) {
            const QRgba64 rgba = palette.color(QPalette::ColorGroup(g), QPalette::ColorRole(r)).rgba64();
            key.append(reinterpret_cast<const char *>(&rgba), sizeof rgba);
        }
    }
    key += '|';
}

} // namespace

// --- StyleItem ----------------------------------------------------------------------

// Items get no layout direction event: the item hears of a change of its
// effective mirroring (LayoutMirroring, on it or inherited) here.
class StyleItemPrivate : public QQuickItemPrivate
{
public:
    void mirrorChange() override { static_cast<StyleItem *>(q_ptr)->markImageDirty(); }
};

StyleItem::StyleItem(QQuickItem *parent)
    : QQuickItem(*new StyleItemPrivate, parent)
{
    setFlag(ItemHasContents, true);
    m_font = QGuiApplication::font();
    m_fontKey.clear();
    if (QStyle *s = widgetStyle())
        m_styleName = s->name();
    if (StyleWatcher *w = StyleWatcher::instance()) {
        connect(w, &StyleWatcher::styleChanged, this, &StyleItem::onStyleChanged);
        connect(w, &StyleWatcher::paletteChanged, this, &StyleItem::onPaletteChanged);
        connect(w, &StyleWatcher::fontChanged, this, &StyleItem::onAppFontChanged);
    }
    connect(this, &QQuickItem::implicitWidthChanged, this, [this] {
        if (!m_settingImplicitSize)
            m_implicitWidthGiven = true;
    });
    connect(this, &QQuickItem::implicitHeightChanged, this, [this] {
        if (!m_settingImplicitSize)
            m_implicitHeightGiven = true;
    });
    connect(this, &QQuickItem::enabledChanged, this, &StyleItem::markImageDirty);
    // An item holds a palette object only once something asks for one, and
    // only one that holds it hears of a change of the palette it inherits
    // (the window's, a parent's): the item makes its own, so that any such
    // change repaints.
    QQuickItemPrivate::get(this)->palette();
    connect(this, &QQuickItem::paletteChanged, this, &StyleItem::markImageDirty);
}

StyleItem::~StyleItem()
{
    delete m_animationTarget;
}

QStyle *StyleItem::widgetStyle()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        return QApplication::style();
    static bool warned = false;
    if (!warned) {
        warned = true;
        qWarning("StyleItem: the widget look needs a QApplication; nothing is painted under a plain QGuiApplication");
    }
    return nullptr;
}

StyleContext StyleItem::context() const
{
    StyleContext c;
    c.item = this;
    c.style = currentStyle();
    c.font = m_font;
    c.enabled = isEnabled();
    c.palette = effectivePalette(m_control ? m_control.data() : const_cast<StyleItem *>(this));
    if (window())
        c.windowActive = !window()->isVisible() || window()->isActive();
    if (!c.enabled)
        c.palette.setCurrentColorGroup(QPalette::Disabled);
    else if (!c.windowActive)
        c.palette.setCurrentColorGroup(QPalette::Inactive);
    else
        c.palette.setCurrentColorGroup(QPalette::Active);
    bool mirrored = QQuickItemPrivate::get(const_cast<StyleItem *>(this))->isMirrored();
    if (m_control) {
        const QVariant m = m_control->property("mirrored");
        if (m.isValid())
            mirrored = m.toBool();
    }
    c.direction = mirrored ? Qt::RightToLeft : Qt::LeftToRight;
    c.styleObject = m_animationTarget;

    // The mnemonic underline shows only while the control's mnemonic is active.
    c.text = m_text;
    if (m_element && m_element->usesMnemonic() && m_text.contains(QLatin1Char('&'))) {
        bool active = false;
        if (m_control) {
            QQmlContext *ctx = qmlContext(this);
            if (!ctx)
                ctx = qmlContext(m_control.data());
            if (ctx) {
                QQmlProperty p(m_control.data(), QStringLiteral("Tessaro.MnemonicData.active"), ctx);
                if (p.isValid())
                    active = p.read().toBool();
            }
        }
        if (!active)
            c.text = stripMnemonic(m_text);
    }
    return c;
}

// --- inputs ----------------------------------------------------------------------

#define HALVEX_SETTER(Type, name, member, signal, geometry)                  \
    void StyleItem::name(Type v)                                             \
    {                                                                        \
        if (member == v)                                                     \
            return;                                                          \
        member = v;                                                          \
        if (geometry)                                                        \
            markGeometryDirty();                                             \
        markImageDirty();                                                    \
        Q_EMIT signal();                                                     \
    }

HALVEX_SETTER(bool, setHover, m_hover, hoverChanged, false)
HALVEX_SETTER(bool, setHasFocus, m_hasFocus, hasFocusChanged, false)
HALVEX_SETTER(bool, setSunken, m_sunken, sunkenChanged, false)
HALVEX_SETTER(bool, setRaised, m_raised, raisedChanged, false)
HALVEX_SETTER(bool, setOn, m_on, onChanged, false)
HALVEX_SETTER(bool, setFlat, m_flat, flatChanged, true)
HALVEX_SETTER(bool, setSelected, m_selected, selectedChanged, false)
HALVEX_SETTER(bool, setHorizontal, m_horizontal, horizontalChanged, true)
HALVEX_SETTER(int, setMinimum, m_minimum, minimumChanged, false)
HALVEX_SETTER(int, setMaximum, m_maximum, maximumChanged, false)
HALVEX_SETTER(int, setValue, m_value, valueChanged, false)
HALVEX_SETTER(int, setStep, m_step, stepChanged, false)
HALVEX_SETTER(int, setContentWidth, m_contentWidth, contentWidthChanged, true)
HALVEX_SETTER(int, setContentHeight, m_contentHeight, contentHeightChanged, true)
HALVEX_SETTER(const QString &, setText, m_text, textChanged, true)
HALVEX_SETTER(const QString &, setActiveControl, m_activeControl, activeControlChanged, true)
HALVEX_SETTER(const QVariantMap &, setProperties, m_properties, propertiesChanged, true)
HALVEX_SETTER(qreal, setPaintMargins, m_paintMargins, paintMarginsChanged, false)

#undef HALVEX_SETTER

void StyleItem::setElementType(const QString &type)
{
    if (m_elementType == type)
        return;
    m_elementType = type;
    m_element = StyleElement::forType(type);
    markGeometryDirty();
    markImageDirty();
    updateAnimation();
    Q_EMIT elementTypeChanged();
}

void StyleItem::setControl(QQuickItem *control)
{
    if (m_control == control)
        return;
    if (m_control) {
        disconnect(m_controlDestroyed);
        disconnect(m_controlPalette);
        disconnect(m_controlMirror);
        disconnect(m_controlFont);
    }
    m_control = control;
    if (control) {
        m_controlDestroyed = connect(control, &QObject::destroyed, this, &StyleItem::controlDestroyed);
        m_controlPalette = connect(control, &QQuickItem::paletteChanged, this, &StyleItem::markImageDirty);
        const QMetaObject *mo = control->metaObject();
        const int mirrored = mo->indexOfSignal("mirroredChanged()");
        if (mirrored >= 0) {
            m_controlMirror = connect(control, mo->method(mirrored), this,
                                      metaObject()->method(metaObject()->indexOfMethod("updateItem()")));
        }
        const int font = mo->indexOfSignal("fontChanged()");
        if (font >= 0) {
            m_controlFont = connect(control, mo->method(font), this,
                                    metaObject()->method(metaObject()->indexOfMethod("followDefaultFont()")));
        }
    }
    followDefaultFont();
    // A later change of control paints afresh (the palette it brings may
    // differ in what the shared pictures' keys do not hold).
    if (isComponentComplete())
        m_repaintWanted = true;
    markImageDirty();
    Q_EMIT controlChanged();
}

void StyleItem::controlDestroyed()
{
    m_control = nullptr;
    disconnect(m_controlPalette);
    disconnect(m_controlMirror);
    disconnect(m_controlFont);
    followDefaultFont();
    markImageDirty();
    Q_EMIT controlChanged();
}

void StyleItem::setFont(const QFont &font)
{
    m_fontSet = true;
    if (m_font == font && m_font.resolveMask() == font.resolveMask())
        return;
    m_font = font;
    m_fontKey.clear();
    markGeometryDirty();
    markImageDirty();
    Q_EMIT fontChanged();
}

void StyleItem::resetFont()
{
    m_fontSet = false;
    followDefaultFont();
}

void StyleItem::followDefaultFont()
{
    if (m_fontSet)
        return;
    // The control's font (which follows its parents' and the application's),
    // else the application's.
    QFont f = QGuiApplication::font();
    if (m_control) {
        const QVariant v = m_control->property("font");
        if (v.metaType() == QMetaType::fromType<QFont>())
            f = v.value<QFont>();
    }
    if (f == m_font)
        return;
    m_font = f;
    m_fontKey.clear();
    markGeometryDirty();
    markImageDirty();
    Q_EMIT fontChanged();
}

// --- outputs ----------------------------------------------------------------------

int StyleItem::topPadding() const
{
    return currentPadding().top();
}

int StyleItem::leftPadding() const
{
    return currentPadding().left();
}

int StyleItem::rightPadding() const
{
    return currentPadding().right();
}

int StyleItem::bottomPadding() const
{
    return currentPadding().bottom();
}

// A padding read while the document that holds the item is still being
// created is worked out for the inputs so far, but announced only when the
// item is complete: a change announced within the read would mark the
// binding that reads it dirty while it runs.
QMargins StyleItem::currentPadding() const
{
    if (!m_geometryDirty)
        return m_padding;
    auto *self = const_cast<StyleItem *>(this);
    if (isComponentComplete()) {
        self->updateGeometry();
        return m_padding;
    }
    QMargins padding;
    if (m_element) {
        const StyleContext c = context();
        if (c.style)
            padding = geometryFor(c).padding;
    }
    if (padding != m_padding) {
        self->m_padding = padding;
        self->m_paddingChangePending = true;
    }
    return m_padding;
}

QString StyleItem::styleName() const
{
    return m_styleName;
}

QRect StyleItem::paintRect() const
{
    // Asked for during creation, before the geometry is first computed.
    if (m_geometryDirty)
        const_cast<StyleItem *>(this)->updateGeometry();
    QSize size(pixelExtent(width()), pixelExtent(height()));
    if (size.isEmpty())
        size = QSize(pixelExtent(implicitWidth()), pixelExtent(implicitHeight()));
    const int m = qMax(0, toInt32(m_paintMargins));
    return QRect(QPoint(0, 0), size).adjusted(m, m, -m, -m);
}

int StyleItem::pixelMetric(const QString &name) const
{
    QStyle::PixelMetric pm;
    if (!pixelMetricForName(name, &pm))
        return 0;
    QStyle *style = widgetStyle();
    if (!style)
        return 0;
    if (pm == QStyle::PM_TabBarTabOverlap) {
        QStyleOptionTab o;
        const StyleContext c = context();
        o.palette = c.palette;
        o.fontMetrics = QFontMetrics(c.font);
        o.direction = c.direction;
        o.shape = m_properties.value(QStringLiteral("orientation")).toString() == QLatin1String("Bottom")
                ? QTabBar::RoundedSouth : QTabBar::RoundedNorth;
        return style->pixelMetric(pm, &o, nullptr);
    }
    return style->pixelMetric(pm, nullptr, nullptr);
}

bool StyleItem::styleHint(const QString &name) const
{
    QStyle::StyleHint sh;
    if (!styleHintForName(name, &sh))
        return false;
    QStyle *style = widgetStyle();
    if (!style)
        return false;
    return style->styleHint(sh, nullptr, nullptr) != 0;
}

QRectF StyleItem::subControlRect(const QString &name) const
{
    if (!m_element)
        return {};
    const StyleContext c = context();
    if (!c.style)
        return {};
    const QRect r = paintRect();
    if (r.isEmpty())
        return {};
    return m_element->subControlRect(c, name, r);
}

QRectF StyleItem::computeBoundingRect(const QList<QRectF> &rects) const
{
    QRectF out;
    for (const QRectF &r : rects)
        out = out.united(r);
    return out;
}

qreal StyleItem::textHeight(const QString &text) const
{
    const QFontMetricsF fm(m_font);
    if (text.isEmpty())
        return fm.height();
    return fm.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::TextShowMnemonic, text).height();
}

QString StyleItem::hitTest(double x, double y) const
{
    if (!m_element)
        return QStringLiteral("none");
    const StyleContext c = context();
    if (!c.style)
        return QStringLiteral("none");
    const QRect r = paintRect();
    if (r.isEmpty())
        return QStringLiteral("none");
    return m_element->hitTest(c, QPoint(toInt32(x), toInt32(y)), r);
}

void StyleItem::updateItem()
{
    // Asked for by name: something the inputs do not show has changed, so
    // no shared picture stands in for a new one.
    m_repaintWanted = true;
    markImageDirty();
    if (isComponentComplete() && window() && isVisible())
        updatePolish();
}

QImage StyleItem::renderToImage(const QSize &size, qreal dpr) const
{
    if (!m_element || size.isEmpty())
        return {};
    const StyleContext c = context();
    if (!c.style)
        return {};
    QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    QPainter p(&img);
    m_element->initPainter(&p, c);
    m_element->paint(&p, c, QRect(QPoint(0, 0), size));
    return img;
}

// --- geometry and painting -----------------------------------------------------------

void StyleItem::markGeometryDirty()
{
    m_geometryDirty = true;
    if (isComponentComplete())
        updateGeometry();
}

void StyleItem::markImageDirty()
{
    m_imageDirty = true;
    if (isComponentComplete())
        polish();
}

Geometry StyleItem::geometryFor(const StyleContext &c) const
{
    QByteArray key;
    key.reserve(128);
    key += m_elementType.toUtf8();
    key += '\x1e';
    key += c.text.toUtf8();
    key += '\x1e';
    key += fontKey();
    key += '\x1e';
    key += QByteArray::number(styleGeneration());
    key += m_flat ? 'f' : '-';
    key += m_horizontal ? 'h' : '-';
    key += '\x1e';
    key += QByteArray::number(m_contentWidth) + ',' + QByteArray::number(m_contentHeight);
    key += '\x1e';
    key += m_activeControl.toUtf8();
    key += '\x1e';
    for (auto it = m_properties.cbegin(); it != m_properties.cend(); ++it) {
        key += it.key().toUtf8();
        key += '=';
        appendVariant(key, it.value());
    }
    auto &cache = geometryCache();
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return it.value();
    Geometry g;
    g.implicitSize = m_element->implicitSize(c).expandedTo(QSize(0, 0));
    g.padding = m_element->padding(c);
    if (cache.size() > 4096)
        cache.clear();
    cache.insert(key, g);
    return g;
}

void StyleItem::updateGeometry()
{
    if (!m_geometryDirty)
        return;
    m_geometryDirty = false;
    Geometry g;
    StyleContext c;
    if (m_element) {
        c = context();
        if (c.style)
            g = geometryFor(c);
    }
    const bool paddingChange = g.padding != m_padding || m_paddingChangePending;
    m_paddingChangePending = false;
    m_padding = g.padding;
    m_settingImplicitSize = true;
    setImplicitSize(m_implicitWidthGiven ? implicitWidth() : g.implicitSize.width(),
                    m_implicitHeightGiven ? implicitHeight() : g.implicitSize.height());
    m_settingImplicitSize = false;
    if (m_element && c.style) {
        const QRect r = paintRect();
        setBaselineOffset(r.isEmpty() ? 0 : m_element->baselineOffset(c, r));
    } else {
        setBaselineOffset(0);
    }
    if (paddingChange)
        Q_EMIT paddingChanged();
}

void StyleItem::updateAnimation()
{
    bool wanted = false;
    // Any visible progress bar: the style may animate it and needs a live target.
    if (m_element && isVisible() && window() && window()->isVisible() && m_elementType == QLatin1String("progressbar"))
        wanted = true;
    if (wanted && !m_animationTarget) {
        m_animationTarget = new AnimationTarget([this] {
            if (isVisible())
                markImageDirty();
        });
        // The style starts its animation on the next paint with the new target.
        markImageDirty();
    } else if (!wanted && m_animationTarget) {
        delete m_animationTarget;
        m_animationTarget = nullptr;
    }
}

const QByteArray &StyleItem::fontKey() const
{
    if (m_fontKey.isEmpty()) {
        // Every attribute that changes what is measured or painted (QFont::key()
        // leaves out overline, kerning and the hinting preference).  Most
        // items use one font: its key is made once.
        static QFont lastFont;
        static QByteArray lastKey;
        if (lastKey.isEmpty() || m_font != lastFont) {
            lastFont = m_font;
            lastKey.clear();
            QDataStream out(&lastKey, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_DefaultCompiledVersion);
            out << m_font;
        }
        m_fontKey = lastKey;
    }
    return m_fontKey;
}

QByteArray StyleItem::stateKey(const StyleContext &c, qreal dpr) const
{
    QByteArray key = m_elementType.toUtf8();
    key += '|';
    key += QByteArray::number(styleGeneration()) + '|' + QByteArray::number(dpr) + '|';
    // By the colours: every control's palette is a new QPalette with a
    // cache key of its own, though most hold the same colours.
    appendPaletteColours(key, c.palette);
    key += QByteArray::number(int(c.palette.currentColorGroup())) + '|';
    key += QByteArray::number(int(c.direction)) + (c.enabled ? 'e' : '-') + (c.windowActive ? 'a' : '-');
    key += m_hover ? 'h' : '-';
    key += m_hasFocus ? 'f' : '-';
    key += m_sunken ? 's' : '-';
    key += m_raised ? 'r' : '-';
    key += m_on ? 'o' : '-';
    key += m_selected ? 'x' : '-';
    key += m_horizontal ? 'z' : '-';
    key += m_flat ? 'l' : '-';
    key += '|';
    for (auto it = m_properties.cbegin(); it != m_properties.cend(); ++it) {
        key += it.key().toUtf8();
        key += '=';
        appendVariant(key, it.value());
    }
    return key;
}

void StyleItem::updatePolish()
{
    if (m_geometryDirty)
        updateGeometry();
    // Nothing is painted while it is fully transparent (one of two items a
    // document cross-fades): the first change of opacity paints it.
    if (!m_imageDirty || !isVisible() || !window() || opacity() <= 0)
        return;
    m_imageDirty = false;
    const QRect full(0, 0, pixelExtent(width()), pixelExtent(height()));
    if (full.isEmpty() || !m_element) {
        if (!m_image.isNull()) {
            m_image = QImage();
            m_textureDirty = true;
            update();
        }
        return;
    }
    const StyleContext c = context();
    if (!c.style) {
        m_image = QImage();
        m_textureDirty = true;
        update();
        return;
    }
    const qreal dpr = window()->effectiveDevicePixelRatio();
    const int margin = qMax(0, toInt32(m_paintMargins));
    const QRect r = full.adjusted(margin, margin, -margin, -margin);
    if (r.isEmpty()) {
        m_image = QImage();
        m_textureDirty = true;
        update();
        return;
    }

    // The software scene graph draws no custom geometry: paint whole there.
    const bool software = QQuickWindow::sceneGraphBackend() == QLatin1String("software")
            || QQuickWindow::graphicsApi() == QSGRendererInterface::Software
            || (window()->rendererInterface()
                && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software);
    const QMargins np = margin == 0 && !software ? m_element->ninePatchMargins(c) : QMargins();
    const QSize smallSize = ninePatchSize(np, full.size(), dpr);
    if (!smallSize.isEmpty()) {
        // Painted once at a small size and stretched: resizing repaints nothing
        // (at a fractional scale, once per small size), and items in the same
        // state share the image.
        QByteArray key = stateKey(c, dpr);
        key += QByteArray::number(smallSize.width()) + 'x' + QByteArray::number(smallSize.height());
        if (QImage *cached = ninePatchCache().object(key)) {
            m_image = *cached;
        } else {
            QImage img(ninePatchImageSize(smallSize, dpr), QImage::Format_ARGB32_Premultiplied);
            img.setDevicePixelRatio(dpr);
            img.fill(Qt::transparent);
            {
                QPainter p(&img);
                m_element->initPainter(&p, c);
                m_element->paint(&p, c, QRect(QPoint(0, 0), smallSize));
            }
            ++m_paintCount;
            m_image = img;
            ninePatchCache().insert(key, new QImage(img));
        }
        m_ninePatch = true;
        m_ninePatchMargins = np;
        m_ninePatchSize = smallSize;
    } else {
        // Items of the same size and inputs (a column of fields) share the
        // picture, unless the style animates it or it shows an icon, which
        // the key does not describe.
        QByteArray key;
        if (!m_animationTarget && !showsIcon(m_properties)) {
            key = stateKey(c, dpr);
            key += c.text.toUtf8();
            key += '\x1e';
            key += fontKey();
            key += '\x1e';
            for (int v : {m_minimum, m_maximum, m_value, m_step, m_contentWidth, m_contentHeight, margin,
                          full.width(), full.height()}) {
                key += QByteArray::number(v);
                key += ',';
            }
            key += m_activeControl.toUtf8();
        }
        const QImage *cached = key.isEmpty() || m_repaintWanted ? nullptr : fullImageCache().object(key);
        m_pictureDeviceSize = full.size() * dpr;
        if (cached) {
            m_image = *cached;
        } else {
            // An element too large for the picture bound is painted smaller.
            const QSize painted = pictureSize(full.size(), dpr);
            QImage img(painted * dpr, QImage::Format_ARGB32_Premultiplied);
            if (!img.isNull()) {
                img.setDevicePixelRatio(dpr);
                img.fill(Qt::transparent);
                QPainter p(&img);
                m_element->initPainter(&p, c);
                m_element->paint(&p, c, painted == full.size() ? r
                                 : QRect(QPoint(0, 0), painted).adjusted(margin, margin, -margin, -margin));
            }
            ++m_paintCount;
            m_image = img;
            const qsizetype kilobytes = img.sizeInBytes() / 1024 + 1;
            if (!key.isEmpty() && kilobytes <= 512)
                fullImageCache().insert(key, new QImage(img), kilobytes);
        }
        m_ninePatch = false;
    }
    m_repaintWanted = false;
    m_textureDirty = true;
    update();
}

QSGNode *StyleItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const QRectF target(0, 0, pixelExtent(width()), pixelExtent(height()));
    if (m_image.isNull() || target.isEmpty() || !window()) {
        delete oldNode;
        return nullptr;
    }
    if (m_ninePatch) {
        auto *node = dynamic_cast<NinePatchNode *>(oldNode);
        if (!node) {
            delete oldNode;
            node = new NinePatchNode;
            m_textureDirty = true;
        }
        if (m_textureDirty) {
            node->setTexture(window()->createTextureFromImage(m_image));
            m_textureDirty = false;
        }
        node->update(target, m_ninePatchMargins, m_ninePatchSize, m_image.devicePixelRatio());
        return node;
    }
    auto *node = dynamic_cast<QSGImageNode *>(oldNode);
    if (!node) {
        delete oldNode;
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        m_textureDirty = true;
    }
    if (m_textureDirty) {
        node->setTexture(window()->createTextureFromImage(m_image));
        m_textureDirty = false;
    }
    // Pixel for pixel, unless the picture was painted scaled down.
    const QSizeF rect = QSizeF(m_pictureDeviceSize) / m_image.devicePixelRatio();
    node->setFiltering(m_image.size() == m_pictureDeviceSize ? QSGTexture::Nearest : QSGTexture::Linear);
    node->setRect(QRectF(QPointF(0, 0), rect));
    node->setSourceRect(QRectF(QPointF(0, 0), QSizeF(m_image.size())));
    return node;
}

void StyleItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    if (m_element && isComponentComplete()) {
        const StyleContext c = context();
        if (c.style) {
            const QRect r = paintRect();
            setBaselineOffset(r.isEmpty() ? 0 : m_element->baselineOffset(c, r));
        }
    }
    // A nine-patch image still fits the new size: only the node is updated.
    if (m_ninePatch && !m_image.isNull() && !m_imageDirty && window()) {
        const QSize full(pixelExtent(newGeometry.width()), pixelExtent(newGeometry.height()));
        if (ninePatchSize(m_ninePatchMargins, full, m_image.devicePixelRatio()) == m_ninePatchSize) {
            update();
            return;
        }
    }
    markImageDirty();
}

void StyleItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    switch (change) {
    case ItemVisibleHasChanged:
        updateAnimation();
        if (data.boolValue && m_imageDirty)
            polish();
        break;
    case ItemSceneChange:
        // Connected once per window: a unique connection would search every
        // other item's connection to the same window.
        if (data.window && data.window != m_watchedWindow) {
            disconnect(m_windowActive);
            disconnect(m_windowVisible);
            m_watchedWindow = data.window;
            m_windowActive = connect(data.window, &QQuickWindow::activeChanged, this, &StyleItem::markImageDirty);
            m_windowVisible = connect(data.window, &QWindow::visibleChanged, this, &StyleItem::updateAnimation);
        }
        m_imageDirty = true;
        updateAnimation();
        if (data.window)
            polish();
        break;
    case ItemDevicePixelRatioHasChanged:
        markImageDirty();
        break;
    case ItemOpacityHasChanged:
        if (m_imageDirty && opacity() > 0 && isComponentComplete())
            polish();
        break;
    default:
        break;
    }
}

void StyleItem::componentComplete()
{
    QQuickItem::componentComplete();
    updateGeometry();
    updateAnimation();
    markImageDirty();
}

void StyleItem::onStyleChanged()
{
    QStyle *s = currentStyle();
    const QString name = s ? s->name() : QString();
    markGeometryDirty();
    markImageDirty();
    if (name != m_styleName) {
        m_styleName = name;
        Q_EMIT styleNameChanged();
    }
}

void StyleItem::onPaletteChanged()
{
    markImageDirty();
}

void StyleItem::onAppFontChanged()
{
    followDefaultFont();
    markGeometryDirty();
    markImageDirty();
}
