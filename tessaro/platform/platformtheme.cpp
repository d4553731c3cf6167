#include "platformtheme.h"

#include <QtCore/qcoreevent.h>
#include <QtCore/qhash.h>
#include <QtCore/qset.h>
#include <QtCore/qvarlengtharray.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qpalette.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktableview_p.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuickTemplates2/private/qquickapplicationwindow_p_p.h>
#include <QtQuickTemplates2/private/qquickcontrol_p_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquickpopupitem_p_p.h>
#include <QtQuickTemplates2/private/qquicktheme_p.h>

#include <utility>

namespace Tessaro::Platform {

namespace {

struct Colors
{
    QColor text, disabledText, highlight, highlightedText, background, link, focus, negative;
};

QColor mix(const QColor &a, const QColor &b, qreal ratio)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * ratio,
                            a.greenF() + (b.greenF() - a.greenF()) * ratio,
                            a.blueF() + (b.blueF() - a.blueF()) * ratio,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * ratio);
}

// By perceived brightness: pure blue counts as dark, pure yellow as light.
bool isDark(const QColor &c)
{
    return qGray(c.rgb()) < 128;
}

Colors colorsFor(PlatformTheme::ColorSet set, const QPalette &pal)
{
    const auto c = [&pal](QPalette::ColorRole role) { return pal.color(QPalette::Active, role); };
    const auto d = [&pal](QPalette::ColorRole role) { return pal.color(QPalette::Disabled, role); };
    Colors out;
    out.highlight = c(QPalette::Highlight);
    out.highlightedText = c(QPalette::HighlightedText);
    out.link = c(QPalette::Link);
    out.focus = c(QPalette::Highlight);
    switch (set) {
    case PlatformTheme::View:
        out.background = c(QPalette::Base);
        out.text = c(QPalette::Text);
        out.disabledText = d(QPalette::Text);
        break;
    case PlatformTheme::Button:
        out.background = c(QPalette::Button);
        out.text = c(QPalette::ButtonText);
        out.disabledText = d(QPalette::ButtonText);
        break;
    case PlatformTheme::Window:
        out.background = c(QPalette::Window);
        out.text = c(QPalette::WindowText);
        out.disabledText = d(QPalette::WindowText);
        break;
    case PlatformTheme::Header:
        // A band a little apart from the window: window mixed slightly toward its text.
        out.background = mix(c(QPalette::Window), c(QPalette::WindowText), 0.06);
        out.text = c(QPalette::WindowText);
        out.disabledText = d(QPalette::WindowText);
        break;
    case PlatformTheme::Selection:
        out.background = c(QPalette::Highlight);
        out.text = c(QPalette::HighlightedText);
        out.disabledText = mix(out.text, out.background, 0.5);
        out.link = out.text;
        out.focus = out.text;
        break;
    case PlatformTheme::Tooltip:
        out.background = c(QPalette::ToolTipBase);
        out.text = c(QPalette::ToolTipText);
        out.disabledText = mix(out.text, out.background, 0.5);
        break;
    case PlatformTheme::Complementary:
        // Always dark: with a light palette the window's text colour lifted a
        // little, with a dark palette the window darkened further.
        if (isDark(c(QPalette::Window))) {
            out.background = mix(c(QPalette::Window), Qt::black, 0.35);
            out.text = c(QPalette::WindowText);
        } else {
            out.background = mix(c(QPalette::WindowText), c(QPalette::Window), 0.15);
            out.text = c(QPalette::Window);
        }
        out.disabledText = mix(out.text, out.background, 0.5);
        if (isDark(out.link))
            out.link = mix(out.link, Qt::white, 0.5);
        break;
    }
    out.negative = isDark(out.background) ? QColor(0xf0, 0x6e, 0x78) : QColor(0xda, 0x44, 0x53);
    return out;
}

} // namespace

