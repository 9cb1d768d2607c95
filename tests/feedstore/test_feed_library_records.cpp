/*
 * Tests how a FeedRecord is stored in a keyed feed library and read back from it. A calf-category
 * feed fills the calf columns, and any other feed fills the ordinary ones. Reading fills in
 * defaults and maps calf values back onto the shared fields. The fixture creates and opens a
 * library for writing. addFeed stores a record through writeFeedLibraryRecord, while addRecord
 * sets raw column values so tests can store what the writer never would. readBack first moves the
 * current record with findFeedName, and every field check reads whichever record is current.
 */
#include "FeedLibraryFixtures.h"
#include "support/StateBuilders.h"

#include "feedstore/FeedLibrary.h"
#include "feedstore/FeedLibraryFields.h"
#include "feedstore/FeedLibraryRecords.h"
#include "state/FeedRecordRules.h"

#include <gtest/gtest.h>

#include <set>

using namespace kestrav;
using namespace kestrav::feedstore;
using namespace kestrav::testing;

namespace {

using F = FeedRecord;

// A calf milk feed with calf energy, protein and fat values plus Ash, Ca, its bioavailability and
// VitA. The test below expects its Ash of 7.5 to be stored in the "cAsh (%DM)" column.
FeedRecord calfMilk() {
    FeedRecord f = withNumbers(makeFeed("Mix", "Calf Feed - Milk", 0), {{&F::cDM, 96},
                                                                        {&F::cGE, 5.4f},
                                                                        {&F::cDE, 5.1f},
                                                                        {&F::cME, 4.75f},
                                                                        {&F::cNEm, 4.1f},
                                                                        {&F::cNEg, 3.3f},
                                                                        {&F::cCP, 25},
                                                                        {&F::cEE, 20},
                                                                        {&F::Ash, 7.5f},
                                                                        {&F::Ca, 0.9f},
                                                                        {&F::CaBio, 0.95f},
                                                                        {&F::VitA, 44}});
    f.IFN = "None";
    return f;
}

// A non-calf feed with composition, protein fractions and three digestibilities. Its
// bioavailabilities, CPDigest and FatDigest stay zero, so the round-trip test can show them read
// back as 1.
FeedRecord ordinaryFeed() {
    FeedRecord f = withNumbers(makeFeed("Mix", "Energy Source", 0), {{&F::PAF, 1.04f},
                                                                     {&F::DM, 88},
                                                                     {&F::NDF, 9.5f},
                                                                     {&F::ADF, 3.4f},
                                                                     {&F::CP, 9.4f},
                                                                     {&F::PrtA, 24},
                                                                     {&F::PrtB, 72},
                                                                     {&F::PrtC, 4},
                                                                     {&F::Ash, 1.5f},
                                                                     {&F::Lys, 2.8f},
                                                                     {&F::NFCDigest, 0.98f},
                                                                     {&F::NDFDigest, 0.4f}});
    f.IFN = "4-00-000";
    f.EnergyEqClass = "Concentrate";
    f.ForageDescription = "Concentrate";
    return f;
}

// The fields of the current record that hold a value.
std::set<std::string> nonNullFields(const FeedLibrary& library) {
    // A field counts as Null when the library returns std::monostate for it, so only columns
    // holding some value are collected.
    std::set<std::string> names;
    for (const FeedLibraryField& f : FEED_LIBRARY_FIELDS)
        if (!std::holds_alternative<std::monostate>(library.field(f.name))) names.insert(std::string(f.name));
    return names;
}

class FeedLibraryRecords : public ::testing::Test {
  protected:
    void SetUp() override {
        // The file must exist before openWithKey, and it is opened with the same FIXTURE_KEY it
        // was created with.
        FeedLibrary::createWithKey(m_path, FIXTURE_KEY);
        m_library =
            std::make_unique<FeedLibrary>(FeedLibrary::openWithKey(m_path, OPEN_FOR_WRITING, FIXTURE_KEY));
    }

    void addFeed(FeedRecord feed) {
        m_library->addNew();
        writeFeedLibraryRecord(*m_library, feed);
    }

    // Stores a record with the given fields, the other fields Null.
    void addRecord(const std::vector<std::pair<std::string, FeedLibraryValue>>& fields) {
        m_library->addNew();
        for (const auto& [name, value] : fields)
            m_library->setField(name, value);
        m_library->update();
    }

