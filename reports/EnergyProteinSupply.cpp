/*
 * Writes the landscape Energy and Protein Supply section in three parts: a per-feed supply table
 * with a totals row, a table of each feed's energy densities and passage rate, and four closing
 * lines of diet-level figures. PrintEnergyProteinSupply builds one set of column samples from the
 * longest feed name and gives it to both tables, so their columns line up. Each table writer first
 * overwrites the shared simulation's UnitLabel and UnitFactor with its own units and then reads
 * them, so the density table's per-Mcal values are what remain when the section ends. Feed f,
 * counted from 1 to NumFeeds, goes on table row f + 2, below the two heading rows.
 */
#include "reports/ReportSections.h"
#include "reports/ReportText.h"
#include "reports/SectionWriting.h"

#include <array>

namespace kestrav::reports {

namespace {

// Feed name plus ten value columns (DMI, TDN, ME, NEl, NEg, CP, RUP, RDP, NDF, MCP); the density
// table has the name plus ME, NEl, NEg and Kp.
constexpr int SUPPLY_COLUMNS = 11;
constexpr int DENSITY_COLUMNS = 5;

// Length in characters of a UTF-8 text.
std::size_t characters(const std::string& text) {
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so a multi-byte character
    // counts once: "é" is two bytes but adds one.
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// The longest feed name (the first of equal lengths) or "Feed Name", with five blanks; then ten value
// columns of 23 blanks and an empty twelfth. The number of feeds does not change the widths.
std::vector<std::string> columnSamples(const SimulationState& s) {
    // A name replaces the current one only when it is strictly longer, which is why the first of
    // equal lengths wins; with no feeds, the heading text sets the width.
    std::string longest = "Feed Name";
    for (int f = 1; f <= s.NumFeeds; ++f)
        if (characters(s.feed(f).FeedName) > characters(longest)) longest = s.feed(f).FeedName;
    std::vector<std::string> samples{longest + blanks(5)};
    for (int c = 1; c <= 10; ++c)
        samples.push_back(blanks(23));
    samples.push_back("");
    return samples;
}

// A product with the 32-bit UnitFactor, rounded to a float.
float single(double value, float factor) {
    // Multiplies in double and rounds once to float: 2.5 kg with factor 1000 gives 2500.0f.
    return static_cast<float>(value * factor);
}

// English conversions to pounds are formed in double precision.
double gramsToPounds(float grams) {
    // Grams go to kilograms first, so 500 g becomes 0.5 kg and then 0.5 × KG_TO_LBS pounds.
    return double(grams) / 1000 * KG_TO_LBS;
}
double kgToPounds(float kg) {
    return double(kg) * KG_TO_LBS;
}

// Two heading rows, one row per feed, a blank spacer row and a totals row, so rows = NumFeeds + 4.
// With three feeds the table has 7 rows and the totals sit on row 7.
void writeSupplyTable(ReportFrame& frame, const std::vector<std::string>& samples) {
    SimulationState& s = frame.simulation();
    const ModelResults& r = s.Results;
    const bool metric = s.MetricUnits;
    // The label and factor set here are read below for the DMI and NDF columns; writeDensityTable
    // replaces both later.
    s.UnitLabel = metric ? "(kg/day)" : "(lbs/day)";
    s.UnitFactor = metric ? 1.0f : KG_TO_LBS_FLOAT;
    // In metric, TDN, CP, RUP, RDP and MCP read in grams; in English units every mass column reads
    // in pounds.
    const std::string gramsUnit = metric ? "(g/day)" : "(lbs/day)";
    const int rows = s.NumFeeds + 4;
    ReportTable table(frame.document(), rows, SUPPLY_COLUMNS, reportengine::BORDER_GRID);

    const std::array<const char*, SUPPLY_COLUMNS> headings = {"Feed Name", "DMI", "TDN", "ME",  "NEl", "NEg",
                                                              "CP",        "RUP", "RDP", "NDF", "MCP"};
    const std::array<std::string, SUPPLY_COLUMNS> units = {
        "",        s.UnitLabel, gramsUnit, "(Mcal/day)", "(Mcal/day)", "(Mcal/day)",
        gramsUnit, gramsUnit,   gramsUnit, s.UnitLabel,  gramsUnit};
    // Row 1 takes headings and row 2 units, both read from the zero-based arrays at c - 1.
    for (int c = 1; c <= SUPPLY_COLUMNS; ++c) {
        table.text(1, c, headings[std::size_t(c - 1)]);
        table.text(2, c, units[std::size_t(c - 1)]);
    }

    // Stored grams (TDN, CP) and kilograms (RUP, RDP) of one feed.
    const auto grams = [&](float g) {
        // Metric grams print as whole numbers; English converts them to pounds with three
        // decimals, so 250 g prints as 250 / 1000 × KG_TO_LBS.
        return metric ? patternText(g, "0") : patternText(gramsToPounds(g), "0.000");
    };
    const auto kilograms = [&](float kg) {
        // RUP and RDP are stored in kilograms, so metric multiplies by 1000 to print grams like
        // the other protein columns.
        return metric ? patternText(single(kg, 1000), "0") : patternText(kgToPounds(kg), "0.000");
    };
    // Per-feed results are read for the ration's feeds only.
    for (int f = 1; f <= s.NumFeeds; ++f) {
        const FeedRecord& feed = s.feed(f);
        // The per-day energies in columns 4 to 6 are this intake times the feed's per-kg density:
        // 10 kg at 2.5 Mcal/kg gives 25.0.
        const float dmi = r.FeedDMIArr[f];
        const int row = f + 2;
        table.text(row, 1, feed.FeedName);
        table.text(row, 2, patternText(single(dmi, s.UnitFactor), "0.0"));
        table.text(row, 3, grams(r.FeedTDNArr[f]));
        table.text(row, 4, patternText(single(dmi, feed.MEp), "0.0"));
        table.text(row, 5, patternText(single(dmi, feed.NElp), "0.0"));
        table.text(row, 6, patternText(single(dmi, feed.NEg), "0.0"));
        table.text(row, 7, grams(r.FeedCPArr[f]));
        table.text(row, 8, kilograms(r.FeedRUPArr[f]));
        table.text(row, 9, kilograms(r.FeedRDPArr[f]));
        table.text(row, 10, patternText(single(r.FeedNDFArr[f], s.UnitFactor), "0.0"));
        // MCP has no per-feed figure; only the totals row fills this column.
        table.text(row, 11, " -");
    }

    // Totals go through their plain decimal text; English protein totals have one decimal.
    const auto gramsTotal = [&](float g, const char* englishPattern) {
        return metric ? patternOfText(g, "0") : patternOfText(gramsToPounds(g), englishPattern);
    };
    const auto kilogramsTotal = [&](float kg) {
        return metric ? patternOfText(single(kg, 1000), "0") : patternOfText(kgToPounds(kg), "0.0");
    };
    // The row just above the totals is left blank to set the totals apart from the feed rows.
    for (int c = 1; c <= SUPPLY_COLUMNS; ++c)
        table.text(rows - 1, c, "");
    table.text(rows, 1, "Totals :   ");
    table.text(rows, 2, patternOfText(single(r.SumFeedDMI, s.UnitFactor), "0.0"));
    table.text(rows, 3, gramsTotal(r.TotalTDN, "0.000"));
    // The energy totals are read from the results, not summed from the feed rows, and are printed
    // without conversion because Mcal/day is the same in both systems.
    table.text(rows, 4, patternOfText(r.MESupply, "0.0"));
    table.text(rows, 5, patternOfText(r.NElSupply, "0.0"));
    table.text(rows, 6, patternOfText(r.NEgSupply, "0.0"));
    table.text(rows, 7, gramsTotal(r.CPSupply, "0.0"));
    table.text(rows, 8, kilogramsTotal(r.RUPSupply));
    table.text(rows, 9, kilogramsTotal(r.RDPSupply));
    table.text(rows, 10, patternOfText(single(r.NDFIntake, s.UnitFactor), "0.0"));
    table.text(rows, 11, gramsTotal(r.MCP, "0.0"));

    // Every cell, headings included, is centred. Widths come from the shared samples before end()
    // closes the table.
    table.align(1, 1, rows, SUPPLY_COLUMNS, reportengine::ALIGN_CENTRE_CENTRE);
    table.widthsFrom(samples, SUPPLY_COLUMNS);
    table.end();
}

// Two heading rows and one row per feed, so rows = NumFeeds + 2, with no totals row.
void writeDensityTable(ReportFrame& frame, const std::vector<std::string>& samples) {
    SimulationState& s = frame.simulation();
    const ModelResults& r = s.Results;
    s.UnitLabel = s.MetricUnits ? "(Mcal/kg)" : "(Mcal/lb)";
    // English densities are per pound: each per-kg figure is multiplied by LBS_TO_KG_FLOAT.
    s.UnitFactor = s.MetricUnits ? 1.0f : LBS_TO_KG_FLOAT;
    const int rows = s.NumFeeds + 2;
    ReportTable table(frame.document(), rows, DENSITY_COLUMNS, reportengine::BORDER_GRID);
    const std::array<const char*, DENSITY_COLUMNS> headings = {"Feed Name", "ME", "NEl", "NEg", "Kp"};
    for (int c = 1; c <= DENSITY_COLUMNS; ++c)
        table.text(1, c, headings[std::size_t(c - 1)]);
    table.text(2, 1, "");
    for (int c = 2; c <= 4; ++c)
        table.text(2, c, s.UnitLabel);
    table.text(2, 5, "(%/hr)");
    for (int f = 1; f <= s.NumFeeds; ++f) {
        const FeedRecord& feed = s.feed(f);
        const int row = f + 2;
        table.text(row, 1, feed.FeedName);
        table.text(row, 2, patternText(single(feed.MEp, s.UnitFactor), "0.00"));
        table.text(row, 3, patternText(single(feed.NElp, s.UnitFactor), "0.00"));
        table.text(row, 4, patternText(single(feed.NEg, s.UnitFactor), "0.00"));
        // Kp is a rate and prints unscaled in both unit systems.
        table.text(row, 5, patternText(r.FeedKp[f], "0.00"));
    }
    table.align(1, 1, rows, DENSITY_COLUMNS, reportengine::ALIGN_CENTRE_CENTRE);
    table.widthsFrom(samples, DENSITY_COLUMNS);
    table.end();
}

std::vector<ReportLine> closingLines(const ModelResults& r) {
    // The line shows the share removed, as a percentage: a DiscountFactor of 0.95 gives (1 - 0.95)
    // × 100 = 5.0%.
    const float discount = single(static_cast<float>(1.0 - r.DiscountFactor), 100);
    return {
        {"Increment over Maintenance :  " + patternText(r.IntakeLevel, "0.0") + " X"},
        {"Energy/Protein Discount Factor :  " + patternText(discount, "0.0") + "%"},
        {"Undiscounted TDN in Diet :  " + patternOfText(single(r.DietTDN, 100), "0.0") + "%"},
        {"Diet RUP Digestibility :  " + patternOfText(single(r.RUPDigestibility, 100), "0.0") + "%", 0},
    };
}

} // namespace

// The order is needed: orientation is restored and landscape begun before the room check and the
// title, and the samples must exist before EnsureRoom sizes the font and both tables use them.
void PrintEnergyProteinSupply(ReportFrame& frame) {
    reportengine::ReportDocument& doc = frame.document();
    frame.RestoreUserOrientation();
    frame.BeginLandscape();
    frame.EnsureRoom(15, true);
    writeTitle(frame, "Energy and Protein Supply");
    const std::vector<std::string> samples = columnSamples(frame.simulation());
    // The font shrinks until the columns fit the landscape page, and stays so for the whole section.
    frame.EnsureRoom(0, samples, false);
    writeSupplyTable(frame, samples);
    // Three line breaks separate each table from what follows it.
    doc.AppendText(lineBreaks(3));
    writeDensityTable(frame, samples);
    doc.AppendText(lineBreaks(3));
    writeLines(doc, closingLines(frame.simulation().Results));
    // Closes the landscape block that BeginLandscape opened at the start.
    frame.EndLandscape();
}

} // namespace kestrav::reports
