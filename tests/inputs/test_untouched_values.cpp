// What the user did not change stays as it was: values left alone keep every digit, and a box
// that refuses an entry changes no other box. What the user typed is stored, whatever it equals.
#include "InputsFixture.h"

#include "common/NumberParse.h"
#include "dialogs/FileDialogs.h"
#include "inputs/AnimalTypeDefaults.h"
#include "model/Model.h"
#include "ration/frmRation.h"
#include "state/FileMessages.h"
#include "state/SimulationFile.h"
#include "support/ScriptedFileDialogs.h"

#include <QFile>
#include <QMessageBox>
#include <QTimer>

namespace kestrav::testing {
namespace {

struct IgnoredFileMessages : FileMessageSink {
    void show(const FileMessage& message) override { ADD_FAILURE() << message.text; }
};

std::string bytesOf(const std::string& path) {
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

FeedRecord feed(const char* name, float amount, float dm) {
    FeedRecord f = makeFeed(name, "Forage", amount);
    f.DM = dm;
    f.CP = 15;
    f.NDF = 45;
    return f;
}

// An animal of `type` whose inputs have more digits than the window shows.
SimulationState finerThanShown(const char* type) {
    SimulationState s =
        withFeeds(makeLactatingCow(), {feed("Hay", 6.72406f, 88.3f), feed("Corn", 3.30417f, 35.1f)});
    inputs::applyAnimalTypeDefaults(s, type);
    s.AnimalType = type;
    s.Age += 0.37f;
    s.BodyWeight += 0.48f;
    s.ConditionScore += 0.17f;
    s.MatureWeight = 682.2f;
    s.CalfBirthWeight = 42.64f;
    if (s.AnimalType == "Lactating Cow") {
        s.MilkProduction = 9.1234f;
        s.MilkFat = 3.5123f;
        s.MilkTrueProtein = 3.0123f;
        s.MilkLactose = 4.8123f;
        s.TrueProteinBasis = false;
    }
    s.Temperature = 6.333f;
    s.PreviousTemperature = 5.555f;
    s.WindSpeed = 3.217f;
    s.HairDepth = 0.533f;
    s.CalfBodyWeight += 0.444f;
    s.CalfTemperature = 18.777f;
    if (s.AnimalType == "Young Calf") s.resetFeeds(0);
    s.TotalDMI = 0;
    for (int i = 1; i <= s.NumFeeds; ++i)
        s.TotalDMI += s.feed(i).Amount;
    return s;
}

// Every factory animal and an animal with values finer than shown, in both unit systems: every tab
// and the ration window visited without an edit, then saved, gives back the file it was read from.
TEST_F(InputsTest, LookingAtEveryTabAndTheRationChangesNoByteOfTheFile) {
    ASSERT_TRUE(ration::registerRationWindow(QStringLiteral(DUVEX_PROGRAM_DIR)));
    std::vector<std::pair<std::string, SimulationState>> animals;
    for (const char* type : {"Lactating Cow", "Dry Cow", "Replacement Heifer", "Young Calf"}) {
        SimulationState factory = makeLactatingCow();
        inputs::applyAnimalTypeDefaults(factory, type);
        factory.AnimalType = type;
        animals.emplace_back(std::string(type) + ", factory", factory);
        animals.emplace_back(std::string(type) + ", finer than shown", finerThanShown(type));
    }
    const std::string original = m_folder.filePath("original.orv").toStdString();
    testing::ScriptedFileDialogs dialogs;
    int run = 0;
    for (auto& [name, animal] : animals) {
        for (const bool metric : {true, false}) {
            SCOPED_TRACE(name + (metric ? ", metric" : ", English"));
            SimulationState s = animal;
            s.MetricUnits = metric;
            // What the description tab stores for a type that has no use for an input is its rule.
            if (s.AnimalType == "Dry Cow" || s.AnimalType == "Replacement Heifer")
                s.DaysInMilk = s.LactationNumber = 0;
            // The file as the model leaves it: the feeds' energy values are the model's own.
            if (s.TotalDMI > 0) RunComputations(s);
            SaveSimulationDataFile(s, original);
            IgnoredFileMessages sink;
            ASSERT_TRUE(LoadSimulationDataFile(state(), original, sink));
            state().AppPath = m_folder.path().toStdString();
            openInputs(0);
            for (int tab : {1, 2, 3, 0, 1})
                clickTab(tab);
            mainWindow().mnuRation_Click();
            const std::string saved = m_folder.filePath(QString("saved%1").arg(++run)).toStdString();
            dialogs.choose(saved);
            m_messages.expect("Save File");
            mainWindow().mnuSaveSimulationAs_Click();
            EXPECT_EQ(bytesOf(saved + ".orv"), bytesOf(original));
            EXPECT_TRUE(m_rangeMessages.empty());
            newSession();
        }
    }
}

// A number typed into a box is stored, also when it is the one the box was filled with: changed,
// saved, typed back and saved again, the file holds what was typed last, and so does the tab when
// it is shown again. A box nobody typed into beside it keeps every digit.
TEST_F(InputsTest, ANumberTypedBackAfterASaveIsTheOneSaved) {
    struct Case {
        const char* name;
        int16_t tab;
        const char* box;
        const char* changed;
        const char* typedBack;
        float SimulationState::*member;
        float typedBackValue;
        const char* shown;
    };
    const Case cases[] = {
        {"body weight", 1, "txtBodyWeight", "700", "650", &SimulationState::BodyWeight, 650, "650 kg"},
        {"mature weight", 2, "txtMatureWeight", "700", "650", &SimulationState::MatureWeight, 650, "650 kg"},
        {"milk fat", 2, "txtMilkFat", "4", "3.5", &SimulationState::MilkFat, 3.5f, "3.50 (%)"},
        {"temperature", 3, "txtTemperature", "25", "20", &SimulationState::Temperature, 20, "20.0 deg C"},
    };
    testing::ScriptedFileDialogs dialogs;
    int saves = 0;
    const auto savedAs = [&] {
        const std::string path = m_folder.filePath(QString("saved%1").arg(++saves)).toStdString();
        dialogs.choose(path);
        m_messages.expect("Save File");
        mainWindow().mnuSaveSimulationAs_Click();
        SimulationState read;
        IgnoredFileMessages sink;
        EXPECT_TRUE(LoadSimulationDataFile(read, path + ".orv", sink));
        return read;
    };
    for (const Case& c : cases) {
        for (const bool finer : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (finer ? ", stored finer than shown" : ""));
            state().*c.member = c.typedBackValue + (finer ? 0.0037f : 0.0f);
            state().ConditionScore = 3.17f;
            openInputs(c.tab);
            ASSERT_EQ(text(c.box), c.shown);
            if (finer) {
                // Typed as it is shown: what was typed is what is stored.
                typeInto(c.box, c.typedBack);
                clickTab(0);
                EXPECT_EQ(state().*c.member, c.typedBackValue);
                EXPECT_EQ(state().ConditionScore, 3.17f);
                clickTab(c.tab);
            }
            typeInto(c.box, c.changed);
            EXPECT_EQ(savedAs().*c.member, parseFloat(c.changed));
            typeInto(c.box, c.typedBack);
            const SimulationState read = savedAs();
            EXPECT_EQ(read.*c.member, c.typedBackValue);
            EXPECT_EQ(read.ConditionScore, 3.17f);
            clickTab(0);
            clickTab(c.tab);
            EXPECT_EQ(text(c.box), c.shown);
            EXPECT_EQ(state().*c.member, c.typedBackValue);
            newSession();
        }
    }
}

TEST_F(InputsTest, ARefusedEntryChangesNoOtherBox) {
    // The range message as the user meets it: a modal box that takes the focus, closed with Enter.
    duvex::DuvexHooks hooks;
    hooks.beep = [] {};
    hooks.criticalMessage = [this](QWidget* parent, const QString& title, const QString& text) {
        m_rangeMessages.push_back((title + ": " + text).toStdString());
        QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
        QTimer::singleShot(0, &box, [&box] {
            box.activateWindow();
            QTest::keyClick(&box, Qt::Key_Return);
        });
        box.exec();
    };
    duvexLibrary().setHooks(&hooks);
    for (const bool metric : {true, false}) {
        SCOPED_TRACE(metric ? "metric" : "English");
        state().MetricUnits = metric;
        openInputs(1);
        const SimulationState before = state();
        const std::string pregnant = text("txtDaysPregnant");
        const std::string weight = text("txtBodyWeight");
        typeInto("txtBodyWeight", "9000");
        ASSERT_TRUE(processEventsUntil([&] { return !m_rangeMessages.empty(); }));
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        EXPECT_EQ(m_rangeMessages.front(), metric ? "Invalid Entry: Value must be between 227 and 1364."
                                                  : "Invalid Entry: Value must be between 500 and 3000.");
        // The refused box has the focus again and its old value; the next box is as it was.
        // The window manager gives the window back its activation when the message box closes.
        mainWindow().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
        EXPECT_TRUE(box("txtBodyWeight")->txtValue()->hasFocus());
        EXPECT_EQ(text("txtDaysPregnant"), pregnant.substr(1)); // " 122 days" passed through
        clickTab(0);
        EXPECT_EQ(text("txtBodyWeight"), weight);
        EXPECT_EQ(state().BodyWeight, before.BodyWeight);
        EXPECT_EQ(state().DaysPregnant, before.DaysPregnant);
        m_rangeMessages.clear();
        newSession();
        duvexLibrary().setHooks(&hooks);
    }
}

} // namespace
} // namespace kestrav::testing