// Watches the application palette and font for every theme, and keeps the
// colour table of the seven colour sets.
class ThemeChangeWatcher : public QObject
{
    Q_OBJECT
public:
    static ThemeChangeWatcher *instance(bool create = true)
    {
        static QPointer<ThemeChangeWatcher> watcher;
        if (!watcher && create) {
            watcher = new ThemeChangeWatcher;
            if (QCoreApplication::instance()) {
                watcher->setParent(QCoreApplication::instance());
                QCoreApplication::instance()->installEventFilter(watcher);
            }
        }
        return watcher;
    }

    const Colors &colors(PlatformTheme::ColorSet set)
    {
        if (!m_valid) {
            const QPalette pal = QGuiApplication::palette();
            for (int i = 0; i <= PlatformTheme::Complementary; ++i)
                m_colors[i] = colorsFor(PlatformTheme::ColorSet(i), pal);
            m_valid = true;
        }
        return m_colors[set];
    }

    QHash<QObject *, PlatformTheme *> themes;

    // The popups that some theme's chain passes through, by the item each is
    // shown over: a theme set on that item reaches them, wherever they are
    // declared.
    QMultiHash<QQuickItem *, QQuickPopup *> popupsOver;

    void trackPopup(QQuickPopup *popup)
    {
        if (m_popupParents.contains(popup))
            return;
        const auto place = [this, popup](QQuickItem *over) {
            popupsOver.remove(m_popupParents.value(popup), popup);
            m_popupParents.insert(popup, over);
            if (over)
                popupsOver.insert(over, popup);
        };
        place(popup->parentItem());
        connect(popup, &QQuickPopup::parentChanged, this, [popup, place] { place(popup->parentItem()); });
        connect(popup, &QObject::destroyed, this, [this, popup] { popupsOver.remove(m_popupParents.take(popup), popup); });
    }
    // Themes to look for their ancestor again when the object (a link of
    // their chain that has no visual parent) leaves its QObject parent. The
    // watcher filters the application's events, so one lookup serves every
    // window and object, however many themes there are.
    QHash<QObject *, QSet<PlatformTheme *>> leaving;

    // Themes that look for their ancestor again once control is back in the
    // event loop, when the moves under way are over. One queued pass serves
    // them all, however many ask and however often: ending a tree asks it of
    // every theme below each item that goes, and Qt looks through its whole
    // queue of posted events for those of each object that ends with some
    // pending, so an event per theme would make a tree's end take time with
    // the square of its size. Held weakly: a theme that ends first is left
    // out.
    void resolveLater(PlatformTheme *theme)
    {
        if (theme->m_resolvePending)
            return;
        theme->m_resolvePending = true;
        if (m_pending.isEmpty())
            QMetaObject::invokeMethod(this, &ThemeChangeWatcher::resolvePending, Qt::QueuedConnection);
        m_pending.append(theme);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildRemoved) {
            const auto it = leaving.constFind(static_cast<QChildEvent *>(event)->child());
            if (it != leaving.constEnd()) {
                for (PlatformTheme *theme : *it)
                    resolveLater(theme);
            }
            return false;
        }
        if (watched == QCoreApplication::instance()) {
            if (event->type() == QEvent::ApplicationPaletteChange) {
                m_valid = false;
                notifyAll([](PlatformTheme *theme) { theme->updateEffective(true); });
            } else if (event->type() == QEvent::ApplicationFontChange) {
                notifyAll([](PlatformTheme *theme) { emit theme->defaultFontChanged(); });
            }
        } else if (event->type() == QEvent::ApplicationFontChange) {
            if (auto *window = qobject_cast<QQuickWindow *>(watched))
                followFont(window);
        }
        return false;
    }

