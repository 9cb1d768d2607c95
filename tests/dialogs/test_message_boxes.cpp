/*
 * Checks the message-box and file-dialog functions against scripted answers. Carriage returns in a
 * text become Qt line breaks, and each scripted answer is used in order. Any box or dialog the
 * script did not expect is recorded and counted. File reports go to a box with only an Ok button,
 * and pipe-separated filters become Qt name filters.
 */
#include "dialogs/FileDialogs.h"
#include "dialogs/MessageBoxes.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

namespace kestrav::dialogs {
namespace {

TEST(MessageBoxes, LineBreaksOfTheTextBecomeQtLineBreaks) {
    // A lone \r and a \r\n pair each become one \n, so a doubled break stays doubled.
    const std::pair<const char*, const char*> cases[] = {
        {"one\rtwo", "one\ntwo"},
        {"one\r\rtwo", "one\n\ntwo"},
        {"one\r\n\r\ntwo", "one\n\ntwo"},
        {"no break", "no break"},
    };
    for (const auto& [text, shown] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(messageBoxText(text), shown);
    }
}

TEST(MessageBoxes, ScriptedAnswersComeInOrderAndStrayBoxesAreCaught) {
    testing::ScriptedMessageBoxes boxes;
    std::vector<std::string> stray;
    boxes.m_onUnexpected = [&](const MessageRequest& m) { stray.push_back(m.title); };
    boxes.expect("First", MessageAnswer::Yes);
    boxes.expect("Second", MessageAnswer::Cancel);

    // "Other" does not match the head of the script, so that box is stray and "Second" is still
    // next. "Late" comes after the script is used up.
    EXPECT_EQ(showMessage("First", MessageIcon::Question, MessageButtons::YesNo, "?"), MessageAnswer::Yes);
    // A box other than the next scripted one is unexpected and answered with its last button.
    EXPECT_EQ(showMessage("Other", MessageIcon::Question, MessageButtons::YesNo, "?"), MessageAnswer::No);
    EXPECT_EQ(showMessage("Second", MessageIcon::Question, MessageButtons::YesNoCancel, "?"),
              MessageAnswer::Cancel);
    EXPECT_EQ(showMessage("Late", MessageIcon::Information, MessageButtons::Ok, "."), MessageAnswer::Ok);

    // Stray boxes reach m_onUnexpected in order, while shownTitles records every box shown.
    EXPECT_EQ(stray, (std::vector<std::string>{"Other", "Late"}));
    EXPECT_EQ(boxes.shownTitles(), (std::vector<std::string>{"First", "Other", "Second", "Late"}));
    EXPECT_EQ(boxes.pending(), 0u);
}

TEST(MessageBoxes, FileReportsAreShownWithAnOkButton) {
    testing::ScriptedMessageBoxes boxes;
    boxes.expect("Error");
    MessageBoxFileSink sink;
    sink.show(
        {"Error", MessageIcon::Critical, "Error Number :   62\rError Description :  Input past end of file"});
    // The recorded request keeps the raw \r of the report, since the line-break conversion is not
    // applied to it.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(boxes.shown()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(boxes.shown()[0].text, "Error Number :   62\rError Description :  Input past end of file");
}

TEST(FileDialogs, FiltersAndScriptedAnswers) {
    EXPECT_EQ(qtNameFilters("All Files (*.*)|*.*|Kestrav Data Files (*.orv)|*.orv"),
              (QStringList{"All Files (*.*)", "Kestrav Data Files (*.orv)"}));
    // A description without patterns gets them appended in brackets, with the semicolons between
    // them turned into spaces.
    EXPECT_EQ(qtNameFilters("Text|*.txt;*.csv"), QStringList{"Text (*.txt *.csv)"});

    FileDialogRequest save;
    save.kind = FileDialogKind::Save;
    const FileDialogRequest open;
    testing::ScriptedFileDialogs dialogs;
    // The script holds one chosen path and one cancel, used by the first two dialogs in order, and
    // fileTitle is the last part of that path.
    dialogs.choose("/data/herd/cow.orv");
    dialogs.cancel();
    const std::optional<FileDialogResult> chosen = showFileDialog(save);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->fileName, "/data/herd/cow.orv");
    EXPECT_EQ(chosen->fileTitle, "cow.orv");
    EXPECT_FALSE(showFileDialog(open));
    EXPECT_EQ(dialogs.unexpected(), 0u);
    // A third dialog finds the script empty, returns nothing and counts as unexpected, yet shown
    // still lists all three.
    EXPECT_FALSE(showFileDialog(open));
    EXPECT_EQ(dialogs.unexpected(), 1u);
    EXPECT_EQ(dialogs.shown().size(), 3u);
}

} // namespace
} // namespace kestrav::dialogs
