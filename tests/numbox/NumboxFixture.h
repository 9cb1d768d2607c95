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
            m_messages.push_back({parent, title, text});
            m_messageHadFocusOn = QApplication::focusWidget();
        };
        hooks.beep = [this] { ++m_beeps; };
        library().setHooks(&hooks);

        m_window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_window.get());
        m_before = new QLineEdit(m_window.get());
        m_box = library().createNumTextbox(m_window.get());
        ASSERT_NE(m_box, nullptr);
        m_after = new QLineEdit(m_window.get());
        layout->addWidget(m_before);
        layout->addWidget(m_box->widget());
        layout->addWidget(m_after);
        ASSERT_NO_FATAL_FAILURE(activate(*m_window));
        m_before->setFocus(Qt::OtherFocusReason);
    }

    void TearDown() override {
        m_window.reset();
        library().setHooks(nullptr);
    }

    // Shows `w` and makes it the active window, as a message box or another program does.
    static void activate(QWidget& w) {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    QLineEdit* edit() { return m_box->txtValue(); }

    // Tabs from the line edit before the box into it.
    void tabIn() {
        m_before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(m_before, Qt::Key_Tab);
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

    std::unique_ptr<QWidget> m_window;
    QLineEdit* m_before = nullptr;
    OrvNumTextboxInterface* m_box = nullptr;
    QLineEdit* m_after = nullptr;
    std::vector<ShownMessage> m_messages;
    QWidget* m_messageHadFocusOn = nullptr;
    int m_beeps = 0;
};

} // namespace duvex::test
