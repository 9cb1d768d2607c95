#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The open and save dialogs go through showFileDialog: production shows a QFileDialog; tests
// install ScriptedFileDialogs, which answers from a script and records what was asked.
class QFileDialog;

namespace kestrav::platform {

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

// `path` with `extension` appended unless it already ends in it (exact, case-sensitive).
std::string withExtension(const std::string& path, const std::string& extension);

// The result for a chosen path, with its title.
FileDialogResult fileDialogResult(const std::string& path);

// Test seam: each dialog takes the next scripted answer (a path, or empty for Cancel). A dialog
// with nothing scripted is unexpected: recorded, reported to `onUnexpected` and cancelled.
class ScriptedFileDialogs : public FileDialogs {
  public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs() override;
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    void choose(const std::string& path) { m_script.push_back(path); }
    void cancel() { m_script.push_back(std::nullopt); }
    std::optional<FileDialogResult> show(const FileDialogRequest& request) override;

    const std::vector<FileDialogRequest>& shown() const { return m_shown; }
    std::size_t unexpected() const { return m_unexpected; }
    std::function<void(const FileDialogRequest&)> onUnexpected;
    // Runs while each dialog is open, before it is answered: what the user might do meanwhile.
    std::function<void(const FileDialogRequest&)> whileOpen;

  private:
    std::deque<std::optional<std::string>> m_script;
    std::vector<FileDialogRequest> m_shown;
    std::size_t m_unexpected = 0;
};

} // namespace kestrav::platform
