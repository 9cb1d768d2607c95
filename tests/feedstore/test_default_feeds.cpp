// The default feeds as the build ships them in the program folder's feed library.
#include "FeedLibraryFixtures.h"

#include "feedstore/FeedLibrary.h"
#include "feedstore/FeedLibraryFields.h"
#include "state/Vocabulary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

using namespace kestrav;
using namespace kestrav::feedstore;
using namespace kestrav::testing;

namespace {

// A private copy of the shipped library: an opening holds its file exclusively, and tests of this
// folder may run in parallel processes.
const std::string& shippedLibrary() {
    // Static, so the temporary folder and the copy in it last for the whole process and the copy
    // is made only on the first call.
    static const LibraryFolder folder;
    static const std::string copy = [] {
        const std::string path = folder.path();
        // Runs only once because of the static initialisation. copy_file throws if the destination
        // already exists.
        std::filesystem::copy_file(KESTRAV_SHIPPED_FEED_LIBRARY, path);
        return path;
    }();
    return copy;
}

// One default feed: its numbers and texts by field name (Null fields absent).
struct DefaultFeed {
    // std::less<> lets find and count take a string_view without building a std::string.
    std::map<std::string, float, std::less<>> numbers;
    std::map<std::string, std::string, std::less<>> texts;
    // Set from any field read as a bool. If there were several, the last one in
    // FEED_LIBRARY_FIELDS would win.
    std::optional<bool> readOnly;

