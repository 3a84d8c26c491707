/*
 * Parses short sound scores and checks the notes, times and settings that come out. One score is a
 * loop measured in bars and beats, the other an effect measured in seconds, because the length
 * line decides what a track's step means. The last test feeds in broken scores and checks that the
 * error gives the file, the line and the reason.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AssetSourceError.h"
#include "SoundScore.h"

namespace {

using ::testing::HasSubstr;

// At tempo 120 a beat is 0.5 s, so one bar of four beats lasts 2 s, or 44100 frames at the default
// rate. The track's step of 0.5 is in beats here, which makes 0.25 s. The bar line '|' takes up no
// step: C4 and its hold fill steps 0 and 1, the rest is step 2, and F#3 falls on step 3 at 0.75 s.
TEST(SoundScoreTest, ALoopInBarsTimesItsNotesByTheTempo) {
    const SoundScore score = SoundScore::Parse(
        "tempo 120\nbars 1\ninstrument i wave triangle\ntrack t i 0.5\n"
        "notes t C4 - .\nnotes t F#3 | Bb2 . . A4\n",
        "loop.sound");
    EXPECT_TRUE(score.loops);
    EXPECT_DOUBLE_EQ(score.seconds, 2.0);
    EXPECT_EQ(score.frames(), 44100);
    ASSERT_EQ(score.tracks.size(), 1u);
    const auto& notes = score.tracks[0].notes;
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0].midi, 60);
    EXPECT_DOUBLE_EQ(notes[0].start, 0.0);
    EXPECT_DOUBLE_EQ(notes[0].duration, 0.5);  // held one step longer
    EXPECT_EQ(notes[1].midi, 54);
    EXPECT_DOUBLE_EQ(notes[1].start, 0.75);  // after a rest, across the second notes line
    EXPECT_EQ(notes[2].midi, 46);
    // Step 4 directly follows F#3 in spite of the '|' between them; two rests then put A4 on step
    // 7.
    EXPECT_DOUBLE_EQ(notes[2].start, 1.0);
    EXPECT_EQ(notes[3].midi, 69);
    EXPECT_DOUBLE_EQ(notes[3].start, 1.75);
    EXPECT_EQ(score.instruments.at("i").wave, SoundScore::Wave::Triangle);
}

// With "seconds" in place of a tempo, the track's step of 0.1 is in seconds, and one rest puts C5
// at 0.1 s.
TEST(SoundScoreTest, ASoundEffectCountsItsStepsInSeconds) {
    const SoundScore score =
        SoundScore::Parse("rate 11025\nseconds 0.3\ninstrument i slide -12 volume 0.25\ntrack t i 0.1\nnotes t . C5\n", "fx.sound");
    EXPECT_FALSE(score.loops);
    // 0.3 * 11025 is 3307.5, so the half goes up.
    EXPECT_EQ(score.frames(), 3308);  // 0.3 s at 11025 frames a second, rounded
    EXPECT_DOUBLE_EQ(score.tracks[0].notes[0].start, 0.1);
    EXPECT_DOUBLE_EQ(score.instruments.at("i").slide, -12.0);
    EXPECT_DOUBLE_EQ(score.instruments.at("i").volume, 0.25);
}

// The line named is the one to blame, which need not be the last one read: three steps of 0.1 s
// overrun a length of 0.2 s, and the track's line is named, not that of its notes. A hold needs a
// note in the step just before it, so it is refused both at the start and after a rest.
TEST(SoundScoreTest, AFaultNamesTheFileLineAndWhatIsWrong) {
    const struct {
        const char* text;
        // Matched as a part of the error, so a case can leave out the end of a long message.
        const char* message;
    } cases[] = {
        {"seconds 1\nplay loud\n", "s.sound:2: expected rate, seconds, tempo, bars, instrument, track or notes"},
        {"seconds 1\nseconds 2\n", "s.sound:2: the length is given twice (also on line 1)"},
        {"seconds 0\n", "s.sound:1: seconds is a number in"},
        {"rate 22050.5\nseconds 1\n", "s.sound:1: rate is a whole number"},
        {"seconds 1\ninstrument i wave organ\n", "s.sound:2: wave is square, triangle, saw, sine or noise, not 'organ'"},
        {"seconds 1\ninstrument i wobble 3\n", "s.sound:2: unknown instrument setting 'wobble'"},
        {"seconds 1\ninstrument i volume 2\n", "s.sound:2: volume is a number in"},
        {"seconds 1\ninstrument i volume\n", "s.sound:2: expected rate"},
        {"seconds 1\ninstrument i\ninstrument i\n", "s.sound:3: a second instrument named 'i'"},
        {"seconds 1\ntrack t piano 0.1\n", "s.sound:2: no instrument named 'piano' above this line"},
        {"seconds 1\ninstrument i\ntrack t i 0.1\ntrack t i 0.1\n", "s.sound:4: a second track named 't'"},
        {"seconds 1\nnotes t C4\n", "s.sound:2: no track named 't' above this line"},
        {"seconds 1\ninstrument i\ntrack t i 0.1\nnotes t H4\n", "s.sound:4: 'H4' is not a note"},
        {"seconds 1\ninstrument i\ntrack t i 0.1\nnotes t C9\n", "s.sound:4: 'C9' is not a note"},
        {"seconds 1\ninstrument i\ntrack t i 0.1\nnotes t - C4\n", "s.sound:4: '-' holds a note, and there is none just before it"},
        {"seconds 1\ninstrument i\ntrack t i 0.1\nnotes t C4 . -\n", "s.sound:4: '-' holds a note"},
        {"seconds 0.2\ninstrument i\ntrack t i 0.1\nnotes t C4 C4 C4\n", "s.sound:3: track 't' lasts 0.3"},
        {"bars 2\n", "s.sound:1: a sound given in bars needs a tempo"},
        {"instrument i\n", "s.sound:1: no length: give 'seconds S', or 'tempo T' and 'bars B'"},
        {"seconds 1\ninstrument i\ntrack t i 0.1\ntempo 120\n", "s.sound:4: the tempo comes before the tracks"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)SoundScore::Parse(c.text, "s.sound");
            // Reached only if the parser accepted the text. The failure is recorded and the
            // remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const AssetSourceError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

}  // namespace
