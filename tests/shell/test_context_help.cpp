/*
 * Tests context help on a standalone window holding a label, a frame with an option button, and a
 * list. Right-click help is offered on the label, frame and list, while the option button gets
 * only an identifier. The pop-up menu runner is replaced: it records the control remembered while
 * the menu is open and, unless told otherwise, chooses the first item, What's This. Topics shown
 * go to the fixture's recording viewer. Tests that remove that viewer use the real help window
 * built from the help file set here.
 */
#include "ShellFixture.h"

#include "help/HelpContext.h"
#include "help/HelpWindow.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWhatsThis>

#include <cstdlib>
#include <set>

namespace kestrav::testing {
namespace {

using shell::frmParent;

// A window of controls as a work window has them: the label "Age" and the frame "Grazing" (with an
// option button of its own) offer the right-click rule; the list does too.
class ContextHelpTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The real help file, read by the tests that open the help window.
        help::setHelpFilePath(QStringLiteral(KESTRAV_HELP_FILE));
        // The pop-up "opens": the scripted choice runs while it is open, as a real menu's would.
        help::setPopupMenuRunner([this](QMenu* menu, const QPoint&) {
            // The remembered control is captured while the menu is open, because it is cleared
            // once the choice has run.
            m_popUps.push_back(help::WhatsThisControl());
            if (m_chooseWhatsThis) menu->actions().at(0)->trigger();
        });
        auto* layout = new QVBoxLayout(&m_controls);
        lblAge = new QLabel(QStringLiteral("Age"), &m_controls);
        fraGrazing = new QGroupBox(QStringLiteral("Grazing"), &m_controls);
        optGrazing = new QRadioButton(QStringLiteral("Grazing"), fraGrazing);
        // The option sits at (10, 30) in a frame of at least 200 × 120, so (150, 100) lies in the
        // frame but outside the option.
        optGrazing->move(10, 30);
        fraGrazing->setMinimumSize(200, 120);
        lstFeeds = new QListWidget(&m_controls);
        lstFeeds->addItem(QStringLiteral("Corn silage"));
        for (QWidget* w : {static_cast<QWidget*>(lblAge), static_cast<QWidget*>(fraGrazing),
                           static_cast<QWidget*>(lstFeeds)})
            layout->addWidget(w);
        help::offerContextHelp(lblAge, 10037);
        help::offerContextHelp(fraGrazing, 10083);
        // An identifier only, with no right-click rule. This lets the tests tell the two apart.
        help::setHelpIdentifier(optGrazing, 10084);
        help::offerContextHelp(lstFeeds, 10119);
        m_controls.show();
        // Clicks sent before the window is exposed could miss their controls.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_controls));
    }
    void TearDown() override {
        help::setPopupMenuRunner({});
        // Removes any help window left open, so the next test's existing() starts from none.
        if (help::HelpWindow* helpWindow = help::HelpWindow::existing()) delete helpWindow;
        ShellTest::TearDown();
    }

    // A press and a release at `pos`, which defaults to just inside the widget's corner.
    static void release(QWidget* w, Qt::MouseButton button, QPoint pos = {5, 5}) {
        QTest::mouseClick(w, button, {}, pos);
    }

    std::vector<QWidget*> m_popUps;
    bool m_chooseWhatsThis = true;
    QWidget m_controls;
    QLabel* lblAge = nullptr;
    QGroupBox* fraGrazing = nullptr;
    QRadioButton* optGrazing = nullptr;
    QListWidget* lstFeeds = nullptr;
};

TEST_F(ContextHelpTest, RightClickOnAControlShowsTheTopicOfItsIdentifier) {
    openMainWindow("Feeds");
    struct Case {
        const char* name;
        QWidget* target;
        QPoint pos;
        QWidget* remembered;
        int topic;
    };
    const Case cases[] = {
        {"label", lblAge, {5, 5}, lblAge, 10037},
        {"frame outside its option", fraGrazing, {150, 100}, fraGrazing, 10083},
        {"list", lstFeeds->viewport(), {5, 5}, lstFeeds, 10119},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_popUps.clear();
        m_help.m_topics.clear();
        release(c.target, Qt::RightButton, c.pos);
        EXPECT_EQ(m_popUps, (std::vector<QWidget*>{c.remembered}));
        EXPECT_EQ(m_help.m_topics, (std::vector<int>{c.topic}));
        // Choosing the item clears the remembered control again.
        EXPECT_EQ(help::WhatsThisControl(), nullptr);
    }
}

TEST_F(ContextHelpTest, OtherClicksAndControlsWithoutTheRuleOpenNoMenu) {
    openMainWindow("Feeds");
    release(lblAge, Qt::LeftButton);
    release(lblAge, Qt::MiddleButton);
    // The option button has an identifier but no right-click rule, and the frame does not take its
    // clicks over.
    release(optGrazing, Qt::RightButton);
    EXPECT_TRUE(m_popUps.empty());
    EXPECT_TRUE(m_help.m_topics.empty());
    EXPECT_EQ(help::WhatsThisControl(), nullptr);
}

