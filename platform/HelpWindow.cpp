/*
 * Shows help contents in a single top-level window tracked by a QPointer. The pointer becomes null
 * once the window deletes itself on close, so the next request makes a new one. Topics appear as
 * What's This pop-ups rather than in the window. Both paths read the file first, only to report
 * one that cannot be read.
 */
#include "platform/HelpWindow.h"

#include "platform/HelpFile.h"
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWhatsThis>

namespace kestrav::platform {

namespace {

QPointer<HelpWindow> g_window;

bool reportUnreadable(const QString& helpFile, const QString& html) {
    if (!html.isEmpty()) return false;
    showMessage("Kestrav Help", MessageIcon::Critical, MessageButtons::Ok,
                "Cannot open the help file:\r" + helpFile.toStdString());
    return true;
}

} // namespace

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Kestrav Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("browser"));
    m_browser->setOpenLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 560);
}

HelpWindow* HelpWindow::showContents(const QString& helpFile) {
    if (!g_window) g_window = new HelpWindow;
    // An absolute file URL with the contents fragment, so the browser can load the file and
    // resolve the anchor.
    QUrl url = QUrl::fromLocalFile(QFileInfo(helpFile).absoluteFilePath());
    url.setFragment(QLatin1String(HELP_CONTENTS_ANCHOR));
    g_window->m_browser->setSource(url);
    g_window->m_browser->scrollToAnchor(QLatin1String(HELP_CONTENTS_ANCHOR));
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
    return g_window;
}

HelpWindow* HelpWindow::existing() {
    return g_window;
}

void StandardHelpViewer::showContents(const QString& helpFile) {
    if (reportUnreadable(helpFile, readHelpFile(helpFile))) return;
    HelpWindow::showContents(helpFile);
}

void StandardHelpViewer::showTopic(const QString& helpFile, int id, const QPoint& globalPos) {
    const QString html = readHelpFile(helpFile);
    if (reportUnreadable(helpFile, html)) return;
    QString topic = helpTopicHtml(html, id);
    // A missing topic still shows a pop-up, so the request always gets a visible answer.
    if (topic.isEmpty()) topic = QStringLiteral("<p>No help topic is available for this item.</p>");
    QWhatsThis::showText(globalPos, topic);
}

} // namespace kestrav::platform
