#pragma once

#include "help/HelpContext.h"

#include <QCollator>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class QTreeWidget;

namespace kestrav::help {

// The help window: contents (the file's sections with their topics), an index of every topic in
// alphabetical order with a search box that filters it, Back and Forward, and the help file in a
// browser beside them. One window for the program, standing over the main window; opening it again
// brings it forward; Escape closes it.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    // The open help window, made when there is none, showing `helpFile` at its contents.
    static HelpWindow* showContents(const QString& helpFile);
    static HelpWindow* existing();

    QTextBrowser* browser() const { return m_browser; }
    QTabWidget* navigation() const { return m_navigation; }
    QTreeWidget* contents() const { return m_contents; }
    QListWidget* index() const { return m_index; }
    QLineEdit* search() const { return m_search; }
    QToolButton* backButton() const { return m_back; }
    QToolButton* forwardButton() const { return m_forward; }

  private:
    HelpWindow();
    // Fills the contents and the index from the help file.
    void load(const QString& helpFile);
    // Shows only the index entries whose title or text holds every word of the search box.
    void filterIndex(const QString& words);
    void showAnchor(const QString& anchor);

    QString m_helpFile;
    QTextBrowser* m_browser = nullptr;
    QTabWidget* m_navigation = nullptr;
    QTreeWidget* m_contents = nullptr;
    QListWidget* m_index = nullptr;
    QLineEdit* m_search = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
};

// The order of the index: alphabetical without regard to case, numbers by their value.
QCollator indexOrder();

// The standard viewer: contents in the help window, a topic as a pop-up beside the pointer. A help
// file that cannot be read is reported in a message box.
class StandardHelpViewer : public HelpViewer {
  public:
    void showContents(const QString& helpFile) override;
    void showTopic(const QString& helpFile, int id, const QPoint& globalPos) override;
};

} // namespace kestrav::help
