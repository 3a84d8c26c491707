/*
 * Tests DataFolderFiles on a temporary folder: strict base64 decoding, paths confined to the
 * folder, and a listing that tells saves from other files.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "progress/DataFolderFiles.h"
#include "progress/SaveRecordFile.h"
#include "support/TempFolder.h"

namespace brontovex {
namespace {

std::string Text(const std::vector<std::byte>& bytes) {
    std::string text;
    for (std::byte b : bytes) text.push_back(static_cast<char>(b));
    return text;
}

TEST(BrontovexProgressManagerDataFolderTest, Base64DecodesStandardTextAndRefusesAnythingElse) {
    // The last pair uses both symbols of the alphabet: + is 62, / is 63 and 8 is 60, whose bits
    // regroup into the bytes fb and ff.
    const std::pair<const char*, const char*> good[] = {{"", ""}, {"TQ==", "M"}, {"TWE=", "Ma"}, {"TWFu", "Man"}, {"+/8=", "\xfb\xff"}};
    for (const auto& [base64, text] : good) EXPECT_EQ(Text(DataFolderFiles::DecodeBase64(base64)), text) << base64;
    // In turn: missing padding, data after a padding sign, too much padding, a character outside
    // the alphabet, and a further group after a padded one.
    for (const char* bad : {"TWF", "TW=u", "T===", "TW!u", "TQ==TWFu"})
        EXPECT_THROW(DataFolderFiles::DecodeBase64(bad), std::invalid_argument) << bad;
}

TEST(BrontovexProgressManagerDataFolderTest, APathMustStayInsideTheDataFolder) {
    testing_support::TempFolder folder;
    const DataFolderFiles files(folder.path());
    EXPECT_EQ(files.Resolve("OstreldaData/a.binary"), folder.path() / "OstreldaData/a.binary");
    // The last path enters a subfolder before climbing two levels, so looking only at how a path
    // begins would not catch it.
    for (const char* bad : {"", "/etc/passwd", "../outside", "OstreldaData/../../outside"})
        EXPECT_THROW(files.Write(bad, {}), std::invalid_argument) << bad;
    // A refused write must leave nothing behind, not even the OstreldaData folder that the last
    // path starts with.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()), 0);
}

TEST(BrontovexProgressManagerDataFolderTest, TheListingShowsSavesAsJsonAndOtherFilesBySize) {
    testing_support::TempFolder folder;
    const DataFolderFiles files(folder.path());
    Progress progress;
    progress.AdState = AdStates::WatchedFullAd;
    files.Write("OstreldaData/BrontovexProgress/SkarnholtProgress.data.binary", SaveRecordFile::Encode(progress));
    folder.Write("notes.txt", "hello");
    const nlohmann::ordered_json listing = files.Listing();
    // An assertion that ends the test here, because the lines below index both entries.
    ASSERT_EQ(listing.size(), 2u);
    EXPECT_EQ(listing[0]["path"], "OstreldaData/BrontovexProgress/SkarnholtProgress.data.binary");
    EXPECT_EQ(listing[0]["save"]["AdState"], "WatchedFullAd");
    EXPECT_EQ(listing[1]["path"], "notes.txt");
    EXPECT_EQ(listing[1]["bytes"], 5);
    // A file that does not decode as a save is still listed, with its size and an error in place
    // of the save.
    EXPECT_TRUE(listing[1].contains("error"));
    EXPECT_EQ(files.SaveJson("OstreldaData/BrontovexProgress/SkarnholtProgress.data.binary")["$type"], "Progress");
}

}  // namespace
}  // namespace brontovex
