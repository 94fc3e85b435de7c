// CobtraceOptions.cpp - the two subcommands, count and run, with GNU-style long options
// through CLI11.
#include "cobtrace/CobtraceOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>

#include "cobtrace/Messages.h"

namespace qvrnx::cobtrace {
namespace {

// Raw option texts that need converting. Both subcommands write into the same instance, and
// ApplyTexts turns it into CobtraceOptions fields after parsing. An empty sourceEncoding means the
// output encoding applies, and an empty timestamp means none was given.
struct OptionTexts {
    std::string mode = "NONUMBER";
    std::string encoding = "utf8";
    std::string sourceEncoding;
    std::string timestamp;
};

// Any name but "sjis", "utf8" among them, maps to UTF-8; the options' IsMember transforms already
// limit the text to these two spellings.
TextEncoding EncodingNamed(const std::string& name) {
    return name == "sjis" ? TextEncoding::ShiftJis : TextEncoding::Utf8;
}

// Registered on both subcommands with the same storage; since exactly one subcommand is required,
// only one set of these options is ever filled.
void AddCommonOptions(CLI::App& command, CobtraceOptions& options, OptionTexts& texts) {
    // allow_extra_args(false) makes each --source take one value, so several sources need the
    // option repeated; each must be an existing file when parsed.
    command
        .add_option("--source", options.sources,
                    "COBOL source of a traced program (repeat for each separately compiled "
                    "program)")
        ->required()
        ->allow_extra_args(false)
        ->check(CLI::ExistingFile);
    command
        .add_option("-I,--copy-dir", options.compiler.copyDirs,
                    "folder searched for COPY members, as given to cobc -I")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
    // The ignore_case IsMember transform hands back the listed spelling, so ApplyTexts can compare
    // exactly with "NUMBER" and "sjis".
    command.add_option("--mode", texts.mode, messages::ModeHelp())
        ->transform(CLI::IsMember({"NUMBER", "NONUMBER"}, CLI::ignore_case));
    command.add_option("--encoding", texts.encoding, messages::EncodingHelp())
        ->transform(CLI::IsMember({"utf8", "sjis"}, CLI::ignore_case));
    command.add_option("--source-encoding", texts.sourceEncoding, messages::SourceEncodingHelp())
        ->transform(CLI::IsMember({"utf8", "sjis"}, CLI::ignore_case));
    command.add_option("--out", options.out, "the COUNT information file to write")->required();
    command.add_option("--cobc", options.compiler.cobc, messages::CobcHelp());
    command.add_option("--cobc-arg", options.compiler.extraArgs, messages::CobcArgHelp())
        ->allow_extra_args(false);
    command.add_option("--timestamp", texts.timestamp, messages::TimestampHelp())
        ->check([](const std::string& text) {
            return ParseTimestamp(text) ? std::string() : messages::BadTimestamp(text);
        });
}

void ApplyTexts(const OptionTexts& texts, CobtraceOptions& options) {
    options.numberMode = texts.mode == "NUMBER";
    options.encoding = EncodingNamed(texts.encoding);
    options.sourceEncoding =
        texts.sourceEncoding.empty() ? options.encoding : EncodingNamed(texts.sourceEncoding);
    if (!texts.timestamp.empty()) {
        options.timestamp = ParseTimestamp(texts.timestamp);
    }
}

}  // namespace

bool CobtraceOptions::FixedFormat() const {
    const std::vector<std::string>& args = compiler.extraArgs;
    // Only these three exact arguments select free format; any other cobc argument leaves fixed
    // format.
    return std::none_of(args.begin(), args.end(), [](const std::string& arg) {
        return arg == "-free" || arg == "--free" || arg == "-F";
    });
}

std::optional<platform::LocalTime> ParseTimestamp(const std::string& text) {
    platform::LocalTime time;
    int consumed = 0;
    // The text must be exactly 19 characters, %n must show all 19 consumed so trailing text is
    // refused, and the characters at 4, 7, 13 and 16 must be the separators.
    if (text.size() != 19 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &time.year, &time.month, &time.day,
                    &time.hour, &time.minute, &time.second, &consumed) != 6 ||
        consumed != 19 || text[4] != '-' || text[7] != '-' || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    // The day is checked only against 1 to 31, not against the month's length, and a second of 60
    // is accepted.
    if (time.month < 1 || time.month > 12 || time.day < 1 || time.day > 31 || time.hour > 23 ||
        time.minute > 59 || time.second > 60) {
        return std::nullopt;
    }
    return time;
}

std::optional<int> ParseCommandLine(int argc, const char* const* argv, CobtraceOptions& options) {
    CLI::App app{messages::Description(), "qvrnx-cobtrace"};
    app.set_version_flag("--version", messages::Version());
    app.require_subcommand(1);
    OptionTexts texts;

    CLI::App* count = app.add_subcommand("count", messages::CountDescription());
    AddCommonOptions(*count, options, texts);
    count
        ->add_option("--trace", options.traces,
                     "trace file of a run (COB_TRACE_FILE); repeat for several runs")
        ->required()
        ->allow_extra_args(false)
        ->check(CLI::ExistingFile);

    CLI::App* run = app.add_subcommand("run", messages::RunDescription());
    AddCommonOptions(*run, options, texts);
    run->add_option("command", options.programCommand, "the program and its arguments, after --")
        ->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // app.exit prints the help, version or error text; help and version give 0, every other
        // parse error 1.
        return app.exit(error) == 0 ? 0 : 1;
    }
    // require_subcommand(1) guarantees that one subcommand was given, so anything but run means
    // count.
    options.command =
        run->parsed() ? CobtraceOptions::Command::Run : CobtraceOptions::Command::Count;
    ApplyTexts(texts, options);
    return std::nullopt;
}

}  // namespace qvrnx::cobtrace
