#pragma once

#include "platform/HelpContext.h"

#include <QWidget>

class QTextBrowser;

namespace kestrav::platform {

// The help window: the help file in a browser, opened on its contents. One window for the program;
// opening it again brings it forward.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    // The open help window, made when there is none, showing `helpFile` at its contents.
    static HelpWindow* showContents(const QString& helpFile);
    static HelpWindow* existing();

    QTextBrowser* browser() const { return m_browser; }

  private:
    HelpWindow();
    QTextBrowser* m_browser = nullptr;
};

// The standard viewer: contents in the help window, a topic as a pop-up beside the pointer. A help
// file that cannot be read is reported in a message box.
class StandardHelpViewer : public HelpViewer {
  public:
    void showContents(const QString& helpFile) override;
    void showTopic(const QString& helpFile, int id, const QPoint& globalPos) override;
};

} // namespace kestrav::platform
