// ItemBranchIndicators: the ancestor branch lines of one tree row, painted
// with the style's branch primitive, one column per ancestor level.
#pragma once

#include <QtCore/qabstractitemmodel.h>
#include <QtCore/qpointer.h>
#include <QtGui/qimage.h>
#include <QtQml/qqmlengine.h>
#include <QtQuick/qquickitem.h>

class BranchModelWatcher;
class ItemBranchIndicatorsPrivate;

class ItemBranchIndicators : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Resettable: a binding that finds no view (undefined) leaves an invalid index.
    Q_PROPERTY(QModelIndex modelIndex READ modelIndex WRITE setModelIndex RESET resetModelIndex NOTIFY modelIndexChanged FINAL)
    Q_PROPERTY(QModelIndex rootIndex READ rootIndex WRITE setRootIndex RESET resetRootIndex NOTIFY rootIndexChanged FINAL)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged FINAL)

public:
    explicit ItemBranchIndicators(QQuickItem *parent = nullptr);
    ~ItemBranchIndicators() override;

    QModelIndex modelIndex() const { return m_index; }
    void setModelIndex(const QModelIndex &index);
    void resetModelIndex() { setModelIndex(QModelIndex()); }
    QModelIndex rootIndex() const { return m_root; }
    void setRootIndex(const QModelIndex &index);
    void resetRootIndex() { setRootIndex(QModelIndex()); }
    bool selected() const { return m_selected; }
    void setSelected(bool selected);

    // One flag per ancestor level, outermost first: whether a line runs
    // through that column (the ancestor has a later sibling).
    QList<bool> levels() const;
    int paintCount() const { return m_paintCount; }
    QImage paintedImage() const { return m_image; }

Q_SIGNALS:
    void modelIndexChanged();
    void rootIndexChanged();
    void selectedChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    friend class BranchModelWatcher;
    friend class ItemBranchIndicatorsPrivate;
    void modelChanged();
    void markDirty();
    void watchModel(const QAbstractItemModel *model);

    QPersistentModelIndex m_index;
    QPersistentModelIndex m_root;
    bool m_selected = false;
    // Tells the lines of rows changed under the watched parents.
    QPointer<BranchModelWatcher> m_watcher;
    QList<bool> m_levels;
    // Parents whose rows being inserted, removed or moved recompute the
    // levels, as the watcher holds them.
    QList<QModelIndex> m_watchedParents;
    QImage m_image;
    // Device pixels the picture covers: its image's size unless it was
    // painted scaled down.
    QSize m_pictureDeviceSize;
    bool m_dirty = true;
    bool m_textureDirty = false;
    int m_paintCount = 0;
};
