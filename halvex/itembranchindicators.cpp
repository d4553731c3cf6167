#include "itembranchindicators.h"

#include "extent.h"
#include "styleitem.h"
#include "stylewatcher.h"

#include <QtGui/qguiapplication.h>
#include <QtGui/qpainter.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick/qsgimagenode.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickpalette_p.h>
#include <QtWidgets/qstyle.h>
#include <QtWidgets/qstyleoption.h>

// Items get no layout direction event: the lines hear of a change of their
// effective mirroring here.
class ItemBranchIndicatorsPrivate : public QQuickItemPrivate
{
public:
    void mirrorChange() override { static_cast<ItemBranchIndicators *>(q_ptr)->markDirty(); }
};

ItemBranchIndicators::ItemBranchIndicators(QQuickItem *parent)
    : QQuickItem(*new ItemBranchIndicatorsPrivate, parent)
{
    setFlag(ItemHasContents, true);
    connect(this, &QQuickItem::enabledChanged, this, &ItemBranchIndicators::markDirty);
    // A palette object of its own hears of every change of the palette it
    // inherits.
    QQuickItemPrivate::get(this)->palette();
    connect(this, &QQuickItem::paletteChanged, this, &ItemBranchIndicators::markDirty);
    if (StyleWatcher *w = StyleWatcher::instance()) {
        // Another style has another indentation and other lines.
        connect(w, &StyleWatcher::styleChanged, this, [this] {
            modelChanged();
            markDirty();
        });
        connect(w, &StyleWatcher::paletteChanged, this, &ItemBranchIndicators::markDirty);
    }
}

void ItemBranchIndicators::setModelIndex(const QModelIndex &index)
{
    if (m_index == index)
        return;
    m_index = index;
    watchModel(index.model());
    modelChanged();
    Q_EMIT modelIndexChanged();
}

void ItemBranchIndicators::setRootIndex(const QModelIndex &index)
{
    if (m_root == index)
        return;
    m_root = index;
    modelChanged();
    Q_EMIT rootIndexChanged();
}

void ItemBranchIndicators::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    markDirty();
    Q_EMIT selectedChanged();
}

void ItemBranchIndicators::watchModel(const QAbstractItemModel *model)
{
    if (m_model == model)
        return;
    for (const auto &c : std::as_const(m_modelConnections))
        disconnect(c);
    m_modelConnections.clear();
    m_model = model;
    if (!model)
        return;
    // Rows added or removed anywhere may give an ancestor a later sibling or
    // take it away.
    auto changed = [this] { modelChanged(); };
    m_modelConnections << connect(model, &QAbstractItemModel::rowsInserted, this, changed)
                       << connect(model, &QAbstractItemModel::rowsRemoved, this, changed)
                       << connect(model, &QAbstractItemModel::rowsMoved, this, changed)
                       << connect(model, &QAbstractItemModel::layoutChanged, this, changed)
                       << connect(model, &QAbstractItemModel::modelReset, this, changed)
                       << connect(model, &QObject::destroyed, this, changed);
}

QList<bool> ItemBranchIndicators::levels() const
{
    QList<bool> out;
    if (!m_index.isValid())
        return out;
    const QAbstractItemModel *model = m_index.model();
    const QModelIndex root = m_root;
    QModelIndex ancestor = m_index.parent();
    // Bounded walk: a model that reports a cycle must not hang the row.
    for (int guard = 0; ancestor.isValid() && ancestor != root && guard < 4096; ++guard) {
        const QModelIndex up = ancestor.parent();
        out.prepend(ancestor.row() + 1 < model->rowCount(up));
        ancestor = up;
    }
    return out;
}

void ItemBranchIndicators::modelChanged()
{
    const QList<bool> l = levels();
    const int indent = [] {
        QStyle *s = StyleItem::widgetStyle();
        return s ? s->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, nullptr) : 0;
    }();
    setImplicitWidth(qreal(indent) * l.size());
    if (l != m_levels) {
        m_levels = l;
        markDirty();
    }
}

void ItemBranchIndicators::markDirty()
{
    m_dirty = true;
    polish();
}

void ItemBranchIndicators::updatePolish()
{
    if (!m_dirty || !window() || !isVisible())
        return;
    m_dirty = false;
    QStyle *style = StyleItem::widgetStyle();
    const int w = halvex::pixelExtent(width()), h = halvex::pixelExtent(height());
    bool anyLine = false;
    for (bool b : std::as_const(m_levels))
        anyLine = anyLine || b;
    if (!style || w <= 0 || h <= 0 || !anyLine) {
        if (!m_image.isNull()) {
            m_image = QImage();
            m_textureDirty = true;
            update();
        }
        return;
    }
    const qreal dpr = window()->effectiveDevicePixelRatio();
    // Lines too large for the picture bound are painted scaled down (each
    // column is a primitive of its own: the style keeps no picture of it).
    m_pictureDeviceSize = QSize(w, h) * dpr;
    const QSize painted = halvex::pictureSize(QSize(w, h), dpr);
    QImage img(painted * dpr, QImage::Format_ARGB32_Premultiplied);
    if (!img.isNull()) {
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::transparent);
        QPainter p(&img);
        if (painted != QSize(w, h))
            p.scale(qreal(painted.width()) / w, qreal(painted.height()) / h);
        QStyleOption o;
        QQuickItemPrivate *d = QQuickItemPrivate::get(this);
        o.palette = d->palette()->toQPalette();
        o.palette.setCurrentColorGroup(isEnabled() ? QPalette::Active : QPalette::Disabled);
        const bool mirrored = d->isMirrored();
        o.direction = mirrored ? Qt::RightToLeft : Qt::LeftToRight;
        p.setLayoutDirection(o.direction);
        const int indent = style->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, nullptr);
        for (int i = 0; i < m_levels.size(); ++i) {
            if (!m_levels.at(i))
                continue;
            o.state = QStyle::State_Sibling;
            if (isEnabled())
                o.state |= QStyle::State_Enabled;
            if (m_selected)
                o.state |= QStyle::State_Selected;
            const int x = mirrored ? w - (i + 1) * indent : i * indent;
            o.rect = QRect(x, 0, indent, h);
            style->drawPrimitive(QStyle::PE_IndicatorBranch, &o, &p, nullptr);
        }
        ++m_paintCount;
    }
    m_image = img;
    m_textureDirty = true;
    update();
}

QSGNode *ItemBranchIndicators::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (m_image.isNull() || halvex::pixelExtent(width()) <= 0 || halvex::pixelExtent(height()) <= 0) {
        delete oldNode;
        return nullptr;
    }
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        m_textureDirty = true;
    }
    if (m_textureDirty) {
        node->setTexture(window()->createTextureFromImage(m_image));
        m_textureDirty = false;
    }
    node->setFiltering(m_image.size() == m_pictureDeviceSize ? QSGTexture::Nearest : QSGTexture::Linear);
    node->setRect(QRectF(QPointF(0, 0), QSizeF(m_pictureDeviceSize) / m_image.devicePixelRatio()));
    node->setSourceRect(QRectF(QPointF(0, 0), QSizeF(m_image.size())));
    return node;
}

void ItemBranchIndicators::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        markDirty();
}

void ItemBranchIndicators::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue && m_dirty)
        polish();
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        markDirty();
}
