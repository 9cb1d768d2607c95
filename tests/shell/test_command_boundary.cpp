/*
 * Tests the command boundary. runCommand and reportingErrors catch whatever a command throws and
 * report it in a critical box. A RuntimeError gives its own number and description, and any other
 * exception gives number 5 with its what() text. An ErrorBox can change the title, add a last
 * line, drop the final line break, run hooks before and after the box, or claim errors with a box
 * of its own. The last test sends faults through a toolbar button and a menu command by
 * registering a ration window whose loading throws.
 */
#include "ShellFixture.h"

#include "common/RuntimeError.h"
#include "shell/CommandBoundary.h"

#include <QAction>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

// A ration window whose loading meets a fault: `fail` throws it.
class FaultingWorkWindow : public shell::WorkWindow {
  public:
    // Registered under the ration key, so opening the ration window runs the fault while it is
    // being loaded.
    explicit FaultingWorkWindow(std::function<void()> fail)
        : WorkWindow(shell::RATION_KEY), m_fail(std::move(fail)) {}
    void Form_Load() override {
        placeInClientArea();
        m_fail();
    }

  private:
    std::function<void()> m_fail;
};

class CommandBoundaryTest : public ShellTest {};

// Each case must show exactly one Error box and must not let the exception escape runCommand.
TEST_F(CommandBoundaryTest, ReportsAnErrorInTheErrorBoxAndStopsIt) {
    struct {
        const char* name;
        std::function<void()> command;
        const char* text;
    } cases[] = {
        {"runtime error", [] { throw RuntimeError(ErrorNumber::DivisionByZero); },
         "Error Number :   11\rError Description :  Division by zero\r"},
        {"other exception", [] { throw std::logic_error("no such row"); },
         "Error Number :   5\rError Description :  no such row\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_messages.expect("Error");
        EXPECT_NO_THROW(shell::runCommand(c.command));
        ASSERT_FALSE(m_messages.shown().empty());
        EXPECT_EQ(m_messages.shown().back().icon, MessageIcon::Critical);
        EXPECT_EQ(m_messages.shown().back().text, c.text);
    }
    shell::runCommand([] {}); // a command that succeeds shows nothing
    // Only the two failing cases showed boxes; the command that succeeded added none.
    EXPECT_EQ(m_messages.shown().size(), 2u);
}

TEST_F(CommandBoundaryTest, TheBoxTakesItsTitleLastLineAndLineBreakAndRunsWhatComesAround) {
    const std::function<void()> fail = [] { throw std::runtime_error("disk gone"); };
    // The shared report without a trailing line break. Each case adds the ending it expects.
    const std::string reported = "Error Number :   5\rError Description :  disk gone";
    struct {
        const char* name;
        shell::ErrorBox box;
        const char* title;
        std::string text;
    } cases[] = {
        {"the program's box", {}, "Error", reported + "\r"},
        {"a title and a last line",
         {.title = "Error Saving File", .lastLine = "Not saved.", .finalLineBreak = false},
         "Error Saving File",
         reported + "\r\rNot saved."},
        {"without the final line break", {.finalLineBreak = false}, "Error", reported},
        {"the error's own description as the title", {.title = ""}, "disk gone", reported + "\r"},
    };
    // The hooks record how many boxes had been shown when they ran. This proves beforeBox runs
    // before the box appears and afterBox after it.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> order;
        c.box.beforeBox = [&] { order.push_back("before, " + std::to_string(m_messages.shown().size())); };
        c.box.afterBox = [&] { order.push_back("after, " + std::to_string(m_messages.shown().size())); };
        const std::size_t shown = m_messages.shown().size();
        m_messages.expect(c.title);
        // False signals that the command failed, whichever box reported it.
        EXPECT_FALSE(shell::reportingErrors(c.box, fail));
        ASSERT_EQ(m_messages.shown().size(), shown + 1);
        EXPECT_EQ(m_messages.shown().back().text, c.text);
        EXPECT_EQ(order, (std::vector<std::string>{"before, " + std::to_string(shown),
                                                   "after, " + std::to_string(shown + 1)}));
    }

    // A box of its own takes the place of the usual one for the errors it claims.
    const shell::ErrorBox own{.ownBox = [](const RuntimeError& error) {
        // The own box claims only FileNotFound. Returning false for any other error leaves it to
        // the usual Error box, as the second call below shows.
        if (error.number() != static_cast<int>(ErrorNumber::FileNotFound)) return false;
        dialogs::showMessage("Missing", MessageIcon::Critical, dialogs::MessageButtons::Ok, "gone");
        return true;
    }};
    m_messages.expect("Missing");
    EXPECT_FALSE(shell::reportingErrors(own, [] { throw RuntimeError(ErrorNumber::FileNotFound); }));
    m_messages.expect("Error");
    EXPECT_FALSE(shell::reportingErrors(own, fail));
    EXPECT_EQ(m_messages.shown().back().text, reported + "\r");

    // Nothing shows and nothing runs around a command that succeeds.
    bool ran = false;
    const std::size_t shown = m_messages.shown().size();
    // True for a command that succeeded; afterBox stays unrun because no box was shown.
    EXPECT_TRUE(shell::reportingErrors(shell::ErrorBox{.afterBox = [&] { ran = true; }}, [] {}));
    EXPECT_FALSE(ran);
    EXPECT_EQ(m_messages.shown().size(), shown);
}

TEST_F(CommandBoundaryTest, AFaultInAToolbarOrMenuCommandNeverLeavesTheSlot) {
    struct {
        const char* name;
        std::function<void()> fail;
        const char* text;
    } faults[] = {
        {"model fault", [] { throw RuntimeError(ErrorNumber::DivisionByZero); },
         "Error Number :   11\rError Description :  Division by zero\r"},
        {"other exception", [] { throw std::runtime_error("no window"); },
         "Error Number :   5\rError Description :  no window\r"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        // The factory is replaced for each fault, so the ration window that opens next throws that
        // fault.
        shell::registerWorkWindow(shell::RATION_KEY,
                                  [fail = fault.fail] { return new FaultingWorkWindow(fail); });
        shell::frmParent& window = openMainWindow(shell::FEEDS_KEY);
        // Both ways of opening the ration window are tried for each fault.
        for (QAction* command : {window.toolbarButton(shell::RATION_KEY), window.mnuRation}) {
            SCOPED_TRACE(command->objectName().toStdString());
            // Feeds is brought to the front first, so each trigger asks for the ration window
            // again.
            window.openWorkWindow(shell::FEEDS_KEY);
            m_messages.expect("Error");
            // The fault must be reported inside the slot and never propagate out of trigger().
            EXPECT_NO_THROW(command->trigger());
            EXPECT_EQ(m_messages.shown().back().text, fault.text);
        }
        // The program goes on: the next command works.
        window.mnuFeeds->trigger();
        EXPECT_EQ(window.frontWorkWindow()->key(), QString::fromLatin1(shell::FEEDS_KEY));
        // A fresh session gives the next fault a new main window, built with that fault's factory.
        newSession();
    }
}

} // namespace
