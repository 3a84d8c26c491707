/*
 * Converts between save files and JSON: one command reads a file and prints it, one reads JSON and
 * replaces a file, and one reads a file and describes it. Run parses the arguments into a single
 * Options and carries out the chosen command in a try block that knows two errors, SaveJsonError
 * and SaveFileError. The helpers turn other read and parse errors into SaveJsonError so that they
 * reach it. Reading and converting come before any printing or writing.
 */
#include "SaveTool.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <optional>

#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/core/JsonFile.h"
#include "platform/engine/core/RegularFile.h"
#include "platform/framework/save/SaveFileError.h"
#include "progress/SaveFileJson.h"
#include "progress/SaveJsonError.h"
#include "progress/SaveRecordFile.h"

namespace brontovex {
namespace {

// A file that is really named "-" can still be given as "./-".
constexpr const char* kStandardInput = "-";

// Read reports a missing file as an empty optional; both commands that use this need a record, so
// here it becomes an error.
SaveRecord ReadExisting(const std::string& path) {
    std::optional<SaveRecord> record = SaveRecordFile::Read(path);
    if (!record) throw framework::SaveFileError(path, "no such file");
    // Moves the record out of the optional, which a plain return of *record would copy.
    return std::move(*record);
}

// A record that is neither of the two kinds below gives its type name alone. A list that is absent
// differs from one that is empty: "without scenes" against "with 0 scenes".
std::string Describe(const SaveRecord& record) {
    std::string text(SaveRecordTypeName(record));
    if (const auto* progress = std::get_if<Progress>(&record))
        text += progress->Scenes ? " with " + std::to_string(progress->Scenes->size()) + " scenes" : " without scenes";
    if (const auto* achievements = std::get_if<SerializedAchievements>(&record))
        text += achievements->Achievements ? " with " + std::to_string(achievements->Achievements->size()) + " achievements"
                                           : " without achievements";
    return text;
}

// The save record that JSON text describes; SaveJsonError names `source` and what is wrong.
SaveRecord ParseRecord(const std::string& text, const std::string& source) {
    nlohmann::ordered_json json;
    try {
        json = engine::JsonFile::ParseOrdered(text, source);
    } catch (const engine::JsonFileError& e) {
        // The parser was given the source name for its messages, so nothing is added here;
        // FromJson knows no source, so its message gets the name in front below.
        throw SaveJsonError(e.what());
    }
    try {
        return SaveFileJson::FromJson(json);
    } catch (const SaveJsonError& e) {
        throw SaveJsonError(source + ": " + e.what());
    }
}

std::string ReadInput(const std::string& input, std::istream& in) {
    if (input == kStandardInput) {
        // One byte over the limit is enough for JsonFile to refuse the text as too large.
        std::string text;
        char chunk[1 << 16];
        // gcount is tested rather than the stream state, because a last short read sets the fail
        // bit yet still delivers bytes: 100000 bytes arrive as 65536, then 34464, then 0, which
        // ends the loop. The size test stops endless input at most one chunk past the limit.
        while (text.size() <= engine::kMaxJsonFileBytes && in.read(chunk, sizeof chunk).gcount() > 0)
            text.append(chunk, static_cast<std::size_t>(in.gcount()));
        return text;
    }
    try {
        return engine::RegularFile::Read(input, engine::kMaxJsonFileBytes);
    } catch (const engine::FileReadError& e) {
        throw SaveJsonError(e.what());
    }
}

// CLI11 writes into these members while parsing, so the object must outlive the parse call; an
// option not given keeps the value set here.
struct Options {
    std::string file;
    int indent = 2;
    std::string input = kStandardInput;
};

}  // namespace

int SaveTool::Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    CLI::App app("Inspects and writes save files as JSON.", "brontovex-save");
    app.set_version_flag("--version", std::string("brontovex-save ") + kVersion);
    app.require_subcommand(1);
    app.footer(
        "Exit status: 0 on success, 1 when a file or the JSON is refused (nothing is written), "
        "2 for a wrong command line.");
    // Has to come before the subcommands, which copy these settings when they are made. It lets
    // the help show defaults such as 2 for --indent.
    app.option_defaults()->always_capture_default();
    Options options;
    // All three commands bind FILE to the same member, which works because only one subcommand can
    // be parsed.
    const auto addFile = [&](CLI::App* command, const std::string& what) { command->add_option("FILE", options.file, what)->required(); };

    CLI::App* dump = app.add_subcommand("dump", "Print the save record in FILE as JSON.");
    addFile(dump, "the save file to read");
    // Checked during parsing, so -1 or 17 is a wrong command line with status 2. An indent of 0
    // still breaks lines, only without leading spaces.
    dump->add_option("--indent", options.indent, "spaces per level of the JSON")->check(CLI::Range(0, 16));

    CLI::App* write = app.add_subcommand("write", "Replace FILE with the save record that the JSON input describes.");
    addFile(write, "the save file to replace (its folder must exist)");
    write->add_option("--input", options.input, "the JSON to read; - for standard input");

    CLI::App* check = app.add_subcommand("check", "Tell whether FILE holds a valid save record.");
    addFile(check, "the save file to check");

    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // Help asked for after a subcommand prints that subcommand's own help. Help and version
        // are both kinds of ParseError in CLI11, so their handlers must stand before the general
        // one.
        out << (app.get_subcommands().empty() ? app.help() : app.get_subcommands().front()->help("brontovex-save"));
        return 0;
    } catch (const CLI::CallForVersion& e) {
        out << e.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "brontovex-save: " << e.what() << " (see brontovex-save --help)\n";
        return 2;
    }

    try {
        if (dump->parsed()) {
            out << SaveFileJson::ToJson(ReadExisting(options.file)).dump(options.indent) << "\n";
        } else if (check->parsed()) {
            // Worked out before anything is printed, so a refused file leaves no half line on
            // `out`.
            const std::string description = Describe(ReadExisting(options.file));
            out << options.file << ": " << description << "\n";
        } else {
            const std::string source = options.input == kStandardInput ? "standard input" : options.input;
            // The arguments are evaluated before Write is entered, so JSON that is refused throws
            // while FILE is still untouched.
            SaveRecordFile::Write(options.file, ParseRecord(ReadInput(options.input, in), source));
        }
        return 0;
    } catch (const SaveJsonError& e) {
        err << "brontovex-save: " << e.what() << "\n";
    } catch (const framework::SaveFileError& e) {
        err << "brontovex-save: " << e.what() << "\n";
    }
    // Reached only from the two handlers above, since each command that succeeds returns inside
    // the try block.
    return 1;
}

}  // namespace brontovex
