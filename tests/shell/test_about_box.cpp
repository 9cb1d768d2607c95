/*
 * Tests the about box. It opens as one instance that a second request brings forward, and it is
 * laid out as a fixed dialog centred over the main window. The tests also cover how "System Info"
 * finds a program through two entries in a registry store file, and how GetKeyValue reads text and
 * dword values from that store. The store file is rewritten per case. Program starts go to a
 * recorder that can be told to fail, so no program ever runs.
 */
#include "ShellFixture.h"

#include "shell/frmAbout.h"
#include "system/ProgramStarter.h"
#include "system/Registry.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

namespace kestrav::testing {
namespace {

using shell::frmAbout;

// GetKeyValue takes its root as a 32-bit integer, so the enum value is cast once here.
constexpr std::int32_t LOCAL_MACHINE = static_cast<std::int32_t>(system::REGISTRY_ROOT_LOCAL_MACHINE);

// The registry store in the program folder (the test's folder) and programs started only recorded.
class AboutBoxTest : public ShellTest {
  protected:
    // The recorder keeps each program path, requires that no arguments are passed, and returns
    // m_startSucceeds so a failed start can be staged.
    void SetUp() override {
        ShellTest::SetUp();
        state().HelpPath = m_folder.path().toStdString();
        system::setProgramStart([this](const QString& program, const QStringList& arguments) {
            m_started.push_back(program.toStdString());
            EXPECT_TRUE(arguments.isEmpty());
            return m_startSucceeds;
        });
    }
    // Restores the default program start before the base teardown checks that every scripted box
    // was shown.
    void TearDown() override {
        system::setProgramStart({});
        ShellTest::TearDown();
    }

    // Truncating means each case sees only the entries it wrote, with nothing from an earlier
    // case.
    void writeStore(const std::string& text) {
        QFile store(QString::fromStdString(shell::registryStorePath()));
        ASSERT_TRUE(store.open(QIODevice::WriteOnly | QIODevice::Truncate));
        store.write(text.c_str());
    }
    // Writes a tiny shell script. Only the owner's execute bit is added, so the "not executable"
    // case still has an existing file.
    std::string makeFile(const std::string& name, bool executable) {
        const QString path = m_folder.path() + "/" + QString::fromStdString(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        if (executable) file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path.toStdString();
    }
    // First lookup: a value holding the full path of the program itself.
    static std::string entryOne(const std::string& path) {
        return "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n\"PATH\"=\"" + path + "\"\n";
    }
    // Second lookup: a folder, in which the program is looked for as MSINFO32.EXE.
    static std::string entryTwo(const std::string& folder) {
        return "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\n\"MSINFO\"=\"" + folder +
               "\"\n";
    }

    std::vector<std::string> m_started;
    bool m_startSucceeds = true;
};

// Two menu requests must share one box. After OK, the box counts as gone only once the event loop
// has run, hence the wait of up to two seconds.
TEST_F(AboutBoxTest, OpensOnceAndASecondRequestBringsItForward) {
    shell::frmParent& window = openMainWindow("Feeds");
    window.mnuAbout_Click();
    frmAbout* about = frmAbout::existing();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "About the Orv Lactorum Program");
    EXPECT_EQ(about->cmdOK->text(), "&OK");
    EXPECT_EQ(about->cmdSysInfo->text(), "&System Info...");
    for (QLabel* label : {about->lblTitle, about->lblVersion, about->lblTitle2, about->lblDescription,
                          about->lblTitle3, about->lblMyName, about->lblDisclaimer})
        EXPECT_FALSE(label->text().isEmpty()) << label->objectName().toStdString();
    EXPECT_TRUE(about->lblTitle->text().contains("Lactorum"));

    window.mnuAbout_Click();
    EXPECT_EQ(frmAbout::existing(), about);
    // Counting children of the main window confirms that no second box was created beside the
    // first.
    EXPECT_EQ(window.findChildren<frmAbout*>().size(), 1);