TEST_F(ContextHelpTest, ClosingThePopUpWithoutChoosingLeavesNoControlRemembered) {
    openMainWindow("Feeds");
    m_chooseWhatsThis = false;
    // The menu closes without a choice, so no topic is shown and the control is forgotten.
    release(lblAge, Qt::RightButton);
    EXPECT_EQ(m_popUps, (std::vector<QWidget*>{lblAge}));
    EXPECT_TRUE(m_help.m_topics.empty());
    EXPECT_EQ(help::WhatsThisControl(), nullptr);
    // The menu's item without a remembered control shows nothing.
    frmParent& window = m_session->mainWindow();
    // With no control remembered, the menu item has nothing to show.
    window.mnuContextWT_Click();
    EXPECT_TRUE(m_help.m_topics.empty());
}

TEST_F(ContextHelpTest, WhatsThisModeShowsTheTopicOfTheNextControlClicked) {
    frmParent& window = openMainWindow("Feeds");
    window.mnuWhatsThis_Click();
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    // In What's This mode the click is used only to show the option's topic, and it also ends the
    // mode.
    release(optGrazing, Qt::LeftButton);
    EXPECT_EQ(m_help.m_topics, (std::vector<int>{10084}));
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    EXPECT_FALSE(optGrazing->isChecked()) << "the click did something besides showing help";
}

