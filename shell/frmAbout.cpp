/*
 * Builds and runs the single non-modal about box. A file-local guarded pointer holds the open box,
 * so showAbout makes, loads, sizes and centres a box only when none exists; otherwise it just
 * brings the open one forward. The constructor creates and lays out the labels and buttons,
 * Form_Load fills in their texts, and OK or Escape closes the box, which deletes itself. The
 * system information button reads the program's location from the registry store file through
 * GetKeyValue and starts it, or shows a message when it cannot.
 */
#include "shell/frmAbout.h"

#include "dialogs/MessageBoxes.h"
#include "shell/CommandBoundary.h"
#include "shell/ProgramTexts.h"
#include "state/SimulationState.h"
#include "system/ProgramStarter.h"
#include "system/Registry.h"
#include "widgets/WindowPlacement.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <cstdio>
#include <exception>

namespace kestrav::shell {

namespace {

// QPointer turns this null once the box deletes itself on closing, so the next showAbout builds a
// fresh box.
QPointer<frmAbout> g_about;

// There are two routes to the program: a value holding its full path, or else a value holding its
// folder, to which SYSINFO_PROGRAM is appended.
constexpr const char* SYSINFO_PATH_KEY = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* SYSINFO_PATH_VALUE = "PATH";
constexpr const char* SYSINFO_FOLDER_KEY = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr const char* SYSINFO_FOLDER_VALUE = "MSINFO";
constexpr const char* SYSINFO_PROGRAM = "/MSINFO32.EXE";
constexpr int ABOUT_WIDTH_PX = 580;
// The space between the groups of the box: titles, authors, programmer, disclaimer.
constexpr int SECTION_GAP_PX = 8;
// The size of the buffer a value is read into, its NUL included.
constexpr std::size_t VALUE_BUFFER_SIZE = 1024;

bool startSystemInformation(const std::string& path) {
    return system::startProgram(QString::fromStdString(path));
}

} // namespace

std::string registryStorePath() {
    // The store file sits in HelpPath, the cleaned program folder that Main records.
    return state().HelpPath + "/" + system::REGISTRY_STORE_FILE_NAME;
}

frmAbout* frmAbout::showAbout(QWidget* parent) {
    if (!g_about) {
        // The box is loaded before it is fitted and centred, so the fit is made with the wrapped
        // texts already in place.
        g_about = new frmAbout(parent);
        g_about->Form_Load();
        widgets::fitDialogToScreen(g_about, QSize(ABOUT_WIDTH_PX, 0));
        widgets::centreOver(g_about, parent);
    }
    g_about->show();
    g_about->raise();
    g_about->activateWindow();
    return g_about;
}

frmAbout* frmAbout::existing() {
    return g_about;
}

frmAbout::frmAbout(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setObjectName(QStringLiteral("frmAbout"));
    // With this attribute, closing deletes the box and clears g_about.
    setAttribute(Qt::WA_DeleteOnClose);

    // Each label wraps and lets its text be selected with the mouse; headings are bold, and the
    // title's scale of 1.3 turns a 10 pt window font into 13 pt.
    const auto label = [this](const char* name, bool heading = false, double scale = 1.0) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont f = font();
        f.setBold(heading);
        f.setPointSizeF(f.pointSizeF() * scale);
        l->setFont(f);
        return l;
    };
    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(QPixmap(QLatin1String(widgets::PROGRAM_ICON)));
    lblTitle = label("lblTitle", true, 1.3);
    lblVersion = label("lblVersion");
    lblTitle2 = label("lblTitle2", true);
    lblTitle2->setText(QLatin1String(AUTHORING_GROUP));
    lblDescription = label("lblDescription");
    lblTitle3 = label("lblTitle3", true);
    lblTitle3->setText(QLatin1String(PROGRAMMER_HEADING));
    lblMyName = label("lblMyName");
    lblMyName->setText(QLatin1String(PROGRAMMER));
    Label1 = label("Label1", true);
    Label1->setText(QStringLiteral("Disclaimer"));
    lblDisclaimer = label("lblDisclaimer");

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    connect(cmdOK, &QPushButton::clicked, this, guarded(this, &frmAbout::cmdOK_Click));
    connect(cmdSysInfo, &QPushButton::clicked, this, guarded(this, &frmAbout::cmdSysInfo_Click));
    // Escape closes the box, as it closes every dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, guarded(this, &frmAbout::cmdOK_Click));

