// Arbitrary bytes for the save-file decoder. Only a DecodeError may come out of decoding. Where
// the one-pass reader takes a stream, the graph decoder must take it too and give the same
// record. A record that decodes must encode, and its stream must decode and encode to the same
// bytes again.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "platform/serialization/Codec.h"
#include "progress/SaveRecord.h"

namespace {

using brontovex::Progress;
using brontovex::SaveRecord;
using brontovex::SerializedAchievements;
using brontovex::SoundSettings;

std::vector<std::byte> EncodeRecord(const SaveRecord& record) {
    return std::visit([](const auto& root) { return nrbf::Encode(root); }, record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::byte> stream(reinterpret_cast<const std::byte*>(data), size);
    const std::optional<SaveRecord> onePass = nrbf::DecodeOneOfInOnePass<Progress, SerializedAchievements, SoundSettings>(stream);
    SaveRecord record;
    try {
        record = nrbf::DecodeOneOf<Progress, SerializedAchievements, SoundSettings>(nrbf::GraphDecoder::Decode(stream));
    } catch (const nrbf::DecodeError&) {
        if (onePass) __builtin_trap();  // the one-pass reader took a stream the graph decoder refuses
        return 0;
    }
    const std::vector<std::byte> encoded = EncodeRecord(record);
    if (onePass && EncodeRecord(*onePass) != encoded) __builtin_trap();
    const SaveRecord again = nrbf::DecodeOneOf<Progress, SerializedAchievements, SoundSettings>(encoded);
    if (EncodeRecord(again) != encoded) __builtin_trap();
    return 0;
}