// Shift+F1 shows the topic of the control with the focus in any window; a control without a topic
// of its own shows that of the control it is part of, as What's This does for a click.
TEST_F(ContextHelpTest, TheWhatsThisKeyShowsTheFocusedControlsTopicInAnyWindow) {
    openMainWindow("Feeds");
    // A box with no topic of its own, inside the frame, so the key should fall back to the frame's
    // topic, 10083.
    auto* txtInFrame = new QLineEdit(fraGrazing);
    txtInFrame->move(10, 70);
    txtInFrame->show();
    QWidget plain;
    auto* txtPlain = new QLineEdit(&plain);
    plain.show();
    struct Case {
        const char* name;
        QWidget* control;
        std::vector<int> topics;
    };
    const Case cases[] = {
        {"option button", optGrazing, {10084}},
        {"list", lstFeeds, {10119}},
        {"box in a frame", txtInFrame, {10083}},
        {"window without topics", txtPlain, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pressWhatsThisKeyIn(c.control), c.topics);
    }

    // Only Shift+F1 is the key.
    optGrazing->setFocus(Qt::TabFocusReason);
    QTest::keyClick(optGrazing, Qt::Key_F1, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(optGrazing, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_TRUE(m_help.m_topics.empty());
    // The key goes with the main window.
    m_session.reset();
    EXPECT_TRUE(pressWhatsThisKeyIn(optGrazing).empty());
}

// No shortcut of the main window fires while an application-modal dialog is open; the key does.
TEST_F(ContextHelpTest, TheWhatsThisKeyWorksInAnApplicationModalDialog) {
    frmParent& window = openMainWindow("Feeds");
    // A dialog that blocks every other window, yet the key must still work inside it.
    QWidget dialog(&window, Qt::Dialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    auto* cmdCancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    help::offerContextHelp(cmdCancel, 10166);
    dialog.show();
    EXPECT_EQ(pressWhatsThisKeyIn(cmdCancel), (std::vector<int>{10166}));
}

TEST_F(ContextHelpTest, ContentsOpensTheHelpWindowOnTheContents) {
    // Removing the recording viewer makes the program open its own help window.
    help::installHelpViewer(nullptr);
    useRecordingWindows();
    frmParent& window = openMainWindow("Ration");
    // Clears the log of the opening, so any work-window activity caused by the help button would
    // show below.
    takeLog();

    window.mnuContents_Click();
    help::HelpWindow* helpWindow = help::HelpWindow::existing();
    ASSERT_NE(helpWindow, nullptr);
    EXPECT_TRUE(helpWindow->isVisible());
    EXPECT_EQ(helpWindow->browser()->source().fragment(), "contents");
    EXPECT_TRUE(helpWindow->browser()->toPlainText().startsWith(QStringLiteral("Kestrav Help")));

    // The toolbar's button opens the same window and leaves the work window in front.
    window.Toolbar_ButtonClick(shell::HELP_KEY);
    EXPECT_EQ(help::HelpWindow::existing(), helpWindow);
    // The help button neither opens nor refreshes a work window, and Ration stays in front.
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(window.frontWorkWindow()->key(), "Ration");
}

TEST_F(ContextHelpTest, TheHelpWindowStandsOverTheMainWindowWithContentsIndexSearchAndHistory) {
    help::installHelpViewer(nullptr);
    frmParent& window = openMainWindow("Feeds");
    window.mnuContents_Click();
    help::HelpWindow* helpWindow = help::HelpWindow::existing();
    ASSERT_NE(helpWindow, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(helpWindow->parentWidget(), &window);
    EXPECT_TRUE(helpWindow->isWindow());
    const QPoint offset = helpWindow->geometry().center() - window.geometry().center();
    EXPECT_LE(std::abs(offset.x()), 40);
    EXPECT_LE(std::abs(offset.y()), 40);

    // Contents: the sections with each heading once.
    QTreeWidget* contents = helpWindow->contents();
    // More than five sections. Headings are compared case-folded, so two that differ only in case
    // count as duplicates.
    ASSERT_GT(contents->topLevelItemCount(), 5);
    EXPECT_EQ(contents->topLevelItem(0)->text(0), "The main window");
    int entries = 0;
    for (int s = 0; s < contents->topLevelItemCount(); ++s) {
        const QTreeWidgetItem* section = contents->topLevelItem(s);
        std::set<QString> headings;
        for (int t = 0; t < section->childCount(); ++t, ++entries)
            EXPECT_TRUE(headings.insert(section->child(t)->text(0).toCaseFolded()).second)
                << section->child(t)->text(0).toStdString();
    }
    EXPECT_GT(entries, 50);

    // Index: every heading once, in alphabetical order.
    QListWidget* index = helpWindow->index();
    ASSERT_GT(index->count(), 50);
    const QCollator order = help::indexOrder();
    for (int row = 1; row < index->count(); ++row)
        EXPECT_LT(order.compare(index->item(row - 1)->text(), index->item(row)->text()), 0)
            << index->item(row)->text().toStdString();
    // Numbers inside headings sort by value, so "2" comes before "10".
    EXPECT_LT(index->row(index->findItems("Ration result 2", Qt::MatchExactly).value(0)),
              index->row(index->findItems("Ration result 10", Qt::MatchExactly).value(0)));

    // The search box keeps the topics that hold every word, in the heading or the text.
    const auto shown = [index] {
        QStringList titles;
        for (int row = 0; row < index->count(); ++row)
            if (!index->item(row)->isHidden()) titles << index->item(row)->text();
        return titles;
    };
    // Search matches whole words: "wind" finds "Wind Speed", but not a topic whose text only says
    // "window".
    helpWindow->search()->setText(QStringLiteral("wind"));
    EXPECT_TRUE(shown().contains("Wind Speed"));
    EXPECT_FALSE(shown().contains("Toolbar")) << "found by \"window\" in its text";
    helpWindow->search()->setText(QStringLiteral("maintenance"));
    EXPECT_TRUE(shown().contains("Body Weight")) << "found in the text";
    EXPECT_LT(shown().size(), index->count());
    // Words match regardless of case, and a topic must hold every word to stay shown.
    helpWindow->search()->setText(QStringLiteral("LACTATION number"));
    EXPECT_TRUE(shown().contains("Lactation Number"));
    helpWindow->search()->setText(QStringLiteral("no such words here"));
    EXPECT_TRUE(shown().isEmpty());
    helpWindow->search()->clear();
    EXPECT_EQ(shown().size(), index->count());

    // Choosing entries, then Back and Forward.
    EXPECT_FALSE(helpWindow->backButton()->isEnabled());
    const QList<QListWidgetItem*> toolbar = index->findItems(QStringLiteral("Toolbar"), Qt::MatchExactly);
    ASSERT_EQ(toolbar.size(), 1);
    emit index->itemClicked(toolbar.front());
    EXPECT_EQ(helpWindow->browser()->source().fragment(), "topic-10002");
    // The third entry of the first section leads to another topic, and this gives Back something
    // to return to.
    emit contents->itemClicked(contents->topLevelItem(0)->child(2), 0);
    EXPECT_EQ(helpWindow->browser()->source().fragment(), "topic-10003");
    ASSERT_TRUE(helpWindow->backButton()->isEnabled());
    helpWindow->backButton()->click();
    EXPECT_EQ(helpWindow->browser()->source().fragment(), "topic-10002");
    ASSERT_TRUE(helpWindow->forwardButton()->isEnabled());
    helpWindow->forwardButton()->click();
    EXPECT_EQ(helpWindow->browser()->source().fragment(), "topic-10003");

    // Escape closes the help window, and it counts as gone once the event loop has run.
    QTest::keyClick(helpWindow, Qt::Key_Escape);
    EXPECT_TRUE(processEventsUntil([] { return help::HelpWindow::existing() == nullptr; }));
}

TEST_F(ContextHelpTest, AMissingHelpFileIsReported) {
    help::installHelpViewer(nullptr);
    // A path to a help file that does not exist, in the test's empty folder.
    help::setHelpFilePath(m_folder.path() + "/none.html");
    frmParent& window = openMainWindow("Feeds");
    m_messages.expect("Kestrav Help");
    window.mnuContents_Click();
    // The failure is reported in a box and no help window is opened.
    EXPECT_EQ(help::HelpWindow::existing(), nullptr);
}

} // namespace
} // namespace kestrav::testing