    // EXPECT rather than ASSERT: a name that is not found records a failure, but the read still
    // goes on from whatever record is current.
    FeedRecord readBack(const std::string& name) {
        EXPECT_TRUE(m_library->findFeedName(name));
        return readFeedLibraryRecord(*m_library);
    }

    LibraryFolder m_folder;
    std::string m_path = m_folder.path();
    std::unique_ptr<FeedLibrary> m_library;
};

} // namespace

TEST_F(FeedLibraryRecords, CalfFeedKeepsItsAshInTheCalfField) {
    addFeed(calfMilk());
    ASSERT_TRUE(m_library->findFeedName("Mix"));
    // The calf feed's Ash lands in the calf ash column, and the ordinary Ash column stays Null.
    EXPECT_EQ(m_library->field("cAsh (%DM)"), FeedLibraryValue{7.5f});
    EXPECT_EQ(m_library->field("Ash (%DM)"), FeedLibraryValue{});
    // The calf set: names, the common minerals, vitamins and bioavailabilities, the calf fields.
    EXPECT_EQ(nonNullFields(*m_library).size(), 44u);

    // Reading reverses the mapping: cAsh 7.5 comes back as Ash, and cAsh reads as 0.
    const FeedRecord read = readBack("Mix");
    EXPECT_EQ(read.Ash, 7.5f);
    EXPECT_EQ(read.cAsh, 0.0f);
    EXPECT_EQ(read.cCP, 25.0f);
    // Derived from cCP rather than stored: 25 gives 23.25, which is 0.93 of it. The starter feed
    // below gives 15 from 20, which is 0.75, so the ratio is not the same for every calf category.
    EXPECT_FLOAT_EQ(read.cDigestibleCP, 23.25f);
    EXPECT_EQ(read.cME, 4.75f);
    EXPECT_EQ(read.VitA, 44.0f);
    EXPECT_EQ(read.CaBio, 0.95f);
    EXPECT_EQ(read.PBio, 1.0f); // written as 0, read as fully available
    // Ordinary-only values such as CP, EnergyEqClass and NFCDigest are not carried for a calf
    // feed.
    EXPECT_EQ(read.CP, 0.0f);
    EXPECT_EQ(read.EnergyEqClass, "");
    EXPECT_EQ(read.NFCDigest, 0.0f);
}

TEST_F(FeedLibraryRecords, OrdinaryFeedRoundTrip) {
    addFeed(ordinaryFeed());
    ASSERT_TRUE(m_library->findFeedName("Mix"));
    // The ordinary set has 69 non-null fields against the calf set's 44, and none of the calf
    // columns is among them.
    EXPECT_EQ(nonNullFields(*m_library).size(), 69u);
    for (const char* calfField : {"cDM (%)", "cME (Mcal/kg)", "cCP (%DM)", "cAsh (%DM)"})
        EXPECT_EQ(m_library->field(calfField), FeedLibraryValue{}) << calfField;

    // Zero bioavailabilities and digestibilities read back as fully available.
    FeedRecord expected = withNumbers(ordinaryFeed(), {{&F::CaBio, 1},
                                                       {&F::PBio, 1},
                                                       {&F::MgBio, 1},
                                                       {&F::ClBio, 1},
                                                       {&F::KBio, 1},
                                                       {&F::NaBio, 1},
                                                       {&F::SBio, 1},
                                                       {&F::CoBio, 1},
                                                       {&F::CuBio, 1},
                                                       {&F::IBio, 1},
                                                       {&F::FeBio, 1},
                                                       {&F::MnBio, 1},
                                                       {&F::SeBio, 1},
                                                       {&F::ZnBio, 1},
                                                       {&F::CPDigest, 1},
                                                       {&F::FatDigest, 1}});
    // The whole record must come back equal once zero bioavailabilities, CPDigest and FatDigest
    // are read as 1. NFCDigest and NDFDigest keep their nonzero values.
    EXPECT_EQ(readBack("Mix"), expected);
}

