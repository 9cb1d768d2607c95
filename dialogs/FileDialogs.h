#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The open and save dialogs go through showFileDialog: production shows a QFileDialog; tests
// install a scripted seam, which answers from a script and records what was asked.
class QFileDialog;

namespace kestrav::dialogs {

// The size a file dialog opens at on the 800 x 600 design surface: wide enough for the name, size
// and date columns.
inline constexpr int FILE_DIALOG_WIDTH_PX = 800;
inline constexpr int FILE_DIALOG_HEIGHT_PX = 500;

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::string initialFolder;
    std::string proposedName;
    // Pairs of description and pattern separated by "|", patterns separated by ";":
    // "All Files (*.*)|*.*|Kestrav Data Files (*.orv)|*.orv".
    std::string filter;
    int filterIndex = 1;             // one-based entry of `filter` selected at first
    bool askBeforeReplacing = false; // save: confirm overwriting an existing file
    bool fileMustExist = false;      // open: only existing files can be chosen
    // Save: the extension (".orv") the command appends to a chosen name that lacks it. The question
    // about replacing a file is then asked for the name with the extension, the file the command
    // will write; answering No shows the dialog again. The result keeps the name as chosen.
    std::string requiredExtension;
};

struct FileDialogResult {
    std::string fileName;  // the chosen path
    std::string fileTitle; // its last component
};

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    virtual std::optional<FileDialogResult> show(const FileDialogRequest& request) = 0;
};

// The filter in Qt's form: one "Description (patterns)" entry per pair.
QStringList qtNameFilters(const std::string& filter);

// The size a file dialog opens at on this screen: the design size scaled like the windows, within
// the screen.
QSize fileDialogDesignSize();

// The QFileDialog showFileDialog runs when no seam is installed: parented to the window in front
// (centred on it), at the size the last one was left at (at first the design size).
std::unique_ptr<QFileDialog> createFileDialog(const FileDialogRequest& request);
// Keeps the dialog's size and column layout for the next one.
void rememberFileDialog(const QFileDialog& dialog);

// Shows the dialog through the installed seam; empty when the user cancelled.
std::optional<FileDialogResult> showFileDialog(const FileDialogRequest& request);

// Installs `dialogs` for every later showFileDialog; nullptr restores the real dialogs.
void installFileDialogs(FileDialogs* dialogs);
// The installed seam; nullptr while the real dialogs are shown.
FileDialogs* installedFileDialogs();

// `path` with `extension` appended unless it already ends in it (exact, case-sensitive).
std::string withExtension(const std::string& path, const std::string& extension);

// The result for a chosen path, with its title.
FileDialogResult fileDialogResult(const std::string& path);

} // namespace kestrav::dialogs
