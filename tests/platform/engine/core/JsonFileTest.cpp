/*
 * Checks the bounds JsonFile sets on its input: texts just inside and just past the depth, string
 * and item limits are parsed from memory, and files of the wrong kind are offered for reading.
 * Both tests look for a part of the JsonFileError message, which must name the input and, for a
 * limit, the line and column. ParseError turns either outcome into a string, so accepted and
 * refused texts share one table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/engine/core/EngineLimits.h"
#include "platform/engine/core/JsonFile.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;

std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Only a JsonFileError becomes a result; any other exception escapes and fails the test.
std::string ParseError(const std::string& text) {
    try {
        (void)JsonFile::Parse(text, "input.json");
    } catch (const JsonFileError& e) {
        return e.what();
    }
    return "parsed";
}

TEST(JsonFileTest, TextsAtEachLimitParseAndOneStepBeyondIsRefusedWithItsPlace) {
    struct Case {
        std::string text;
        const char* error;
    };
    const std::string longString(kMaxJsonStringBytes, 'a');
    const Case cases[] = {
        {Nested(kMaxJsonDepth), "parsed"},
        {Nested(kMaxJsonDepth + 1), "input.json: line 1, column 257: arrays and objects nested deeper than the 256 levels"},
        {"{\n \"a\":\n" + Nested(100'000) + "}", "input.json: line 3, column 256: arrays and objects nested deeper"},
        // Brackets inside strings, escaped quotes among them, are text, not nesting.
        {"[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]", "parsed"},
        {"[\"" + longString + "\"]", "parsed"},
        {"[\"" + longString + "a\"]", "input.json: line 1, column 2: a string longer than the 1048576 bytes"},
        {"[" + std::string(kMaxJsonItems - 1, ',') + "]", "input.json: not valid JSON"},
        {"[" + std::string(kMaxJsonItems, ',') + "]",
         "input.json: line 1, column 8388609: an array or object with more than the 8388608 items"},
        {"[1, 2", "input.json: not valid JSON: parse error at line 1, column 6: syntax error while parsing array"},
        {"{\"a\": 1e999}", "input.json: line 1, column 7: the number 1e999 is out of range"},
    };
    for (const Case& c : cases) EXPECT_THAT(ParseError(c.text), HasSubstr(c.error)) << c.text.substr(0, 60);
}

TEST(JsonFileTest, OnlyABoundedRegularFileIsRead) {
    testing_support::TempFolder folder;
    const auto good = folder.Write("good.json", R"({ "a": [1, 2] })");
    EXPECT_EQ(JsonFile::Read(good)["a"][1], 2);
    const auto pipe = folder.path() / "pipe.json";
    // A pipe without a writer blocks a plain open for reading, and /dev/zero has no end, so a
    // reader that skipped the check of the file's kind could hang here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("loop-b.json", folder.path() / "loop-a.json");
    std::filesystem::create_symlink("loop-a.json", folder.path() / "loop-b.json");
    std::filesystem::create_symlink("/dev/zero", folder.path() / "zero.json");
    struct Case {
        std::filesystem::path file;
        const char* error;
    };
    const Case cases[] = {
        {folder.path(), ": is a folder, not a JSON file"},
        {pipe, "pipe.json: is not a regular file"},
        {folder.path() / "loop-a.json", "loop-a.json: cannot open the file: its links form a loop"},
        {folder.path() / "zero.json", "zero.json: is not a regular file"},
        {folder.path() / "missing.json", "missing.json: cannot open the file: No such file or directory"},
    };
    for (const Case& c : cases) {
        try {
            (void)JsonFile::Read(c.file);
            ADD_FAILURE() << c.file << " was read";
        } catch (const JsonFileError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.error));
        }
    }
}

}  // namespace
}  // namespace engine
