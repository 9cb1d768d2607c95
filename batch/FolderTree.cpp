/*
 * Shows the file system's folders as a tree under the root that is filled lazily, and reports the
 * folder the user makes current. Each item keeps its full path in one data role and, in another, a
 * flag for whether its subfolders were listed. Expanding an item lists them. showFolder() walks a
 * path from the root, expanding each step and finding or adding the next component, while
 * m_showing stops that programmatic move from emitting folderChosen.
 */
#include "batch/FolderTree.h"

#include <QDir>
#include <QHeaderView>

namespace kestrav::batch {

namespace {

constexpr int PATH_ROLE = Qt::UserRole;
constexpr int FILLED_ROLE = Qt::UserRole + 1;

QTreeWidgetItem* folderItem(const QString& name, const QString& path) {
    auto* item = new QTreeWidgetItem(QStringList(name));
    item->setData(0, PATH_ROLE, path);
    // Every new folder shows an expand arrow until it has been listed, since its subfolders are
    // still unknown.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

} // namespace

FolderTree::FolderTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setUniformRowHeights(true);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    addTopLevelItem(folderItem(QDir::rootPath(), QDir::rootPath()));
    connect(this, &QTreeWidget::itemExpanded, this, &FolderTree::fill);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (current && !m_showing) emit folderChosen(current->data(0, PATH_ROLE).toString());
    });
}

void FolderTree::fill(QTreeWidgetItem* item) {
    // The flag is set before listing, so an empty or unreadable folder is not read again; it only
    // loses its arrow.
    if (item->data(0, FILLED_ROLE).toBool()) return;
    item->setData(0, FILLED_ROLE, true);
    const QDir dir(item->data(0, PATH_ROLE).toString());
    for (const QString& name :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        item->addChild(folderItem(name, dir.filePath(name)));
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

QTreeWidgetItem* FolderTree::child(QTreeWidgetItem* item, const QString& name) {
    // Listing first means a folder added below is never duplicated by a later fill.
    fill(item);
    for (int i = 0; i < item->childCount(); ++i)
        if (item->child(i)->text(0) == name) return item->child(i);
    // A folder the listing leaves out (a hidden one) still gets its place when it is shown.
    QTreeWidgetItem* added = folderItem(name, QDir(item->data(0, PATH_ROLE).toString()).filePath(name));
    item->addChild(added);
    return added;
}

void FolderTree::showFolder(const QString& folder) {
    m_showing = true;
    QTreeWidgetItem* item = topLevelItem(0);
    // For "/home/u/herds" the parts are home, u and herds, walked down from the root item.
    for (const QString& name : QDir::cleanPath(folder).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        expandItem(item);
        item = child(item, name);
    }
    setCurrentItem(item);
    scrollToItem(item, QAbstractItemView::PositionAtCenter);
    m_showing = false;
}

QString FolderTree::currentFolder() const {
    return currentItem() ? currentItem()->data(0, PATH_ROLE).toString() : QString();
}

} // namespace kestrav::batch
