/*
 * Turns a simulation and its model results into the lines of the comma-separated results file. Two
 * column tables pair each header with a unit kind and a member pointer into the state or its
 * results. suffix() and factor() give a kind's header unit and imperial scale, and LineBuilder
 * joins the fields while tracking values that are not finite. resultsHeader() and resultsLine()
 * walk the same tables in the same order, with the feed columns between them, so header and line
 * stay aligned as long as the line's feeds match the names given to the header.
 */
#include "batch/BatchResultsFile.h"

#include "common/NumberText.h"
#include "state/UnitFactors.h"

#include <cmath>
#include <variant>

namespace kestrav::batch {

namespace {

using S = SimulationState;
using R = ModelResults;

// How a column's value is scaled and labelled: weights (kg), per-day amounts (kg/day) and per-day
// amounts in grams (g/day). Milk production is scaled as a per-day amount but its header carries
// no unit.
enum class Unit { None, Weight, PerDay, PerDayUnlabelled, Grams };

using Value = std::variant<std::string S::*, float S::*, int16_t S::*, uint8_t S::*, float R::*>;

// One column: its header before the unit suffix, how its value is scaled, and where the value is
// read.
struct Column {
    const char* header;
    Unit unit;
    Value value;
};

// clang-format off
// Columns 2 to 17: the animal inputs.
const Column ANIMAL_COLUMNS[] = {
    {"Animal Type", Unit::None, &S::AnimalType},
    {"Age", Unit::None, &S::Age},
    {"Body Weight", Unit::Weight, &S::BodyWeight},
    {"Days Pregnant", Unit::None, &S::DaysPregnant},
    {"Condition Score", Unit::None, &S::ConditionScore},
    {"Days In Milk", Unit::None, &S::DaysInMilk},
    {"Lactation Number", Unit::None, &S::LactationNumber},
    {"Age At First Calving", Unit::None, &S::AgeAtFirstCalving},
    {"Calving Interval", Unit::None, &S::CalvingInterval},
    {"Mature Weight", Unit::Weight, &S::MatureWeight},
    {"Breed", Unit::None, &S::Breed},
    {"Calf Birth Weight", Unit::Weight, &S::CalfBirthWeight},
    {"Milk Production", Unit::PerDayUnlabelled, &S::MilkProduction},
    {"Milk Fat (%)", Unit::None, &S::MilkFat},
    {"Milk True Protein (%)", Unit::None, &S::MilkTrueProtein},
    {"Lactose (%)", Unit::None, &S::MilkLactose},
};

// The model's results after the feed columns.
const Column RESULT_COLUMNS[] = {
    {"MEPreg (Mcal/day)", Unit::None, &R::MEPreg},
    {"MPPreg", Unit::Grams, &R::MPPreg},
    {"ADGPreg", Unit::Grams, &R::ADGPreg},
    {"NELact (Mcal/day)", Unit::None, &R::NElLact},
    {"MPLact", Unit::Grams, &R::MPLact},
    {"Energy Allowable Milk", Unit::PerDay, &R::NElAllowableMilk},
    {"Protein Allowable Milk", Unit::PerDay, &R::MPAllowableMilk},
    {"ADG", Unit::PerDay, &R::TargetADG},
    {"Total DMI", Unit::PerDay, &R::ActualDMIOut},
    {"MEMaint (Mcal/day)", Unit::None, &R::MEMaint},
    {"MPMaint", Unit::Grams, &R::MPMaint},
    {"Pred. DMI", Unit::PerDay, &R::PredictedDMIOut},
};
// clang-format on

const char* suffix(Unit unit, bool metric) {
    // The imperial header for Grams says lbs/day because factor() converts those values to pounds.
    switch (unit) {
    case Unit::Weight:
        return metric ? " (kg)" : " (lbs)";
    case Unit::PerDay:
        return metric ? " (kg/day)" : " (lbs/day)";
    case Unit::Grams:
        return metric ? " (g/day)" : " (lbs/day)";
    case Unit::None:
    case Unit::PerDayUnlabelled:
        break;
    }
    return "";
}

// Metric values are written as stored, so every kind gives 1 when `metric` is set; unitless
// columns give 1 in both systems.
double factor(Unit unit, bool metric) {
    if (metric) return 1;
    switch (unit) {
    case Unit::Weight:
    case Unit::PerDay:
    case Unit::PerDayUnlabelled:
        return KG_TO_LBS;
    case Unit::Grams:
        return G_TO_LBS;
    case Unit::None:
        break;
    }
    return 1;
}

// Builds one line field by field and notes any number that is not finite.
class LineBuilder {
  public:
    void text(const std::string& value) { add(csvText(value)); }
    void whole(int value) { add(std::to_string(value)); }
    // A 32-bit value scaled in double and rounded back to 32 bits, written with up to seven
    // significant digits and "." whatever the locale: 650 kg in pounds gives 1433.003.
    void number(float value, double scale) {
        const float scaled = static_cast<float>(static_cast<double>(value) * scale);
        // NaN or infinity, whether stored or reached by scaling, marks the whole line so
        // resultsLine() can drop it.
        if (!std::isfinite(scaled)) m_finite = false;
        add(generalText(scaled));
    }
    bool finite() const { return m_finite; }
    std::string take() { return std::move(m_line); }