    float operator[](std::string_view name) const {
        const auto found = numbers.find(name);
        // The value far below zero makes an absent number fail the GE 0 and GT 0 checks instead of
        // passing as zero.
        return found == numbers.end() ? -1e30f : found->second;
    }
    bool has(std::string_view name) const { return numbers.count(name) || texts.count(name); }
    std::string text(std::string_view name) const {
        const auto found = texts.find(name);
        // "<Null>" belongs to none of the expected sets or categories, so a missing text fails
        // those checks.
        return found == texts.end() ? "<Null>" : found->second;
    }
};

// Each record becomes one DefaultFeed. A value that is none of float, text or bool adds nothing,
// which is how Null fields come to be absent.
std::vector<DefaultFeed> readShippedFeeds() {
    std::vector<DefaultFeed> feeds;
    FeedLibrary library = FeedLibrary::open(shippedLibrary(), OPEN_FOR_READING);
    for (library.moveFirst(); !library.eof(); library.moveNext()) {
        DefaultFeed feed;
        for (const FeedLibraryField& f : FEED_LIBRARY_FIELDS) {
            const FeedLibraryValue value = library.field(f.name);
            if (const auto* number = std::get_if<float>(&value)) feed.numbers.emplace(f.name, *number);
            if (const auto* text = std::get_if<std::string>(&value)) feed.texts.emplace(f.name, *text);
            if (const auto* flag = std::get_if<bool>(&value)) feed.readOnly = *flag;
        }
        feeds.push_back(std::move(feed));
    }
    return feeds;
}

// Read once per process and shared by every test in this file.
const std::vector<DefaultFeed>& shippedFeeds() {
    static const std::vector<DefaultFeed> feeds = readShippedFeeds();
    return feeds;
}

const std::vector<std::string> MINERALS_AND_VITAMINS = {
    "Ca (%DM)",   "P (%DM)",    "Mg (%DM)",           "Cl (%DM)",           "K (%DM)",      "Na (%DM)",
    "S (%DM)",    "Co (mg/kg)", "Cu (mg/kg)",         "I (mg/kg)",          "Fe (mg/kg)",   "Mn (mg/kg)",
    "Se (mg/kg)", "Zn (mg/kg)", "Vit-A (1000 IU/kg)", "Vit-D (1000 IU/kg)", "Vit-E (IU/kg)"};
const std::vector<std::string> BIOAVAILABILITIES = {
    "Ca-Bio (g/g)", "P-Bio (g/g)",  "Mg-Bio (g/g)", "Cl-Bio (g/g)", "K-Bio (g/g)",
    "Na-Bio (g/g)", "S-Bio (g/g)",  "Co-Bio (g/g)", "Cu-Bio (g/g)", "I-Bio (g/g)",
    "Fe-Bio (g/g)", "Mn-Bio (g/g)", "Se-Bio (g/g)", "Zn-Bio (g/g)"};
const std::vector<std::string> AMINO_ACIDS = {"Arg (%CP)", "His (%CP)", "Ile (%CP)", "Leu (%CP)",
                                              "Lys (%CP)", "Met (%CP)", "Cys (%CP)", "Phe (%CP)",
                                              "Thr (%CP)", "Trp (%CP)", "Val (%CP)"};
const std::vector<std::string> CALF_FIELDS = {"cDM (%)",       "cGE (Mcal/kg)",  "cDE (Mcal/kg)",
                                              "cME (Mcal/kg)", "cNEm (Mcal/kg)", "cNEg (Mcal/kg)",
                                              "cCP (%DM)",     "cEE (%DM)",      "cAsh (%DM)"};
const std::vector<std::string> ORDINARY_NUMBERS = {
    "PAF",          "TDN (%DM)",  "DE (Mcal/kg)",   "DM (%AF)",    "NDF (%DM)",   "ADF (%DM)",
    "Lignin (%DM)", "CP (%DM)",   "NDFIP (%DM)",    "ADFIP (%DM)", "Prt-A (%CP)", "Prt-B (%CP)",
    "Prt-C (%CP)",  "Kd (1/hr)",  "RUP Digest (%)", "Fat (%DM)",   "Ash (%DM)",   "NFC Digest",
    "CP Digest",    "NDF Digest", "Fat Digest"};

// Every default feed must be read only, carry every mineral and vitamin at zero or more, and carry
// every bioavailability in the range above 0 up to 1.
void checkCommonFields(const DefaultFeed& feed) {
    EXPECT_EQ(feed.readOnly, std::optional<bool>(true));
    for (const std::string& name : MINERALS_AND_VITAMINS) {
        // ASSERT ends this check at the first missing field, so the reads that follow never see
        // the sentinel.
        ASSERT_TRUE(feed.has(name)) << name;
        EXPECT_GE(feed[name], 0) << name;
    }
    for (const std::string& name : BIOAVAILABILITIES) {
        ASSERT_TRUE(feed.has(name)) << name;
        EXPECT_GT(feed[name], 0) << name;
        EXPECT_LE(feed[name], 1) << name;
    }
}

// Ordinary feeds carry the ordinary numbers and amino acids and no calf fields, with their energy
// class and forage description taken from fixed sets.
void checkOrdinaryFeed(const DefaultFeed& f) {
    for (const std::string& name : ORDINARY_NUMBERS) {
        ASSERT_TRUE(f.has(name)) << name;
        EXPECT_GE(f[name], 0) << name;
    }
    for (const std::string& name : AMINO_ACIDS)
        ASSERT_TRUE(f.has(name)) << name;
    for (const std::string& name : CALF_FIELDS)
        EXPECT_FALSE(f.has(name)) << name;
    const std::set<std::string> classes = {"Forage", "Concentrate", "Animal",
                                           "Fat",    "Fatty Acid",  "Vitamin/Mineral"};
    EXPECT_TRUE(classes.count(f.text("Energy Eq Class"))) << f.text("Energy Eq Class");
    const std::set<std::string> passages = {"Dry", "Wet", "Concentrate"};
    EXPECT_TRUE(passages.count(f.text("Forage Description"))) << f.text("Forage Description");

    EXPECT_GT(f["DM (%AF)"], 0);
    EXPECT_LE(f["DM (%AF)"], 100);
    EXPECT_GT(f["PAF"], 0);
    // Lignin must not exceed ADF, ADF must not exceed NDF, and the fiber-bound protein NDFIP must
    // fit within both CP and NDF.
    EXPECT_LE(f["ADF (%DM)"], f["NDF (%DM)"]);
    EXPECT_LE(f["Lignin (%DM)"], f["ADF (%DM)"]);
    EXPECT_LE(f["NDFIP (%DM)"], f["CP (%DM)"]);
    EXPECT_LE(f["ADFIP (%DM)"], f["NDFIP (%DM)"]);
    EXPECT_LE(f["NDFIP (%DM)"], f["NDF (%DM)"]);
    // The three protein fractions are shares of CP and must sum to 100 within 0.01.
    EXPECT_NEAR(f["Prt-A (%CP)"] + f["Prt-B (%CP)"] + f["Prt-C (%CP)"], 100, 0.01);
    EXPECT_LE(f["RUP Digest (%)"], 100);
    // NDF Digest alone may be zero, but all four digestibilities are at most 1.
    for (const char* digest : {"NFC Digest", "CP Digest", "Fat Digest"})
        EXPECT_GT(f[digest], 0) << digest;
    for (const char* digest : {"NFC Digest", "CP Digest", "NDF Digest", "Fat Digest"})
        EXPECT_LE(f[digest], 1) << digest;
    float aminoAcids = 0;
    for (const std::string& name : AMINO_ACIDS) {
        EXPECT_GE(f[name], 0) << name;
        aminoAcids += f[name];
    }
    // Amino acids are percentages of CP, so their total must stay below 100.
    EXPECT_LT(aminoAcids, 100);

    if (f.text("Category") == FeedCategories::VitaminMineral) {
        // Minerals, vitamins and non-protein nitrogen carry no energy.
        EXPECT_EQ(f["TDN (%DM)"], 0);
        EXPECT_EQ(f["DE (Mcal/kg)"], 0);
    } else {
        // The composition leaves room for non-fiber carbohydrate.
        const float nfc =
            100 - f["NDF (%DM)"] - f["CP (%DM)"] - f["Fat (%DM)"] - f["Ash (%DM)"] + f["NDFIP (%DM)"];
        EXPECT_GE(nfc, -0.01);
        EXPECT_GT(f["TDN (%DM)"], 0);
        EXPECT_GT(f["DE (Mcal/kg)"], 0);
    }
}

// Calf feeds carry only the calf fields, so ordinary numbers and amino acids must be absent.
void checkCalfFeed(const DefaultFeed& f) {
    for (const std::string& name : CALF_FIELDS) {
        ASSERT_TRUE(f.has(name)) << name;
        EXPECT_GE(f[name], 0) << name;
    }
    for (const std::string& name : ORDINARY_NUMBERS)
        EXPECT_FALSE(f.has(name)) << name;
    for (const std::string& name : AMINO_ACIDS)
        EXPECT_FALSE(f.has(name)) << name;
    EXPECT_GT(f["cDM (%)"], 0);
    EXPECT_LE(f["cDM (%)"], 100);
    // Protein, fat and ash are all shares of dry matter, so together they cannot exceed 100.
    EXPECT_LE(f["cCP (%DM)"] + f["cEE (%DM)"] + f["cAsh (%DM)"], 100);
    EXPECT_LE(f["cDE (Mcal/kg)"], f["cGE (Mcal/kg)"]);
    EXPECT_LE(f["cME (Mcal/kg)"], f["cDE (Mcal/kg)"]);
    // The calf model uses ME for maintenance at 0.86 and for gain at 0.69.
    EXPECT_NEAR(f["cNEm (Mcal/kg)"], 0.86 * f["cME (Mcal/kg)"], 0.006);
    EXPECT_NEAR(f["cNEg (Mcal/kg)"], 0.69 * f["cME (Mcal/kg)"], 0.006);
    // Calf vitamin and mineral feeds may have zero ME. Every other calf feed needs some.
    if (f.text("Category") != FeedCategories::CalfVitaminMineral) {
        EXPECT_GT(f["cME (Mcal/kg)"], 0);
    }
}

} // namespace