    auto* Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    // Logo beside the titles and names; each heading directly above its text.
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(lblTitle);
    texts->addWidget(lblVersion);
    texts->addSpacing(SECTION_GAP_PX);
    texts->addWidget(lblTitle2);
    texts->addWidget(lblDescription);
    texts->addSpacing(SECTION_GAP_PX);
    texts->addWidget(lblTitle3);
    texts->addWidget(lblMyName);
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(picIcon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    auto* disclaimer = new QVBoxLayout;
    disclaimer->setSpacing(2);
    disclaimer->addWidget(Label1);
    disclaimer->addWidget(lblDisclaimer);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSysInfo);
    buttons->addWidget(cmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addLayout(top);
    layout->addSpacing(SECTION_GAP_PX);
    layout->addWidget(Line1);
    layout->addSpacing(SECTION_GAP_PX);
    layout->addLayout(disclaimer);
    layout->addSpacing(SECTION_GAP_PX);
    layout->addStretch();
    layout->addLayout(buttons);
    // OK takes the focus first, and Tab moves on to System Info.
    setTabOrder(cmdOK, cmdSysInfo);
    cmdOK->setFocus();
}

void frmAbout::Form_Load() {
    setWindowTitle(QStringLiteral("About the Orv Lactorum Program"));
    lblVersion->setText(QLatin1String(EDITION));
    // The publisher and the publication title go on two lines of the one title label.
    lblTitle->setText(
        QStringLiteral("%1\n%2").arg(QLatin1String(PUBLISHER_NAME), QLatin1String(PUBLICATION_TITLE)));
    lblDescription->setText(QLatin1String(MEMBERS));
    lblDisclaimer->setText(QLatin1String(DISCLAIMER));
}

void frmAbout::cmdOK_Click() {
    close();
}

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo();
}

void frmAbout::StartSysInfo() {
    try {
        std::string path;
        // A path that is found is tried as it stands; if starting it fails, the folder value is
        // not consulted and the message follows.
        if (GetKeyValue(system::REGISTRY_ROOT_LOCAL_MACHINE, SYSINFO_PATH_KEY, SYSINFO_PATH_VALUE, path)) {
            if (startSystemInformation(path)) return;
        } else if (GetKeyValue(system::REGISTRY_ROOT_LOCAL_MACHINE, SYSINFO_FOLDER_KEY, SYSINFO_FOLDER_VALUE,
                               path)) {
            const std::string program = path + SYSINFO_PROGRAM;
            // On the folder route, the program file must exist before a start is attempted.
            if (QFileInfo::exists(QString::fromStdString(program)) && startSystemInformation(program)) return;
        }
    } catch (const std::exception&) {
        // Any failure on the way ends in the one message below.
    }
    // Every failure ends here: no value, no file, a start that failed, or an exception on the way.
    dialogs::showMessage(PROGRAM_TITLE, MessageIcon::None, dialogs::MessageButtons::Ok,
                         "System Information Is Unavailable At This Time");
}

bool frmAbout::GetKeyValue(std::int32_t KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                           std::string& KeyVal) {
    // The store file is opened again on each call.
    const system::RegistryStore store = system::RegistryStore::open(registryStorePath());
    // The signed root is reinterpreted as unsigned, keeping the same bits.
    const auto root = static_cast<std::uint32_t>(KeyRoot);
    const std::optional<system::RegistryValue> value =
        store.hasKey(root, KeyName) ? store.value(root, KeyName, SubKeyRef) : std::nullopt;
    // The NUL counts as a byte against the buffer: a 1024-byte value passes and a 1025-byte one
    // fails.
    if (!value || value->bytes.size() > VALUE_BUFFER_SIZE) {
        KeyVal.clear();
        return false;
    }
    const std::string& bytes = value->bytes;
    // A single trailing NUL is dropped, so "abc" followed by NUL gives "abc"; a value without one
    // is kept whole.
    const std::string text =
        !bytes.empty() && bytes.back() == '\0' ? bytes.substr(0, bytes.size() - 1) : bytes;
    if (value->type == system::REGISTRY_TYPE_STRING) {
        KeyVal = text;
    } else if (value->type == system::REGISTRY_TYPE_DWORD) {
        // The bytes as hexadecimal digits, most significant first.
        KeyVal = "&h";
        // The bytes are walked from last to first, so the last byte is the most significant: bytes
        // 01 02 00 00 give &h00000201.
        for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
            char digits[3];
            // Each byte becomes exactly two upper-case digits, so 0x0A gives 0A; the array holds
            // those two characters and the NUL.
            std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(*byte));
            KeyVal += digits;
        }
    }
    return true;
}

} // namespace kestrav::shell
