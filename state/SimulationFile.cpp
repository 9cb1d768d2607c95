#include "state/SimulationFile.h"

#include "common/CodePage.h"
#include "common/LineReader.h"
#include "common/NumberParse.h"
#include "common/NumberText.h"
#include "common/RuntimeError.h"
#include "common/SafeFileWriter.h"
#include "state/Defaults.h"
#include "state/ErrorReport.h"

#include <algorithm>
#include <array>
#include <new>
#include <variant>
#include <vector>

namespace kestrav {

namespace {

constexpr const char* FIRST_LINE = "Orv Davur Cattle Simulation Data File";
constexpr const char* LAST_LINE = "Orv Davur Cattle Simulation Data File - END";
constexpr const char* END_OF_COMMENTS = "** End of Comments **";

// A float that the file keeps as a whole number: it is read through a 16-bit integer.
template <typename Owner> struct WholeFloat { float Owner::*member; };

// One line of the file: a member of the state or of a feed, converted by its type.
template <typename Owner>
using Field = std::variant<std::string Owner::*, bool Owner::*, float Owner::*, int16_t Owner::*,
                           uint8_t Owner::*, WholeFloat<Owner>>;

template <typename... Ts> struct Overloaded : Ts... { using Ts::operator()...; };

using S = SimulationState;
using F = FeedRecord;

// clang-format off
// The animal inputs in file order.
const std::array<Field<S>, 33> ANIMAL_INPUTS = {
    &S::AnimalType, &S::Age, &S::BodyWeight, &S::DaysPregnant, &S::ConditionScore, &S::DaysInMilk,
    &S::LactationNumber, &S::AgeAtFirstCalving, &S::CalvingInterval, &S::DesiredADG, &S::UseTargetADG,
    &S::CalfBodyWeight, &S::CalfTemperature,
    &S::MatureWeight, &S::MWFromBreed, &S::Breed, &S::CalfBirthWeight, &S::CBWFromMW, &S::MilkProduction,
    &S::MilkFat, &S::MilkTrueProtein, &S::MilkLactose,
    &S::Temperature, &S::Grazing, &S::Topography, WholeFloat<S>{&S::Distance}, &S::OneWayTrips,
    &S::PreviousTemperature, &S::WindSpeed, &S::CoatCondition, &S::HeatStress, &S::HairDepth, &S::NightCooling,
};

// The 79 lines of a feed block. Cys and the model's outputs are not stored.
const std::array<Field<F>, 79> FEED_FIELDS = {
    &F::FeedName, &F::ReadOnly, &F::Category, &F::IFN, &F::EnergyEqClass, &F::ForageDescription,
    &F::PAF, &F::TDN,
    &F::DE, &F::DM, &F::NDF, &F::ADF, &F::Lignin, &F::CP, &F::NDFIP, &F::ADFIP, &F::PrtA, &F::PrtB, &F::PrtC,
    &F::Kd, &F::RUPDigest, &F::Fat, &F::Ash,
    &F::Ca, &F::CaBio, &F::P, &F::PBio, &F::Mg, &F::MgBio, &F::Cl, &F::ClBio, &F::K, &F::KBio, &F::Na, &F::NaBio,
    &F::S, &F::SBio, &F::Co, &F::CoBio, &F::Cu, &F::CuBio, &F::I, &F::IBio, &F::Fe, &F::FeBio, &F::Mn, &F::MnBio,
    &F::Se, &F::SeBio, &F::Zn, &F::ZnBio,
    &F::VitA, &F::VitD, &F::VitE,
    &F::Arg, &F::His, &F::Ile, &F::Leu, &F::Lys, &F::Met, &F::Phe, &F::Thr, &F::Trp, &F::Val, // Cys not stored
    &F::NFCDigest, &F::CPDigest, &F::NDFDigest, &F::FatDigest,
    &F::cGE, &F::cDE, &F::cME, &F::cNEm, &F::cNEg, &F::cCP,
    &F::cDigestibleCP, &F::cDM, &F::cEE, &F::cAsh,
    &F::Amount,
};
// clang-format on

template <typename Owner> std::string fieldText(const Owner& owner, const Field<Owner>& field) {
    return std::visit(Overloaded{
                          [&](std::string Owner::*m) { return owner.*m; },
                          [&](bool Owner::*m) { return std::string(owner.*m ? "True" : "False"); },
                          [&](float Owner::*m) { return generalText(owner.*m); },
                          [&](int16_t Owner::*m) { return std::to_string(owner.*m); },
                          [&](uint8_t Owner::*m) { return std::to_string(owner.*m); },
                          [&](WholeFloat<Owner> w) { return generalText(owner.*w.member); },
                      },
                      field);
}

template <typename Owner> void readField(Owner& owner, const Field<Owner>& field, const std::string& line) {
    std::visit(Overloaded{
                   [&](std::string Owner::*m) { owner.*m = line; },
                   [&](bool Owner::*m) { owner.*m = parseBoolean(line); },
                   [&](float Owner::*m) { owner.*m = parseFloat(line); },
                   [&](int16_t Owner::*m) { owner.*m = parseInt16(line); },
                   [&](uint8_t Owner::*m) { owner.*m = toByte(parseInt16(line)); },
                   [&](WholeFloat<Owner> w) { owner.*w.member = parseInt16(line); },
               },
               field);
}

template <typename Owner> void moveField(Owner& to, Owner& from, const Field<Owner>& field) {
    std::visit(Overloaded{
                   [&](WholeFloat<Owner> w) { to.*w.member = from.*w.member; },
                   [&](auto m) { to.*m = std::move(from.*m); },
               },
               field);
}

// Splits at CR LF, LF or a lone CR, keeping empty pieces: "A\r\n" gives "A" and "".
std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

// A report item is one line of the file: its line breaks become blanks.
std::string oneLine(const std::string& text) {
    const std::vector<std::string> pieces = textLines(text);
    std::string line = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i)
        line += " " + pieces[i];
    return line;
}

// Leading empty lines are dropped, since a first empty line stands for empty comments, and a line
// equal to the end marker gets a blank so that it does not end the block early.
void writeComments(TextFileWriter& out, const std::string& comments) {
    const std::vector<std::string> lines = textLines(comments);
    auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
    if (first == lines.end()) {
        out.writeLine("");
        return;
    }
    for (auto line = first; line != lines.end(); ++line)
        out.writeLine(*line == END_OF_COMMENTS ? *line + " " : *line);
    out.writeLine(END_OF_COMMENTS);
}

// The lines of a file held in memory, read as LineReader reads a file: a line ends with CR LF, LF or
// a lone CR, and a final line break ends the last line.
class TextLines {
  public:
    explicit TextLines(const std::string& fileBytes) : m_text(cp1252ToUtf8(fileBytes)) {}

