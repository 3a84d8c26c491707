#pragma once

#include <string>
#include <string_view>

namespace engine {

// The structure of a PNG file, checked before its pixels are decoded: the signature; every chunk
// whole, with a known type and a matching CRC; IHDR first with sides of 1..kMaxPictureSide and a
// bit depth its colour type allows; a palette where one is needed; one run of non-empty IDAT
// chunks; IEND last with nothing after it. The decoder then only ever sees a well-formed chunk
// stream, so a damaged or hostile picture stops here with what is wrong and at which byte.
class PngChunks {
public:
    // Throws RenderingError "<shownName>: <reason>" for the first fault found.
    static void Check(std::string_view bytes, const std::string& shownName);
};

}  // namespace engine