private:
    // In the order they asked. Those that ask while the pass runs wait for
    // the next one.
    void resolvePending()
    {
        const QList<QPointer<PlatformTheme>> pending = std::exchange(m_pending, {});
        for (const auto &theme : pending) {
            if (theme) {
                theme->m_resolvePending = false;
                theme->resolveParent();
            }
        }
    }

    // A control takes its font when it is made, from its parents and in the
    // end from the application font; it does not hear of a later change of
    // that font. When the window hears of it, its controls resolve theirs
    // again, so that they follow the change whole, as those made after it
    // and the default font do; what an application set on a control or
    // window stays. A table keeps the sizes its cells had when it laid them
    // out: once the window has laid out its texts in the new font, each of
    // its tables lays its cells out again.
    static void followFont(QQuickWindow *window)
    {
        if (auto *main = qobject_cast<QQuickApplicationWindow *>(window))
            QQuickApplicationWindowPrivate::get(main)->resolveFont();
        else
            QQuickControlPrivate::updateFontRecur(window->contentItem(), QQuickTheme::font(QQuickTheme::System));
        QMetaObject::invokeMethod(window, [window = QPointer<QQuickWindow>(window)] {
            if (!window)
                return;
            // A text lays itself out in its new font when it is polished.
            QQuickWindowPrivate::get(window)->polishItems();
            // The tables shown and those of closed popups, which only the
            // objects' tree holds.
            QSet<QQuickTableView *> tables;
            for (QQuickTableView *table : window->findChildren<QQuickTableView *>())
                tables.insert(table);
            QList<QQuickItem *> items{window->contentItem()};
            for (qsizetype i = 0; i < items.size(); ++i) {
                if (auto *table = qobject_cast<QQuickTableView *>(items.at(i)))
                    tables.insert(table);
                items.append(items.at(i)->childItems());
            }
            for (QQuickTableView *table : std::as_const(tables))
                table->forceLayout();
        }, Qt::QueuedConnection);
    }

    // Every theme hears of a new palette or font from here, not through a
    // connection of its own. A handler may end any of them: held weakly.
    template<typename F>
    void notifyAll(F f)
    {
        QList<QPointer<PlatformTheme>> all;
        all.reserve(themes.size());
        for (PlatformTheme *theme : std::as_const(themes))
            all.append(theme);
        for (const auto &theme : std::as_const(all)) {
            if (theme)
                f(theme);
        }
    }

private:
    QList<QPointer<PlatformTheme>> m_pending;
    QHash<QQuickPopup *, QQuickItem *> m_popupParents;
    Colors m_colors[PlatformTheme::Complementary + 1];
    bool m_valid = false;
};

PlatformTheme::PlatformTheme(QObject *parent)
    : QObject(parent)
    , m_object(parent)
{
    auto *watcher = ThemeChangeWatcher::instance();
    if (m_object) {
        watcher->themes.insert(m_object, this);
        // Until it sets something, a theme is not one that others follow:
        // made by a mere read, it changes nobody's colours.
        resolveParent();
    }
}

PlatformTheme::~PlatformTheme()
{
    stopWatchingItems();
    auto *watcher = ThemeChangeWatcher::instance(false);
    if (watcher)
        stopWatchingChain(watcher);
    if (watcher && m_object) {
        auto it = watcher->themes.find(m_object);
        if (it != watcher->themes.end() && it.value() == this)
            watcher->themes.erase(it);
    }
}

PlatformTheme *PlatformTheme::get(QObject *object, bool create)
{
    if (!object)
        return nullptr;
    auto *watcher = ThemeChangeWatcher::instance();
    if (PlatformTheme *theme = watcher->themes.value(object))
        return theme;
    return create ? new PlatformTheme(object) : nullptr;
}

QObject *PlatformTheme::themeParentOf(QObject *object)
{
    const auto popupOf = [](QQuickItem *item) -> QQuickPopup * {
        if (auto *popupItem = qobject_cast<QQuickPopupItem *>(item))
            return QQuickPopupItemPrivate::get(popupItem)->popup;
        return nullptr;
    };
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        if (QQuickPopup *popup = popupOf(item))
            return popup;
        if (QQuickItem *parentItem = item->parentItem()) {
            if (QQuickPopup *popup = popupOf(parentItem))
                return popup;
            return parentItem;
        }
        return item->parent();
    }
    if (auto *popup = qobject_cast<QQuickPopup *>(object)) {
        if (QQuickItem *parentItem = popup->parentItem())
            return parentItem;
    }
    return object->parent();
}

