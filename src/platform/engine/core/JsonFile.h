#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Errors.h"

namespace engine {

// A JSON text that could not be read or parsed, or breaks a limit of EngineLimits.h: what()
// reads "<file>: <reason>", the reason giving the line and column where it can.
class JsonFileError : public EngineError {
public:
    using EngineError::EngineError;
};

// The one way into JSON for everything the game and its tools read. The text is measured before
// the parser sees it: its size, how deep its arrays and objects nest, how long its strings are
// and how many items each array or object holds, all against the limits of EngineLimits.h. So
// a hostile file is refused with its place named, and no value built from it is ever deep
// enough for the library's recursive copy, compare or dump to run out of stack.
class JsonFile {
public:
    // The parsed content of a regular file of at most kMaxJsonFileBytes (links followed).
    static nlohmann::json Read(const std::filesystem::path& file);
    static nlohmann::ordered_json ReadOrdered(const std::filesystem::path& file);
    // The same, with the parser calling `filter` on each value as it is built (to drop or reshape
    // it before the whole document is in memory).
    static nlohmann::json Read(const std::filesystem::path& file, const nlohmann::json::parser_callback_t& filter);

    // The parsed `text`; `shownName` names it in errors (a file's path, "standard input").
    static nlohmann::json Parse(std::string_view text, const std::string& shownName);
    static nlohmann::ordered_json ParseOrdered(std::string_view text, const std::string& shownName);

    // Throws the JsonFileError a text breaking a limit gets; nothing when it keeps them all.
    static void CheckLimits(std::string_view text, const std::string& shownName);
};

}  // namespace engine
