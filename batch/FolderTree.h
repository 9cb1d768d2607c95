#pragma once

#include <QString>
#include <QTreeWidget>

namespace kestrav::batch {

// The folders of the file system as a tree from "/", read folder by folder as the user opens them
// (synchronously, so the folder shown is always in the tree and in view).
class FolderTree : public QTreeWidget {
    Q_OBJECT
  public:
    explicit FolderTree(QWidget* parent = nullptr);

    // Opens the tree down to `folder` (absolute, existing), makes it current and scrolls it into
    // view. Emits no folderChosen.
    void showFolder(const QString& folder);
    QString currentFolder() const;

  signals:
    // The user made another folder current.
    void folderChosen(const QString& folder);

  private:
    // Adds the subfolders of `item` once.
    void fill(QTreeWidgetItem* item);
    QTreeWidgetItem* child(QTreeWidgetItem* item, const QString& name);

    bool m_showing = false;
};

} // namespace kestrav::batch
