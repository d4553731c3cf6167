// Stacking of popups in the window's overlay.
#pragma once

#include <QtCore/qobject.h>
#include <QtCore/qpointer.h>
#include <optional>
#include <QtQml/qqml.h>

class QQuickPopup;

class OverlayZStackingAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Layer layer READ layer WRITE setLayer RESET resetLayer NOTIFY layerChanged FINAL)
    Q_PROPERTY(qreal z READ z NOTIFY zChanged FINAL)
    QML_NAMED_ELEMENT(OverlayZStacking)
    QML_UNCREATABLE("OverlayZStacking is only available as an attached property.")
    QML_ATTACHED(OverlayZStackingAttached)

public:
    // Bottom to top. Without a layer set, a popup takes the one of its kind:
    // drawers Drawer, dialogs Dialog, menus Menu, tool tips ToolTip, any
    // other popup DefaultLowest.
    enum Layer { DefaultLowest, Drawer, Dialog, Menu, ToolTip };
    Q_ENUM(Layer)

    explicit OverlayZStackingAttached(QObject *parent = nullptr);
    static OverlayZStackingAttached *qmlAttachedProperties(QObject *object);

    Layer layer() const { return m_layer.value_or(defaultLayer()); }
    void setLayer(Layer layer);
    void resetLayer();
    qreal z() const { return m_z; }

    Layer defaultLayer() const;
    // The popup whose content holds the item this popup is opened from.
    QQuickPopup *parentPopup() const;

signals:
    void layerChanged();
    void zChanged();

private:
    void updateZ();
    void trackParentPopup();

    QPointer<QQuickPopup> m_popup;
    QPointer<OverlayZStackingAttached> m_parentStacking;
    QMetaObject::Connection m_parentConnection;
    std::optional<Layer> m_layer;
    qreal m_z = 0;
};
