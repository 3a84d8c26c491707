#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The text source of one sound: instruments, and tracks of notes played on them.
//
//   ; a comment
//   rate 22050                 frames a second (optional, 22050 when left out)
//   tempo 132                  beats a minute (optional): steps are in beats, else in seconds
//   seconds 0.3                a sound that plays once, of that length; or
//   bars 8                     (with a tempo) the length in bars of four beats: the sound is a
//                              loop, and notes still ringing at its end sound again from its start
//   instrument lead wave square duty 0.25 attack 0.01 decay 0.1 sustain 0.6 release 0.05 volume 0.3
//   track melody lead 0.5      a track named melody on instrument lead, one note a half beat
//   notes melody C4 E4 G4 - | A4 . G4 E4
//
// Instrument settings (each optional): wave (square, triangle, saw, sine or noise; square when
// left out), duty (0.5), attack, decay, release (seconds, 0), sustain (level 0..1, 1), volume
// (0..1, 0.5), slide (semitones the pitch moves over the note, 0), vibrato (semitones, 0) and
// vibratoRate (Hz, 6), lowpass (Hz; none when left out). Noise changes value at the note's
// pitch. Notes are C4, F#3, Bb2 (octaves 0..8), '.' a rest, '-' holds the note before one step
// longer; '|' is only for the eye. A track's `notes` lines follow each other.
struct SoundScore {
    enum class Wave { Square, Triangle, Saw, Sine, Noise };

    struct Instrument {
        Wave wave = Wave::Square;
        double duty = 0.5;
        double attack = 0.0;
        double decay = 0.0;
        double sustain = 1.0;
        double release = 0.0;
        double volume = 0.5;
        double slide = 0.0;
        double vibrato = 0.0;
        double vibratoRate = 6.0;
        double lowpass = 0.0;
    };
    struct Note {
        int midi = 0;
        double start = 0.0;     // seconds
        double duration = 0.0;  // seconds
    };
    struct Track {
        std::string name;
        std::string instrument;
        double step = 0.0;  // seconds
        std::vector<Note> notes;
        double length = 0.0;  // seconds of steps so far
        int line = 0;
    };

    int rate = 22050;
    double seconds = 0.0;
    bool loops = false;
    std::map<std::string, Instrument, std::less<>> instruments;
    std::vector<Track> tracks;

    // The length in frames.
    long long frames() const;

    // Throws AssetSourceError naming `where` and the line of the fault.
    static SoundScore Parse(std::string_view text, const std::string& where);
};
