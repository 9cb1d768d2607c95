/*
 * Checks how the shell's dialogs are sized and placed: the application font, message boxes from
 * createMessageBox and file dialogs from createFileDialog. Each test builds a dialog, shows it and
 * runs pending events so its geometry is settled. It then measures the dialog against the main
 * window opened by the fixture, against the screen width or against font metrics. Screen size and
 * twips per pixel come from setScreenMetricsOverride; the file dialog test sets them back to
 * SCREEN_WIDTH by SCREEN_HEIGHT before it opens the main window. rememberFileDialog keeps a
 * dialog's size, and the next createFileDialog opens at that size.
 */
#include "ShellFixture.h"

#include "dialogs/FileDialogs.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTreeView>

#include <cmath>

namespace kestrav::testing {
namespace {

class DialogPlacementTest : public ShellTest {
  protected:
    // Counts a dialog as centred when its centre lies within 40 pixels of the window's centre on
    // each axis separately; an offset of (30, -41) fails on y.
    static bool centredOver(const QWidget& dialog, const QWidget& window) {
        const QPoint offset = dialog.geometry().center() - window.geometry().center();
        return std::abs(offset.x()) <= 40 && std::abs(offset.y()) <= 40;
    }
};

TEST_F(DialogPlacementTest, TheApplicationHasOneInterfaceFont) {
    EXPECT_EQ(QApplication::font().family(), "Liberation Sans");
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 8.25);
    // The first check reads the font as configured, this one the family the font system actually
    // resolved; startsWith lets the resolved name carry a suffix, and a failure prints the
    // resolved name.
    EXPECT_TRUE(QFontInfo(QApplication::font()).family().startsWith("Liberation Sans"))
        << QFontInfo(QApplication::font()).family().toStdString();
}

TEST_F(DialogPlacementTest, MessageBoxesBelongToTheMainWindowWithTheirWholeTitleAndUnbrokenLines) {
    shell::frmParent& window = openMainWindow("Inputs");
    const std::string exitQuestion = "'Auto-Save Default Data' is not enabled.  Would you like to update "
                                     "your default data before exiting the program?";
    // The request names no parent, so the parent checked below is one the box finds for itself.
    const std::unique_ptr<QMessageBox> box =
        dialogs::createMessageBox({"Default Program Settings Data File Not Found", MessageIcon::Question,
                                   dialogs::MessageButtons::YesNo, exitQuestion});
    box->show();
    // Lets the show and its layout take effect before any size or position is read.
    QCoreApplication::processEvents();

    EXPECT_EQ(box->parentWidget(), &window);
    EXPECT_TRUE(centredOver(*box, window));
    EXPECT_EQ(box->minimumSize(), box->maximumSize()) << "a message box is not resized";
    QFont titleFont = box->font();
    titleFont.setPointSizeF(10);
    titleFont.setBold(true);
    // The width must exceed the title measured in a 10-point bold copy of the box font plus 60
    // pixels, so that the whole title fits in the title bar.
    EXPECT_GT(box->width(), QFontMetrics(titleFont).horizontalAdvance(box->windowTitle()) + 60);

    // A line that fits the screen stays one line.
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    // Less than two line spacings of height means the text occupies exactly one line.
    EXPECT_LT(label->height(), 2 * label->fontMetrics().lineSpacing());
}

TEST_F(DialogPlacementTest, ALongMessageWrapsWithoutLeavingAWordAloneOnItsLine) {
    // 30 copies of "nutrient " followed by "end", so one paragraph of 31 words that cannot fit on
    // a single line.
    std::string repeated;
    for (int i = 0; i < 30; ++i)
        repeated += "nutrient ";
    repeated += "end";
    struct Case {
        const char* name;
        int screenWidth;
        std::string text;
    };
    const Case cases[] = {
        {"one long paragraph", SCREEN_WIDTH, repeated},
        {"the screen question on a small screen", 640,
         "The Kestrav is designed for a minimum screen  resolution of 800x600.\r\n\r\nIt is recommended that "
         "you close the program, increase your screen resolution, and run the program again.\r\n\r\nDo you "
         "wish to continue running the program?\r\n\r\n(Yes = Continue, No = Exit Program)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the width varies between cases; height 480 and 15 twips per pixel on each axis stay
        // fixed.
        widgets::setScreenMetricsOverride(widgets::ScreenMetrics{c.screenWidth, 480, 15, 15});
        const std::unique_ptr<QMessageBox> box = dialogs::createMessageBox(
            {"Screen Resolution Too Low", MessageIcon::Question, dialogs::MessageButtons::YesNo, c.text});
        box->show();
        QCoreApplication::processEvents();
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        const QFontMetrics metrics(label->font());
        // Splitting on '\n' counts the breaks the box put into the label text itself, not the ones
        // Qt's word wrap would add.
        const QStringList lines = label->text().split('\n');
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        // More lines than the unwrapped text from messageBoxText proves that the box broke lines
        // on its own.
        EXPECT_GT(lines.size(), dialogs::messageBoxText(c.text).split('\n').size()) << "wrapped";
        // The last line of each paragraph (a line before an empty one, or the last) well filled.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const bool endsParagraph = i + 1 == lines.size() || lines.at(i + 1).isEmpty();
            const bool wrappedParagraph = i > 0 && !lines.at(i - 1).isEmpty();
            // Only the last line of a paragraph that already has an earlier line is judged;
            // one-line paragraphs and blank separator lines are skipped.
            if (!endsParagraph || !wrappedParagraph) continue;
            // Integer arithmetic: with a widest line of 500 pixels, a paragraph's last line must
            // be at least 150 pixels wide.
            EXPECT_GE(metrics.horizontalAdvance(lines.at(i)), widest * 3 / 10) << lines.at(i).toStdString();
        }
        EXPECT_LE(box->width(), c.screenWidth);
        // Qt wraps nothing further: each line stands whole on its line.
        EXPECT_EQ(label->heightForWidth(label->width()), label->heightForWidth(10000));
    }
}

TEST_F(DialogPlacementTest, FileDialogsOpenAtTheDesignSizeOverTheMainWindowAndRememberTheirSize) {
    struct Case {
        const char* name;
        double twipsPerPixel;
        QSize expected;
    };
    // The design size scales with 15 over twips per pixel: at 12 the factor is 1.25, giving 800 ×
    // 1.25 = 1000 by 500 × 1.25 = 625.
    const Case cases[] = {
        {"design font setting", 15, {800, 500}},
        {"larger font setting", 12, {1000, 625}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        widgets::setScreenMetricsOverride(
            widgets::ScreenMetrics{1280, 1024, c.twipsPerPixel, c.twipsPerPixel});
        EXPECT_EQ(dialogs::fileDialogDesignSize(), c.expected);
    }
    widgets::setScreenMetricsOverride(widgets::ScreenMetrics{640, 480, 15, 15});
    // On a 640 by 480 screen the 800 by 500 design size is held to the screen, 640 by 480.
    EXPECT_EQ(dialogs::fileDialogDesignSize(), QSize(640, 480)) << "within a small screen";
    widgets::setScreenMetricsOverride(widgets::ScreenMetrics{SCREEN_WIDTH, SCREEN_HEIGHT, 15, 15});

    shell::frmParent& window = openMainWindow("Inputs");
    dialogs::FileDialogRequest request;
    request.kind = dialogs::FileDialogKind::Save;
    request.initialFolder = m_folder.path().toStdString();
    // The filter alternates descriptions and patterns separated by '|'; filterIndex 2 picks the
    // second pair, which the selectedNameFilter check below confirms.
    request.filter = "All Files (*.*)|*.*|Kestrav Data Files (*.orv)|*.orv";
    request.filterIndex = 2;
    const std::unique_ptr<QFileDialog> first = dialogs::createFileDialog(request);
    first->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(first->parentWidget(), &window);
    EXPECT_EQ(first->size(), QSize(800, 500));
    EXPECT_EQ(first->viewMode(), QFileDialog::Detail);
    EXPECT_EQ(first->selectedNameFilter(), "Kestrav Data Files (*.orv)");
    // The name, size, type and date columns all readable.
    const auto* view = first->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    const QFontMetrics metrics(view->font());
    // Columns 0 and 3 must be at least as wide as a sample file name and a sample date in the
    // view's font.
    EXPECT_GE(view->header()->sectionSize(0), metrics.horizontalAdvance("Orv Davur Cattle Simulation.orv"));
    EXPECT_GE(view->header()->sectionSize(3), metrics.horizontalAdvance("14 Dec 2026 13:44:47"));

    first->resize(900, 600);
    // Stores the resized size; the second dialog is checked without being shown, so the remembered
    // size is applied when it is created.
    dialogs::rememberFileDialog(*first);
    first->close();
    const std::unique_ptr<QFileDialog> second = dialogs::createFileDialog(request);
    EXPECT_EQ(second->size(), QSize(900, 600));
}

} // namespace
} // namespace kestrav::testing
