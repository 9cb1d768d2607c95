/*
 * Shows open and save dialogs through one entry point. It uses the installed FileDialogs object
 * when one is set and a QFileDialog otherwise, and it turns pipe-separated filters into Qt's name
 * filters. ScriptedFileDialogs installs itself when constructed. On destruction it uninstalls
 * itself only if it is still the installed one, and it answers each request from a queue.
 */
#include "platform/FileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace kestrav::platform {

namespace {

// Not owned here. Whoever installs it must uninstall it, or keep it alive, for as long as dialogs
// are shown.
FileDialogs* g_installed = nullptr;

std::optional<FileDialogResult> showQtFileDialog(const FileDialogRequest& request) {
    QFileDialog dialog(QApplication::activeWindow());
    const bool save = request.kind == FileDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A save dialog accepts any name. An open dialog accepts new names unless fileMustExist is
    // set.
    dialog.setFileMode(save ? QFileDialog::AnyFile
                            : (request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.askBeforeReplacing);
    dialog.setDirectory(QString::fromStdString(request.initialFolder));
    const QStringList filters = qtNameFilters(request.filter);
    dialog.setNameFilters(filters);
    // filterIndex is one-based, and out-of-range values keep Qt's default. Example: index 2 with
    // two filters selects the second.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(request.filterIndex - 1));
    if (!request.proposedName.empty()) dialog.selectFile(QString::fromStdString(request.proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return fileDialogResult(QDir::fromNativeSeparators(dialog.selectedFiles().first()).toStdString());
}

} // namespace

QStringList qtNameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList result;
    // Entries are taken two at a time, and a trailing description without patterns is dropped.
    // Example: "Text|*.txt;*.log" gives "Text (*.txt *.log)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i);
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the parentheses of the description.
        result << (description.contains(QLatin1Char('(')) ? description
                                                          : description + " (" + patterns + ")");
    }
    return result;
}

std::optional<FileDialogResult> showFileDialog(const FileDialogRequest& request) {
    return g_installed ? g_installed->show(request) : showQtFileDialog(request);
}

void installFileDialogs(FileDialogs* dialogs) {
    g_installed = dialogs;
}

FileDialogResult fileDialogResult(const std::string& path) {
    return {path, QFileInfo(QString::fromStdString(path)).fileName().toStdString()};
}

ScriptedFileDialogs::ScriptedFileDialogs() {
    installFileDialogs(this);
}

ScriptedFileDialogs::~ScriptedFileDialogs() {
    if (g_installed == this) installFileDialogs(nullptr);
}

std::optional<FileDialogResult> ScriptedFileDialogs::show(const FileDialogRequest& request) {
    m_shown.push_back(request);
    if (m_script.empty()) {
        ++m_unexpected;
        if (onUnexpected) onUnexpected(request);
        return std::nullopt;
    }
    // Copied before pop_front so the answer outlives its slot in the deque.
    const std::optional<std::string> answer = m_script.front();
    m_script.pop_front();
    // A scripted Cancel, which is not counted in m_unexpected, unlike an unscripted dialog.
    if (!answer) return std::nullopt;
    return fileDialogResult(*answer);
}

} // namespace kestrav::platform
