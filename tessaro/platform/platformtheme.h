// Colours and fonts for any object, attached as Tessaro.Theme.
#pragma once

#include <QtCore/qobject.h>
#include <QtCore/qpointer.h>
#include <QtCore/qset.h>
#include <QtGui/qcolor.h>
#include <QtGui/qfont.h>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>

namespace Tessaro::Platform {

class ThemeChangeWatcher;

// A theme attached to one object. With `inherit` true (the default) it takes
// the effective colour set of the nearest ancestor whose theme sets
// `colorSet` or `inherit`, and uses its own `colorSet` only when there is no
// such ancestor; with `inherit` false it always uses its own `colorSet`.
// `colorSet` reads back the effective set.
class Q_DECL_EXPORT PlatformTheme : public QObject, public QQuickItemChangeListener
{
    Q_OBJECT
    Q_PROPERTY(ColorSet colorSet READ colorSet WRITE setColorSet NOTIFY colorSetChanged FINAL)
    Q_PROPERTY(bool inherit READ inherit WRITE setInherit NOTIFY inheritChanged FINAL)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor disabledTextColor READ disabledTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor highlightColor READ highlightColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor linkColor READ linkColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor focusColor READ focusColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor negativeTextColor READ negativeTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(qreal frameContrast READ frameContrast CONSTANT FINAL)
    Q_PROPERTY(QFont defaultFont READ defaultFont NOTIFY defaultFontChanged FINAL)
    QML_ATTACHED(PlatformTheme)

public:
    enum ColorSet { View, Button, Window, Header, Selection, Tooltip, Complementary };
    Q_ENUM(ColorSet)

    explicit PlatformTheme(QObject *parent = nullptr);
    ~PlatformTheme() override;

    // The theme attached to `object`, made on first use when `create` is true.
    // QML and C++ share the same object.
    static PlatformTheme *get(QObject *object, bool create = true);
    static PlatformTheme *qmlAttachedProperties(QObject *object) { return get(object, true); }

    ColorSet colorSet() const { return m_effective; }
    void setColorSet(ColorSet set);
    ColorSet ownColorSet() const { return m_own; }
    bool inherit() const { return m_inherit; }
    void setInherit(bool inherit);

    QColor textColor() const;
    QColor disabledTextColor() const;
    QColor highlightColor() const;
    QColor highlightedTextColor() const;
    QColor backgroundColor() const;
    QColor linkColor() const;
    QColor focusColor() const;
    QColor negativeTextColor() const;
    qreal frameContrast() const { return 0.2; }
    QFont defaultFont() const;

    // The theme this one follows while it inherits (nearest ancestor whose
    // theme sets something).
    PlatformTheme *parentTheme() const { return m_parent; }

    // The object whose theme an object's theme follows: the visual parent of
    // an item (the popup, for a popup's own item), the item a popup is shown
    // over, otherwise the QObject parent.
    static QObject *themeParentOf(QObject *object);

signals:
    void colorSetChanged();
    void inheritChanged();
    void colorsChanged();
    void defaultFontChanged();

protected:
    // The item links of the chain are watched as item change listeners,
    // far cheaper to add and remove than a connection each.
    void itemParentChanged(QQuickItem *item, QQuickItem *parent) override;
    void itemDestroyed(QQuickItem *item) override;

private:
    friend class ThemeChangeWatcher;
    void stopWatchingItems();
    void resolveParent();
    // Once control is back in the event loop.
    void resolveParentLater();
    void parentMoved(bool toParent);
    void updateEffective(bool paletteChanged = false);
    void watchChain(QObject *from, QObject *to);
    void setExplicit();
    void adoptDescendants();
    void stopWatchingChain(ThemeChangeWatcher *watcher);

    QObject *m_object = nullptr;
    QPointer<PlatformTheme> m_parent;
    // The links of the chain whose leaving their QObject parent the watcher
    // reports (used as keys only).
    QList<QObject *> m_leaving;
    QList<QMetaObject::Connection> m_connections;
    QList<QQuickItem *> m_watchedItems;
    QMetaObject::Connection m_parentConnection;
    ColorSet m_own = Window;
    ColorSet m_effective = Window;
    bool m_inherit = true;
    // Whether `colorSet` or `inherit` was ever written: only such a theme is
    // one that the themes below it follow.
    bool m_explicit = false;
    // Whether the watcher's next queued pass resolves this theme's ancestor.
    bool m_resolvePending = false;
};

} // namespace Tessaro::Platform