// Overwriting a record with a feed of the other kind leaves the first kind's columns holding their
// old values instead of clearing them.
TEST_F(FeedLibraryRecords, ReplacingARecordKeepsTheOtherKindsFields) {
    struct Case {
        const char* name;
        FeedRecord first, second;
        std::vector<std::string> kept, replaced;
    };
    const Case cases[] = {
        {"ordinary over calf",
         calfMilk(),
         ordinaryFeed(),
         {"cDM (%)", "cME (Mcal/kg)", "cCP (%DM)", "cAsh (%DM)"},
         {"Category", "CP (%DM)", "Ash (%DM)"}},
        {"calf over ordinary",
         ordinaryFeed(),
         calfMilk(),
         {"CP (%DM)", "Ash (%DM)", "Lys (%CP)", "NDF Digest"},
         {"Category", "cCP (%DM)", "cAsh (%DM)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addFeed(c.first);
        ASSERT_TRUE(m_library->findFeedName("Mix"));
        std::map<std::string, FeedLibraryValue> before;
        for (const std::string& f : c.kept)
            before[f] = m_library->field(f);
        // edit puts the found record into edit mode, so the write replaces it instead of adding a
        // second "Mix".
        m_library->edit();
        FeedRecord second = c.second;
        writeFeedLibraryRecord(*m_library, second);
        // The record is found again before its fields are checked, so the checks read the stored
        // row.
        ASSERT_TRUE(m_library->findFeedName("Mix"));
        for (const std::string& f : c.kept)
            EXPECT_EQ(m_library->field(f), before[f]) << f;
        for (const std::string& f : c.replaced)
            EXPECT_NE(m_library->field(f), FeedLibraryValue{}) << f;
        EXPECT_EQ(m_library->field("Category"), FeedLibraryValue{c.second.Category});
        // Both cases store "Mix", so the record is removed; otherwise the next case's findFeedName
        // could land on this one.
        m_library->remove();
    }
}

// Whether a feed is saved under a new name or over its source record, the writer stores Read Only
// as false and Cys as 0 while keeping the other values.
TEST_F(FeedLibraryRecords, WrittenRecordsAreUserFeedsWithoutCysteine) {
    addRecord({{"Feed Name", std::string("Soybean Meal")},
               {"Category", std::string("Plant Protein")},
               {"Read Only", true},
               {"Cys (%CP)", 1.6f},
               {"CP (%DM)", 53.0f}});
    FeedRecord feed = readBack("Soybean Meal");
    ASSERT_TRUE(feed.ReadOnly);
    // Saved under a new name, and over the record it came from.
    FeedRecord renamed = feed;
    renamed.FeedName = "My Soybean Meal";
    m_library->addNew();
    writeFeedLibraryRecord(*m_library, renamed);
    // The writer clears ReadOnly on the FeedRecord it was passed, not only in the stored row.
    EXPECT_FALSE(renamed.ReadOnly);
    ASSERT_TRUE(m_library->findFeedName("Soybean Meal"));
    m_library->edit();
    writeFeedLibraryRecord(*m_library, feed);
    EXPECT_FALSE(feed.ReadOnly);

    for (const char* name : {"My Soybean Meal", "Soybean Meal"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(m_library->findFeedName(name));
        EXPECT_EQ(m_library->field("Read Only"), FeedLibraryValue{false});
        EXPECT_EQ(m_library->field("Cys (%CP)"), FeedLibraryValue{0.0f});
        EXPECT_EQ(m_library->field("CP (%DM)"), FeedLibraryValue{53.0f});
    }
}

// Three raw records exercise the reader's defaults: a hay with zero digestibilities, a mineral
// with an empty IFN, and a calf starter holding both calf and ordinary values.
TEST_F(FeedLibraryRecords, ReadingAppliesTheDefaults) {
    addRecord({{"Feed Name", std::string("Hay")},
               {"Category", std::string("Grass/Legume Forage")},
               {"NDF (%DM)", 40.0f},
               {"NDFIP (%DM)", 4.0f},
               {"Lignin (%DM)", 6.0f},
               {"NDF Digest", 0.0f},
               {"CP Digest", 0.0f},
               {"P-Bio (g/g)", 0.0f},
               {"Ca-Bio (g/g)", 0.6f}});
    addRecord({{"Feed Name", std::string("Salt")},
               {"Category", std::string("Vitamin/Mineral")},
               {"IFN", std::string("")},
               {"Forage Description", std::string("Dry")},
               {"NDF (%DM)", 5.0f},
               {"NDFIP (%DM)", 5.0f}});
    addRecord({{"Feed Name", std::string("Starter")},
               {"Category", std::string("Calf Feed - Starter")},
               {"cCP (%DM)", 20.0f},
               {"cAsh (%DM)", 7.0f},
               {"Ash (%DM)", 9.0f},
               {"CP (%DM)", 30.0f},
               {"Energy Eq Class", std::string("Concentrate")}});

    const FeedRecord hay = readBack("Hay");
    EXPECT_EQ(hay.IFN, "None"); // Null
    // A stored NDF Digest of 0 is recomputed from NDF 40, NDFIP 4 and lignin 6, which gives about
    // 0.392.
    EXPECT_NEAR(hay.NDFDigest, 0.392, 0.001);
    EXPECT_EQ(hay.NDFDigest, ndfDigestibilityFromComposition(40, 4, 6));
    EXPECT_EQ(hay.CPDigest, 1.0f);
    EXPECT_EQ(hay.NFCDigest, 1.0f);
    EXPECT_EQ(hay.FatDigest, 1.0f);
    // A zero P-Bio reads as 1, but a nonzero Ca-Bio of 0.6 is kept. The missing Zn-Bio, NFC Digest
    // and Fat Digest also read as 1.
    EXPECT_EQ(hay.PBio, 1.0f);
    EXPECT_EQ(hay.CaBio, 0.6f);
    EXPECT_EQ(hay.ZnBio, 1.0f);
    EXPECT_FALSE(hay.ReadOnly);

    const FeedRecord salt = readBack("Salt");
    EXPECT_EQ(salt.IFN, ""); // an empty text is not Null
    // The stored "Dry" reads back as "Concentrate" for this Vitamin/Mineral feed.
    EXPECT_EQ(salt.ForageDescription, "Concentrate");
    EXPECT_EQ(salt.NDFDigest, 0.0f); // cannot be computed: NDF equals NDFIP

    const FeedRecord starter = readBack("Starter");
    EXPECT_EQ(starter.cCP, 20.0f);
    EXPECT_EQ(starter.cDigestibleCP, 15.0f);
    // Ash comes from cAsh, 7, not from the stored 9, and the stored CP of 30 and the energy class
    // are dropped.
    EXPECT_EQ(starter.Ash, 7.0f);
    EXPECT_EQ(starter.CP, 0.0f);
    EXPECT_EQ(starter.EnergyEqClass, "");
    EXPECT_EQ(starter.NDFDigest, 0.0f);
}

// The table is rebuilt by raw SQL through executeDirectly, so the reader meets missing columns and
// mistyped values. It still returns a record, with each field it cannot read left at its default.
TEST(FeedLibraryRecordValues, UnreadableAndMissingValuesLeaveTheirFields) {
    LibraryFolder folder;
    const std::string path = folder.path();
    FeedLibrary::createWithKey(path, FIXTURE_KEY);
    // A table without "IFN" and "NFC Digest", holding values of the wrong kinds.
    executeDirectly(path,
                    "DROP TABLE \"Feed Library\";"
                    "CREATE TABLE \"Feed Library\" (\"Feed Name\" TEXT, \"Category\" TEXT, \"Read Only\", "
                    "\"DM (%AF)\", \"CP (%DM)\", \"NDF (%DM)\", \"Fat (%DM)\", \"Energy Eq Class\");"
                    "INSERT INTO \"Feed Library\" VALUES "
                    "('Odd Feed', 'By-Product/Other', 'maybe', 'abc', 1e300, '31.5', 4, 12);");
    FeedLibrary library = FeedLibrary::openWithKey(path, OPEN_FOR_READING, FIXTURE_KEY);
    const FeedRecord feed = readFeedLibraryRecord(library);
    EXPECT_EQ(feed.FeedName, "Odd Feed");
    EXPECT_FALSE(feed.ReadOnly);
    EXPECT_EQ(feed.IFN, "None");
    // The text 'abc' in the DM column reads as 0.
    EXPECT_EQ(feed.DM, 0.0f);
    // The REAL 1e300 is beyond float range, and the CP field reads as 0.
    EXPECT_EQ(feed.CP, 0.0f);
    EXPECT_EQ(feed.NDF, 31.5f); // a number stored as text still reads
    EXPECT_EQ(feed.Fat, 4.0f);
    // An integer in a text field is read as its decimal text.
    EXPECT_EQ(feed.EnergyEqClass, "12");
    // The NFC Digest column is missing, so the field takes its default of 1, as the IFN field
    // takes "None".
    EXPECT_EQ(feed.NFCDigest, 1.0f);
}
