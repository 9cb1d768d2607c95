#include "ShellFixture.h"

#include "common/RuntimeError.h"
#include "shell/CommandBoundary.h"

#include <QAction>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kestrav;
using namespace kestrav::testing;

namespace {

// A ration window whose loading meets a model fault.
class FaultingWorkWindow : public shell::WorkWindow {
  public:
    FaultingWorkWindow() : WorkWindow(shell::RATION_KEY) {}
    void Form_Load() override {
        placeInClientArea();
        throw RuntimeError(ErrorNumber::DivisionByZero);
    }
};

class CommandBoundaryTest : public ShellTest {};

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
        messages.expect("Error");
        EXPECT_NO_THROW(shell::runCommand(c.command));
        ASSERT_FALSE(messages.shown().empty());
        EXPECT_EQ(messages.shown().back().icon, MessageIcon::Critical);
        EXPECT_EQ(messages.shown().back().text, c.text);
    }
    shell::runCommand([] {}); // a command that succeeds shows nothing
    EXPECT_EQ(messages.shown().size(), 2u);
}

TEST_F(CommandBoundaryTest, AFaultInAToolbarOrMenuCommandNeverLeavesTheSlot) {
    shell::registerWorkWindow(shell::RATION_KEY, [] { return new FaultingWorkWindow; });
    shell::frmParent& window = openMainWindow(shell::FEEDS_KEY);
    for (QAction* command : {window.toolbarButton(shell::RATION_KEY), window.mnuRation}) {
        SCOPED_TRACE(command->objectName().toStdString());
        window.openWorkWindow(shell::FEEDS_KEY);
        messages.expect("Error");
        EXPECT_NO_THROW(command->trigger());
        EXPECT_EQ(messages.shown().back().text,
                  "Error Number :   11\rError Description :  Division by zero\r");
    }
}

} // namespace