    about->cmdOK->click();
    EXPECT_TRUE(processEventsUntil([] { return frmAbout::existing() == nullptr; }));
}

TEST_F(AboutBoxTest, LaidOutAsAFixedDialogOverTheMainWindowThatEscapeCloses) {
    shell::frmParent& window = openMainWindow("Feeds");
    window.mnuAbout_Click();
    frmAbout* about = frmAbout::existing();
    ASSERT_NE(about, nullptr);
    QCoreApplication::processEvents();

    EXPECT_EQ(about->parentWidget(), &window);
    // Centred over the main window within 40 pixels on each axis.
    const QPoint offset = about->geometry().center() - window.geometry().center();
    EXPECT_LE(std::abs(offset.x()), 40);
    EXPECT_LE(std::abs(offset.y()), 40);
    // Equal minimum and maximum sizes make the dialog fixed in size.
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMaximizeButtonHint);
    // It must fit the fixture's fake 750-pixel-high screen.
    EXPECT_LE(about->height(), SCREEN_HEIGHT);

    // Maps a widget's rectangle into the box's own coordinates, so widgets with different parents
    // can be compared.
    const auto box = [about](const QWidget* w) { return QRect(w->mapTo(about, QPoint()), w->size()); };
    // The disclaimer directly under its heading, below the separator.
    const QWidget* line = about->findChild<QWidget*>(QStringLiteral("Line1"));
    ASSERT_NE(line, nullptr);
    EXPECT_GT(box(about->Label1).top(), box(line).bottom());
    EXPECT_GE(box(about->lblDisclaimer).top(), box(about->Label1).bottom());
    // The disclaimer may start at most 8 pixels below its heading.
    EXPECT_LE(box(about->lblDisclaimer).top() - box(about->Label1).bottom(), 8);
    // The buttons side by side at the bottom right, OK last.
    EXPECT_GT(box(about->cmdOK).top(), box(about->lblDisclaimer).bottom());
    EXPECT_EQ(box(about->cmdOK).top(), box(about->cmdSysInfo).top());
    EXPECT_LT(box(about->cmdSysInfo).right(), box(about->cmdOK).left());
    // OK sits within 24 pixels of the box's right and bottom edges.
    EXPECT_LE(about->width() - box(about->cmdOK).right(), 24);
    EXPECT_LE(about->height() - box(about->cmdOK).bottom(), 24);
    // Every child widget, labels and buttons alike, must use the same font family.
    for (QWidget* widget : about->findChildren<QWidget*>())
        EXPECT_EQ(widget->font().family(), "Liberation Sans") << widget->objectName().toStdString();