  private:
    // Commas go only between fields, so a line of three fields has exactly two and no trailing
    // comma.
    void add(const std::string& field) {
        if (!m_first) m_line += ',';
        m_first = false;
        m_line += field;
    }
    std::string m_line;
    bool m_first = true;
    bool m_finite = true;
};

void addColumn(LineBuilder& line, const Column& column, const SimulationState& s, bool metric) {
    const double scale = factor(column.unit, metric);
    std::visit(
        [&](auto member) {
            using M = decltype(member);
            // The member pointer's type picks the writer: strings are quoted, floats of the state
            // or of its results are scaled, and the 16-bit and 8-bit integers go through
            // whole(int), so a uint8_t prints as digits rather than as a character.
            if constexpr (std::is_same_v<M, std::string S::*>)
                line.text(s.*member);
            else if constexpr (std::is_same_v<M, float S::*>)
                line.number(s.*member, scale);
            else if constexpr (std::is_same_v<M, float R::*>)
                line.number(s.Results.*member, scale);
            else
                line.whole(s.*member);
        },
        column.value);
}

} // namespace

std::string csvText(const std::string& text) {
    std::string field = "\"";
    // Example: -5 becomes "'-5", and a"b becomes "a""b"; an empty text gives just two quote marks.
    if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@'))
        field += '\'';
    for (char c : text) {
        if (c == '"') field += '"';
        field += c;
    }
    return field + '"';
}

std::string resultsHeader(const std::vector<std::string>& feedNames, bool metric) {
    LineBuilder line;
    line.text("Simulation Name");
    for (const Column& column : ANIMAL_COLUMNS)
        line.text(column.header + std::string(suffix(column.unit, metric)));
    // The feed columns take the per-day unit, so a feed named Hay gets "Hay (lbs/day)" in imperial
    // units.
    for (const std::string& name : feedNames)
        line.text(name + suffix(Unit::PerDay, metric));
    for (const Column& column : RESULT_COLUMNS)
        line.text(column.header + std::string(suffix(column.unit, metric)));
    return line.take();
}

std::string resultsLine(const std::string& simulationName, const SimulationState& s, bool metric) {
    LineBuilder line;
    line.text(simulationName);
    for (const Column& column : ANIMAL_COLUMNS)
        addColumn(line, column, s, metric);
    // Feed amounts follow the order of s.Feeds with no name check here; RunBatchFiles() writes a
    // line only after confirming the feeds match the header's names, which keeps each amount under
    // its own heading.
    for (const FeedRecord& feed : s.Feeds)
        line.number(feed.Amount, factor(Unit::PerDay, metric));
    for (const Column& column : RESULT_COLUMNS)
        addColumn(line, column, s, metric);
    return line.finite() ? line.take() : std::string();
}

BatchResultsFile::BatchResultsFile(const std::string& path, const std::vector<std::string>& feedNames,
                                   bool metric)
    : m_out(path) {
    // The title, two blank lines and the header are written to the stream at once, but they reach
    // `path` only if commit() is called.
    m_out.writeLine(csvText(RESULTS_TITLE));
    m_out.writeLine("");
    m_out.writeLine("");
    m_out.writeLine(resultsHeader(feedNames, metric));
}

} // namespace kestrav::batch
