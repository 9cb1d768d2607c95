/*
 * Shows the help file in one window per run, held in g_window and deleted on close, so the next
 * showContents builds it anew. load fills the contents tree and the index from the file's
 * sections, and it rebuilds them only for a new path. Each entry's anchor is stored in its
 * UserRole, and showAnchor navigates the browser to that anchor in the file. filterIndex hides
 * index rows that do not match the search words. StandardHelpViewer reads the file on every
 * request, reports it if unreadable, and either opens the window or pops up one topic.
 */
#include "help/HelpWindow.h"

#include "dialogs/MessageBoxes.h"
#include "help/HelpFile.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QCollator>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWhatsThis>

#include <algorithm>

namespace kestrav::help {

namespace {

// A QPointer, so it reads as null once the window has been closed and deleted.
QPointer<HelpWindow> g_window;

constexpr int HELP_WINDOW_WIDTH_PX = 860;
constexpr int HELP_WINDOW_HEIGHT_PX = 620;
constexpr int NAVIGATION_WIDTH_PX = 260;
// The text of the topics of an index entry, whose words find it.
constexpr int SEARCH_TEXT_ROLE = Qt::UserRole + 1;

// Returns true after showing the error when the text read is empty, which also covers an empty
// file.
bool reportUnreadable(const QString& helpFile, const QString& html) {
    if (!html.isEmpty()) return false;
    dialogs::showMessage("Kestrav Help", MessageIcon::Critical, dialogs::MessageButtons::Ok,
                         "Cannot open the help file:\r" + helpFile.toStdString());
    return true;
}

} // namespace

QCollator indexOrder() {
    QCollator order;
    order.setCaseSensitivity(Qt::CaseInsensitive);
    order.setNumericMode(true); // "Ration result 2" before "Ration result 10"
    return order;
}

// Parented to the main window but flagged Qt::Window, so it is a separate top-level window.
HelpWindow::HelpWindow() : QWidget(widgets::mainWindow(), Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Kestrav Help"));
    setWindowIcon(QIcon(QLatin1String(widgets::PROGRAM_ICON)));
    setAttribute(Qt::WA_DeleteOnClose);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("browser"));
    m_browser->setOpenLinks(true);

    const auto toolButton = [this](const char* name, const QString& text, QStyle::StandardPixmap icon) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setText(text);
        button->setIcon(style()->standardIcon(icon));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // Mnemonic markers are removed for screen readers: "&Back" gives "Back".
        button->setAccessibleName(QString(text).remove(QLatin1Char('&')));
        return button;
    };
    m_back = toolButton("cmdBack", QStringLiteral("&Back"), QStyle::SP_ArrowBack);
    m_forward = toolButton("cmdForward", QStringLiteral("&Forward"), QStyle::SP_ArrowForward);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    // The buttons follow the browser's history: each is enabled only while there is somewhere to
    // go in its direction.
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);

    m_contents = new QTreeWidget(this);
    m_contents->setObjectName(QStringLiteral("contents"));
    m_contents->setHeaderHidden(true);
    m_contents->setAccessibleName(QStringLiteral("Contents"));
    // Section items store the section's anchor and topic items store the topic's anchor.
    // Activation and a single click both navigate.
    connect(m_contents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { showAnchor(item->data(0, Qt::UserRole).toString()); });
    connect(m_contents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { showAnchor(item->data(0, Qt::UserRole).toString()); });

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setPlaceholderText(QStringLiteral("Type words to find"));
    m_search->setClearButtonEnabled(true);
    m_search->setAccessibleName(QStringLiteral("Search"));
    m_index = new QListWidget(this);
    m_index->setObjectName(QStringLiteral("index"));
    m_index->setAccessibleName(QStringLiteral("Index"));
    // The index is re-filtered on every change to the search text.
    connect(m_search, &QLineEdit::textChanged, this, &HelpWindow::filterIndex);
    connect(m_index, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showAnchor(item->data(Qt::UserRole).toString()); });
    connect(m_index, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showAnchor(item->data(Qt::UserRole).toString()); });
    // Enter in the search box shows the first topic found.
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        // Hidden rows are the ones the filter rejected, so this picks the first match in index
        // order. Nothing happens when no row matches.
        for (int row = 0; row < m_index->count(); ++row) {
            if (m_index->item(row)->isHidden()) continue;
            m_index->setCurrentRow(row);
            showAnchor(m_index->item(row)->data(Qt::UserRole).toString());
            return;
        }
    });

    auto* indexPage = new QWidget(this);
    auto* indexLayout = new QVBoxLayout(indexPage);
    auto* searchLabel = new QLabel(QStringLiteral("&Search:"), indexPage);
    searchLabel->setBuddy(m_search);
    indexLayout->addWidget(searchLabel);
    indexLayout->addWidget(m_search);
    indexLayout->addWidget(m_index);

    m_navigation = new QTabWidget(this);
    m_navigation->setObjectName(QStringLiteral("navigation"));
    m_navigation->addTab(m_contents, QStringLiteral("&Contents"));
    m_navigation->addTab(indexPage, QStringLiteral("&Index"));
    // Switching to the Index tab puts the cursor in the search box.
    connect(m_navigation, &QTabWidget::currentChanged, this, [this, indexPage](int) {
        if (m_navigation->currentWidget() == indexPage) m_search->setFocus();
    });

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_navigation);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    // The navigation pane starts 260 pixels wide and the browser takes the rest of the 860.
    // Stretch factor 1 gives later growth to the browser.
    splitter->setSizes({NAVIGATION_WIDTH_PX, HELP_WINDOW_WIDTH_PX - NAVIGATION_WIDTH_PX});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Closing also deletes the window, because of WA_DeleteOnClose.
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // The window is capped at the available screen size less the frame allowance.
    resize(QSize(HELP_WINDOW_WIDTH_PX, HELP_WINDOW_HEIGHT_PX)
               .boundedTo(widgets::availableScreenSize() -
                          QSize(widgets::SCREEN_FRAME_ALLOWANCE_PX, widgets::SCREEN_FRAME_ALLOWANCE_PX)));
}

