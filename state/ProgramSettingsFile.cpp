/*
 * Saves and loads the program settings as a text file with one value per line, between a fixed
 * first line and a fixed end line. SaveProgramSettings and readSettings go through the fields in
 * the same order, so a field added to one must be added to the other at the same place.
 * LoadProgramSettings turns any read failure into a message for the sink, restores the defaults
 * and returns false.
 */
#include "state/ProgramSettingsFile.h"

#include "common/LineReader.h"
#include "common/NumberParse.h"
#include "common/RuntimeError.h"
#include "common/SafeFileWriter.h"
#include "state/Defaults.h"
#include "state/ErrorReport.h"

#include <new>

namespace kestrav {

namespace {

constexpr const char* FIRST_LINE = "Kestrav Settings File";
// Checking this end line means a file with extra lines, or with its values shifted by one, fails
// with TypeMismatch instead of loading values into the wrong fields.
constexpr const char* LAST_LINE = "Kestrav Settings File - END";

const char* booleanText(bool value) {
    return value ? "True" : "False";
}

void expectLine(const std::string& line, const char* expected) {
    if (line != expected) throw RuntimeError(ErrorNumber::TypeMismatch);
}

// Reads straight into the state: whatever a failure leaves half read is overwritten by the defaults,
// except DefaultZoom, which keeps a value already read.
void readSettings(const std::string& path, SimulationState& s) {
    LineReader in(path);
    expectLine(in.readLine(), FIRST_LINE);
    s.AutoSaveDefaults = parseBoolean(in.readLine());
    s.PeriodicAutoSave = parseBoolean(in.readLine());
    s.MetricUnits = parseBoolean(in.readLine());
    s.DryMatterBasis = parseBoolean(in.readLine());
    // The number of SumRes lines read is set by the size of the container, so a file saved with a
    // different count fails the end-line check.
    for (std::string& item : s.SumRes)
        item = in.readLine();
    s.DefaultSumRes = parseBoolean(in.readLine());
    s.DefaultZoom = in.readLine();
    s.CurrentForm = in.readLine();
    s.TrueProteinBasis = parseBoolean(in.readLine());
    expectLine(in.readLine(), LAST_LINE);
}

void reportLoadFailure(const RuntimeError& error, FileMessageSink& sink) {
    // TypeMismatch and InputPastEndOfFile are both shown as a corrupted file, a missing file only
    // as information, and any other error as critical with the full error report.
    switch (static_cast<ErrorNumber>(error.number())) {
    case ErrorNumber::FileNotFound:
        sink.show(
            {"Default Program Settings Data File Not Found", MessageIcon::Information,
             "The program settings data file has not been found.\r\rTherefore, new program settings have "
             "been created."});
        break;
    case ErrorNumber::TypeMismatch:
    case ErrorNumber::InputPastEndOfFile:
        sink.show(
            {"Corrupted File", MessageIcon::Information,
             "The program settings data file has been corrupted.\r\rTherefore, new program settings have "
             "been created."});
        break;
    default:
        sink.show({"Error", MessageIcon::Critical,
                   errorReportText(
                       error, "Cannot Load Program Settings Data File.  Creating new settings instead.")});
    }
}

} // namespace

std::string programSettingsPath(const SimulationState& s) {
    return s.AppPath + "/" + PROGRAM_SETTINGS_FILE_NAME;
}

void SaveProgramSettings(const SimulationState& s, const std::string& path) {
    TextFileWriter out(path);
    out.writeLine(FIRST_LINE);
    out.writeLine(booleanText(s.AutoSaveDefaults));
    out.writeLine(booleanText(s.PeriodicAutoSave));
    out.writeLine(booleanText(s.MetricUnits));
    out.writeLine(booleanText(s.DryMatterBasis));
    for (const std::string& item : s.SumRes)
        out.writeLine(item);
    out.writeLine(booleanText(s.DefaultSumRes));
    out.writeLine(s.DefaultZoom);
    out.writeLine(s.CurrentForm);
    out.writeLine(booleanText(s.TrueProteinBasis));
    out.writeLine(LAST_LINE);
    out.commit();
}

bool LoadProgramSettings(SimulationState& s, const std::string& path, FileMessageSink& sink) {
    try {
        readSettings(path, s);
        return true;
    } catch (const RuntimeError& error) {
        reportLoadFailure(error, sink);
    } catch (const std::bad_alloc&) {
        // Turning bad_alloc into an out-of-memory RuntimeError sends it down the default branch of
        // the report.
        reportLoadFailure(outOfMemoryError(), sink);
    }
    // Reached after every failure, so a half-read state never stays in use.
    SetDefaultProgramSettings(s);
    return false;
}

} // namespace kestrav
