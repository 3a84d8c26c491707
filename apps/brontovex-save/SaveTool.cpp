#include "SaveTool.h"

#include <iostream>
#include <iterator>
#include <optional>

#include "progress/SaveFile.h"
#include "progress/SaveFileError.h"
#include "progress/SaveFileJson.h"
#include "progress/SaveJsonError.h"

namespace brontovex {
namespace {

constexpr const char* kUsage =
    "usage: brontovex-save dump FILE | write FILE < JSON | check FILE\n"
    "  dump   print the save record in FILE as JSON\n"
    "  write  replace FILE with the save record that standard input describes as JSON\n"
    "  check  tell whether FILE holds a valid save record\n";

SaveRecord ReadExisting(const std::string& path) {
    std::optional<SaveRecord> record = SaveFile::Read(path);
    if (!record) throw SaveFileError(path, "no such file");
    return std::move(*record);
}

std::string Describe(const SaveRecord& record) {
    std::string text(SaveRecordTypeName(record));
    if (const auto* progress = std::get_if<Progress>(&record))
        text += progress->Scenes ? " with " + std::to_string(progress->Scenes->size()) + " scenes" : " without scenes";
    if (const auto* achievements = std::get_if<SerializedAchievements>(&record))
        text += achievements->Achievements ? " with " + std::to_string(achievements->Achievements->size()) + " achievements"
                                           : " without achievements";
    return text;
}

}  // namespace

int SaveTool::Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    if (args.size() != 2 || (args[0] != "dump" && args[0] != "write" && args[0] != "check")) {
        err << kUsage;
        return 2;
    }
    const std::string& command = args[0];
    const std::string& path = args[1];
    try {
        if (command == "dump") {
            out << SaveFileJson::ToJson(ReadExisting(path)).dump(2) << "\n";
        } else if (command == "check") {
            const std::string description = Describe(ReadExisting(path));
            out << path << ": " << description << "\n";
        } else {
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            nlohmann::ordered_json json;
            try {
                json = nlohmann::ordered_json::parse(text);
            } catch (const nlohmann::json::parse_error& e) {
                throw SaveJsonError(std::string("not JSON: ") + e.what());
            }
            SaveFile::Write(path, SaveFileJson::FromJson(json));
        }
        return 0;
    } catch (const SaveJsonError& e) {
        err << "brontovex-save: standard input: " << e.what() << "\n";
    } catch (const SaveFileError& e) {
        err << "brontovex-save: " << e.what() << "\n";
    }
    return 1;
}

}  // namespace brontovex
