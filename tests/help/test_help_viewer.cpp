/*
 * Checks that StandardHelpViewer shows a topic from the help file as Qt's What's This pop-up, and
 * that an unreadable path instead brings one message box titled Kestrav Help with the path in its
 * text.
 */
#include "dialogs/MessageBoxes.h"
#include "help/HelpContext.h"
#include "help/HelpWindow.h"
#include "support/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QWhatsThis>

#include <gtest/gtest.h>

namespace kestrav::help {
namespace {

// The pop-up Qt shows for a topic: a top-level widget of its own.
QWidget* shownTopicPopUp() {
    // The pop-up is recognised by its Qt class name, QWhatsThat, among the visible top-level
    // widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && QByteArray(w->metaObject()->className()) == "QWhatsThat") return w;
    return nullptr;
}

TEST(StandardHelpViewer, ShowsATopicAsAPopUpAndReportsAnUnreadableFile) {
    StandardHelpViewer viewer;
    viewer.showTopic(QStringLiteral(KESTRAV_HELP_FILE), 10037, QPoint(100, 100));
    EXPECT_NE(shownTopicPopUp(), nullptr);
    // Hiding the pop-up keeps it from lingering into the second half of the test.
    QWhatsThis::hideText();

    testing::ScriptedMessageBoxes messages;
    messages.expect("Kestrav Help");
    viewer.showTopic(QStringLiteral("/nonexistent/help.html"), 10037, QPoint(100, 100));
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(messages.shown().at(0).text, "Cannot open the help file:\r/nonexistent/help.html");
}

} // namespace
} // namespace kestrav::help
