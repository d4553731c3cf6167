/*
 * Builds the sample data for two item models and adds click-to-sort behaviour to the table. The
 * tree is filled once, through a helper that appends each item to its parent. The table is a
 * sorting proxy over a source model it holds itself: cells carry their display text and, under the
 * user role, a separate sort key. A sort request passes through sortBy to sort, which reorders the
 * rows and announces the headers as changed, so that views read the sort role again through
 * headerData.
 */
#include "gallerymodels.h"

namespace {

// Appending hands the new item to its parent, which owns it from then on. The returned pointer is
// only for nesting further items below it.
QStandardItem *add(QStandardItem *parent, const QString &name, const QString &icon)
{
    auto *item = new QStandardItem(name);
    item->setData(icon, Qt::DecorationRole);
    item->setEditable(false);
    parent->appendRow(item);
    return item;
}

} // namespace

GalleryTreeModel::GalleryTreeModel(QObject *parent)
    : QStandardItemModel(parent)
{
    const QString folder = QStringLiteral("folder");
    const QString text = QStringLiteral("text-x-generic");
    const QString image = QStringLiteral("image-x-generic");
    QStandardItem *top = invisibleRootItem();
    QStandardItem *documents = add(top, QStringLiteral("Documents"), folder);
    QStandardItem *letters = add(documents, QStringLiteral("Letters"), folder);
    add(letters, QStringLiteral("To the landlord.txt"), text);
    add(letters, QStringLiteral("A letter with a name far too long to fit the column.txt"), text);
    QStandardItem *drafts = add(letters, QStringLiteral("Drafts"), folder);
    add(drafts, QStringLiteral("Unsent.txt"), text);
    add(documents, QStringLiteral("Notes.txt"), text);
    add(documents, QStringLiteral("Budget.txt"), text);
    QStandardItem *pictures = add(top, QStringLiteral("Pictures"), folder);
    add(pictures, QStringLiteral("Harbour.png"), image);
    add(pictures, QStringLiteral("Garden.png"), image);
    QStandardItem *music = add(top, QStringLiteral("Music"), folder);
    add(music, QStringLiteral("Playlist.txt"), text);
    add(top, QStringLiteral("Readme.txt"), text);
}

GalleryTableModel::GalleryTableModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    struct Row
    {
        const char *name;
        int size;
        const char *kind;
    };
    static const Row rows[] = {
        {"Harbour.png", 2310, "Image"},   {"Notes.txt", 4, "Text"},       {"Budget.ods", 96, "Spreadsheet"},
        {"Garden.png", 1780, "Image"},    {"Readme.txt", 2, "Text"},      {"Talk.odp", 540, "Presentation"},
        {"Playlist.m3u", 1, "Playlist"},  {"Letter.odt", 31, "Document"}, {"Map.svg", 210, "Image"},
    };
    // Sorted by the user role: sizes as numbers, the rest as text.
    const auto cell = [](const QString &text, const QVariant &key) {
        auto *item = new QStandardItem(text);
        item->setData(key, Qt::UserRole);
        return item;
    };
    m_source.setColumnCount(3);
    m_source.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size (kB)"), QStringLiteral("Kind")});
    for (const Row &r : rows) {
        const QString name = QString::fromLatin1(r.name);
        const QString kind = QString::fromLatin1(r.kind);
        // The size's key stays an int, so 4 sorts before 31; compared as text, "31" would come
        // first.
        m_source.appendRow({cell(name, name), cell(QString::number(r.size), r.size), cell(kind, kind)});
    }
    setSourceModel(&m_source);
    setSortRole(Qt::UserRole);
    sort(0, Qt::AscendingOrder);
}

QHash<int, QByteArray> GalleryTableModel::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(SortRole, "sort");
    return names;
}

QVariant GalleryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Answered here because the source model stores nothing under this role. With column 0 sorted
    // ascending, section 0 yields 0 and sections 1 and 2 an invalid QVariant.
    if (role == SortRole)
        return orientation == Qt::Horizontal && section == sortColumn() ? QVariant(int(sortOrder())) : QVariant();
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

void GalleryTableModel::sort(int column, Qt::SortOrder order)
{
    QSortFilterProxyModel::sort(column, order);
    // The signal spans all columns because two headers can change at once: the one that loses the
    // sort mark and the one that gains it.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void GalleryTableModel::sortBy(int column)
{
    if (column < 0 || column >= columnCount())
        return;
    // Only a column already ascending turns descending, so repeated calls alternate, and a newly
    // chosen column starts ascending.
    const bool again = column == sortColumn() && sortOrder() == Qt::AscendingOrder;
    sort(column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
}
