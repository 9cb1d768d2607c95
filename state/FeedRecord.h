#pragma once

#include <optional>
#include <string>

namespace kestrav {

// One feed of the ration. Quantities are per kg of dry matter unless the unit says otherwise;
// fields are in their declared order. The calf fields (c...) hold a calf feed's energy, dry
// matter, protein and fat; a calf feed keeps its ash in Ash.
struct FeedRecord {
    float Amount = 0;      // kg DM/day in the ration
    std::string FeedName;  // unique within the ration, as a simulation file holds it; the library key
    bool ReadOnly = false; // a default feed of the library
    std::string Category;
    std::string IFN;           // international feed number, "None" when the library holds none
    float TDN = 0;             // % DM at maintenance intake; recomputed by the model
    std::string EnergyEqClass; // "Forage", "Concentrate", "Animal", "Fat", "Fatty Acid", "Vitamin/Mineral"
    std::string ForageDescription; // passage class: "Dry", "Wet" or "Concentrate"
    float PAF = 0;                 // processing adjustment factor
    float DE = 0;                  // Mcal/kg DM at maintenance intake; recomputed by the model
    float DM = 0;                  // % as fed
    float NDF = 0, ADF = 0, Lignin = 0, CP = 0, NDFIP = 0, ADFIP = 0; // % DM
    float PrtA = 0, PrtB = 0, PrtC = 0;                               // protein fractions, % CP
    float Kd = 0;           // %/h, digestion rate of protein fraction B
    float RUPDigest = 0;    // %, digestibility of rumen-undegraded protein
    float Fat = 0, Ash = 0; // % DM
    // Minerals (% DM from Ca to S, mg/kg DM from Co to Zn), each followed by its absorption
    // coefficient (g/g).
    float Ca = 0, CaBio = 0, P = 0, PBio = 0, Mg = 0, MgBio = 0, Cl = 0, ClBio = 0;
    float K = 0, KBio = 0, Na = 0, NaBio = 0, S = 0, SBio = 0, Co = 0, CoBio = 0;
    float Cu = 0, CuBio = 0, I = 0, IBio = 0, Fe = 0, FeBio = 0, Mn = 0, MnBio = 0;
    float Se = 0, SeBio = 0, Zn = 0, ZnBio = 0;
    // Amino acids, % CP. Cys is kept in the feed library only.
    float Met = 0, Lys = 0, Arg = 0, His = 0, Ile = 0, Leu = 0, Cys = 0, Phe = 0, Thr = 0, Trp = 0, Val = 0;
    float VitA = 0, VitD = 0;                                        // 1000 IU/kg DM
    float VitE = 0;                                                  // IU/kg DM
    float NFCDigest = 0, CPDigest = 0, NDFDigest = 0, FatDigest = 0; // digestibilities, fractions
    float cDM = 0;                                                   // calf feed: % as fed
    float cGE = 0, cDE = 0, cME = 0, cNEm = 0, cNEg = 0;             // calf feed: Mcal/kg DM
    float cCP = 0, cDigestibleCP = 0, cEE = 0, cAsh = 0;             // calf feed: % DM
    // Written by every model run, never stored.
    float TDNp = 0;                                               // % DM at production intake
    float DEp = 0, ME1x = 0, MEp = 0, NElp = 0, NEg = 0, NEm = 0; // Mcal/kg DM
    // The feed library record the feed was added from or last saved in: its "Feed Name" exactly as
    // stored (it may hold a line break, bytes that are not text or characters a simulation file
    // cannot hold, so that it reads like another record's name). Held in memory only, never in a
    // file; none for a feed loaded from a file. The feed stands for that record while it keeps the
    // name read from it.
    std::optional<std::string> libraryRecordName;

    bool operator==(const FeedRecord&) const = default;
};

} // namespace kestrav
