/*
 * Writes the Summary Report: a title, an animal-inputs table, the nutrient balance table and its
 * footnote, the performance and concentration tables, and then the diet table. PrintSummaryReport
 * fixes that order. It measures the widest feed name before the section starts, and only the final
 * diet table uses that name. Each table writer overwrites frame.ColumnSamples just before its
 * table and sizes the columns from it, so samples never carry over from one table to the next.
 * Each UnitChoice is called with s.MetricUnits to pick the text, factor and number pattern the
 * values are printed in.
 */
#include "reports/ReportSections.h"
#include "reports/ReportText.h"
#include "reports/SectionWriting.h"
#include "reports/SummaryTables.h"
#include "state/Vocabulary.h"

#include <array>

namespace kestrav::reports {

namespace {

// Each choice pairs a metric set with factor 1 and a pound set with its conversion factor; the
// call with MetricUnits returns the one used.
constexpr UnitChoice BODY_WEIGHT{{"kg", 1, "0"}, {"lbs", KG_TO_LBS, "0"}};
// Pounds per day get four decimals, because a gain in grams becomes a small number once it is
// converted.
constexpr UnitChoice DESIRED_GAIN{{"g/day", 1, "0"}, {"lbs/day", G_TO_LBS, "0.0000"}};
constexpr UnitChoice GRAMS_PER_DAY{{"(g/day)", 1, "0"}, {"(lbs/day)", G_TO_LBS, "0.000"}};
constexpr UnitChoice FEED_AMOUNT{{"kg/day", 1, "0.00"}, {"lbs/day", KG_TO_LBS, "0.00"}};

// MineralTable records of the three minerals in the balance table: Ca, P, K.
constexpr std::array<int, 3> BALANCE_MINERALS = {1, 2, 5};

// Step 1: "Feed Name", or the widest feed name followed by eight blanks, measured in the window's
// font; each later name is compared with the widest text including its blanks.
std::string widestFeedName(const SimulationState& s) {
    std::string widest = "Feed Name";
    for (int i = 1; i <= s.NumFeeds; ++i) {
        const std::string& name = s.feed(i).FeedName;
        // Once a name wins, the next name must beat it with its eight blanks included. For
        // example, after "Corn Silage" wins, a later name must be wider than "Corn Silage" plus
        // eight blanks. With no feeds the result stays "Feed Name".
        if (windowTextWidth(name) > windowTextWidth(widest)) widest = name + blanks(8);
    }
    return widest;
}

void writeSummaryInputs(ReportFrame& frame) {
    const SimulationState& s = frame.simulation();
    // This flag alone decides whether milk production is printed and what rows 6–7 hold.
    const bool lactating = s.AnimalType == AnimalTypes::LactatingCow;
    const UnitSet& weight = BODY_WEIGHT(s.MetricUnits);
    const UnitSet& perDay = SUMMARY_PER_DAY(s.MetricUnits);

    // Two samples of 100 blanks give two equal, wide columns.
    frame.ColumnSamples = {blanks(100), blanks(100)};
    // Row 2 is left empty under the heading. Rows 6–7 are filled only for a lactating cow or a
    // replacement heifer, and stay empty for a dry cow.
    ReportTable table(frame.document(), 7, 2, reportengine::BORDER_NONE);
    table.text(1, 1, "Animal Inputs");
    table.bold(1, 1, 1, 1);
    table.underline(1, 1, 1, 1);
    table.text(3, 1, "Animal Type :  " + s.AnimalType);
    table.text(4, 1, "Age :  " + plainText(s.Age) + "  months");
    table.text(5, 1,
               "Body Weight :  " + unitValueText(s.BodyWeight, weight) + " " + std::string(weight.text));
    table.text(3, 2,
               lactating ? "Milk Production :  " + unitValueText(s.MilkProduction, perDay) + " (" +
                               std::string(perDay.text) + ")"
                         : std::string("Milk Production :  N/A"));
    table.text(4, 2, "Days Pregnant :  " + plainText(int(s.DaysPregnant)));
    table.text(5, 2, "Breed :  " + s.Breed);
    if (lactating) {
        table.text(6, 1, "Milk Fat :  " + patternOfText(s.MilkFat, "0.00") + "%");
        table.text(6, 2, "Milk True Protein :  " + patternOfText(s.MilkTrueProtein, "0.00") + "%");
        // Row 7 column 2 is never written, so it stays empty.
        table.text(7, 1, "Days In Milk :  " + patternOfText(int(s.DaysInMilk), "0"));
    } else if (s.AnimalType == AnimalTypes::ReplacementHeifer) {
        // A heifer either shows the model's target wording or its own desired gain converted
        // through DESIRED_GAIN.
        if (s.UseTargetADG) {
            table.text(6, 1, "Desired ADG :  Using Model Computed Target ADG");
        } else {
            const UnitSet& gain = DESIRED_GAIN(s.MetricUnits);
            table.text(6, 1,
                       "Desired ADG :  " + unitValueText(s.DesiredADG, gain) + " " + std::string(gain.text));
        }
    }
    table.widthsFrom(frame.ColumnSamples);
    table.end();
}

// Rows 4 to 10 of one column of the balance table: maintenance, pregnancy, lactation, growth, total
// required, total supplied, balance.
using BalanceColumn = std::array<std::string, 7>;

BalanceColumn energyColumn(const SimulationState& s) {
    const ModelResults& r = s.Results;
    const auto mcal = [](double value) { return patternText(value, "0.0"); };
    if (onMetabolizableEnergyBasis(s)) {
        // On the ME basis the required total has no lactation term, and its row shows "N/A". The
        // sum is formed in double from the first term onward.
        const double required = double(r.MEPreg) + r.MEMaint + r.MEGrowth;
        return {mcal(r.MEMaint),  mcal(r.MEPreg),   "N/A", mcal(r.MEGrowth), mcal(required),
                mcal(r.MESupply), mcal(r.MEBalance)};
    }
    // On the NEl basis the lactation term is added to the total and shown in its row.
    const double required = double(r.NElPreg) + r.NEmTotal + r.NElLact + r.NEGrowth;
    return {mcal(r.NEmTotal), mcal(r.NElPreg),   mcal(r.NElLact),   mcal(r.NEGrowth),
            mcal(required),   mcal(r.NElSupply), mcal(r.NElBalance)};
}

BalanceColumn proteinColumn(const SimulationState& s) {
    const ModelResults& r = s.Results;
    const UnitSet& units = GRAMS_PER_DAY(s.MetricUnits);
    const double required = double(r.MPPreg) + r.MPMaint + r.MPLact + r.MPGrowth;
    // Supplied MP is rebuilt here from its parts rather than read as a total. DigRUPOut is
    // multiplied by 1000 to move it from kilograms to the grams of the other two terms.
    const double supplied = double(r.DigRUPOut) * 1000 + r.MPBact + r.MPEndogenous;
    return {unitValueText(r.MPMaint, units),  unitValueText(r.MPPreg, units), unitValueText(r.MPLact, units),
            unitValueText(r.MPGrowth, units), unitValueText(required, units), unitValueText(supplied, units),
            unitValueText(r.MPBalance, units)};
}

BalanceColumn mineralColumn(const SimulationState& s, int record) {
    // `record` indexes MineralTable directly. The callers pass 1, 2 and 5.
    const MineralRecord& m = s.Results.MineralTable[record];
    const UnitSet& units = GRAMS_PER_DAY(s.MetricUnits);
    // The supplied value is the absorbable part: the asterisk points to the footnote.
    return {unitValueText(m.Maintenance, units),   unitValueText(m.Pregnancy, units),
            unitValueText(m.Lactation, units),     unitValueText(m.Growth, units),
            unitValueText(m.TotalRequired, units), unitValueText(m.AbsorbableSupplied, units) + "*",
            unitValueText(m.Balance, units)};
}

void writeBalanceTable(ReportFrame& frame) {
    const SimulationState& s = frame.simulation();
    // The label sample is padded text; each of the five value columns gets 25 blanks.
    frame.ColumnSamples = {
        "Total Required       ", blanks(25), blanks(25), blanks(25), blanks(25), blanks(25)};
    // The room check receives the samples before the table starts. The comment further down notes
    // that it may shrink the font, which is why the widths are measured only afterwards.
    frame.EnsureRoom(0, frame.ColumnSamples, false);

    ReportTable table(frame.document(), 10, 6, reportengine::BORDER_NONE);
    // The first header is empty above the label column. The energy header follows the same basis
    // test as energyColumn, so the header and the figures always match.
    const std::array<const char*, 6> names = {
        "", onMetabolizableEnergyBasis(s) ? "ME" : "NEl", "MP", "Ca", "P", "K"};
    const std::string perDay(GRAMS_PER_DAY(s.MetricUnits).text);
    for (int c = 1; c <= 6; ++c) {
        table.text(1, c, names[std::size_t(c - 1)]);
        // Row 2 holds the units: "Requirements" over the labels, Mcal/day for energy, and the g or
        // lbs per day text for MP and the minerals.
        table.text(2, c, c == 1 ? "Requirements" : c == 2 ? "(Mcal/day)" : perDay.c_str());
    }
    table.bold(1, 1, 2, 6);
    const std::array<const char*, 7> labels = {"Maintenance",    "Pregnancy",      "Lactation", "Growth",
                                               "Total Required", "Total Supplied", "Balance"};
    // The labels fill rows 4–10, leaving row 3 as a gap under the headers.
    for (int i = 0; i < 7; ++i)
        table.text(4 + i, 1, labels[std::size_t(i)]);
    // Only rows 8–10 of the label column are bold: total required, total supplied and balance.
    table.bold(8, 1, 10, 1);

    // Entries 2–4 are filled by the loop below. Entry c is written to table column c+2, because
    // column 1 holds the labels.
    std::array<BalanceColumn, 5> columns = {energyColumn(s), proteinColumn(s)};
    for (std::size_t m = 0; m < BALANCE_MINERALS.size(); ++m)
        columns[2 + m] = mineralColumn(s, BALANCE_MINERALS[m]);
    for (int c = 0; c < 5; ++c)
        for (int i = 0; i < 7; ++i)
            table.text(4 + i, 2 + c, columns[std::size_t(c)][std::size_t(i)]);

    // The centring covers the whole table, labels included.
    table.align(1, 1, 10, 6, reportengine::ALIGN_CENTRE_CENTRE);
    // Measured in the font the room check may have made smaller.
    table.widthsFrom(frame.ColumnSamples);
    table.end();
}

void writeFootnote(ReportFrame& frame) {
    reportengine::ReportDocument& doc = frame.document();
    // The footnote is two points below body size. Only the word "absorbable" is italic, and the
    // size is restored before the four closing breaks.
    doc.setFontSize(frame.BodyFontSize - 2);
    doc.AppendText(CRLF);
    doc.AppendText("     *  Note that these mineral supplied values are total ");
    doc.setFontItalic(true);
    doc.AppendText("absorbable");
    doc.setFontItalic(false);
    doc.AppendText(" supplied.");
    doc.setFontSize(frame.BodyFontSize);
    doc.AppendText(lineBreaks(4));
}

// A feed's as-fed amount; a feed without dry matter has none.
std::string asFedText(const FeedRecord& feed, const UnitSet& units) {
    // A dry matter of 0 prints "N/A" instead of dividing by zero.
    if (feed.DM == 0) return "N/A";
    // As-fed is the dry amount divided by the DM fraction. For example, 5 kg DM at 40% DM gives
    // 12.5 kg as-fed.
    return unitValueText(double(feed.Amount) / (double(feed.DM) / 100), units);
}

void writeRationTable(ReportFrame& frame, const std::string& widestName) {
    const SimulationState& s = frame.simulation();
    const UnitSet& units = FEED_AMOUNT(s.MetricUnits);
    const std::string unit(units.text);
    // The fourth column reuses the as-fed header sample. The name column's sample is the widest
    // name plus ten more blanks.
    frame.ColumnSamples = {widestName + blanks(10), "Qty (" + unit + " DM)" + blanks(5),
                           "Qty (" + unit + " As-Fed)" + blanks(5), "Qty (" + unit + " As-Fed)" + blanks(5)};
    writeHeading(frame.document(), "Diet Summary", 3);

    // Two header rows and an empty row 3 come first, so feed i lands on row i+3.
    const int rows = s.NumFeeds + 3;
    ReportTable table(frame.document(), rows, 4, reportengine::BORDER_GRID);
    table.text(1, 2, unit);
    table.text(1, 3, unit);
    table.text(1, 4, "%");
    table.text(2, 1, "Feed Name");
    table.text(2, 2, "(Dry Matter)");
    table.text(2, 3, "(As-Fed)");
    table.text(2, 4, "(Dry Matter)");
    table.bold(1, 1, 2, 4);
    for (int i = 1; i <= s.NumFeeds; ++i) {
        const FeedRecord& feed = s.feed(i);
        table.text(i + 3, 1, feed.FeedName);
        table.text(i + 3, 2, unitValueText(feed.Amount, units));
        table.text(i + 3, 3, asFedText(feed, units));
        // Each feed's share of total DMI: 5 kg of a 20 kg total prints 25.00.
        table.text(i + 3, 4, patternText(double(feed.Amount) / s.TotalDMI * 100, "0.00"));
    }
    table.align(1, 1, rows, 4, reportengine::ALIGN_CENTRE_CENTRE);
    table.widthsFrom(frame.ColumnSamples);
    table.end();
}

} // namespace

void PrintSummaryReport(ReportFrame& frame) {
    reportengine::ReportDocument& doc = frame.document();
    // The widest name is measured in the window's font before the section begins, and only
    // writeRationTable uses it.
    const std::string widestName = widestFeedName(frame.simulation());
    beginSection(frame, 24);
    writeTitle(frame, "Summary Report");
    writeSummaryInputs(frame);
    doc.AppendText(lineBreaks(2));
    writeHeading(doc, "Diet Nutrient Balances", 2);
    writeBalanceTable(frame);
    writeFootnote(frame);
    writePerformanceTable(frame);
    doc.AppendText(CRLF);
    writeConcentrationsTable(frame);
    doc.AppendText(lineBreaks(4));
    writeRationTable(frame, widestName);
}

} // namespace kestrav::reports