void HelpWindow::load(const QString& helpFile) {
    // The same path is not read again, so edits to the file show only in a new window.
    if (helpFile == m_helpFile) return;
    m_helpFile = helpFile;
    m_contents->clear();
    m_index->clear();
    // An unreadable file yields no sections, leaving both lists empty.
    const std::vector<HelpSection> sections = helpSections(readHelpFile(helpFile));
    std::vector<HelpTopic> indexed;
    for (const HelpSection& section : sections) {
        auto* sectionItem = new QTreeWidgetItem(m_contents, QStringList{section.title});
        sectionItem->setData(0, Qt::UserRole, section.anchor);
        for (const HelpTopic& topic : contentsEntries(section)) {
            auto* topicItem = new QTreeWidgetItem(sectionItem, QStringList{topic.title});
            topicItem->setData(0, Qt::UserRole, helpTopicAnchor(topic.id));
        }
        // The index takes every topic, not only the contents entries, so merged headings can
        // gather the text of all their topics.
        for (const HelpTopic& topic : section.topics)
            indexed.push_back(topic);
    }
    // The index: every heading once, in alphabetical order; a heading that several topics share
    // leads to the first, and is found by the words of all of them.
    const QCollator order = indexOrder();
    // A stable sort keeps file order among equal titles, so the first topic of a shared heading
    // comes first.
    std::stable_sort(indexed.begin(), indexed.end(), [&order](const HelpTopic& a, const HelpTopic& b) {
        return order.compare(a.title, b.title) < 0;
    });
    QListWidgetItem* last = nullptr;
    for (const HelpTopic& topic : indexed) {
        // The case-insensitive collator places headings that differ only in case next to each
        // other, so comparing with the previous item is enough to merge them.
        if (last && last->text().toCaseFolded() == topic.title.toCaseFolded()) {
            last->setData(SEARCH_TEXT_ROLE, last->data(SEARCH_TEXT_ROLE).toString() + ' ' + topic.text);
            continue;
        }
        last = new QListWidgetItem(topic.title, m_index);
        last->setData(Qt::UserRole, helpTopicAnchor(topic.id));
        last->setData(SEARCH_TEXT_ROLE, topic.text);
    }
    // Keeps any search already typed in force after a reload.
    filterIndex(m_search->text());
}

void HelpWindow::filterIndex(const QString& words) {
    // A word is found in a heading anywhere, so a heading is found as it is typed; in the text
    // only as a whole word, so "wind" does not find every topic that says "window".
    std::vector<QRegularExpression> inText;
    // Words are split on spaces only. Every word must match for a row to stay visible, and an
    // empty search shows all rows.
    const QStringList wanted = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : wanted)
        inText.emplace_back(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)),
                            QRegularExpression::CaseInsensitiveOption);
    for (int row = 0; row < m_index->count(); ++row) {
        QListWidgetItem* item = m_index->item(row);
        const QString text = item->data(SEARCH_TEXT_ROLE).toString();
        bool found = true;
        for (qsizetype w = 0; w < wanted.size() && found; ++w)
            found = item->text().contains(wanted.at(w), Qt::CaseInsensitive) ||
                    inText.at(w).match(text).hasMatch();
        item->setHidden(!found);
    }
}

void HelpWindow::showAnchor(const QString& anchor) {
    // Items without an anchor do nothing.
    if (anchor.isEmpty()) return;
    // The absolute local path plus the fragment, for example ...help.html#topic-7, so links within
    // the file resolve against it.
    QUrl url = QUrl::fromLocalFile(QFileInfo(m_helpFile).absoluteFilePath());
    url.setFragment(anchor);
    m_browser->setSource(url);
}

HelpWindow* HelpWindow::showContents(const QString& helpFile) {
    const bool opening = !g_window;
    if (opening) g_window = new HelpWindow;
    g_window->load(helpFile);
    g_window->showAnchor(QLatin1String(HELP_CONTENTS_ANCHOR));
    // Scrolls explicitly as well, in case setSource keeps the current position when the URL does
    // not change.
    g_window->m_browser->scrollToAnchor(QLatin1String(HELP_CONTENTS_ANCHOR));
    // Centred only when newly made, so a window the user has moved stays where it is.
    if (opening) widgets::centreOver(g_window, widgets::mainWindow());
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
    return g_window;
}

HelpWindow* HelpWindow::existing() {
    return g_window;
}

void StandardHelpViewer::showContents(const QString& helpFile) {
    // The file is read here only to check that it is readable; load reads it again when the path
    // is new.
    if (reportUnreadable(helpFile, readHelpFile(helpFile))) return;
    HelpWindow::showContents(helpFile);
}

void StandardHelpViewer::showTopic(const QString& helpFile, int id, const QPoint& globalPos) {
    const QString html = readHelpFile(helpFile);
    if (reportUnreadable(helpFile, html)) return;
    QString topic = helpTopicHtml(html, id);
    // A readable file without this topic still shows a pop-up, with this fixed text.
    if (topic.isEmpty()) topic = QStringLiteral("<p>No help topic is available for this item.</p>");
    QWhatsThis::showText(globalPos, topic);
}

} // namespace kestrav::help