void PlatformTheme::setColorSet(ColorSet set)
{
    const bool changed = m_own != set;
    m_own = set;
    if (changed && !(m_inherit && m_parent))
        updateEffective();
    setExplicit();
}

void PlatformTheme::setInherit(bool inherit)
{
    if (m_inherit != inherit) {
        m_inherit = inherit;
        emit inheritChanged();
        updateEffective();
    }
    setExplicit();
}

void PlatformTheme::setExplicit()
{
    if (m_explicit)
        return;
    // From now on the themes below follow this one.
    m_explicit = true;
    adoptDescendants();
}

void PlatformTheme::updateEffective(bool paletteChanged)
{
    const ColorSet effective = (m_inherit && m_parent) ? m_parent->colorSet() : m_own;
    const bool setChanged = effective != m_effective;
    m_effective = effective;
    if (setChanged)
        emit colorSetChanged();
    if (setChanged || paletteChanged)
        emit colorsChanged();
}

void PlatformTheme::resolveParent()
{
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    stopWatchingItems();
    auto *watcher = ThemeChangeWatcher::instance();
    stopWatchingChain(watcher);

    PlatformTheme *found = nullptr;
    // Chains are short: a linear look through the links passed guards
    // against a loop without making a set for every theme.
    QVarLengthArray<QObject *, 32> seen;
    QObject *object = m_object;
    while (object && !seen.contains(object)) {
        seen.append(object);
        if (object != m_object) {
            PlatformTheme *theme = watcher->themes.value(object);
            if (theme && theme->m_explicit) {
                found = theme;
                break;
            }
        }
        // Any change of the chain up to the theme we follow re-resolves it.
        // Items and popups signal a new visual parent; a plain QObject only
        // tells its old parent when it leaves (the new one is known once the
        // move is over), which matters for items too while they have no
        // visual parent.
        // A move to a new parent re-resolves at once; a move out of the tree
        // (which is also how an item's parent takes leave while it is
        // destroyed) only once control is back in the event loop. An item
        // that goes first hands its children to no parent, which they
        // signal: its own end needs no watching. Nor does a window's root or
        // content item, which never moves and goes only with its window, nor
        // the window, whose end takes its items first.
        bool hasVisualParent = false;
        bool watchEnd = object != m_object && !object->isWindowType();
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            QQuickWindow *window = item->window();
            const bool windowRoot = window && (item == window->contentItem() || item == window->contentItem()->parentItem());
            if (!windowRoot) {
                QQuickItemPrivate::get(item)->addItemChangeListener(this, QQuickItemPrivate::Parent | QQuickItemPrivate::Destroyed);
                m_watchedItems.append(item);
            }
            hasVisualParent = windowRoot || item->parentItem();
            watchEnd = false;
        } else if (auto *popup = qobject_cast<QQuickPopup *>(object)) {
            watcher->trackPopup(popup);
            QPointer<QQuickPopup> guard(popup);
            m_connections.append(connect(popup, &QQuickPopup::parentChanged, this, [this, guard] {
                parentMoved(guard && guard->parentItem());
            }));
            hasVisualParent = popup->parentItem();
        }
        if (!hasVisualParent && object->parent()) {
            watcher->leaving[object].insert(this);
            m_leaving.append(object);
        }
        if (watchEnd) {
            m_connections.append(connect(object, &QObject::destroyed, this, &PlatformTheme::resolveParentLater));
        }
        object = themeParentOf(object);
    }

    disconnect(m_parentConnection);
    m_parent = found;
    if (found) {
        m_parentConnection = connect(found, &PlatformTheme::colorSetChanged, this, [this] { updateEffective(); });
        m_connections.append(connect(found, &QObject::destroyed, this, &PlatformTheme::resolveParentLater));
    }
    updateEffective();
}

