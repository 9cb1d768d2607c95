#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kestrav::tools {

// A test tool's command line split into the options it knows and its operands. Options may stand
// anywhere; "--" ends them, so an operand may start with "-".
struct ToolArguments {
    std::set<std::string> flags;               // options without a value, e.g. "--english"
    std::map<std::string, std::string> values; // options followed by a value, e.g. "--settings FILE"
    std::vector<std::string> operands;

    bool has(const std::string& flag) const { return flags.count(flag) > 0; }
};

struct ToolOptions {
    std::set<std::string> flags;
    std::set<std::string> valued;
    std::size_t minOperands = 0;
    std::size_t maxOperands = static_cast<std::size_t>(-1);
};

// The arguments, or nothing when the line is a usage error: an option the tool does not know, an
// option without its value, or too few or too many operands. A tool that gets nothing prints its
// usage and exits with status 2 before it writes anything.
inline std::optional<ToolArguments> parseToolArguments(int argc, char** argv, const ToolOptions& options) {
    ToolArguments parsed;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.operands.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (options.flags.count(arg)) {
            parsed.flags.insert(arg);
        } else if (options.valued.count(arg) && i + 1 < argc) {
            parsed.values[arg] = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    if (parsed.operands.size() < options.minOperands || parsed.operands.size() > options.maxOperands)
        return std::nullopt;
    return parsed;
}

} // namespace kestrav::tools
