#include "state/SimulationFile.h"

#include "common/CodePage.h"
#include "common/LineReader.h"
#include "common/NumberParse.h"
#include "common/NumberText.h"
#include "common/RuntimeError.h"
#include "common/SafeFileWriter.h"
#include "state/Defaults.h"
#include "state/ErrorReport.h"
#include "state/FeedFields.h"
#include "state/InputFields.h"
#include "state/Units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <vector>

namespace kestrav {

namespace {

constexpr const char* FIRST_LINE = "Orv Davur Cattle Simulation Data File";
constexpr const char* LAST_LINE = "Orv Davur Cattle Simulation Data File - END";
constexpr const char* END_OF_COMMENTS = "** End of Comments **";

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

// No run takes a total intake (kg DM/day) beyond MAX_TOTAL_INTAKE, and the ration window would show
// one beyond a float as "Infinity". (A negative amount is the run's to name, feed by feed.)
bool takesTotalIntake(float total) {
    return std::isfinite(total) && total <= MAX_TOTAL_INTAKE;
}

// The sum of the amounts times `factor` and its limit as a refusal shows them: the sum worked out in
// double, so that one beyond a float shows in full, with the digits that tell it from the limit.
RefusedNumberTexts totalIntakeTexts(const SimulationState& s, double factor) {
    double sum = 0;
    for (const FeedRecord& feed : s.Feeds)
        sum += feed.Amount;
    return refusedNumberTexts(sum * factor, 0, MAX_TOTAL_INTAKE * factor);
}

// Refuses a ration whose total no run takes, naming it as the ration window shows amounts.
void checkTotalIntake(const SimulationState& s) {
    if (takesTotalIntake(s.TotalDMI)) return;
    const RefusedNumberTexts texts =
        totalIntakeTexts(s, factorToDisplay(Quantity::DailyAmount, s.MetricUnits));
    const std::string unit(unitLabel(Quantity::DailyAmount, s.MetricUnits));
    throw RuntimeError(ErrorNumber::InvalidCall, "Total Intake is " + texts.value + " " + unit +
                                                     "; it must be between " + texts.low + " and " +
                                                     texts.high + " " + unit + ".");
}

template <typename Lines> void readSimulation(Lines& in, SimulationState& staged) {
    expectLine(in.readLine(), FIRST_LINE);
    for (std::string& item : staged.ReportHeaders)
        item = in.readLine();
    for (std::string& item : staged.ReportFooters)
        item = in.readLine();
    staged.Comments = readComments(in);
    for (const InputField& field : INPUT_FIELDS)
        readFileText(staged, field.member, field.fileForm, in.readLine());
    // Feeds are appended as they are read, so a count that the file does not hold costs nothing.
    const uint8_t count = toByte(parseInt16(in.readLine()));
    staged.resetFeeds(0);
    for (int i = 0; i < count; ++i) {
        FeedRecord feed;
        for (const FieldMember<FeedRecord>& field : FEED_FILE_LINES)
            readFileText(feed, field, FileForm::ByType, in.readLine());
        staged.appendFeed(std::move(feed));
    }
    // The total line must hold a number, but the total is the sum of the amounts (which the feeds
    // appended make it): a hand-edited total that disagrees would scale every figure per kg of
    // intake.
    parseFloat(in.readLine());
    checkTotalIntake(staged);
    expectLine(in.readLine(), LAST_LINE);
}

// Moves what the file holds from `staged` into `s`; nothing else of `s` changes.
void commitSimulation(SimulationState& s, SimulationState& staged) {
    s.ReportHeaders = std::move(staged.ReportHeaders);
    s.ReportFooters = std::move(staged.ReportFooters);
    s.Comments = std::move(staged.Comments);
    for (const InputField& field : INPUT_FIELDS)
        moveMember(s, staged, field.member);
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
        staged.MetricUnits = s.MetricUnits; // the units of a refusal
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

// A feed field's name in a message: its grid label where it has one.
std::string feedLineName(std::size_t line, const FeedRecord& feed) {
    for (const FeedField& field : FEED_FIELDS) {
        if (field.fileLine != static_cast<int>(line)) continue;
        const std::string_view label = feedGridLabel(field, false);
        return std::string(label.empty() ? field.name : label) + " of " + feed.FeedName;
    }
    return "Line " + std::to_string(line) + " of " + feed.FeedName;
}

// The line that `write` gives, which the reader takes back; a value the reader would refuse fails
// the save with its error, naming the value (`said()`: "what is value"), and the old file stays.
template <typename Write, typename Said> std::string readableLine(const Write& write, const Said& said) {
    try {
        return write();
    } catch (const RuntimeError& error) {
        throw RuntimeError(static_cast<ErrorNumber>(error.number()),
                           said() + ", which a simulation file cannot hold.");
    }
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
    // A text that holds a line break (a feed name from another program's library, say) would
    // shift every line after it; each break is written as a blank.
    for (const InputField& field : INPUT_FIELDS)
        out.writeLine(
            readableLine([&] { return oneLine(readableFileText(s, field.member, field.fileForm)); },
                         [&] { return std::string(field.caption) + " is " + fileText(s, field.member); }));
    // The two counts are printed numbers: a blank for the sign before, one blank after.
    out.writeLine(printedText(static_cast<double>(s.NumFeeds)) + " ");
    for (int i = 1; i <= s.NumFeeds; ++i) {
        const FeedRecord& feed = s.feed(i);
        for (std::size_t line = 1; line <= FEED_FILE_LINES.size(); ++line)
            out.writeLine(readableLine(
                [&] { return oneLine(readableFileText(feed, FEED_FILE_LINES[line - 1], FileForm::ByType)); },
                [&] {
                    return feedLineName(line, feed) + " is " + fileText(feed, FEED_FILE_LINES[line - 1]);
                }));
    }
    // The total written is the sum of the amounts, whatever the member holds.
    out.writeLine(readableLine(
        [&] {
            const float total = s.amountsTotal();
            if (!takesTotalIntake(total)) throw RuntimeError(ErrorNumber::InvalidCall);
            const std::string text = printedText(total) + " ";
            (void)parseFloat(text);
            return text;
        },
        [&] { return "Total Intake is " + totalIntakeTexts(s, 1).value; }));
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
