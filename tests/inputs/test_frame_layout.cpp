#include "InputsFixture.h"

#include "state/Vocabulary.h"

#include <QGroupBox>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace kestrav::testing {
namespace {

std::string describe(const QWidget* w) {
    const QRect r = w->geometry();
    return w->objectName().toStdString() + " at " + std::to_string(r.x()) + "," + std::to_string(r.y()) +
           " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
}

// The controls a container shows on the tab in front.
std::vector<QWidget*> shownChildren(QWidget* container) {
    std::vector<QWidget*> shown;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(container) && !child->objectName().isEmpty()) shown.push_back(child);
    return shown;
}

// Two controls closer than this look as if they touch.
constexpr int LEAST_GAP = 2;
// The style draws a frame's top line within the first rows of its content area: a control this
// close to the top of the content area touches the line.
constexpr int FRAME_LINE_ROWS = 4;

// Every shown control of `container` lies inside `area`, is high enough for its text, shows its
// caption whole, and no two of them overlap or touch.
void expectClearOf(QWidget* container, QRect area, const char* what) {
    const std::vector<QWidget*> children = shownChildren(container);
    for (QWidget* child : children) {
        EXPECT_TRUE(area.contains(child->geometry()))
            << describe(child) << " is not inside the " << what << " of " << describe(container) << " (from "
            << area.top() << " to " << area.bottom() << ")";
        const QSize least = child->minimumSizeHint();
        EXPECT_GE(child->height(), least.height()) << describe(child) << " is lower than its text";
        if (qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child)) {
            EXPECT_GE(child->width(), least.width()) << describe(child) << " cuts off its caption";
        }
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        const QRect withGap = children[i]->geometry().adjusted(-LEAST_GAP, -LEAST_GAP, LEAST_GAP, LEAST_GAP);
        for (std::size_t j = i + 1; j < children.size(); ++j)
            EXPECT_FALSE(withGap.intersects(children[j]->geometry()))
                << describe(children[i]) << " touches " << describe(children[j]);
    }
}

struct Screen {
    const char* name;
    int width;
    int height;
};

// With the main window at its size on a 1024 x 768 and on a 1280 x 1024 screen, each control of
// every tab the animal has stands inside its frame below the frame's caption and line, clear of its
// neighbours, and every frame and control stays on its tab page.
TEST_F(InputsTest, EveryControlStandsClearInsideItsFrame) {
    const Screen screens[] = {{"1024x768", 1024, 768}, {"1280x1024", 1280, 1024}};
    const std::string_view animals[] = {AnimalTypes::LactatingCow, AnimalTypes::ReplacementHeifer,
                                        AnimalTypes::YoungCalf};
    for (const Screen& screen : screens) {
        for (std::string_view animal : animals) {
            SCOPED_TRACE(std::string(screen.name) + ", " + std::string(animal));
            widgets::setScreenMetricsOverride(widgets::ScreenMetrics{screen.width, screen.height, 15, 15});
            state().AnimalType = animal;
            newSession();
            openInputs(0);
            ASSERT_EQ(mainWindow().size(),
                      QSize(std::lround(0.8 * screen.width), std::lround(0.8 * screen.height)));
            const int tabCount = animal == AnimalTypes::YoungCalf ? 2 : 4;
            for (int tab = 0; tab < tabCount; ++tab) {
                SCOPED_TRACE(tabs().tabText(tab).toStdString());
                clickTab(tab);
                ASSERT_EQ(shownTab(), tab);
                QWidget* page = tabs().currentWidget();
                expectClearOf(page, page->rect(), "page");
                for (QGroupBox* frame : page->findChildren<QGroupBox*>())
                    if (frame->isVisibleTo(page))
                        expectClearOf(frame, frame->contentsRect().adjusted(0, FRAME_LINE_ROWS, 0, 0),
                                      "content area");
            }
        }
    }
}

} // namespace
} // namespace kestrav::testing
