/*
 * Reads the text of a sound into instruments and timed notes, one line at a time. Each line is
 * split into words and handled by its keyword, and a line may refer only to instruments and tracks
 * already read. Steps become seconds as soon as a track is declared, while a length in bars is
 * worked out after the last line. The closing checks then make sure that there is a length and
 * that no track outlasts it.
 */
#include "SoundScore.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <sstream>

#include "AssetSourceError.h"

namespace {

bool ParseNumber(const std::string& word, double& out) {
    const char* end = word.data() + word.size();
    // from_chars accepts "nan" and "inf", and NaN would slip through the caller's `<` and `>`
    // range tests, so only finite values pass. The whole word must be used up: "12x" is refused.
    const auto [rest, error] = std::from_chars(word.data(), end, out);
    return error == std::errc() && rest == end && std::isfinite(out);
}

// MIDI number of C4, F#3, Bb2; -1 when the word is not a note in octaves 0..8.
int ParseNote(const std::string& word) {
    // Semitones above C in the same octave, indexed by letter from A, which is why the row starts
    // with 9 and 11.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (word.size() < 2 || word.size() > 3 || word[0] < 'A' || word[0] > 'G') return -1;
    int semitone = kSemitones[word[0] - 'A'];
    std::size_t at = 1;
    // Reads the sign and steps past it in one go. "Bb2" takes 11 - 1 = 10 and leaves `at` on the
    // '2', giving (2 + 1) * 12 + 10 = 46.
    if (word[at] == '#' || word[at] == 'b') semitone += word[at++] == '#' ? 1 : -1;
    // Exactly one character, the octave, must be left. "C#" has none, and the size test refuses it
    // before word[at] is read.
    if (at + 1 != word.size() || word[at] < '0' || word[at] > '8') return -1;
    return (word[at] - '0' + 1) * 12 + semitone;
}

}  // namespace

// Rounds to the nearest frame: 0.3 s at 22050 frames a second is 6615.
long long SoundScore::frames() const { return std::llround(seconds * rate); }