void PlatformTheme::itemParentChanged(QQuickItem *, QQuickItem *parent)
{
    parentMoved(parent != nullptr);
}

// An item of the chain that goes hands its children to no parent first,
// which they report: its end needs nothing but forgetting it.
void PlatformTheme::itemDestroyed(QQuickItem *item)
{
    m_watchedItems.removeOne(item);
}

void PlatformTheme::stopWatchingItems()
{
    for (QQuickItem *item : std::as_const(m_watchedItems))
        QQuickItemPrivate::get(item)->removeItemChangeListener(this, QQuickItemPrivate::Parent | QQuickItemPrivate::Destroyed);
    m_watchedItems.clear();
}

void PlatformTheme::parentMoved(bool toParent)
{
    if (toParent)
        resolveParent();
    else
        resolveParentLater();
}

void PlatformTheme::resolveParentLater()
{
    // Without the watcher (the application is ending) there is no event loop
    // left to come back to.
    if (auto *watcher = ThemeChangeWatcher::instance(false))
        watcher->resolveLater(this);
}

void PlatformTheme::stopWatchingChain(ThemeChangeWatcher *watcher)
{
    for (QObject *object : std::as_const(m_leaving)) {
        auto it = watcher->leaving.find(object);
        if (it == watcher->leaving.end())
            continue;
        it->remove(this);
        if (it->isEmpty())
            watcher->leaving.erase(it);
    }
    m_leaving.clear();
}

void PlatformTheme::adoptDescendants()
{
    // The themes below this object followed something above it until now.
    auto *watcher = ThemeChangeWatcher::instance();
    QSet<QObject *> seen;
    QList<QObject *> pending;
    const auto push = [&](QObject *object) {
        if (object && !seen.contains(object)) {
            seen.insert(object);
            pending.append(object);
        }
    };
    const auto pushChildren = [&](QObject *object) {
        for (QObject *child : object->children())
            push(child);
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            for (QQuickItem *child : item->childItems())
                push(child);
            // Popups shown over the item, wherever they are declared.
            for (auto it = watcher->popupsOver.constFind(item); it != watcher->popupsOver.cend() && it.key() == item; ++it)
                push(it.value());
        }
        if (auto *popup = qobject_cast<QQuickPopup *>(object))
            push(popup->popupItem());
    };
    seen.insert(m_object);
    pushChildren(m_object);
    while (!pending.isEmpty()) {
        QObject *object = pending.takeLast();
        if (object == this)
            continue;
        if (PlatformTheme *theme = watcher->themes.value(object)) {
            if (theme->m_parent != this)
                theme->resolveParent();
            // Below a theme that sets something, everything follows it; one
            // that sets nothing passes this one on to what lies below.
            if (theme->m_explicit)
                continue;
        }
        if (qobject_cast<PlatformTheme *>(object))
            continue;
        pushChildren(object);
    }
}

QColor PlatformTheme::textColor() const { return ThemeChangeWatcher::instance()->colors(m_effective).text; }
QColor PlatformTheme::disabledTextColor() const { return ThemeChangeWatcher::instance()->colors(m_effective).disabledText; }
QColor PlatformTheme::highlightColor() const { return ThemeChangeWatcher::instance()->colors(m_effective).highlight; }
QColor PlatformTheme::highlightedTextColor() const { return ThemeChangeWatcher::instance()->colors(m_effective).highlightedText; }
QColor PlatformTheme::backgroundColor() const { return ThemeChangeWatcher::instance()->colors(m_effective).background; }
QColor PlatformTheme::linkColor() const { return ThemeChangeWatcher::instance()->colors(m_effective).link; }
QColor PlatformTheme::focusColor() const { return ThemeChangeWatcher::instance()->colors(m_effective).focus; }
QColor PlatformTheme::negativeTextColor() const { return ThemeChangeWatcher::instance()->colors(m_effective).negative; }

QFont PlatformTheme::defaultFont() const
{
    return QGuiApplication::font();
}

} // namespace Tessaro::Platform

#include "platformtheme.moc"
