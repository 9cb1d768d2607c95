#pragma once

#include "numbox/DuvexHost.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace duvex::test {

// The library as the program loads it: from the program folder, by ProgID.
inline DuvexLibrary& library() {
    static DuvexLibrary loaded(DUVEX_PROGRAM_DIR);
    return loaded;
}

struct ShownMessage {
    QWidget* parent;
    QString title;
    QString text;
};

// A host window with a line edit before and after one numeric box, shown and active, and the
// library's message box and beep replaced by recorders.
class NumboxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(library().isLoaded()) << library().errorString().toStdString();
        DuvexHooks hooks;
        hooks.criticalMessage = [this](QWidget* parent, const QString& title, const QString& text) {
            messages.push_back({parent, title, text});
            messageHadFocusOn = QApplication::focusWidget();
        };
        hooks.beep = [this] { ++beeps; };
        library().setHooks(&hooks);

        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        before = new QLineEdit(window.get());
        box = library().createNumTextbox(window.get());
        ASSERT_NE(box, nullptr);
        after = new QLineEdit(window.get());
        layout->addWidget(before);
        layout->addWidget(box->widget());
        layout->addWidget(after);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        before->setFocus(Qt::OtherFocusReason);
    }

    void TearDown() override {
        window.reset();
        library().setHooks(nullptr);
    }

    QLineEdit* edit() { return box->txtValue(); }

    // Tabs from the line edit before the box into it.
    void tabIn() {
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(edit()->hasFocus());
    }
    void type(const char* keys) { QTest::keyClicks(edit(), keys); }
    // Tabs out of the box and lets deferred work (the range message) run.
    void tabOut() {
        QTest::keyClick(edit(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    void enterAndLeave(const char* keys) {
        tabIn();
        type(keys);
        tabOut();
    }
    bool wholeTextSelected() {
        return edit()->selectionStart() == 0 && edit()->selectedText() == edit()->text();
    }

    std::unique_ptr<QWidget> window;
    QLineEdit* before = nullptr;
    OrvNumTextboxInterface* box = nullptr;
    QLineEdit* after = nullptr;
    std::vector<ShownMessage> messages;
    QWidget* messageHadFocusOn = nullptr;
    int beeps = 0;
};

} // namespace duvex::test
