#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kestrav::shell {

// The first window: what the program is, its version and its terms of use. Accept continues the
// start-up; Reject, or closing the window, ends the program without reading or writing anything.
class frmSplash : public QWidget {
    Q_OBJECT
  public:
    explicit frmSplash(QWidget* parent = nullptr);

    QLabel* imgLogo = nullptr;
    QLabel* lblVersion2 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblSubVersion = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPlainTextEdit* Text3 = nullptr;
    QPlainTextEdit* Text4 = nullptr;
    QPushButton* cmdAcceptTerms = nullptr;
    QPushButton* cmdRejectTerms = nullptr;

  public slots:
    void cmdAcceptTerms_Click();
    void cmdRejectTerms_Click();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPlainTextEdit* addTextArea(const char* name, const QString& text);
    bool m_finished = false;
};

// "v. 1.1.9 (December 2012)"
QString splashVersionCaption();

} // namespace kestrav::shell