    QTest::keyClick(about, Qt::Key_Escape);
    EXPECT_TRUE(processEventsUntil([] { return frmAbout::existing() == nullptr; }));
}

// No store is written here, so neither lookup finds anything. The box that reports this has no
// icon and only OK, and it leaves the about box open.
TEST_F(AboutBoxTest, SystemInfoWithAnEmptyStoreIsUnavailable) {
    shell::frmParent& window = openMainWindow("Feeds");
    window.mnuAbout_Click();
    m_messages.expect("Kestrav");
    frmAbout::existing()->cmdSysInfo->click();
    const dialogs::MessageRequest& shown = m_messages.shown().back();
    EXPECT_EQ(shown.text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(shown.icon, MessageIcon::None);
    EXPECT_EQ(shown.buttons, dialogs::MessageButtons::Ok);
    EXPECT_TRUE(m_started.empty());
    EXPECT_NE(frmAbout::existing(), nullptr) << "the about box stays open";
}

TEST_F(AboutBoxTest, SystemInfoStartsOnlyAnExistingExecutableFromAnAbsolutePath) {
    const std::string program = makeFile("sysinfo", true);
    const std::string plainFile = makeFile("notes", false);
    const std::string subfolder = m_folder.path().toStdString() + "/tools";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(subfolder)));
    // The program that the second entry's folder should yield.
    makeFile("tools/MSINFO32.EXE", true);
    struct Case {
        const char* name;
        std::string store;
        bool startSucceeds;
        std::string expectedStart; // empty: the failure message
    };
    // A usable first entry wins over the second. When a usable first entry fails to start, the
    // second is not tried. A relative path, a missing file, a file without execute permission, a
    // path with arguments, or a path of 1 + 1023 = 1024 characters is not started.
    const Case cases[] = {
        {"first entry", entryOne(program), true, program},
        {"first entry before the second", entryOne(program) + entryTwo(subfolder), true, program},
        {"first entry, start fails", entryOne(program) + entryTwo(subfolder), false, ""},
        {"first entry, relative path", entryOne("sysinfo"), true, ""},
        {"first entry, missing file", entryOne(program + "-gone"), true, ""},
        {"first entry, not executable", entryOne(plainFile), true, ""},
        {"first entry, a command line", entryOne(program + " --all"), true, ""},
        {"only the second entry", entryTwo(subfolder), true, subfolder + "/MSINFO32.EXE"},
        {"second entry, no program in the folder", entryTwo(m_folder.path().toStdString()), true, ""},
        {"first entry too long, no second", entryOne("/" + std::string(1023, 'x')), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeStore(c.store);
        m_started.clear();
        m_startSucceeds = c.startSucceeds;
        const std::size_t before = m_messages.shown().size();
        // A message box is scripted whenever nothing should start or the start is staged to fail.
        if (c.expectedStart.empty() || !c.startSucceeds) m_messages.expect("Kestrav");
        // Each case gets its own box with no parent and deletes it afterwards, so no state carries
        // into the next case.
        frmAbout* about = frmAbout::showAbout(nullptr);
        about->StartSysInfo();
        if (c.startSucceeds && !c.expectedStart.empty()) {
            EXPECT_EQ(m_started, (std::vector<std::string>{c.expectedStart}));
            EXPECT_EQ(m_messages.shown().size(), before);
        } else {
            EXPECT_EQ(m_messages.shown().size(), before + 1);
        }
        delete about;
    }
}

TEST_F(AboutBoxTest, GetKeyValueReadsTextAndNumbersThatFitTheBuffer) {
    // The store format: lines starting with ";" are comments, bracketed keys, quoted strings with
    // backslash escapes for backslashes and quotes, and dword values in hex.
    writeStore("; the store\n"
               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Test]\n"
               "\"Text\"=\"C:\\\\Tools\\\\a \\\"b\\\"\"\n"
               "\"Number\"=dword:0001a2ff\n"
               "\"Fits\"=\"" +
               std::string(1023, 'f') +
               "\"\n"
               "\"TooLong\"=\"" +
               std::string(1024, 't') + "\"\n");
    struct Case {
        const char* name;
        std::int32_t root;
        const char* key;
        const char* value;
        bool read;
        std::string expected;
    };
    // Key and value names match regardless of case. A dword comes back as "&h" with eight
    // upper-case hex digits. Text fits only up to 1023 characters, leaving room for the NUL. A
    // value under another root is not found.
    const Case cases[] = {
        {"text", LOCAL_MACHINE, "SOFTWARE\\Test", "Text", true, "C:\\Tools\\a \"b\""},
        {"other case", LOCAL_MACHINE, "software\\test", "TEXT", true, "C:\\Tools\\a \"b\""},
        {"number", LOCAL_MACHINE, "SOFTWARE\\Test", "Number", true, "&h0001A2FF"},
        {"1023 characters and the NUL", LOCAL_MACHINE, "SOFTWARE\\Test", "Fits", true,
         std::string(1023, 'f')},
        {"1024 characters and the NUL", LOCAL_MACHINE, "SOFTWARE\\Test", "TooLong", false, ""},
        {"missing value", LOCAL_MACHINE, "SOFTWARE\\Test", "Nothing", false, ""},
        {"missing key", LOCAL_MACHINE, "SOFTWARE\\Other", "Text", false, ""},
        {"other root", static_cast<std::int32_t>(system::REGISTRY_ROOT_CURRENT_USER), "SOFTWARE\\Test",
         "Text", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The placeholder shows that a successful read overwrites the output and that a failed
        // read leaves it empty.
        std::string value = "left over";
        EXPECT_EQ(frmAbout::GetKeyValue(c.root, c.key, c.value, value), c.read);
        EXPECT_EQ(value, c.expected);
    }
}

} // namespace
} // namespace kestrav::testing