SoundScore SoundScore::Parse(std::string_view text, const std::string& where) {
    SoundScore score;
    double tempo = 0.0, bars = 0.0;
    int lineNumber = 0, lengthLine = 0;
    // Reads lineNumber at the moment of the call, so the checks after the loop can point at
    // another line by setting it first.
    auto fail = [&](const std::string& message) { throw AssetSourceError(where + ":" + std::to_string(lineNumber) + ": " + message); };
    auto number = [&](const std::string& word, const std::string& what, double low, double high) {
        double value = 0.0;
        if (!ParseNumber(word, value) || value < low || value > high)
            fail(what + " is a number in " + std::to_string(low) + ".." + std::to_string(high) + ", not '" + word + "'");
        return value;
    };
    // The pointer goes into score.tracks and holds only until the next push_back; each use stays
    // within one line of the source.
    auto findTrack = [&](const std::string& name) -> Track* {
        for (Track& track : score.tracks)
            if (track.name == name) return &track;
        return nullptr;
    };
    // With a tempo the step is in beats: half a beat at 120 is 0.5 * 60 / 120 = 0.25 s. Without
    // one it is already in seconds.
    auto secondsPerStep = [&](double step) { return tempo > 0.0 ? step * 60.0 / tempo : step; };

    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        // getline cuts at '\n' only, so text with CRLF endings leaves a '\r' here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;) words.push_back(word);
        if (words.empty() || words[0].front() == ';') continue;
        const std::string& keyword = words[0];
        if (keyword == "rate" && words.size() == 2) {
            const double rate = number(words[1], "rate", 8000, 96000);
            if (rate != std::floor(rate)) fail("rate is a whole number of frames a second");
            score.rate = static_cast<int>(rate);
        } else if (keyword == "seconds" && words.size() == 2) {
            // `seconds` and `bars` share lengthLine, so giving both is refused just as giving one
            // of them twice is.
            if (lengthLine) fail("the length is given twice (also on line " + std::to_string(lengthLine) + ")");
            score.seconds = number(words[1], "seconds", 0.01, 60);
            lengthLine = lineNumber;
        } else if (keyword == "tempo" && words.size() == 2) {
            // A track's step is turned into seconds on its own line, so a later tempo would leave
            // earlier tracks at the old speed.
            if (!score.tracks.empty()) fail("the tempo comes before the tracks");
            tempo = number(words[1], "tempo", 20, 400);
        } else if (keyword == "bars" && words.size() == 2) {
            if (lengthLine) fail("the length is given twice (also on line " + std::to_string(lengthLine) + ")");
            bars = number(words[1], "bars", 1, 64);
            // Only the count is kept here; the tempo may still follow, so the seconds are worked
            // out after the loop.
            lengthLine = lineNumber;
        } else if (keyword == "instrument" && words.size() >= 2 && words.size() % 2 == 0) {
            if (score.instruments.contains(words[1])) fail("a second instrument named '" + words[1] + "'");
            Instrument instrument;
            // Settings not named keep the defaults of Instrument; one named twice takes its last
            // value.
            for (std::size_t i = 2; i < words.size(); i += 2) {
                const std::string& key = words[i];
                const std::string& value = words[i + 1];
                if (key == "wave") {
                    static const std::map<std::string, Wave, std::less<>> kWaves{{"square", Wave::Square},
                                                                                 {"triangle", Wave::Triangle},
                                                                                 {"saw", Wave::Saw},
                                                                                 {"sine", Wave::Sine},
                                                                                 {"noise", Wave::Noise}};
                    const auto found = kWaves.find(value);
                    if (found == kWaves.end()) fail("wave is square, triangle, saw, sine or noise, not '" + value + "'");
                    instrument.wave = found->second;
                } else if (key == "duty") instrument.duty = number(value, key, 0.01, 0.99);
                else if (key == "attack") instrument.attack = number(value, key, 0, 10);
                else if (key == "decay") instrument.decay = number(value, key, 0, 10);
                else if (key == "sustain") instrument.sustain = number(value, key, 0, 1);
                else if (key == "release") instrument.release = number(value, key, 0, 10);
                else if (key == "volume") instrument.volume = number(value, key, 0, 1);
                else if (key == "slide") instrument.slide = number(value, key, -96, 96);
                else if (key == "vibrato") instrument.vibrato = number(value, key, 0, 12);
                else if (key == "vibratoRate") instrument.vibratoRate = number(value, key, 0.1, 50);
                else if (key == "lowpass") instrument.lowpass = number(value, key, 20, 20000);
                else fail("unknown instrument setting '" + key + "'");
            }
            score.instruments.emplace(words[1], instrument);
        } else if (keyword == "track" && words.size() == 4) {
            if (findTrack(words[1])) fail("a second track named '" + words[1] + "'");
            if (!score.instruments.contains(words[2])) fail("no instrument named '" + words[2] + "' above this line");
            // The track keeps its line number so that the length check at the end can name it.
            score.tracks.push_back({words[1], words[2], secondsPerStep(number(words[3], "a step", 0.001, 16)), {}, 0.0, lineNumber});
        } else if (keyword == "notes" && words.size() >= 2) {
            Track* track = findTrack(words[1]);
            if (!track) fail("no track named '" + words[1] + "' above this line");
            // Each `notes` line carries on from track->length, so one melody can be spread over
            // several lines.
            for (std::size_t i = 2; i < words.size(); ++i) {
                const std::string& word = words[i];
                if (word == "|") continue;
                if (word == "-") {
                    // The last note must reach the present end of the track; after a rest it stops
                    // short and there is nothing to hold. The 1e-9 allows for rounding in the
                    // summed steps. With a step of 0.25, "C4 - ." gives one note of 0.5 s and a
                    // track of 0.75 s, and a '-' after that is refused.
                    if (track->notes.empty() || track->notes.back().start + track->notes.back().duration < track->length - 1e-9)
                        fail("'-' holds a note, and there is none just before it");
                    track->notes.back().duration += track->step;
                } else if (word != ".") {
                    const int midi = ParseNote(word);
                    if (midi < 0) fail("'" + word + "' is not a note (C4, F#3, Bb2), '.', '-' or '|'");
                    track->notes.push_back({midi, track->length, track->step});
                }
                // Notes, holds and rests each take one step; '|' has already skipped this line and
                // takes no time.
                track->length += track->step;
            }
        } else {
            fail("expected rate, seconds, tempo, bars, instrument, track or notes with their values, got '" + line + "'");
        }
    }
    // Faults in the length are reported on the line that gave it, or on the last line when none
    // did.
    lineNumber = lengthLine ? lengthLine : lineNumber;
    if (bars > 0.0) {
        if (tempo <= 0.0) fail("a sound given in bars needs a tempo");
        // Four beats a bar: 2 bars at tempo 120 last 2 * 4 * 60 / 120 = 4 s.
        score.seconds = bars * 4.0 * 60.0 / tempo;
        score.loops = true;
    }
    if (score.seconds <= 0.0) fail("no length: give 'seconds S', or 'tempo T' and 'bars B'");
    for (const Track& track : score.tracks) {
        // Steps are summed one by one, so a track that exactly fills the sound may come out a hair
        // longer; 1e-9 s lets it pass.
        if (track.length > score.seconds + 1e-9) {
            lineNumber = track.line;
            fail("track '" + track.name + "' lasts " + std::to_string(track.length) + " s, longer than the sound's " +
                 std::to_string(score.seconds) + " s");
        }
    }
    return score;
}
