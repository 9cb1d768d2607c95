/*
 * Copies one feed between the feed library's current record and a FeedRecord, using tables that
 * pair each column name with a FeedRecord member pointer. Reading starts from a default FeedRecord
 * and reads the name, read-only flag, category and IFN. It then takes the calf path or the
 * ordinary path by category, and each path derives or defaults values left at zero. Writing sets
 * the same groups plus cysteine and forces the record writable. It ends with library.update(), so
 * every setField call comes before that.
 */
#include "platform/FeedLibraryRecords.h"

#include "state/FeedRecordRules.h"
#include "state/Vocabulary.h"

#include <span>
#include <string_view>

namespace kestrav {

namespace {

// Binds a library column to the float member of FeedRecord that holds it, so one loop can read or
// write a whole group.
struct NumberField {
    std::string_view name;
    float FeedRecord::*member;
};

struct TextField {
    std::string_view name;
    std::string FeedRecord::*member;
};

using F = FeedRecord;

// Text columns only ordinary feeds carry. Calf feeds neither read nor write them.
constexpr TextField ORDINARY_TEXTS[] = {{"Energy Eq Class", &F::EnergyEqClass},
                                        {"Forage Description", &F::ForageDescription}};

// Composition of an ordinary feed. Calf feeds use CALF_COMPOSITION instead.
constexpr NumberField ORDINARY_COMPOSITION[] = {{"PAF", &F::PAF},
                                                {"TDN (%DM)", &F::TDN},
                                                {"DE (Mcal/kg)", &F::DE},
                                                {"DM (%AF)", &F::DM},
                                                {"NDF (%DM)", &F::NDF},
                                                {"ADF (%DM)", &F::ADF},
                                                {"Lignin (%DM)", &F::Lignin},
                                                {"CP (%DM)", &F::CP},
                                                {"NDFIP (%DM)", &F::NDFIP},
                                                {"ADFIP (%DM)", &F::ADFIP},
                                                {"Prt-A (%CP)", &F::PrtA},
                                                {"Prt-B (%CP)", &F::PrtB},
                                                {"Prt-C (%CP)", &F::PrtC},
                                                {"Kd (1/hr)", &F::Kd},
                                                {"RUP Digest (%)", &F::RUPDigest},
                                                {"Fat (%DM)", &F::Fat},
                                                {"Ash (%DM)", &F::Ash}};

// Used on both paths, and read and written in the same order.
constexpr NumberField MINERALS_AND_VITAMINS[] = {{"Ca (%DM)", &F::Ca},
                                                 {"P (%DM)", &F::P},
                                                 {"Mg (%DM)", &F::Mg},
                                                 {"Cl (%DM)", &F::Cl},
                                                 {"K (%DM)", &F::K},
                                                 {"Na (%DM)", &F::Na},
                                                 {"S (%DM)", &F::S},
                                                 {"Co (mg/kg)", &F::Co},
                                                 {"Cu (mg/kg)", &F::Cu},
                                                 {"I (mg/kg)", &F::I},
                                                 {"Fe (mg/kg)", &F::Fe},
                                                 {"Mn (mg/kg)", &F::Mn},
                                                 {"Se (mg/kg)", &F::Se},
                                                 {"Zn (mg/kg)", &F::Zn},
                                                 {"Vit-A (1000 IU/kg)", &F::VitA},
                                                 {"Vit-D (1000 IU/kg)", &F::VitD},
                                                 {"Vit-E (IU/kg)", &F::VitE}};

// Read on both paths and then passed to applyBioavailabilityDefaults.
constexpr NumberField BIOAVAILABILITIES[] = {
    {"Ca-Bio (g/g)", &F::CaBio}, {"P-Bio (g/g)", &F::PBio},   {"Mg-Bio (g/g)", &F::MgBio},
    {"Cl-Bio (g/g)", &F::ClBio}, {"K-Bio (g/g)", &F::KBio},   {"Na-Bio (g/g)", &F::NaBio},
    {"S-Bio (g/g)", &F::SBio},   {"Co-Bio (g/g)", &F::CoBio}, {"Cu-Bio (g/g)", &F::CuBio},
    {"I-Bio (g/g)", &F::IBio},   {"Fe-Bio (g/g)", &F::FeBio}, {"Mn-Bio (g/g)", &F::MnBio},
    {"Se-Bio (g/g)", &F::SeBio}, {"Zn-Bio (g/g)", &F::ZnBio}};

// Cysteine is written but never read back: the ration does not use it.
constexpr NumberField CYSTEINE = {"Cys (%CP)", &F::Cys};
// Cys is left out, so reads skip it; the write path adds CYSTEINE separately.
constexpr NumberField AMINO_ACIDS[] = {{"Arg (%CP)", &F::Arg}, {"His (%CP)", &F::His}, {"Ile (%CP)", &F::Ile},
                                       {"Leu (%CP)", &F::Leu}, {"Lys (%CP)", &F::Lys}, {"Met (%CP)", &F::Met},
                                       {"Phe (%CP)", &F::Phe}, {"Thr (%CP)", &F::Thr}, {"Trp (%CP)", &F::Trp},
                                       {"Val (%CP)", &F::Val}};

// Used only by ordinary feeds. After reading, zeros are replaced in readOrdinaryFeed.
constexpr NumberField DIGESTIBILITIES[] = {{"NFC Digest", &F::NFCDigest},
                                           {"CP Digest", &F::CPDigest},
                                           {"NDF Digest", &F::NDFDigest},
                                           {"Fat Digest", &F::FatDigest}};

// Calf-only composition. cCP must be read from here before cDigestibleCP can be derived.
constexpr NumberField CALF_COMPOSITION[] = {{"cDM (%)", &F::cDM},         {"cGE (Mcal/kg)", &F::cGE},
                                            {"cDE (Mcal/kg)", &F::cDE},   {"cME (Mcal/kg)", &F::cME},
                                            {"cNEm (Mcal/kg)", &F::cNEm}, {"cNEg (Mcal/kg)", &F::cNEg},
                                            {"cCP (%DM)", &F::cCP},       {"cEE (%DM)", &F::cEE}};

// A calf feed's ash lives in the common ash field of the ration.
constexpr NumberField CALF_ASH = {"cAsh (%DM)", &F::Ash};

// Each read is guarded on its own: a value that is Null, cannot be read as the field's kind or
// whose column is missing leaves the target as it is.
template <typename T> void readValue(const FeedLibrary& library, std::string_view name, T& target) {
    // T must match the alternative the FeedLibraryValue holds. A float target takes only a float
    // value, so a value of another alternative is ignored, not converted.
    try {
        const FeedLibraryValue value = library.field(name);
        if (const T* read = std::get_if<T>(&value)) target = *read;
    } catch (const RuntimeError&) {
    }
}

// feed.*f.member selects this feed's member named by the entry, so one loop serves every group.
void readNumbers(const FeedLibrary& library, FeedRecord& feed, std::span<const NumberField> fields) {
    for (const NumberField& f : fields)
        readValue(library, f.name, feed.*f.member);
}

// Writes every entry, zeros included. On the ordinary path a zero digestibility read back is
// replaced again.
void writeNumbers(FeedLibrary& library, const FeedRecord& feed, std::span<const NumberField> fields) {
    for (const NumberField& f : fields)
        library.setField(f.name, feed.*f.member);
}

void readCalfFeed(const FeedLibrary& library, FeedRecord& feed) {
    readNumbers(library, feed, CALF_COMPOSITION);
    // Needs cCP from the line above and Category from readFeedLibraryRecord. cDigestibleCP has no
    // column in the table and is always derived.
    feed.cDigestibleCP = calfDigestibleCP(feed.Category, feed.cCP);
    readNumbers(library, feed, MINERALS_AND_VITAMINS);
    readValue(library, CALF_ASH.name, feed.*CALF_ASH.member);
    readNumbers(library, feed, BIOAVAILABILITIES);
    // Called after the read, so it sees the stored bioavailabilities.
    applyBioavailabilityDefaults(feed);
}

void readOrdinaryFeed(const FeedLibrary& library, FeedRecord& feed) {
    for (const TextField& f : ORDINARY_TEXTS)
        readValue(library, f.name, feed.*f.member);
    // A vitamin-mineral feed's forage description is set to "Concentrate" whatever the column
    // held. It runs after the text read so the stored value cannot override it.
    if (feed.Category == FeedCategories::VitaminMineral) feed.ForageDescription = "Concentrate";
    readNumbers(library, feed, ORDINARY_COMPOSITION);
    readNumbers(library, feed, MINERALS_AND_VITAMINS);
    readNumbers(library, feed, AMINO_ACIDS);
    readNumbers(library, feed, BIOAVAILABILITIES);
    applyBioavailabilityDefaults(feed);
    readNumbers(library, feed, DIGESTIBILITIES);
    // NFC, CP and fat digestibilities go through zeroMeansOne. NDF is instead derived from NDF,
    // NDFIP and lignin, which is why the composition group is read before this.
    feed.NFCDigest = zeroMeansOne(feed.NFCDigest);
    feed.CPDigest = zeroMeansOne(feed.CPDigest);
    // When the stored value is 0 and no value can be derived, value_or leaves it 0.
    if (feed.NDFDigest == 0)
        feed.NDFDigest = ndfDigestibilityFromComposition(feed.NDF, feed.NDFIP, feed.Lignin).value_or(0.0f);
    feed.FatDigest = zeroMeansOne(feed.FatDigest);
}

} // namespace

// Starts from a default FeedRecord, so any column that is unread, missing or Null keeps the
// member's default.
FeedRecord readFeedLibraryRecord(const FeedLibrary& library) {
    FeedRecord feed;
    readValue(library, "Feed Name", feed.FeedName);
    readValue(library, "Read Only", feed.ReadOnly);
    readValue(library, "Category", feed.Category);
    // Set before the read so that a missing or Null IFN column leaves "None".
    feed.IFN = "None";
    readValue(library, "IFN", feed.IFN);
    // Category must already be read here. A calf feed keeps EnergyEqClass and ForageDescription at
    // their defaults.
    if (isCalfFeedCategory(feed.Category))
        readCalfFeed(library, feed);
    else
        readOrdinaryFeed(library, feed);
    return feed;
}

// Takes the record by non-const reference because it marks it writable, so the caller's FeedRecord
// changes.
void writeFeedLibraryRecord(FeedLibrary& library, FeedRecord& feed) {
    library.setField("Feed Name", feed.FeedName);
    library.setField("IFN", feed.IFN);
    library.setField("Category", feed.Category);
    // Every written feed is stored as not read-only, and the record passed in shows that
    // afterwards.
    feed.ReadOnly = false;
    library.setField("Read Only", feed.ReadOnly);
    // The groups mirror readFeedLibraryRecord, so a written record reads back through the same
    // path. Columns belonging only to the other path are not set.
    if (isCalfFeedCategory(feed.Category)) {
        writeNumbers(library, feed, CALF_COMPOSITION);
        writeNumbers(library, feed, MINERALS_AND_VITAMINS);
        library.setField(CALF_ASH.name, feed.*CALF_ASH.member);
        writeNumbers(library, feed, BIOAVAILABILITIES);
    } else {
        for (const TextField& f : ORDINARY_TEXTS)
            library.setField(f.name, feed.*f.member);
        writeNumbers(library, feed, ORDINARY_COMPOSITION);
        writeNumbers(library, feed, MINERALS_AND_VITAMINS);
        writeNumbers(library, feed, AMINO_ACIDS);
        // Cysteine is written only here, after the other amino acids.
        library.setField(CYSTEINE.name, feed.*CYSTEINE.member);
        writeNumbers(library, feed, BIOAVAILABILITIES);
        writeNumbers(library, feed, DIGESTIBILITIES);
    }
    // Called once, after all fields of this record have been set.
    library.update();
}

} // namespace kestrav
