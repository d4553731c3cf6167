#include "styleitem.h"

#include "extent.h"
#include "intrule.h"
#include "ninepatchnode.h"
#include "styleelements.h"
#include "stylewatcher.h"

#include <QtCore/private/qmetaobject_p.h>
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
#include <QtQml/private/qqmlabstractbinding_p.h>
#include <QtQml/private/qqmldata_p.h>
#include <QtQml/private/qqmlengine_p.h>
#include <QtQml/private/qqmljavascriptexpression_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickpalette_p.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qstyle.h>
#include <QtWidgets/qstyleoption.h>
#include <QtWidgets/qtabbar.h>

#include <cmath>

using namespace halvex;

// --- the watcher --------------------------------------------------------------------

namespace {
void clearCaches();

// Every StyleItem, told of style, palette and font changes by the watcher
// (cheaper than three connections per item).
QSet<StyleItem *> &liveItems()
{
    static QSet<StyleItem *> items;
    return items;
}

// The handlers may make or delete items: each item still alive is told.
template<typename F>
void forEachLiveItem(F handler)
{
    QList<QPointer<StyleItem>> items;
    items.reserve(liveItems().size());
    for (StyleItem *item : std::as_const(liveItems()))
        items << item;
    for (const QPointer<StyleItem> &item : std::as_const(items)) {
        if (item)
            (item.data()->*handler)();
    }
}
}

