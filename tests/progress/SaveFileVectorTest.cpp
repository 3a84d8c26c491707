/*
 * Runs every stored vector through decoding, its expected text, its JSON form and encoding, so
 * that a change to any of these conversions shows up as a difference from the files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/serialization/TestFiles.h"
#include "progress/CanonicalText.h"
#include "progress/SaveFileJson.h"
#include "progress/SaveRecordFile.h"

namespace brontovex {
namespace {

using nrbf::testing::ReadBytes;
using nrbf::testing::ReadText;
using nrbf::testing::VectorPath;

class SaveFileVectorTest : public ::testing::TestWithParam<std::string> {
protected:
    std::vector<std::byte> stream = ReadBytes(VectorPath(GetParam() + ".binary"));
};

TEST_P(SaveFileVectorTest, DecodesToTheValuesOfItsTextAndEncodesBackByteForByte) {
    const SaveRecord record = SaveRecordFile::Decode(stream);
    EXPECT_EQ(testing::CanonicalText(record), ReadText(VectorPath(GetParam() + ".txt")));
    EXPECT_EQ(SaveRecordFile::Encode(record), stream);
}

TEST_P(SaveFileVectorTest, KeepsEveryValueThroughItsJsonForm) {
    // Going through JSON text, not just the JSON object, also tests what printing and parsing do
    // to numbers and strings.
    const SaveRecord record = SaveRecordFile::Decode(stream);
    const std::string json = SaveFileJson::ToJson(record).dump(2);
    const SaveRecord back = SaveFileJson::FromJson(nlohmann::ordered_json::parse(json));
    EXPECT_EQ(back, record) << json;
    EXPECT_EQ(SaveRecordFile::Encode(back), stream);
}

INSTANTIATE_TEST_SUITE_P(Vectors, SaveFileVectorTest, ::testing::ValuesIn(nrbf::testing::VectorNames()), [](const auto& info) {
    std::string name = info.param;
    // GoogleTest names may not contain dashes, so \"progress-300-levels\" becomes
    // \"progress300levels\". Vectors that differ by dashes alone would clash.
    std::erase(name, '-');
    return name;
});

}  // namespace
}  // namespace brontovex