    std::string readLine() {
        if (m_next >= m_text.size()) throw RuntimeError(ErrorNumber::InputPastEndOfFile);
        std::size_t end = m_next;
        while (end < m_text.size() && m_text[end] != '\r' && m_text[end] != '\n')
            ++end;
        std::string line = m_text.substr(m_next, end - m_next);
        m_next = end + (m_text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        return line;
    }

  private:
    std::string m_text;
    std::size_t m_next = 0;
};

void expectLine(const std::string& line, const char* expected) {
    if (line != expected) throw RuntimeError(ErrorNumber::TypeMismatch);
}

// Consecutive comment lines are joined with CR LF, so comments read back exactly as written. The end
// marker ends the block wherever it stands: a hand-edited file may hold it as the first line.
template <typename Lines> std::string readComments(Lines& in) {
    std::string line = in.readLine();
    if (line.empty() || line == END_OF_COMMENTS) return {};
    std::string comments = line;
    while ((line = in.readLine()) != END_OF_COMMENTS)
        comments += "\r\n" + line;
    return comments;
}

template <typename Lines> void readSimulation(Lines& in, SimulationState& staged) {
    expectLine(in.readLine(), FIRST_LINE);
    for (std::string& item : staged.ReportHeaders)
        item = in.readLine();
    for (std::string& item : staged.ReportFooters)
        item = in.readLine();
    staged.Comments = readComments(in);
    for (const Field<S>& field : ANIMAL_INPUTS)
        readField(staged, field, in.readLine());
    // Feeds are appended as they are read, so a count that the file does not hold costs nothing.
    const uint8_t count = toByte(parseInt16(in.readLine()));
    staged.resetFeeds(0);
    for (int i = 0; i < count; ++i) {
        FeedRecord feed;
        for (const Field<F>& field : FEED_FIELDS)
            readField(feed, field, in.readLine());
        staged.appendFeed(std::move(feed));
    }
    staged.TotalDMI = parseFloat(in.readLine());
    expectLine(in.readLine(), LAST_LINE);
}

// Moves what the file holds from `staged` into `s`; nothing else of `s` changes.
void commitSimulation(SimulationState& s, SimulationState& staged) {
    s.ReportHeaders = std::move(staged.ReportHeaders);
    s.ReportFooters = std::move(staged.ReportFooters);
    s.Comments = std::move(staged.Comments);
    for (const Field<S>& field : ANIMAL_INPUTS)
        moveField(s, staged, field);
    s.Feeds = std::move(staged.Feeds);
    s.NumFeeds = staged.NumFeeds;
    s.TotalDMI = staged.TotalDMI;
}

void reportLoadFailure(const RuntimeError& error, FileMessageSink& sink, const std::string& lastLine) {
    switch (static_cast<ErrorNumber>(error.number())) {
    case ErrorNumber::FileNotFound:
        sink.show(
            {"Default Simulation Data File Not Found", MessageIcon::Information,
             "No default simulation data file has been found.\r\rTherefore, a default simulation has been "
             "created."});
        break;
    case ErrorNumber::TypeMismatch:
        sink.show({"Corrupted File", MessageIcon::Information,
                   "The simulation data file has been corrupted.\r\rTherefore, a default simulation has been "
                   "created."});
        break;
    default:
        sink.show({"Error", MessageIcon::Critical, errorReportText(error, lastLine)});
    }
}

// Reads through `read` into a fresh state and commits it only when the whole file has been read;
// on failure reports and installs the factory default simulation.
template <typename Read>
bool loadSimulation(SimulationState& s, FileMessageSink& sink, const std::string& lastLine, Read read) {
    try {
        SimulationState staged;
        read(staged);
        commitSimulation(s, staged);
        return true;
    } catch (const RuntimeError& error) {
        reportLoadFailure(error, sink, lastLine);
    } catch (const std::bad_alloc&) {
        reportLoadFailure(outOfMemoryError(), sink, lastLine);
    }
    applyFactoryDefaultSimulation(s);
    return false;
}

} // namespace

void SaveSimulationDataFile(const SimulationState& s, const std::string& path) {
    TextFileWriter out(path);
    out.writeLine(FIRST_LINE);
    for (const std::string& item : s.ReportHeaders)
        out.writeLine(oneLine(item));
    for (const std::string& item : s.ReportFooters)
        out.writeLine(oneLine(item));
    writeComments(out, s.Comments);
    for (const Field<S>& field : ANIMAL_INPUTS)
        out.writeLine(fieldText(s, field));
    // The two counts are printed numbers: a blank for the sign before, one blank after.
    out.writeLine(printedText(static_cast<double>(s.NumFeeds)) + " ");
    for (int i = 1; i <= s.NumFeeds; ++i)
        for (const Field<F>& field : FEED_FIELDS)
            out.writeLine(fieldText(s.feed(i), field));
    out.writeLine(printedText(s.TotalDMI) + " ");
    out.writeLine(LAST_LINE);
    out.commit();
}

bool LoadSimulationDataFile(SimulationState& s, const std::string& path, FileMessageSink& sink,
                            const std::string& lastLine) {
    return loadSimulation(s, sink, lastLine, [&](SimulationState& staged) {
        LineReader in(path);
        readSimulation(in, staged);
    });
}

bool LoadSimulationDataText(SimulationState& s, const std::string& fileBytes, FileMessageSink& sink,
                            const std::string& lastLine) {
    return loadSimulation(s, sink, lastLine, [&](SimulationState& staged) {
        TextLines in(fileBytes);
        readSimulation(in, staged);
    });
}

} // namespace kestrav
