#include "itembranchindicators.h"

#include "extent.h"
#include "styleitem.h"
#include "stylewatcher.h"

#include <QtCore/qhash.h>
#include <QtCore/qvarlengtharray.h>
#include <QtGui/qpainter.h>
#include <QtQuick/qquickwindow.h>
#include <QtQuick/qsgimagenode.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickpalette_p.h>
#include <QtWidgets/qstyle.h>
#include <QtWidgets/qstyleoption.h>

// One listener per model for all the branch indicators on it.  A row change
// reaches only the indicators that watch the parent it happened under
// (looked up by that parent), so changes elsewhere in the tree cost nothing
// per indicator; a layout change or reset reaches them all.
class BranchModelWatcher : public QObject
{
public:
    static BranchModelWatcher *forModel(const QAbstractItemModel *model)
    {
        BranchModelWatcher *&w = watchers()[model];
        if (!w)
            w = new BranchModelWatcher(model);
        return w;
    }

    const QAbstractItemModel *model() const { return m_model; }

    void add(ItemBranchIndicators *indicator) { m_indicators.append(indicator); }

    void remove(ItemBranchIndicators *indicator, const QList<QModelIndex> &parents)
    {
        watch(indicator, parents, {});
        m_indicators.removeOne(indicator);
        if (m_indicators.isEmpty()) {
            // Perhaps called from within one of its own model signals.
            retire();
        }
    }

    void watch(ItemBranchIndicators *indicator, const QList<QModelIndex> &before, const QList<QModelIndex> &now)
    {
        for (const QModelIndex &parent : before)
            m_byParent.remove(parent, indicator);
        for (const QModelIndex &parent : now) {
            if (!m_byParent.contains(parent, indicator))
                m_byParent.insert(parent, indicator);
        }
    }

private:
    explicit BranchModelWatcher(const QAbstractItemModel *model) : m_model(model)
    {
        auto rows = [this](const QModelIndex &parent) { changedUnder({parent}); };
        auto moved = [this](const QModelIndex &from, int, int, const QModelIndex &to) { changedUnder({from, to}); };
        auto all = [this] { changedUnder({}, true); };
        connect(model, &QAbstractItemModel::rowsInserted, this, rows);
        connect(model, &QAbstractItemModel::rowsRemoved, this, rows);
        connect(model, &QAbstractItemModel::rowsMoved, this, moved);
        connect(model, &QAbstractItemModel::layoutChanged, this, all);
        connect(model, &QAbstractItemModel::modelReset, this, all);
        connect(model, &QObject::destroyed, this, [this] {
            QVarLengthArray<QPointer<ItemBranchIndicators>, 16> indicators;
            for (ItemBranchIndicators *i : std::as_const(m_indicators))
                indicators.append(i);
            retire();
            for (const QPointer<ItemBranchIndicators> &i : indicators) {
                if (!i)
                    continue;
                i->m_watcher = nullptr;
                i->m_watchedParents.clear();
                i->modelChanged();
            }
        });
    }

    static QHash<const QAbstractItemModel *, BranchModelWatcher *> &watchers()
    {
        static QHash<const QAbstractItemModel *, BranchModelWatcher *> all;
        return all;
    }

    void retire()
    {
        if (watchers().value(m_model) == this)
            watchers().remove(m_model);
        m_byParent.clear();
        m_indicators.clear();
        deleteLater();
    }

    // Recomputes the indicators concerned, each once; one that a recompute
    // deletes (a binding on its width) is left out.
    void changedUnder(std::initializer_list<QModelIndex> parents, bool everyone = false)
    {
        QVarLengthArray<QPointer<ItemBranchIndicators>, 16> concerned;
        if (everyone) {
            for (ItemBranchIndicators *i : std::as_const(m_indicators))
                concerned.append(i);
        } else {
            for (const QModelIndex &parent : parents) {
                for (auto it = m_byParent.constFind(parent); it != m_byParent.cend() && it.key() == parent; ++it) {
                    if (!std::any_of(concerned.cbegin(), concerned.cend(), [&](const auto &c) { return c == it.value(); }))
                        concerned.append(it.value());
                }
            }
        }
        for (const QPointer<ItemBranchIndicators> &i : concerned) {
            if (i)
                i->modelChanged();
        }
    }

    const QAbstractItemModel *m_model;
    QList<ItemBranchIndicators *> m_indicators;
    QMultiHash<QModelIndex, ItemBranchIndicators *> m_byParent;
};

// Items get no layout direction event: the lines hear of a change of their
// effective mirroring here.
class ItemBranchIndicatorsPrivate : public QQuickItemPrivate
{
public:
    void mirrorChange() override { static_cast<ItemBranchIndicators *>(q_ptr)->markDirty(); }
    // Called whenever the palette the item inherits changes, whether or not
    // it holds a palette object of its own.
    void updateChildrenPalettes(const QPalette &parentPalette) override
    {
        static_cast<ItemBranchIndicators *>(q_ptr)->markDirty();
        QQuickItemPrivate::updateChildrenPalettes(parentPalette);
    }
};

ItemBranchIndicators::ItemBranchIndicators(QQuickItem *parent)
    : QQuickItem(*new ItemBranchIndicatorsPrivate, parent)
{
    setFlag(ItemHasContents, true);
    if (StyleWatcher *w = StyleWatcher::instance()) {
        // Another style has another indentation and other lines.
        connect(w, &StyleWatcher::styleChanged, this, [this] {
            modelChanged();
            markDirty();
        });
        connect(w, &StyleWatcher::paletteChanged, this, &ItemBranchIndicators::markDirty);
    }
}

ItemBranchIndicators::~ItemBranchIndicators()
{
    if (m_watcher)
        m_watcher->remove(this, m_watchedParents);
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
    if (m_watcher && m_watcher->model() == model)
        return;
    if (m_watcher)
        m_watcher->remove(this, m_watchedParents);
    m_watchedParents.clear();
    m_watcher = model ? BranchModelWatcher::forModel(model) : nullptr;
    if (m_watcher)
        m_watcher->add(this);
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
    // The parents whose rows matter: of the row and of each of its ancestors,
    // up to the model's top level, past the root too (a change there may move
    // the root).  Only a change under one of them changes any of these
    // indexes, so the list stays right until the next such change.
    QList<QModelIndex> parents;
    for (QModelIndex i = m_index; i.isValid() && parents.size() < 4096; i = i.parent())
        parents.append(i.parent());
    if (m_watcher)
        m_watcher->watch(this, m_watchedParents, parents);
    m_watchedParents = parents;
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
        // The palette it shows, its own or inherited (asking for its own
        // palette object would make one).
        o.palette = d->providesPalette() ? d->palette()->toQPalette() : d->parentPalette(d->defaultPalette());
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
    // A new parent may hand on another palette.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged || change == ItemEnabledHasChanged
        || change == ItemParentHasChanged)
        markDirty();
}
