/*
 * Turns JSON text into nlohmann values in two passes: a linear scan that enforces the limits, then
 * the library's parser. The file readers load the text through ReadChecked, which hands it to
 * ParseChecked, where the text parsers enter directly. Read failures, broken limits and parser
 * errors leave as JsonFileError, so callers have one type to catch.
 */
#include "platform/engine/core/JsonFile.h"

#include <algorithm>
#include <vector>

#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/core/RegularFile.h"
#include "platform/engine/scene/PathText.h"

namespace engine {

namespace {

std::string Place(std::string_view text, std::size_t offset) {
    const auto before = text.substr(0, offset);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

[[noreturn]] void Refuse(const std::string& shownName, std::string_view text, std::size_t offset, const std::string& reason) {
    throw JsonFileError(shownName + ": " + Place(text, offset) + ": " + reason);
}

// The parser's own words, without its "[json.exception.parse_error.101] " tag.
std::string LibraryText(const nlohmann::json::exception& e) {
    const std::string_view what = e.what();
    const std::size_t tagEnd = what.find("] ");
    return std::string(what.starts_with("[json.exception.") && tagEnd != std::string_view::npos ? what.substr(tagEnd + 2) : what);
}

// The parser says which number is out of range, not where: point at its first appearance.
std::string NumberOutOfRangeText(std::string_view text, const nlohmann::json::out_of_range& e) {
    const std::string what = LibraryText(e);
    // The library quotes the number, as in '1e999', so the text between the first and last quote
    // is taken. With no quotes, or just one, the message is passed on whole.
    const std::size_t open = what.find('\'');
    const std::size_t close = what.rfind('\'');
    if (open == std::string::npos || close <= open) return "not valid JSON: " + what;
    const std::string number = what.substr(open + 1, close - open - 1);
    const std::size_t at = text.find(number);
    if (at == std::string_view::npos) return "the number " + number + " is out of range";
    return Place(text, at) + ": the number " + number + " is out of range";
}

template <class JsonType>
JsonType ParseChecked(std::string_view text, const std::string& shownName, const typename JsonType::parser_callback_t& filter = nullptr) {
    // Must precede the parse, so that text over a limit never reaches the library.
    JsonFile::CheckLimits(text, shownName);
    // out_of_range derives from nlohmann's exception, so its handler has to stand first or the
    // general one would take it. The general one adds no place, since the library's parse errors
    // carry their own line and column.
    try {
        return JsonType::parse(text, filter);
    } catch (const nlohmann::json::out_of_range& e) {
        throw JsonFileError(shownName + ": " + NumberOutOfRangeText(text, e));
    } catch (const nlohmann::json::exception& e) {
        throw JsonFileError(shownName + ": not valid JSON: " + LibraryText(e));
    }
}

template <class JsonType>
JsonType ReadChecked(const std::filesystem::path& file, const typename JsonType::parser_callback_t& filter = nullptr) {
    std::string text;
    try {
        text = RegularFile::Read(file, kMaxJsonFileBytes, "JSON file");
    } catch (const FileReadError& e) {
        throw JsonFileError(e.what());
    }
    return ParseChecked<JsonType>(text, PrintablePath(file), filter);
}

}  // namespace

nlohmann::json JsonFile::Read(const std::filesystem::path& file) { return ReadChecked<nlohmann::json>(file); }

// ordered_json keeps an object's keys as written, where plain json sorts them.
nlohmann::ordered_json JsonFile::ReadOrdered(const std::filesystem::path& file) { return ReadChecked<nlohmann::ordered_json>(file); }

nlohmann::json JsonFile::Read(const std::filesystem::path& file, const nlohmann::json::parser_callback_t& filter) {
    // The limits are checked on the full text first, so values the filter would drop still count
    // towards them.
    return ReadChecked<nlohmann::json>(file, filter);
}

nlohmann::json JsonFile::Parse(std::string_view text, const std::string& shownName) {
    return ParseChecked<nlohmann::json>(text, shownName);
}

nlohmann::ordered_json JsonFile::ParseOrdered(std::string_view text, const std::string& shownName) {
    return ParseChecked<nlohmann::ordered_json>(text, shownName);
}

// Follows only strings, brackets and commas, so malformed text can pass here and is left to the
// parser.
void JsonFile::CheckLimits(std::string_view text, const std::string& shownName) {
    if (text.size() > kMaxJsonFileBytes)
        throw JsonFileError(shownName + ": has " + std::to_string(text.size()) + " bytes, more than the " +
                            std::to_string(kMaxJsonFileBytes) + " a JSON file may have");
    // Items seen so far in each open array or object, innermost last; never deeper than the limit.
    std::vector<std::size_t> items;
    items.reserve(kMaxJsonDepth);
    bool inString = false;
    bool escaped = false;
    // Lengths are measured in bytes as written, so an escape such as \n counts as two. With a
    // limit of 3, "abc" opening at offset 10 closes at 14, and 14 - 10 = 3 + 1 is allowed; without
    // a quote there, offset 15 is refused.
    std::size_t stringStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // An escaped byte is consumed without being looked at: \" does not end the string,
            // while in \\" the second backslash is used up and the quote does.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            // Past the string's opening quote, its content and closing quote.
            if (i - stringStart > kMaxJsonStringBytes + 1)
                Refuse(shownName, text, stringStart,
                       "a string longer than the " + std::to_string(kMaxJsonStringBytes) + " bytes a string may have");
            // Brackets and commas inside a string are content and must not reach the counting
            // below.
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                stringStart = i;
                break;
            case '[':
            case '{':
                // Tested before the push, so exactly kMaxJsonDepth levels pass and the next
                // opening is refused.
                if (items.size() == kMaxJsonDepth)
                    Refuse(shownName, text, i,
                           "arrays and objects nested deeper than the " + std::to_string(kMaxJsonDepth) + " levels a file may have");
                // Counting starts at one because items are commas plus one: "[1,2,3]" goes 1, 2,
                // 3. An empty array also counts as one.
                items.push_back(1);
                break;
            case ']':
            case '}':
                // An unbalanced close is the parser's to report.
                if (!items.empty()) items.pop_back();
                break;
            case ',':
                if (!items.empty() && ++items.back() > kMaxJsonItems)
                    Refuse(shownName, text, i,
                           "an array or object with more than the " + std::to_string(kMaxJsonItems) + " items one may have");
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
