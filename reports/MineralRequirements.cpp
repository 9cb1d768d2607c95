/*
 * Writes the Mineral Requirements section as three bordered tables, for macro-minerals,
 * micro-minerals and vitamins. Each table follows one entry of BLOCKS, which gives its heading,
 * MineralTable record range, column names, column count and sample widths. Adult animals get
 * fourteen rows of requirement and supply figures per record, while young calves get six rows
 * comparing desired and actual ration density. Each record fills the column that columnOf gives
 * it, and each table sets its widths directly from its own samples. PrintMinerals starts a
 * portrait page, then writes the blocks in order with line breaks and a font reset between them.
 */
#include "reports/ReportSections.h"
#include "reports/ReportText.h"
#include "reports/SectionWriting.h"
#include "state/Vocabulary.h"

#include <array>

namespace kestrav::reports {

namespace {

// The label column is as wide as its longest label with room to spare.
constexpr std::string_view LABEL_SAMPLE = "Total Absorbable Mineral Supplied      ";

// Rows of the adult tables (14) and of a young calf's (6).
constexpr int ADULT_ROWS = 14;
constexpr int CALF_ROWS = 6;

// One of the three tables: macro-minerals, micro-minerals, vitamins.
struct Block {
    const char* heading;
    int firstRecord; // MineralTable records, in table order
    int lastRecord;
    // Only the first lastRecord - firstRecord + 1 names are used; the vitamin block fills three
    // and leaves four null.
    std::array<const char*, 7> names;
    // One label column plus one per record: 7 + 1 = 8 for the minerals and 3 + 1 = 4 for the
    // vitamins.
    int columns;
    int blankSamples; // samples after the label sample
    int blankWidth;   // blanks of each value column's sample
    const char* pattern;
};

constexpr std::array<Block, 3> BLOCKS = {{
    {"Macro-Minerals", 1, 7, {"Ca", "P", "Mg", "Cl", "K", "Na", "S"}, 8, 7, 23, "0.0"},
    {"Micro-Minerals", 8, 14, {"Co", "Cu", "I", "Fe", "Mn", "Se", "Zn"}, 8, 8, 23, "0.00"},
    {"Vitamins", 16, 18, {"VitA", "VitD", "VitE"}, 4, 4, 40, "0.0"},
}};

enum BlockIndex { MACRO = 0, MICRO = 1, VITAMINS = 2 };

// Column 1 holds the labels; the records follow in table order.
int columnOf(const Block& block, int record) {
    // For example, micro-mineral record 10 ("I") goes to column 10 - 8 + 2 = 4.
    return record - block.firstRecord + 2;
}

// A cow past her first lactation that has reached her mature age grows no more: the growth row
// reads "N/A" instead of the model's 0.
bool growthNotApplicable(const SimulationState& s) {
    // AgeAtFirstCalving 24 and CalvingInterval 13 give 37, so Age 40 in lactation 2 returns true,
    // while lactation 1 never does.
    const float matureAge = static_cast<float>(double(s.AgeAtFirstCalving) + s.CalvingInterval);
    return s.Age >= matureAge && s.LactationNumber > 1;
}

// Row 2 holds the unit labels. For minerals one label spans all seven value columns; for vitamins
// one label spans VitA and VitD, and VitE gets its own IU label in column 4.
void writeUnitCells(ReportTable& table, int block, const SimulationState& s) {
    const bool calf = s.AnimalType == AnimalTypes::YoungCalf;
    switch (block) {
    case MACRO:
        table.text(2, 2, calf ? "(% of DM)" : "(g/day)");
        table.span(2, 2, 7);
        break;
    case MICRO:
        table.text(2, 2, calf ? "(ppm)" : "(mg/day)");
        table.span(2, 2, 7);
        break;
    default:
        // Only a calf in English units gets per-lb labels; adults get per-day labels in both unit
        // systems.
        const bool perLb = calf && !s.MetricUnits;
        table.text(2, 2, !calf ? "(1000 IU/d)" : perLb ? "(1000 IU/lb)" : "(1000 IU/kg)");
        table.span(2, 2, 2);
        table.text(2, 4, !calf ? "(IU/d)" : perLb ? "(IU/lb)" : "(IU/kg)");
    }
}

std::string densityText(int block, int record, const MineralRecord& m) {
    switch (block) {
    case MACRO:
        // Macro densities are multiplied by 100 and shown as a percentage, so 0.0065 prints as
        // 0.65 %.
        return patternText(static_cast<float>(double(m.DietDensity) * 100), "0.00") + " %";
    case MICRO:
        return patternText(m.DietDensity, "0.00") + " ppm";
    default:
        // Record 18, the third vitamin, is labelled in IU/kg and the other two in 1000 IU/kg.
        return patternText(m.DietDensity, "0.0") + (record == 18 ? " (IU/kg)" : " (1000 IU/kg)");
    }
}

void writeAdultRows(ReportTable& table, int block, const SimulationState& s) {
    const Block& b = BLOCKS[std::size_t(block)];
    // The twelve labels fill rows 3 to 14. Rows 9 and 13 stay blank as spacers and receive no
    // values below.
    const std::array<const char*, 12> labels = {"Maintenance (Fecal)",
                                                "Maintenace (Urine, Sweat & Misc.)",
                                                "Pregnancy",
                                                "Lactation",
                                                "Growth",
                                                "Total Absorbed Required (TAR)",
                                                "",
                                                "Total Dietary Supplied",
                                                "Total Absorbable Supplied (TAS)",
                                                "Difference (TAS-TAR)",
                                                "",
                                                "Ration Density"};
    for (std::size_t i = 0; i < labels.size(); ++i)
        table.text(int(i) + 3, 1, labels[i]);
    // Vitamins never show a growth figure; minerals do unless growthNotApplicable holds.
    const bool noGrowth = block == VITAMINS || growthNotApplicable(s);
    const auto value = [&](float v) { return patternText(v, b.pattern); };
    for (int record = b.firstRecord; record <= b.lastRecord; ++record) {
        const MineralRecord& m = s.Results.MineralTable[record];
        const int col = columnOf(b, record);
        table.text(3, col, value(m.Fecal));
        // Row 4 shows maintenance other than fecal: Maintenance 12.0 and Fecal 9.5 print as 2.5.
        table.text(4, col, value(static_cast<float>(double(m.Maintenance) - m.Fecal)));
        table.text(5, col, value(m.Pregnancy));
        table.text(6, col, value(m.Lactation));
        table.text(7, col, noGrowth ? std::string(NOT_A_NUMBER_TEXT) : value(m.Growth));
        table.text(8, col, value(m.TotalRequired));
        table.text(10, col, value(m.DietSupplied));
        table.text(11, col, value(m.AbsorbableSupplied));
        table.text(12, col, value(m.Balance));
        table.text(14, col, densityText(block, record, m));
    }
}

// Calf tables have six rows: names, units, desired density on row 4 and actual density on row 6,
// with blank rows 3 and 5 between them.
void writeCalfRows(ReportTable& table, int block, const SimulationState& s) {
    const Block& b = BLOCKS[std::size_t(block)];
    table.text(3, 1, "");
    table.text(4, 1, "Desired Ration Density");
    table.text(5, 1, "");
    table.text(6, 1, "Actual Ration Density");
    // Vitamin densities per lb in English units; the minerals read the same in both systems.
    const float factor = block == VITAMINS && !s.MetricUnits ? LBS_TO_KG_FLOAT : 1.0f;
    const auto scaled = [&](float v) { return static_cast<float>(double(factor) * v); };
    const char* pattern = block == VITAMINS ? "0.0" : "0.00";
    for (int record = b.firstRecord; record <= b.lastRecord; ++record) {
        const MineralRecord& m = s.Results.MineralTable[record];
        const int col = columnOf(b, record);
        table.text(3, col, "");
        table.text(5, col, "");
        // Actual macro density is shown as a percentage, like the adult ration density row, while
        // the desired density is printed as stored.
        const float actual = block == MACRO ? static_cast<float>(double(m.DietDensity) * 100) : m.DietDensity;
        table.text(4, col, patternText(scaled(m.DesiredDensity), pattern));
        table.text(6, col, patternText(scaled(actual), pattern));
    }
}

void writeBlock(ReportFrame& frame, int block) {
    const SimulationState& s = frame.simulation();
    reportengine::ReportDocument& doc = frame.document();
    const Block& b = BLOCKS[std::size_t(block)];
    const bool calf = s.AnimalType == AnimalTypes::YoungCalf;

    writeUnderlined(doc, b.heading, 2);
    // The section's own samples: the window's ColumnSamples are left as they are.
    std::vector<std::string> samples{std::string(LABEL_SAMPLE)};
    for (int i = 0; i < b.blankSamples; ++i)
        samples.push_back(blanks(b.blankWidth));
    // EnsureRoom may shrink the font to fit these samples, which is why PrintMinerals resets the
    // body font size between blocks.
    frame.EnsureRoom(0, samples, false);

    const int rows = calf ? CALF_ROWS : ADULT_ROWS;
    ReportTable table(doc, rows, b.columns, reportengine::BORDER_GRID);
    table.text(1, 1, "");
    for (int record = b.firstRecord; record <= b.lastRecord; ++record)
        table.text(1, columnOf(b, record), b.names[std::size_t(record - b.firstRecord)]);
    writeUnitCells(table, block, s);
    if (calf)
        writeCalfRows(table, block, s);
    else
        writeAdultRows(table, block, s);
    table.align(1, 1, rows, b.columns, reportengine::ALIGN_CENTRE_CENTRE);
    // Widths are set from the label sample and one blank-run sample instead of through widthsFrom,
    // so every value column has the same width.
    table.width(1, doc.TextWidth(LABEL_SAMPLE));
    const double valueWidth = doc.TextWidth(blanks(b.blankWidth));
    for (int c = 2; c <= b.columns; ++c)
        table.width(c, valueWidth);
    table.end();
}

} // namespace

void PrintMinerals(ReportFrame& frame) {
    reportengine::ReportDocument& doc = frame.document();
    // Always a page of its own, in portrait, unless it opens the document; the landscape section's
    // request to restore the user's orientation is left for whatever follows.
    if (!frame.documentIsEmpty()) {
        // Only a landscape document is switched, and NewPage follows the switch, so the new page
        // is in portrait.
        if (doc.Orientation() == reportengine::ORIENTATION_LANDSCAPE)
            doc.setOrientation(reportengine::ORIENTATION_PORTRAIT);
        doc.NewPage();
    }
    frame.EnsureRoom(15, true);
    writeTitle(frame, "Mineral Requirements");
    for (int block = MACRO; block <= VITAMINS; ++block) {
        writeBlock(frame, block);
        // The vitamin block is the last one, so no line breaks or font reset follow it.
        if (block == VITAMINS) break;
        doc.AppendText(lineBreaks(3));
        // Restores the body font size that EnsureRoom may have reduced for the previous block.
        doc.setFontSize(frame.BodyFontSize);
    }
}

} // namespace kestrav::reports