// Requires at least 80 feeds with unique, non-empty names of at most 60 characters. Each feed is
// then checked by the rules for its category.
TEST(DefaultFeeds, EveryFeedIsConsistent) {
    const auto& feeds = shippedFeeds();
    ASSERT_GE(feeds.size(), 80u);
    std::set<std::string> names;
    for (const DefaultFeed& feed : feeds) {
        const std::string name = feed.text("Feed Name");
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "two feeds of one name";
        EXPECT_FALSE(name.empty());
        EXPECT_LE(name.size(), 60u);
        checkCommonFields(feed);
        if (isCalfFeedCategory(feed.text("Category")))
            checkCalfFeed(feed);
        else
            checkOrdinaryFeed(feed);
    }
}

// Every category used must be one of FeedCategories::All, and every listed category needs at least
// one feed. A feed named "Calf Starter" must also sit in the calf starter category.
TEST(DefaultFeeds, EveryCategoryHasFeeds) {
    std::map<std::string, int> perCategory;
    bool calfStarter = false;
    for (const DefaultFeed& feed : shippedFeeds()) {
        const std::string category = feed.text("Category");
        EXPECT_NE(std::find(FeedCategories::All.begin(), FeedCategories::All.end(), category),
                  FeedCategories::All.end())
            << category;
        ++perCategory[category];
        if (feed.text("Feed Name") == "Calf Starter" && category == FeedCategories::CalfStarter)
            calfStarter = true;
    }
    for (std::string_view category : FeedCategories::All)
        EXPECT_GE(perCategory[std::string(category)], 1) << category;
    EXPECT_TRUE(calfStarter);
}

// The first 16 bytes are not the plain SQLite header. An empty key is refused with a number other
// than not-found, and only the program's own key opens the file.
TEST(DefaultFeeds, ShippedLibraryOpensOnlyWithThePassword) {
    std::ifstream file(shippedLibrary(), std::ios::binary);
    std::string header(16, '\0');
    file.read(header.data(), 16);
    EXPECT_NE(header, std::string("SQLite format 3\0", 16));
    const int withoutKey = errorOf([] { FeedLibrary::openWithKey(shippedLibrary(), OPEN_FOR_READING, ""); });
    EXPECT_NE(withoutKey, 0);
    EXPECT_NE(withoutKey, static_cast<int>(ErrorNumber::FeedLibraryNotFound));
    EXPECT_EQ(errorOf([] { FeedLibrary::open(shippedLibrary(), OPEN_FOR_READING); }), 0);
}
