#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace kestrav::batch {

class FolderTree;
struct BatchOutcome;

// The modal "Batch File Utility" window: the user browses folders for simulation data files,
// collects them in the batch list and runs them into one comma-delimited results file. A new
// window is made each time the menu item is chosen; the list lives as long as the window.
class frmBatchOps : public QDialog {
    Q_OBJECT
  public:
    explicit frmBatchOps(QWidget* parent = nullptr);

    // Shows the folder `folder` in the folder tree and its "*.orv" files in the file list; a folder
    // that cannot be read gives the home folder instead.
    void DirList_Change(const QString& folder);
    // The folder the file list shows.
    QString currentFolder() const { return m_folder; }

    // Full paths of the batch list, in list order.
    const std::vector<std::string>& batchFiles() const { return BatchFiles; }
    int BatchFileCount() const { return static_cast<int>(BatchFiles.size()); }

    QLabel* lblFolders = nullptr;
    FolderTree* DirList = nullptr;
    QLabel* lblFiles = nullptr;
    QListWidget* FileList = nullptr;
    QPushButton* cmdAdd = nullptr;
    QLabel* lblSelectedFiles = nullptr;
    QListWidget* lstSelectedFiles = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdRemoveAll = nullptr;
    QPushButton* cmdRun = nullptr;
    QPushButton* cmdReturn = nullptr;

  public slots:
    // The welcome message, once per opening.
    void Form_Activate();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdRemoveAll_Click();
    void cmdRun_Click();
    void cmdReturn_Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void layOutControls();
    // The results file the user chooses, asked again while the choice is refused; empty when
    // the user cancelled.
    std::string chooseResultsFile();
    // Runs the list into `path` with a progress dialog; false when the run failed or was
    // cancelled (which has been said).
    bool runInto(const std::string& path);
    void reportOutcome(const BatchOutcome& outcome);

    QString m_folder;
    std::vector<std::string> BatchFiles;
    bool m_welcomed = false;
};

// Makes "Batch File Utility" open this window.
void registerBatchWindow();

} // namespace kestrav::batch
