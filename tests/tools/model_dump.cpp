// model-dump FILE.orv: loads a simulation file into a fresh state, runs the model once and prints
// every result, one "Name=value" line each, sorted by name, for comparing runs line by line.

#include "ToolArguments.h"
#include "common/RuntimeError.h"
#include "model/FeedOutputs.h"
#include "model/Model.h"
#include "state/Defaults.h"
#include "state/SimulationFile.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

using namespace kestrav;

namespace {

// One output line before sorting; index and field stay empty for a plain scalar, so it prints as
// "Name=value".
struct Line {
    std::string name;
    int index = 0; // 0: not an element
    std::string field;
    std::string value;

    // Orders by name, then index as a number, then field; the value takes no part. So Feeds(2)
    // sorts before Feeds(10), which comparing the printed text would reverse.
    bool operator<(const Line& o) const {
        return std::tie(name, index, field) < std::tie(o.name, o.index, o.field);
    }
};

// %.9g gives enough significant digits to round-trip any float, so two runs print alike only when
// the stored values are equal.
std::string text(float v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(v));
    return buffer;
}
// %.17g is the double counterpart, round-tripping any double.
std::string text(double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}
std::string text(int v) {
    return std::to_string(v);
}
std::string text(const std::string& v) {
    return v;
}

class Dump {
  public:
    void scalar(const char* name, const std::string& value) { m_lines.push_back({name, 0, {}, value}); }

    // Called by forEachResult for each result, choosing the output shape at compile time from the
    // value's type. The static_assert turns any result type not handled here into a build error.
    template <class T> void operator()(const char* name, const T& value) {
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double> ||
                      std::is_same_v<T, std::string>) {
            scalar(name, text(value));
        } else if constexpr (std::is_same_v<T, PerFeedArray>) {
            // Elements are numbered from 1 up to count() inclusive; each gets its own line, e.g.
            // Name(3)=value.
            for (int i = 1; i <= value.count(); ++i)
                m_lines.push_back({name, i, {}, text(value[i])});
        } else if constexpr (std::is_same_v<T, ScoreTable>) {
            for (int i = 1; i <= value.size(); ++i)
                m_lines.push_back({name, i, {}, text(value[i])});
        } else {
            static_assert(std::is_same_v<T, MineralTableArray> || std::is_same_v<T, BalanceTableArray>);
            // Each table row yields one line per field, printed as Name(i).field=value.
            for (int i = 1; i <= value.size(); ++i)
                forEachField(value[i], [&](const char* field, const auto& v) {
                    m_lines.push_back({name, i, field, text(v)});
                });
        }
    }

    // Prints each listed feed member under the name "Feeds", so feed 2's CP prints as
    // Feeds(2).CP=19.
    void feed(int index, const FeedRecord& f) {
        for (const FeedOutput& out : FEED_OUTPUTS)
            m_lines.push_back({"Feeds", index, out.name, text(f.*out.member)});
    }

    void print() {
        std::sort(m_lines.begin(), m_lines.end());
        for (const Line& l : m_lines) {
            std::cout << l.name;
            if (l.index != 0) std::cout << '(' << l.index << ')';
            if (!l.field.empty()) std::cout << '.' << l.field;
            std::cout << '=' << l.value << '\n';
        }
    }

  private:
    std::vector<Line> m_lines;
};

// Prints a reader's message to standard error as title, colon and text, leaving any '\r' in the
// text as it is.
class StderrSink : public FileMessageSink {
  public:
    void show(const FileMessage& message) override {
        std::cerr << message.title << ": " << message.text << '\n';
        m_failed = true;
    }
    bool m_failed = false;
};

} // namespace

int main(int argc, char** argv) {
    // Exactly one operand and no options; anything else is a usage error with status 2.
    const auto parsed = tools::parseToolArguments(argc, argv, {{}, {}, 1, 1});
    if (!parsed) {
        std::cerr << "usage: model-dump FILE.orv\n";
        return 2;
    }
    const std::string& path = parsed->operands.front();
    SimulationState s;
    SetDefaultProgramSettings(s);
    StderrSink sink;
    if (!LoadSimulationDataFile(s, path, sink)) {
        std::cerr << "model-dump: cannot load " << path << '\n';
        return 1;
    }
    try {
        RunComputations(s);
    } catch (const RuntimeError& e) {
        // A model fault is written to standard output with status 0, so a line-by-line comparison
        // shows the fault as a difference.
        std::cout << "FAULT=" << e.description() << '\n';
        return 0;
    }
    Dump dump;
    forEachResult(s.Results, dump);
    // DaysPregnant is cast and printed as an int.
    dump.scalar("DaysPregnant", text(static_cast<int>(s.DaysPregnant)));
    dump.scalar("TotalDMI", text(s.TotalDMI));
    for (int i = 1; i <= s.NumFeeds; ++i)
        dump.feed(i, s.feed(i));
    dump.print();
    return 0;
}