StyleWatcher::StyleWatcher()
{
    setAttribute(Qt::WA_DontShowOnScreen);
    setObjectName(QStringLiteral("halvex_style_watcher"));
    // The application object hears of palette and font changes even when no
    // widget does.
    QCoreApplication::instance()->installEventFilter(this);
    // Cached geometry and images belong to one style, palette and font.
    connect(this, &StyleWatcher::styleChanged, this, [] {
        clearCaches();
        forEachLiveItem(&StyleItem::onStyleChanged);
    });
    connect(this, &StyleWatcher::paletteChanged, this, [] {
        clearCaches();
        forEachLiveItem(&StyleItem::onPaletteChanged);
    });
    connect(this, &StyleWatcher::fontChanged, this, [] {
        clearCaches();
        forEachLiveItem(&StyleItem::onAppFontChanged);
    });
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

// The palettes seen so far, each distinct set of colours once: a picture's
// key holds the index (every control's palette is a new QPalette with a cache
// key of its own, though most hold the same colours).
struct PaletteTable
{
    QHash<qint64, quint32> byCacheKey;
    QList<QPalette> distinct;
};

PaletteTable &paletteTable()
{
    static PaletteTable table;
    return table;
}

void clearCaches()
{
    ++styleGeneration();
    paletteTable() = PaletteTable();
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

// Whether the window draws with the software scene graph, which draws no
// custom geometry.
bool softwareScene(QQuickWindow *window)
{
    return QQuickWindow::sceneGraphBackend() == QLatin1String("software")
            || QQuickWindow::graphicsApi() == QSGRendererInterface::Software
            || (window->rendererInterface()
                && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software);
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

bool sameColours(const QPalette &a, const QPalette &b)
{
    for (int g = 0; g < int(QPalette::NColorGroups); ++g) {
        for (int r = 0; r < int(QPalette::NColorRoles); ++r) {
            if (a.color(QPalette::ColorGroup(g), QPalette::ColorRole(r))
                    != b.color(QPalette::ColorGroup(g), QPalette::ColorRole(r)))
                return false;
        }
    }
    return true;
}

quint32 paletteId(const QPalette &palette)
{
    PaletteTable &t = paletteTable();
    const auto known = t.byCacheKey.constFind(palette.cacheKey());
    if (known != t.byCacheKey.constEnd())
        return *known;
    quint32 id = 0;
    while (id < quint32(t.distinct.size()) && !sameColours(t.distinct.at(id), palette))
        ++id;
    if (id == quint32(t.distinct.size())) {
        // Colours that keep changing (an animated palette) would grow the
        // table without end: it starts again, with pictures that no key
        // names any more.
        if (t.distinct.size() >= 256) {
            clearCaches();
            id = 0;
        }
        t.distinct << palette;
    }
    if (t.byCacheKey.size() >= 4096)
        t.byCacheKey.clear();
    t.byCacheKey.insert(palette.cacheKey(), id);
    return id;
}

// A member of the control, read straight into `out` (no QVariant on the
// way); looked up by name only when its type lacks it (a plain item given a
// dynamic property).  False when the control has no such member.
template<typename T>
bool readControlProperty(QObject *control, const ControlMembers &members, int ControlMembers::*member,
                         const char *name, T *out)
{
    const int index = members.*member;
    if (index == ControlMembers::OtherType)
        return false;
    if (index >= 0) {
        int status = -1;
        void *argv[] = {out, nullptr, &status};
        QMetaObject::metacall(control, QMetaObject::ReadProperty, index, argv);
        return true;
    }
    if (control->dynamicPropertyNames().isEmpty())
        return false;
    const QVariant v = control->property(name);
    if (!v.isValid() || !v.canConvert<T>())
        return false;
    *out = v.value<T>();
    return true;
}

// Whether a type was made at run time (a QML document's, an inline
// component's): such a type is freed with its engine or component, and a
// type made later may then lie at the same address.
bool madeAtRunTime(const QMetaObject *mo)
{
    return QMetaObjectPrivate::get(mo)->flags & QtMocConstants::AllocatedMetaObject;
}

// The members of a compiled type, which lives as long as its library:
// looked up once per type.
const ControlMembers &compiledMembers(const QMetaObject *mo)
{
    static QHash<const QMetaObject *, ControlMembers> known;
    auto it = known.find(mo);
    if (it == known.end()) {
        // A property of another type than the item reads counts as none.
        const auto typed = [mo](const char *name, QMetaType type) {
            const int index = mo->indexOfProperty(name);
            return index >= 0 && mo->property(index).metaType() != type ? int(ControlMembers::OtherType) : index;
        };
        ControlMembers m;
        m.mirrored = typed("mirrored", QMetaType::fromType<bool>());
        m.mirroredChanged = mo->indexOfSignal("mirroredChanged()");
        m.font = typed("font", QMetaType::fromType<QFont>());
        m.fontChanged = mo->indexOfSignal("fontChanged()");
        it = known.insert(mo, m);
    }
    return *it;
}

} // namespace

ControlMembers ControlMembers::of(const QMetaObject *mo)
{
    const QMetaObject *compiled = mo;
    while (madeAtRunTime(compiled))
        compiled = compiled->superClass();
    ControlMembers m = compiledMembers(compiled);
    if (compiled == mo)
        return m;
    // The levels made at run time are never remembered: their own members,
    // a document's few, are read from the live type each time, the most
    // derived first (as the lookups by name find them).
    const auto property = [mo, compiled](const char *name, QMetaType type, int *index) {
        for (int i = mo->propertyCount() - 1; i >= compiled->propertyCount(); --i) {
            const QMetaProperty p = mo->property(i);
            if (qstrcmp(p.name(), name) == 0) {
                *index = p.metaType() == type ? i : int(OtherType);
                return;
            }
        }
    };
    const auto signal = [mo, compiled](QByteArrayView name, int *index) {
        for (int i = mo->methodCount() - 1; i >= compiled->methodCount(); --i) {
            const QMetaMethod method = mo->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.parameterCount() == 0 && method.nameView() == name) {
                *index = i;
                return;
            }
        }
    };
    property("mirrored", QMetaType::fromType<bool>(), &m.mirrored);
    signal("mirroredChanged", &m.mirroredChanged);
    property("font", QMetaType::fromType<QFont>(), &m.font);
    signal("fontChanged", &m.fontChanged);
    return m;
}

// --- StyleItem ----------------------------------------------------------------------

// Items get no layout direction event: the item hears of a change of its
// effective mirroring (LayoutMirroring, on it or inherited) here.
class StyleItemPrivate : public QQuickItemPrivate
{
public:
    StyleItem *item() const { return static_cast<StyleItem *>(q_ptr); }
    void mirrorChange() override { item()->markImageDirty(); }
    // Called whenever the palette the item inherits changes, whether or not
    // it holds a palette object of its own.
    void updateChildrenPalettes(const QPalette &parentPalette) override
    {
        item()->markImageDirty();
        QQuickItemPrivate::updateChildrenPalettes(parentPalette);
    }
    // The implicit size is there when first read, also while the document is
    // still being created: a binding reads the size for the inputs so far
    // rather than 0 and a second value at completion.
    qreal getImplicitWidth() const override
    {
        item()->updateGeometryQuietly();
        implicitWidthRead = true;
        return implicitWidth;
    }
    qreal getImplicitHeight() const override
    {
        item()->updateGeometryQuietly();
        implicitHeightRead = true;
        return implicitHeight;
    }

    // An implicit size given from outside (a document's binding) stays.
    void implicitWidthChanged() override
    {
        if (!item()->m_settingImplicitSize)
            item()->m_implicitWidthGiven = true;
        QQuickItemPrivate::implicitWidthChanged();
    }
    void implicitHeightChanged() override
    {
        if (!item()->m_settingImplicitSize)
            item()->m_implicitHeightGiven = true;
        QQuickItemPrivate::implicitHeightChanged();
    }

    // context(), made when first wanted after a change of what it holds.
    StyleContext context;
    bool contextValid = false;

    // Whether the implicit size was read before completion, and whether a
    // value so read has changed since without being announced.
    mutable bool implicitWidthRead = false;
    mutable bool implicitHeightRead = false;
    bool implicitWidthChangePending = false;
    bool implicitHeightChangePending = false;
};

StyleItem::StyleItem(QQuickItem *parent)
    : QQuickItem(*new StyleItemPrivate, parent)
{
    setFlag(ItemHasContents, true);
    m_font = QGuiApplication::font();
    m_fontKey.clear();
    if (QStyle *s = widgetStyle())
        m_styleName = s->name();
    // The watcher tells the live items of style, palette and font changes.
    StyleWatcher::instance();
    liveItems().insert(this);
}

StyleItem::~StyleItem()
{
    liveItems().remove(this);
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

const StyleContext &StyleItem::context() const
{
    auto *d = static_cast<StyleItemPrivate *>(QQuickItemPrivate::get(const_cast<StyleItem *>(this)));
    StyleContext &c = d->context;
    // The direction is read each time: the document's own handler of the
    // control's mirroredChanged runs before the item hears of the change.
    bool mirrored = d->isMirrored();
    if (m_control) {
        readControlProperty(m_control.data(), m_controlMembers, &ControlMembers::mirrored, "mirrored", &mirrored);
    }
    const Qt::LayoutDirection direction = mirrored ? Qt::RightToLeft : Qt::LeftToRight;
    if (d->contextValid) {
        c.direction = direction;
        return c;
    }
    d->contextValid = true;
    c = StyleContext();
    c.item = this;
    c.style = currentStyle();
    // Every attribute marked as set: a painter resolves a font's unset ones
    // from the application font, and the face would be painted in another
    // font than it was measured in.
    c.font = m_font;
    c.font.setResolveMask(QFont::AllPropertiesResolved);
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
    c.direction = direction;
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

void StyleItem::invalidateContext()
{
    static_cast<StyleItemPrivate *>(QQuickItemPrivate::get(this))->contextValid = false;
    // The keys hold the text as the context shows it.
    m_inputsKey = QByteArray();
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
        markStateDirty();                                                    \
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
HALVEX_SETTER(const QString &, setActiveControl, m_activeControl, activeControlChanged, true)
HALVEX_SETTER(qreal, setPaintMargins, m_paintMargins, paintMarginsChanged, false)

#undef HALVEX_SETTER

void StyleItem::setProperties(const QVariantMap &map)
{
    if (m_properties == map)
        return;
    m_properties = map;
    markGeometryDirty();
    markStateDirty();
    Q_EMIT propertiesChanged();
}

void StyleItem::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    // The context holds the text as shown (mnemonic marks taken out or not).
    invalidateContext();
    markGeometryDirty();
    markStateDirty();
    Q_EMIT textChanged();
}

void StyleItem::setElementType(const QString &type)
{
    if (m_elementType == type)
        return;
    m_elementType = type;
    m_element = StyleElement::forType(type);
    invalidateContext();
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
    invalidateContext();
    if (control) {
        // A control that owns the item (the usual case: the item is part of
        // its document) takes the item with it.
        bool owner = false;
        for (QObject *o = parent(); o && !owner; o = o->parent())
            owner = o == control;
        if (!owner)
            m_controlDestroyed = connect(control, &QObject::destroyed, this, &StyleItem::controlDestroyed);
        watchControlPalette();
        m_controlMembers = ControlMembers::of(control->metaObject());
        const ControlMembers &m = m_controlMembers;
        static const int followFontSlot = staticMetaObject.indexOfMethod("followDefaultFont()");
        // Its direction is followed from the first paint (watchForPainting()).
        if (m_watchedWindow)
            watchForPainting();
        if (m.fontChanged >= 0)
            m_controlFont = QMetaObject::connect(control, m.fontChanged, this, followFontSlot);
    }
    followDefaultFont();
    // A later change of control paints afresh (the palette it brings may
    // differ in what the shared pictures' keys do not hold).
    if (isComponentComplete())
        m_repaintWanted = true;
    markImageDirty();
    Q_EMIT controlChanged();
}

// A change of the palette reaches the item through its parents
// (StyleItemPrivate::updateChildrenPalettes); only a control that is not
// among them is watched.
void StyleItem::watchControlPalette()
{
    bool ancestor = false;
    for (QQuickItem *p = parentItem(); p && !ancestor; p = p->parentItem())
        ancestor = p == m_control;
    if (ancestor || !m_control)
        disconnect(std::exchange(m_controlPalette, {}));
    else if (!m_controlPalette)
        m_controlPalette = connect(m_control, &QQuickItem::paletteChanged, this, &StyleItem::markImageDirty);
}

void StyleItem::controlDestroyed()
{
    m_control = nullptr;
    disconnect(m_controlPalette);
    disconnect(m_controlMirror);
    disconnect(m_controlFont);
    invalidateContext();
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
    invalidateContext();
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
        readControlProperty(m_control.data(), m_controlMembers, &ControlMembers::font, "font", &f);
    }
    if (f == m_font)
        return;
    m_font = f;
    m_fontKey.clear();
    invalidateContext();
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
    if (isComponentComplete())
        const_cast<StyleItem *>(this)->updateGeometry();
    else
        updateGeometryQuietly();
    return m_padding;
}

QString StyleItem::styleName() const
{
    return m_styleName;
}

QRect StyleItem::paintRect() const
{
    // Asked for during creation, before the geometry is first computed.
    if (m_geometryDirty && isComponentComplete())
        const_cast<StyleItem *>(this)->updateGeometry();
    else
        updateGeometryQuietly();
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
    // A binding that measures text with this follows the font it measures in.
    if (QQmlEngine *engine = qmlEngine(this)) {
        if (QQmlPropertyCapture *capture = QQmlEnginePrivate::get(engine)->propertyCapture) {
            static const QMetaProperty font = staticMetaObject.property(staticMetaObject.indexOfProperty("font"));
            static const int fontChanged = QMetaObjectPrivate::signalIndex(font.notifySignal());
            capture->captureProperty(const_cast<StyleItem *>(this), font.propertyIndex(), fontChanged);
        }
    }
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
    // Each input of the geometry is in the keys.
    m_inputsKey = QByteArray();
    m_geometryDirty = true;
    if (isComponentComplete())
        updateGeometry();
}

void StyleItem::markImageDirty()
{
    invalidateContext();
    markStateDirty();
}

void StyleItem::markStateDirty()
{
    m_imageDirty = true;
    if (isComponentComplete())
        polishLast();
}

// The window polishes the items waiting for it last in, first out: the item
// goes to the far end, after every item that waits now or asks later in the
// same pass.  Layouts, split views and texts give the item its size in their
// own polish, and a picture painted before they ran would be painted again,
// at the size the frame shows.
void StyleItem::polishLast()
{
    polish();
    if (!window())
        return;
    // Put at the near end by polish(), or by the window when it took in an
    // item that was already waiting.
    QList<QQuickItem *> &items = QQuickWindowPrivate::get(window())->itemsToPolish;
    if (!items.isEmpty() && items.last() == this) {
        items.removeLast();
        items.prepend(this);
    }
}

Geometry StyleItem::geometryFor(const StyleContext &c) const
{
    struct {
        quint64 generation;
        qint32 contentWidth;
        qint32 contentHeight;
        quint8 flat;
        quint8 horizontal;
        quint8 unused[6];
    } head;
    memset(&head, 0, sizeof head);
    head.generation = styleGeneration();
    head.contentWidth = m_contentWidth;
    head.contentHeight = m_contentHeight;
    head.flat = m_flat;
    head.horizontal = m_horizontal;
    const QByteArray &inputs = inputsKey(c);
    QByteArray key;
    key.reserve(int(sizeof head) + inputs.size());
    key.append(reinterpret_cast<const char *>(&head), sizeof head);
    key += inputs;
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

void StyleItem::computeGeometry() const
{
    if (!m_geometryDirty)
        return;
    m_geometryDirty = false;
    m_geometry = Geometry();
    if (m_element) {
        const StyleContext c = context();
        if (c.style)
            m_geometry = geometryFor(c);
    }
}

// Before completion the geometry is worked out for the inputs so far when it
// is read, and held back: announcing a change within a read would mark the
// reading binding dirty while it runs.  Completion announces it.
void StyleItem::updateGeometryQuietly() const
{
    if (isComponentComplete())
        return;
    if (!m_inputBindingsSettled)
        const_cast<StyleItem *>(this)->settleInputBindings();
    if (!m_geometryDirty)
        return;
    computeGeometry();
    auto *self = const_cast<StyleItem *>(this);
    auto *d = static_cast<StyleItemPrivate *>(QQuickItemPrivate::get(self));
    self->m_geometryAnnouncePending = true;
    if (m_geometry.padding != m_padding) {
        self->m_padding = m_geometry.padding;
        self->m_paddingChangePending = true;
    }
    if (!m_implicitWidthGiven && d->implicitWidth != m_geometry.implicitSize.width()) {
        d->implicitWidth = m_geometry.implicitSize.width();
        d->implicitWidthChangePending |= d->implicitWidthRead;
    }
    if (!m_implicitHeightGiven && d->implicitHeight != m_geometry.implicitSize.height()) {
        d->implicitHeight = m_geometry.implicitSize.height();
        d->implicitHeightChangePending |= d->implicitHeightRead;
    }
}

// The document's bindings run in the order of its objects: a control's
// binding that reads the item's size runs before the item's own bindings
// (`horizontal: control.horizontal`) have given it its inputs, and would read
// a size for the defaults, then run again.  The first read runs the
// bindings of the inputs that the geometry depends on at once; the object
// creator's own turn for them later finds them running and does nothing.
void StyleItem::settleInputBindings()
{
    m_inputBindingsSettled = true;
    static const QList<int> inputs = [] {
        QList<int> out;
        for (const char *name : {"control", "font", "elementType", "text", "activeControl", "flat", "horizontal",
                                 "properties", "contentWidth", "contentHeight"})
            out << staticMetaObject.indexOfProperty(name);
        return out;
    }();
    QQmlData *data = QQmlData::get(this);
    if (!data)
        return;
    // In the order of the list: the control and the font first, which a
    // binding may read through a function (`textHeight("")`) that no change
    // would run again.
    QList<std::pair<qsizetype, QQmlAbstractBinding::Ptr>> pending;
    for (QQmlAbstractBinding *b = data->bindings; b; b = b->nextBinding()) {
        const qsizetype rank = inputs.indexOf(b->targetPropertyIndex().coreIndex());
        if (rank >= 0)
            pending.append({rank, QQmlAbstractBinding::Ptr(b)});
    }
    std::stable_sort(pending.begin(), pending.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &b : std::as_const(pending))
        b.second->setEnabled(true, QQmlPropertyData::BypassInterceptor | QQmlPropertyData::DontRemoveBinding);
}

void StyleItem::updateGeometry()
{
    if (!m_geometryDirty && !m_geometryAnnouncePending)
        return;
    m_geometryAnnouncePending = false;
    computeGeometry();
    const Geometry &g = m_geometry;
    const bool paddingChange = g.padding != m_padding || m_paddingChangePending;
    m_paddingChangePending = false;
    m_padding = g.padding;
    auto *d = static_cast<StyleItemPrivate *>(QQuickItemPrivate::get(this));
    m_settingImplicitSize = true;
    // A size read before completion and changed since is announced even
    // though it is already in place.
    if (std::exchange(d->implicitWidthChangePending, false) && (m_implicitWidthGiven || d->implicitWidth == g.implicitSize.width()))
        d->implicitWidthChanged();
    if (std::exchange(d->implicitHeightChangePending, false) && (m_implicitHeightGiven || d->implicitHeight == g.implicitSize.height()))
        d->implicitHeightChanged();
    setImplicitSize(m_implicitWidthGiven ? implicitWidth() : g.implicitSize.width(),
                    m_implicitHeightGiven ? implicitHeight() : g.implicitSize.height());
    m_settingImplicitSize = false;
    const StyleContext c = m_element ? context() : StyleContext();
    if (m_element && c.style) {
        const QRect r = paintRect();
        setBaselineOffset(r.isEmpty() ? 0 : m_element->baselineOffset(c, r));
    } else {
        setBaselineOffset(0);
    }
    if (paddingChange)
        Q_EMIT paddingChanged();
}

// What only a painted item follows, the window's activity and visibility and
// the control's direction, is connected at its first paint: an item that is
// never shown (a hidden scroll bar, the metrics-only item of a page) makes no
// connection for them.  Connected once per window: a unique connection would
// search every other item's connection to the same window.
void StyleItem::watchForPainting()
{
    if (m_control && !m_controlMirror) {
        static const int updateItemSlot = staticMetaObject.indexOfMethod("updateItem()");
        const int mirroredChanged = m_controlMembers.mirroredChanged;
        if (mirroredChanged >= 0)
            m_controlMirror = QMetaObject::connect(m_control, mirroredChanged, this, updateItemSlot);
    }
    QQuickWindow *w = window();
    if (!w || w == m_watchedWindow)
        return;
    disconnect(m_windowActive);
    disconnect(m_windowVisible);
    m_watchedWindow = w;
    m_windowActive = connect(w, &QQuickWindow::activeChanged, this, &StyleItem::markImageDirty);
    m_windowVisible = connect(w, &QWindow::visibleChanged, this, &StyleItem::onWindowVisibleChanged);
    // Unwatched, the window may have changed since the context was made.
    invalidateContext();
    updateAnimation();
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
                markStateDirty();
        });
        // The style starts its animation on the next paint with the new target.
        markImageDirty();
    } else if (!wanted && m_animationTarget) {
        delete m_animationTarget;
        m_animationTarget = nullptr;
        invalidateContext();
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

QByteArray StyleItem::pictureKey(const StyleContext &c, qreal dpr, const QSize &size, int margin, bool ninePatch) const
{
    // The fixed-size part as it lies in memory, then the element's name and
    // properties and, for a whole picture, its text, font and active part.
    struct {
        quint64 generation;
        qreal dpr;
        quint32 palette;
        quint16 flags;
        quint8 group;
        quint8 direction;
        qint32 numbers[9];
        quint32 unused;
    } head;
    memset(&head, 0, sizeof head);
    head.generation = styleGeneration();
    head.dpr = dpr;
    head.palette = paletteId(c.palette);
    head.group = quint8(c.palette.currentColorGroup());
    head.direction = quint8(c.direction);
    int bit = 0;
    for (bool b : {c.enabled, c.windowActive, m_hover, m_hasFocus, m_sunken, m_raised, m_on, m_selected,
                   m_horizontal, m_flat, ninePatch})
        head.flags |= quint16(b) << bit++;
    head.numbers[0] = size.width();
    head.numbers[1] = size.height();
    if (!ninePatch) {
        const qint32 numbers[] = {m_minimum, m_maximum, m_value, m_step, m_contentWidth, m_contentHeight, margin};
        memcpy(head.numbers + 2, numbers, sizeof numbers);
    }
    const QByteArray &inputs = inputsKey(c);
    const qsizetype length = ninePatch ? m_inputsKeyElementLength : inputs.size();
    QByteArray key;
    key.reserve(int(sizeof head + length));
    key.append(reinterpret_cast<const char *>(&head), sizeof head);
    key.append(inputs.constData(), length);
    return key;
}

const QByteArray &StyleItem::inputsKey(const StyleContext &c) const
{
    if (m_inputsKey.isNull()) {
        QByteArray &key = m_inputsKey;
        key = m_elementType.toUtf8();
        key += '|';
        for (auto it = m_properties.cbegin(); it != m_properties.cend(); ++it) {
            key += it.key().toUtf8();
            key += '=';
            appendVariant(key, it.value());
        }
        m_inputsKeyElementLength = key.size();
        key += '\x1e';
        key += c.text.toUtf8();
        key += '\x1e';
        key += fontKey();
        key += '\x1e';
        key += m_activeControl.toUtf8();
    }
    return m_inputsKey;
}

void StyleItem::updatePolish()
{
    if (m_geometryDirty)
        updateGeometry();
    // Nothing is painted while it is fully transparent (one of two items a
    // document cross-fades): the first change of opacity paints it.
    if (!m_imageDirty || !isVisible() || !window() || opacity() <= 0)
        return;
    watchForPainting();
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

    const QMargins np = margin == 0 ? m_element->ninePatchMargins(c) : QMargins();
    const QSize smallSize = ninePatchSize(np, full.size(), dpr);
    if (!smallSize.isEmpty()) {
        // Painted once at a small size and stretched: resizing repaints nothing
        // (at a fractional scale, once per small size), and items in the same
        // state share the image.
        const QByteArray key = pictureKey(c, dpr, smallSize, 0, true);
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
        // Items of the same size and inputs (a column of fields, a row of
        // progress bars) share the picture, unless the style animates it (it
        // runs an animation on the target, which is its child) or it shows
        // an icon, which the key does not describe.
        const auto animating = [this] { return m_animationTarget && !m_animationTarget->children().isEmpty(); };
        QByteArray key;
        if (!animating() && !showsIcon(m_properties))
            key = pictureKey(c, dpr, full.size(), margin, false);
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
            // A picture whose paint started an animation is no still picture.
            if (!key.isEmpty() && kilobytes <= 512 && !animating())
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
        const auto stretched = [this, oldNode, &target](auto *node, const auto &make) -> QSGNode * {
            if (!node) {
                delete oldNode;
                node = make();
                m_textureDirty = true;
            }
            if (m_textureDirty) {
                node->setTexture(window()->createTextureFromImage(m_image));
                m_textureDirty = false;
            }
            node->update(target, m_ninePatchMargins, m_ninePatchSize, m_image.devicePixelRatio());
            return node;
        };
        if (softwareScene(window()))
            return stretched(dynamic_cast<SoftwareNinePatchNode *>(oldNode), [this] { return new SoftwareNinePatchNode(window()); });
        return stretched(dynamic_cast<NinePatchNode *>(oldNode), [] { return new NinePatchNode; });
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
    // The style context holds nothing that depends on the size.
    markStateDirty();
}

void StyleItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    switch (change) {
    case ItemEnabledHasChanged:
        markImageDirty();
        break;
    case ItemParentHasChanged:
        // The inherited palette may differ.
        watchControlPalette();
        markImageDirty();
        break;
    case ItemVisibleHasChanged:
        updateAnimation();
        if (data.boolValue && m_imageDirty)
            polishLast();
        break;
    case ItemSceneChange:
        // The window is watched from the first paint in it (watchForPainting()).
        invalidateContext();
        m_imageDirty = true;
        updateAnimation();
        if (data.window)
            polishLast();
        break;
    case ItemDevicePixelRatioHasChanged:
        markImageDirty();
        break;
    case ItemOpacityHasChanged:
        if (m_imageDirty && opacity() > 0 && isComponentComplete())
            polishLast();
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
    invalidateContext();
    markGeometryDirty();
    markImageDirty();
    if (name != m_styleName) {
        m_styleName = name;
        Q_EMIT styleNameChanged();
    }
}

void StyleItem::onWindowVisibleChanged()
{
    // A hidden window counts as active.
    invalidateContext();
    updateAnimation();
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
