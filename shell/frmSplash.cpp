#include "shell/frmSplash.h"

#include "shell/CommandBoundary.h"
#include "shell/ProgramTexts.h"
#include "shell/ProgramVersion.h"
#include "shell/ShellSession.h"
#include "shell/StartUp.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrav::shell {

QString splashVersionCaption() {
    return QString::fromStdString(programVersionLabel()) + " (December 2012)";
}

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Kestrav"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/kestrav.png")));
    setFont(QFont(QStringLiteral("Arial"), 9));
    setCursor(Qt::ArrowCursor);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/pictures/logo.png")));

    auto label = [this](const char* name, const QString& text, int pointSize, bool bold) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        QFont f = font();
        f.setPointSize(pointSize);
        f.setBold(bold);
        l->setFont(f);
        return l;
    };
    lblVersion2 = label("lblVersion2", QLatin1String(PUBLICATION_TITLE), 20, true);
    lblVersion = label("lblVersion", QLatin1String(EDITION), 11, false);
    // The design text is replaced as the window loads.
    lblSubVersion = label("lblSubVersion", QStringLiteral("Version 1.1.9  (December 2012)"), 10, false);
    lblSubVersion->setText(splashVersionCaption());
    Label1 = label("Label1", QStringLiteral("Terms of Use"), 11, true);

    Text1 = addTextArea("Text1", QLatin1String(PUBLISHER));
    Text2 = addTextArea("Text2", QLatin1String(AUTHORING_GROUP));
    Text3 = addTextArea("Text3", QLatin1String(MEMBERS));
    Text4 = addTextArea("Text4", QLatin1String(DISCLAIMER));
    Text1->setFixedHeight(44);
    Text2->setFixedHeight(44);

    cmdAcceptTerms = new QPushButton(QStringLiteral("&Accept Terms of Use"), this);
    cmdAcceptTerms->setObjectName(QStringLiteral("cmdAcceptTerms"));
    cmdAcceptTerms->setDefault(true);
    cmdRejectTerms = new QPushButton(QStringLiteral("&Reject Terms  (Exit Program)"), this);
    cmdRejectTerms->setObjectName(QStringLiteral("cmdRejectTerms"));
    connect(cmdAcceptTerms, &QPushButton::clicked, this, guarded(this, &frmSplash::cmdAcceptTerms_Click));
    connect(cmdRejectTerms, &QPushButton::clicked, this, guarded(this, &frmSplash::cmdRejectTerms_Click));

    auto* titles = new QVBoxLayout;
    titles->addWidget(lblVersion2);
    titles->addWidget(lblVersion);
    titles->addWidget(lblSubVersion);
    titles->addStretch();
    auto* header = new QHBoxLayout;
    header->addWidget(imgLogo);
    header->addSpacing(12);
    header->addLayout(titles, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAcceptTerms);
    buttons->addWidget(cmdRejectTerms);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(Label1);
    layout->addWidget(Text1);
    layout->addWidget(Text2);
    layout->addWidget(Text3);
    layout->addWidget(Text4);
    layout->addLayout(buttons);
    resize(560, 560);
    cmdAcceptTerms->setFocus();
}

QPlainTextEdit* frmSplash::addTextArea(const char* name, const QString& text) {
    auto* area = new QPlainTextEdit(text, this);
    area->setObjectName(QLatin1String(name));
    area->setReadOnly(true);
    area->viewport()->installEventFilter(this);
    return area;
}

// A click into a text area hands the focus to the accept button.
bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (QPlainTextEdit* area : {Text1, Text2, Text3, Text4}) {
            if (watched == area->viewport()) {
                cmdAcceptTerms->setFocus(Qt::OtherFocusReason);
                return false;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmSplash::cmdAcceptTerms_Click() {
    m_finished = true;
    hide();
    deleteLater();
    StartUp();
}

void frmSplash::cmdRejectTerms_Click() {
    m_finished = true;
    ShellSession::current().endProgram();
}

// The close box counts as Reject.
void frmSplash::closeEvent(QCloseEvent* event) {
    if (!m_finished) cmdRejectTerms_Click();
    event->accept();
}

} // namespace kestrav::shell
