// The item models the gallery's delegates page shows: a tree of folders and
// documents, and a table that sorts by a column and tells its header which.
#pragma once

#include <QtCore/qsortfilterproxymodel.h>
#include <QtGui/qstandarditemmodel.h>
#include <QtQml/qqmlengine.h>

class GalleryTreeModel : public QStandardItemModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GalleryTreeModel(QObject *parent = nullptr);
};

class GalleryTableModel : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    // The header's "sort" role: the order of the sorted column, nothing for
    // the others.
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit GalleryTableModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Sorts by the column, the other way round when it is sorted already.
    Q_INVOKABLE void sortBy(int column);

private:
    QStandardItemModel m_source;
};
