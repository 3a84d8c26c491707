#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SoundScore.h"

// Plays a score into 16-bit mono samples. The arithmetic is plain double-precision IEEE
// operations and a fixed-seed generator for noise, so the same score gives the same samples on
// every run; the only library functions used are exp2 and exp.
class Synthesiser {
public:
    // Throws AssetSourceError naming `where` when the tracks together go past full scale: the
    // mix would clip.
    static std::vector<std::int16_t> Render(const SoundScore& score, const std::string& where);
};
