/*
 * Checks that the shared library() factory builds the control only from its exact ProgID and
 * parents it to the given host. It also checks that a folder without the library reports why and
 * makes no control, and that a fresh box starts with the settings of one placed for the first
 * time.
 */
#include "NumboxFixture.h"

namespace duvex::test {
namespace {

TEST(DuvexFactory, CreatesTheControlByItsProgIdOnly) {
    ASSERT_TRUE(library().isLoaded()) << library().errorString().toStdString();
    // host is declared before control, so control is destroyed first and the host never deletes it
    // a second time.
    QWidget host;
    std::unique_ptr<QWidget> control(library().createControl("Duvex.OrvNumTextbox", &host));
    ASSERT_NE(control, nullptr);
    EXPECT_NE(qobject_cast<OrvNumTextboxInterface*>(control.get()), nullptr);
    EXPECT_EQ(control->parentWidget(), &host);
    // The name differs only in the case of one letter, so the ProgID match is case-sensitive.
    EXPECT_EQ(library().createControl("Duvex.OrvNumTextBox", &host), nullptr); // the ProgID is exact
    EXPECT_EQ(library().createControl("", &host), nullptr);
    // A null ProgID gives null, like an empty one.
    EXPECT_EQ(library().createControl(nullptr, &host), nullptr);
}

TEST(DuvexFactory, ReportsALibraryThatIsNotThere) {
    DuvexLibrary missing("/nonexistent-folder");
    EXPECT_FALSE(missing.isLoaded());
    EXPECT_FALSE(missing.errorString().isEmpty());
    // An unloaded library still answers createNumTextbox, with null.
    EXPECT_EQ(missing.createNumTextbox(nullptr), nullptr);
}

TEST(DuvexFactory, ANewControlHasTheSettingsOfABoxPlacedForTheFirstTime) {
    std::unique_ptr<OrvNumTextboxInterface> box(library().createNumTextbox(nullptr));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->MinValue(), 0.0f);
    EXPECT_EQ(box->MaxValue(), 100.0f);
    EXPECT_TRUE(box->Natural());
    EXPECT_EQ(box->Text(), "0");
    EXPECT_EQ(box->DecFormat(), "0");
    EXPECT_EQ(box->Units(), "");
    EXPECT_EQ(box->TextBoxName(), "");
    EXPECT_TRUE(box->Enabled());
    EXPECT_EQ(box->Alignment(), 2);
    EXPECT_EQ(box->Appearance(), 1);
    EXPECT_EQ(box->BorderStyle(), 1);
    EXPECT_EQ(box->ForeColor(), 0x80000008u);
    EXPECT_EQ(box->BackColor(), 0x80000005u);
    EXPECT_EQ(box->txtValue()->objectName(), "txtValue");
}

} // namespace
} // namespace duvex::test
