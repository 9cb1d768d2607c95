// A simulation the model refuses is said so once per change: the ration window runs the model each
// time it opens and each time the main window stores it (save, load, exit), and the same refusal
// of the same simulation is not shown again.
#include "RationWindowFixture.h"

#include <QPushButton>

namespace kestrav::testing {
namespace {

using dialogs::MessageAnswer;

constexpr const char* REFUSAL = "Error Number :   5\rError Description :  Condition Score is 0; it must be "
                                "between 1 and 5.\r\rNo results are shown.";

TEST_F(RationWindowTest, ARefusedRationIsShownOncePerChange) {
    SimulationState edited =
        withFeeds(makeLactatingCow(), {feedWithDM("Grass Hay", "Grass/Legume Forage", 10, 40),
                                       feedWithDM("Ground Corn", "Energy Source", 15, 88)});
    edited.ConditionScore = 0;
    ScriptedFileDialogs files;
    const std::string path = loadThroughFileMenu(edited, files);
    shell::frmParent& main = m_session->mainWindow();
    const auto ration = [&] { return qobject_cast<ration::frmRation*>(main.frontWorkWindow()); };

    m_messages.expect("Error");
    QTest::keyClick(&main, Qt::Key_F8);
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown().back().text, REFUSAL);

    // The same file loaded again, and an exit not confirmed: the window is read back, closed and
    // opened again, and nothing has changed.
    files.choose(path);
    const std::size_t dialogsBefore = files.shown().size();
    QTest::keyClick(&main, Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(files.shown().size(), dialogsBefore + 1) << "Ctrl+L did not load";
    m_messages.expect("Exit Program?", MessageAnswer::No);
    main.mnuExitProgram->trigger();
    ASSERT_NE(ration(), nullptr);
    EXPECT_EQ(m_messages.shownTitles(), (std::vector<std::string>{"Error", "Exit Program?"}));

    // A change of the ration is run, and refused again.
    m_window = ration();
    m_messages.expect("Error");
    ASSERT_NO_FATAL_FAILURE(typeByHand(2, 1, QStringLiteral("12")));
    EXPECT_EQ(m_messages.shownTitles(), (std::vector<std::string>{"Error", "Exit Program?", "Error"}));
    // Asked for, an estimate says why it cannot be made.
    m_messages.expect("Error");
    QTest::mouseClick(m_window->cmdEstimateIntake(), Qt::LeftButton);
    EXPECT_EQ(m_messages.shown().size(), 4u);
    // Another refusal of the same ration is news.
    state().BodyWeight = 9000;
    m_messages.expect("Error");
    QTest::keyClick(&main, Qt::Key_F8);
    ASSERT_EQ(m_messages.shown().size(), 5u);
    EXPECT_NE(m_messages.shown().back().text.find("Body Weight is 9000"), std::string::npos)
        << m_messages.shown().back().text;
}

} // namespace
} // namespace kestrav::testing
