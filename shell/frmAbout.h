#pragma once

#include <QWidget>

#include <cstdint>
#include <string>

class QLabel;
class QPushButton;

namespace kestrav::shell {

// The about box: the publication the model follows, its edition, the authors, the programmer and
// the disclaimer, with a button that starts the system information program. One window at a time,
// not modal; OK closes it.
class frmAbout : public QWidget {
    Q_OBJECT
  public:
    // Opens the about box, or brings the open one forward.
    static frmAbout* showAbout(QWidget* parent);
    static frmAbout* existing();

    // Starts the system information program found through the registry store, or says it is
    // unavailable.
    void StartSysInfo();
    // Reads a text (or number) value of the registry store into `KeyVal`. False, with `KeyVal`
    // empty, when the key or the value is missing or too long for the 1024-byte buffer.
    static bool GetKeyValue(std::int32_t KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                            std::string& KeyVal);

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblTitle2 = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblTitle3 = nullptr;
    QLabel* lblMyName = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

  public slots:
    void cmdOK_Click();
    void cmdSysInfo_Click();

  private:
    explicit frmAbout(QWidget* parent);
    void Form_Load();
};

// The registry store the about box reads: the store file in the program folder.
std::string registryStorePath();

} // namespace kestrav::shell
