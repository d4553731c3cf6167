/*
 * Computes a z value for a popup from its layer and from the popup it is opened from. Each
 * attached object finds the enclosing popup, obtains that popup's own attached object and listens
 * to its zChanged, so a change travels down a chain of nested popups.
 */
#include "overlayzstacking.h"

#include <QtQuick/qquickitem.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquickpopupitem_p_p.h>

namespace {
// Layers sit this far apart, so that popups nested on lower layers still stay
// below a higher layer unless they are opened from it.
constexpr qreal LayerStep = 100;
}

OverlayZStackingAttached::OverlayZStackingAttached(QObject *parent)
    : QObject(parent)
    , m_popup(qobject_cast<QQuickPopup *>(parent))
{
    if (m_popup) {
        connect(m_popup, &QQuickPopup::parentChanged, this, &OverlayZStackingAttached::trackParentPopup);
        // Items further up can be moved without parentChanged being sent for this popup, so the
        // search is repeated just before showing.
        connect(m_popup, &QQuickPopup::aboutToShow, this, &OverlayZStackingAttached::trackParentPopup);
    }
    trackParentPopup();
}

OverlayZStackingAttached *OverlayZStackingAttached::qmlAttachedProperties(QObject *object)
{
    return new OverlayZStackingAttached(object);
}

OverlayZStackingAttached::Layer OverlayZStackingAttached::defaultLayer() const
{
    QObject *object = parent();
    if (!object)
        return DefaultLowest;
    // Matching by class name covers derived types too.
    if (object->inherits("QQuickToolTip"))
        return ToolTip;
    if (object->inherits("QQuickMenu"))
        return Menu;
    if (object->inherits("QQuickDialog"))
        return Dialog;
    if (object->inherits("QQuickDrawer"))
        return Drawer;
    return DefaultLowest;
}

void OverlayZStackingAttached::setLayer(Layer layer)
{
    // Compares effective layers: setting Menu on a menu sends no signal, yet the value is stored
    // and holds until reset.
    const Layer old = this->layer();
    m_layer = layer;
    if (layer != old) {
        emit layerChanged();
        updateZ();
    }
}

void OverlayZStackingAttached::resetLayer()
{
    const Layer old = layer();
    m_layer.reset();
    if (layer() != old) {
        emit layerChanged();
        updateZ();
    }
}

QQuickPopup *OverlayZStackingAttached::parentPopup() const
{
    if (!m_popup)
        return nullptr;
    // Walks up the visual parents, so the innermost enclosing popup is found first.
    for (QQuickItem *item = m_popup->parentItem(); item; item = item->parentItem()) {
        if (auto *popupItem = qobject_cast<QQuickPopupItem *>(item)) {
            QQuickPopup *popup = QQuickPopupItemPrivate::get(popupItem)->popup;
            if (popup != m_popup)
                return popup;
        }
    }
    return nullptr;
}

void OverlayZStackingAttached::trackParentPopup()
{
    QQuickPopup *popup = parentPopup();
    OverlayZStackingAttached *stacking = nullptr;
    // Creates the parent's attached object if it has none; its constructor then looks for its own
    // parent popup in turn.
    if (popup)
        stacking = qobject_cast<OverlayZStackingAttached *>(qmlAttachedPropertiesObject<OverlayZStackingAttached>(popup, true));
    if (stacking != m_parentStacking) {
        // Drops the former parent's connection, so that it can no longer trigger updates here.
        disconnect(m_parentConnection);
        m_parentStacking = stacking;
        if (stacking)
            m_parentConnection = connect(stacking, &OverlayZStackingAttached::zChanged, this, &OverlayZStackingAttached::updateZ);
    }
    updateZ();
}

void OverlayZStackingAttached::updateZ()
{
    qreal z = layer() * LayerStep;
    // A dialog (200) opened from a menu at 300 gets 301, while a menu opened from a dialog at 200
    // keeps its own 300.
    if (m_parentStacking)
        z = qMax(z, m_parentStacking->z() + 1);
    if (z != m_z) {
        m_z = z;
        emit zChanged();
    }
}
