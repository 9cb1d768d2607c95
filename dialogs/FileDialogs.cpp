/*
 * Builds and shows the open and save dialogs from a FileDialogRequest, or hands the request to an
 * installed FileDialogs object. A Qt dialog runs in this order: createFileDialog, exec,
 * rememberFileDialog and then fileDialogResult. The size and header state stay in file-scope
 * globals from one dialog to the next. showFileDialog holds a ModalDialogScope while the dialog is
 * open. For a save with a required extension, it asks about replacing the extended name afterwards
 * and reopens the dialog when the user answers No.
 */
#include "dialogs/FileDialogs.h"

#include "dialogs/MessageBoxes.h"
#include "dialogs/ModalDialogs.h"
#include "widgets/TwipsGeometry.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>

#include <cmath>

namespace kestrav::dialogs {

namespace {

// Set by installFileDialogs; while it is non-null, showFileDialog calls it in place of the Qt
// dialog, and nullptr brings the Qt dialog back.
FileDialogs* g_installedDialogs = nullptr;

// The size and column layout of the last dialog the user closed, kept for the next one.
QSize g_rememberedSize;
// Empty until the first dialog closes; while it is empty, createFileDialog sets the columns with
// widenColumns instead of restoring them.
QByteArray g_rememberedState;

// The first dialog's columns: a wide name, and the date whole in the rest of the width.
void widenColumns(QFileDialog& dialog) {
    // Looks up the detail view by object name; if there is none, the columns stay as Qt lays them
    // out.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view) return;
    QHeaderView* header = view->header();
    const QFontMetrics metrics(view->font());
    header->setStretchLastSection(true);
    // The name column takes two fifths of the dialog's width, so an 800 px dialog gives 320 px.
    header->resizeSection(0, dialog.width() * 2 / 5);
    // Sized to fit a sample of the longest expected text plus padding; the last section stretches
    // over whatever width is left.
    header->resizeSection(1, metrics.horizontalAdvance(QStringLiteral("000.0 KiB")) + 24);
    header->resizeSection(2, metrics.horizontalAdvance(QStringLiteral("orv File")) + 40);
}

std::optional<FileDialogResult> showQtFileDialog(const FileDialogRequest& request) {
    const std::unique_ptr<QFileDialog> dialog = createFileDialog(request);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // Remembered even after a cancel, so the next dialog opens at the size the user left.
    rememberFileDialog(*dialog);
    if (!accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    // Only the first selected file is used, with its separators turned into "/".
    return fileDialogResult(QDir::fromNativeSeparators(dialog->selectedFiles().first()).toStdString());
}

} // namespace

QSize fileDialogDesignSize() {
    const widgets::ScreenMetrics screen = widgets::screenMetrics();
    // Scaled like the windows: a larger system font setting means fewer twips a pixel.
    const double scale = widgets::DESIGN_TWIPS_PER_PIXEL / screen.twipsPerPixelX;
    const QSize designed(static_cast<int>(std::lround(FILE_DIALOG_WIDTH_PX * scale)),
                         static_cast<int>(std::lround(FILE_DIALOG_HEIGHT_PX * scale)));
    return designed.boundedTo(widgets::availableScreenSize());
}

std::unique_ptr<QFileDialog> createFileDialog(const FileDialogRequest& request) {
    auto dialog = std::make_unique<QFileDialog>(widgets::dialogParent());
    // Qt's own dialog, so that it is parented, sized and remembered like every other window.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    const bool save = request.kind == FileDialogKind::Save;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile
                             : (request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    // With a required extension the question is asked after the dialog, about the extended name.
    dialog->setOption(QFileDialog::DontConfirmOverwrite,
                      !request.askBeforeReplacing || !request.requiredExtension.empty());
    dialog->setViewMode(QFileDialog::Detail);
    // Restored before the folder is set, so the request's initialFolder overrides the folder held
    // in the saved state.
    if (!g_rememberedState.isEmpty()) dialog->restoreState(g_rememberedState);
    dialog->setDirectory(QString::fromStdString(request.initialFolder));
    const QStringList filters = qtNameFilters(request.filter);
    dialog->setNameFilters(filters);
    // filterIndex counts from 1; a value out of range leaves Qt's default filter selected.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog->selectNameFilter(filters.at(request.filterIndex - 1));
    if (!request.proposedName.empty()) dialog->selectFile(QString::fromStdString(request.proposedName));
    dialog->resize(g_rememberedSize.isValid() ? g_rememberedSize.boundedTo(widgets::availableScreenSize())
                                              : fileDialogDesignSize());
    if (g_rememberedState.isEmpty()) widenColumns(*dialog);
    return dialog;
}

void rememberFileDialog(const QFileDialog& dialog) {
    g_rememberedSize = dialog.size();
    g_rememberedState = dialog.saveState();
}

QStringList qtNameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList result;
    // Reads the parts in description and pattern pairs, so "Text|*.txt;*.csv" gives "Text (*.txt
    // *.csv)"; an odd last part is dropped.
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

std::string withExtension(const std::string& path, const std::string& extension) {
    // A case-sensitive suffix test: with ".orv", "cow.orv" stays as it is and "cow" becomes
    // "cow.orv".
    const bool hasIt = path.size() >= extension.size() &&
                       path.compare(path.size() - extension.size(), extension.size(), extension) == 0;
    return hasIt ? path : path + extension;
}

std::optional<FileDialogResult> showFileDialog(const FileDialogRequest& request) {
    const bool askHere = request.kind == FileDialogKind::Save && request.askBeforeReplacing &&
                         !request.requiredExtension.empty();
    for (;;) {
        std::optional<FileDialogResult> result;
        {
            // The scope ends before the confirmation box, so it covers only the file dialog.
            const ModalDialogScope open;
            result = g_installedDialogs ? g_installedDialogs->show(request) : showQtFileDialog(request);
        }
        if (!result || !askHere) return result;
        const std::string target = withExtension(result->fileName, request.requiredExtension);
        // The result is returned as the dialog gave it; the extended name serves only for this
        // check.
        if (!QFileInfo::exists(QString::fromStdString(target))) return result;
        const std::string question = QDir::toNativeSeparators(QString::fromStdString(target)).toStdString() +
                                     " already exists.\rDo you want to replace it?";
        // An answer of No runs the loop again and reopens the dialog with the same request.
        if (showMessage("Confirm Save As", MessageIcon::Question, MessageButtons::YesNo, question) ==
            MessageAnswer::Yes)
            return result;
    }
}

void installFileDialogs(FileDialogs* dialogs) {
    g_installedDialogs = dialogs;
}

FileDialogs* installedFileDialogs() {
    return g_installedDialogs;
}

FileDialogResult fileDialogResult(const std::string& path) {
    // Pairs the full path with its last component, so "/data/cow.orv" gives "cow.orv".
    return {path, QFileInfo(QString::fromStdString(path)).fileName().toStdString()};
}

} // namespace kestrav::dialogs
