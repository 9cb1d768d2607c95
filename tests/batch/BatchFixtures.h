#pragma once

#include "state/SimulationFile.h"
#include "support/FileTestSupport.h"
#include "support/StateBuilders.h"

#include <string>
#include <vector>

// Simulation files for the batch run: a lactating cow (650 kg, factory defaults) eating forage and
// grain.
namespace kestrav::testing {

// A forage or concentrate with the composition fields the model reads, % DM.
inline FeedRecord batchFeed(const std::string& name, float amount, bool forage = true) {
    FeedRecord f = makeFeed(name, forage ? "Grass/Legume Forage" : "Energy Source", amount);
    f.EnergyEqClass = forage ? "Forage" : "Concentrate";
    f.ForageDescription = forage ? "Dry" : "Concentrate";
    f.IFN = "None";
    f.PAF = 1;
    f.DM = forage ? 89 : 88;
    f.NDF = forage ? 42 : 9.5f;
    f.ADF = forage ? 33 : 3.4f;
    f.Lignin = forage ? 7.5f : 0.9f;
    f.CP = forage ? 19 : 9.4f;
    f.NDFIP = forage ? 2.5f : 1;
    f.ADFIP = forage ? 1.6f : 0.3f;
    f.PrtA = forage ? 30 : 25;
    f.PrtB = forage ? 55 : 70;
    f.PrtC = 100 - f.PrtA - f.PrtB;
    f.Kd = forage ? 10 : 4.9f;
    f.RUPDigest = forage ? 70 : 90;
    f.Fat = forage ? 2.4f : 4.2f;
    f.Ash = forage ? 9.5f : 1.5f;
    f.Ca = 0.5f;
    f.CaBio = 0.6f;
    f.P = 0.3f;
    f.PBio = 0.7f;
    f.Met = 1.8f;
    f.Lys = 5.5f;
    return f;
}

// The factory default cow (650 kg, 3.5 % fat when the test sets it) eating `feeds`.
inline SimulationState cowEating(std::vector<FeedRecord> feeds) {
    SimulationState s = makeLactatingCow();
    s.resetFeeds(0);
    for (FeedRecord& f : feeds)
        s.appendFeed(std::move(f));
    return s;
}

// "Hay" then "Corn Silage", 10 and 8 kg DM/day.
inline SimulationState hayAndSilageCow() {
    return cowEating({batchFeed("Hay", 10), batchFeed("Corn Silage", 8, false)});
}

// Saves `s` as `name` in `folder` and returns the path.
inline std::string savedSimulation(const TempFolder& folder, const std::string& name,
                                   const SimulationState& s) {
    const std::string path = folder.file(name);
    SaveSimulationDataFile(s, path);
    return path;
}

// Splits CSV text (RFC 4180: quoted fields, doubled quotes, CR LF rows) into rows of fields.
inline std::vector<std::vector<std::string>> parseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                rows.back().back() += text[++i];
            else if (c == '"')
                quoted = false;
            else
                rows.back().back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            rows.emplace_back(1);
        } else {
            rows.back().back() += c;
        }
    }
    if (rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
    return rows;
}

} // namespace kestrav::testing
