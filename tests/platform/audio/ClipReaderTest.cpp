/*
 * Feeds small JSON texts to the clip reader and checks either the definition that comes out or the
 * error it throws. Helpers wrap the few fields under test in an otherwise valid effect or music
 * clip, so that an error can come only from those fields. Errors are compared by how they start:
 * the path of the field, then what was expected there. The last test goes through files on disk,
 * where the file's path must come before the same message.
 */
#include "platform/audio/ClipReader.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The smallest valid voice list, for cases that break something outside the voices.
constexpr const char* kVoice = R"("voices": [{"duration": 0.1}])";

// The voice fields are added after the duration with the comma supplied here, while top is pasted
// in as it is and must bring its own trailing comma. Passing "pitch": 3 as voice fields gives
// {"kind": "effect", "voices": [{"duration": 0.1, "pitch": 3}]}.
std::string Effect(const std::string& voiceFields, const std::string& top = "") {
    return R"({"kind": "effect", )" + top + R"("voices": [{"duration": 0.1)" +
           (voiceFields.empty() ? "" : ", " + voiceFields) + "}]}";
}

// The comma before the track fields is always written, so trackFields must not be empty. Passing
// an empty top drops the default tempo, which is how the missing tempo is tested.
std::string Music(const std::string& trackFields, const std::string& top = R"("tempo": 120, )") {
    return R"({"kind": "music", )" + top + R"("tracks": [{"instrument": {}, )" + trackFields + "}]}";
}

// Gives the reader's message, or a text that no case expects when parsing succeeds. An exception
// of another type is not caught here and fails the calling test.
std::string ErrorOf(const std::string& text) {
    try {
        rt::ClipReader::Parse(text);
    } catch (const rt::ClipFormatError& e) {
        return e.what();
    }
    return "(no error)";
}

struct BadClip {
    // Only labels the case in a failure; it takes no part in the check.
    const char* what;
    std::string text;
    std::string message;  // the error starts with this
};

TEST(ClipReader, BadFieldsAreNamedWithWhatWasExpected) {
    // Each text has one fault, apart from which it would be accepted or at least not reach another
    // check first. Some faults come from several fields that are fine alone: a start of 599.95, a
    // duration of 0.1 and a release of 0.1 end at 600.15 s, past the 600 s limit, and (2 + 2)
    // beats repeated twice make 8, too many for a loop of 6. At tempo 60 a beat lasts one second,
    // so 700 beats are 700 s. The number 1e400 does not fit a double and is refused as bad JSON.
    const BadClip cases[] = {
        {"not JSON", "{\"kind\": ", "not valid JSON"},
        {"number out of range", Effect(R"("pitch": 1e400)"), "not valid JSON"},
        {"not an object", "[1]", "(top level): expected an object"},
        {"no kind", std::string("{") + kVoice + "}", "kind: missing"},
        {"unknown kind", R"({"kind": "song"})", "kind: expected \"effect\" or \"music\", got \"song\""},
        {"unknown top field", Effect("", R"("lenght": 1, )"), "lenght: unknown field (known: kind, volume, seed, length, voices)"},
        {"no voices", R"({"kind": "effect", "voices": []})", "voices: expected a list of at least one voice"},
        {"voice without duration", R"({"kind": "effect", "voices": [{"pitch": 200}]})", "voices[0].duration: missing"},
        {"zero duration", R"({"kind": "effect", "voices": [{"duration": 0}]})",
         "voices[0].duration: expected a number above 0 and at most 600, got 0"},
        {"pitch as text", Effect(R"("pitch": "high")"), "voices[0].pitch: expected a number above 0 and at most 22050, got \"high\""},
        {"pitch past Nyquist", Effect(R"("pitch": 30000)"), "voices[0].pitch: expected a number above 0"},
        {"unknown wave", Effect(R"("wave": "sawtooth")"),
         "voices[0].wave: expected one of sine, square, triangle, saw, noise, got \"sawtooth\""},
        {"unknown slide", Effect(R"("slide": "smooth")"), "voices[0].slide: expected one of linear, ease-in, ease-out"},
        {"duty of 1.5", Effect(R"("duty": 1.5)"), "voices[0].duty: expected a number above 0 and at most 1, got 1.5"},
        {"negative attack", Effect(R"("envelope": {"attack": -1})"), "voices[0].envelope.attack: expected a number from 0 to 600, got -1"},
        {"misspelt attack", Effect(R"("envelope": {"atack": 0.1})"),
         "voices[0].envelope.atack: unknown field (known: attack, decay, sustain, release)"},
        {"envelope not an object", Effect(R"("envelope": 3)"), "voices[0].envelope: expected an object, got 3"},
        {"sustain above 1", Effect(R"("envelope": {"sustain": 2})"), "voices[0].envelope.sustain: expected a number from 0 to 1"},
        {"low-pass past Nyquist", Effect(R"("filter": {"lowPass": 50000})"), "voices[0].filter.lowPass: expected a number from 0 to 22050"},
        {"vibrato field", Effect(R"("vibrato": {"speed": 5})"), "voices[0].vibrato.speed: unknown field (known: depth, rate)"},
        {"second voice", R"({"kind": "effect", "voices": [{"duration": 0.1}, {"duration": 0.1, "noise": 2}]})",
         "voices[1].noise: expected a number from 0 to 1, got 2"},
        {"voice too long", Effect(R"("start": 599.95, "envelope": {"release": 0.1})"), "voices[0]: ends after"},
        {"fractional seed", Effect("", R"("seed": 1.5, )"), "seed: expected a whole number from 0 to 4294967295"},
        {"no tempo", Music(R"("notes": ["A4"])", ""), "tempo: missing"},
        {"zero tempo", Music(R"("notes": ["A4"])", R"("tempo": 0, )"), "tempo: expected a number above 0"},
        {"no instrument", R"({"kind": "music", "tempo": 120, "tracks": [{"notes": ["A4"]}]})", "tracks[0].instrument: missing"},
        {"instrument with a pitch", R"({"kind": "music", "tempo": 120, "tracks": [{"instrument": {"pitch": 3}, "notes": ["A4"]}]})",
         "tracks[0].instrument.pitch: unknown field"},
        {"no notes", Music(R"("notes": [])"), "tracks[0].notes: expected a list of at least one note"},
        {"note not a string", Music(R"("notes": ["A4", 4])"), "tracks[0].notes[1]: expected a note and its beats"},
        {"repeat of 0", Music(R"("notes": ["A4"], "repeat": 0)"), "tracks[0].repeat: expected a whole number from 1 to 1000"},
        {"gate of 0", Music(R"("notes": ["A4"], "gate": 0)"), "tracks[0].gate: expected a number above 0 and at most 1"},
        {"track longer than the loop", Music(R"("notes": ["A4:2", "-:2"], "repeat": 2)", R"("tempo": 120, "loopBeats": 6, )"),
         "tracks[0].notes: 8 beats do not fit the loop of 6 beats"},
        {"loop too long", Music(R"("notes": ["A4"])", R"("tempo": 60, "loopBeats": 700, )"), "loopBeats: the loop lasts 700 s"},
        {"track too long", Music(R"("notes": ["A4:700"])", R"("tempo": 60, )"), "tracks[0].notes: last 700 s"},
    };
    for (const BadClip& c : cases) {
        const std::string error = ErrorOf(c.text);
        // Comparing only the start lets a case leave out the tail of a message, such as the list
        // of known fields, when that is not what it tests.
        EXPECT_TRUE(error.starts_with(c.message)) << c.what << "\n  got:      " << error << "\n  expected: " << c.message;
    }
}

// Pitches are in equal temperament around A4 = 440 Hz. C#4 lies 8 semitones below, so 440 x
// 2^(-8/12) = 277.183, and Db4 is the same key. A dash is a rest with pitch 0, and beats default
// to 1 when no colon follows.
TEST(ClipReader, NotesAreNamesWithOctaveAndBeats) {
    struct Case { const char* text; float pitch, beats; };
    for (const Case& c : {Case{"A4", 440.0f, 1}, Case{"A4:0.5", 440.0f, 0.5f}, Case{"C#4:2", 277.183f, 2},
                          Case{"Db4", 277.183f, 1}, Case{"Bb3:1.5", 233.082f, 1.5f}, Case{"C0", 16.352f, 1},
                          Case{"G#9", 13289.75f, 1}, Case{"-:3", 0.0f, 3}, Case{"-", 0.0f, 1}}) {
        const auto clip = rt::ClipReader::Parse(Music(std::string(R"("notes": [")") + c.text + "\"]"));
        // std::get throws if the text was parsed as an effect, and at() throws if the track or the
        // note is missing, so a wrong shape fails the test and is not read out of bounds.
        const rt::Note note = std::get<rt::MusicDefinition>(clip).tracks.at(0).notes.at(0);
        // The tolerance is relative, 0.044 Hz at 440, and shrinks to nothing for a rest, whose
        // pitch must be exactly 0.
        EXPECT_NEAR(note.pitch, c.pitch, c.pitch * 1e-4f) << c.text;
        EXPECT_FLOAT_EQ(note.beats, c.beats) << c.text;
    }
    // The octave is required and is a single digit, the letter must be a capital, at most one
    // accidental may follow, and beats must be one number above 0.
    for (const char* bad : {"H4:1", "C:1", "C4:0", "C4:-1", "C4:x", "C44:1", "C#b4", "c4", "C4:1.5.2", ""})
        EXPECT_TRUE(ErrorOf(Music(std::string(R"("notes": [")") + bad + "\"]")).starts_with("tracks[0].notes[0]: expected a note"))
            << '"' << bad << '"';
}

// Sets each optional field of the first voice to a value of its own within the group it is
// compared in, so two fields swapped by the reader would show. The second voice gives only its
// duration.
TEST(ClipReader, FieldsReachTheDefinitionAndAbsentOnesKeepTheirDefaults) {
    const auto effect = std::get<rt::EffectDefinition>(rt::ClipReader::Parse(R"({
        // comments are allowed
        "kind": "effect", "volume": 0.5, "seed": 9, "length": 0.4,
        "voices": [
            {"wave": "square", "duty": 0.25, "pitch": 330, "sweep": -12, "slide": "ease-out", "start": 0.05,
             "duration": 0.2, "noise": 0.1, "volume": 0.8, "vibrato": {"depth": 0.5, "rate": 6},
             "filter": {"lowPass": 5000, "highPass": 100},
             "envelope": {"attack": 0.01, "decay": 0.02, "sustain": 0.6, "release": 0.05}},
            {"duration": 0.1}
        ]})"));
    EXPECT_EQ(effect.volume, 0.5f);
    EXPECT_EQ(effect.seed, 9u);
    EXPECT_EQ(effect.length, 0.4f);
    // Stops the test here if the count is wrong, since both voices are indexed below.
    ASSERT_EQ(effect.voices.size(), 2u);
    const rt::Voice& v = effect.voices[0];
    EXPECT_EQ(v.timbre.wave, rt::Waveform::Square);
    EXPECT_EQ(v.timbre.slide, rt::SlideCurve::EaseOut);
    EXPECT_EQ((std::array{v.timbre.duty, v.pitch, v.timbre.sweep, v.start, v.duration, v.timbre.noise, v.timbre.volume}),
              (std::array{0.25f, 330.0f, -12.0f, 0.05f, 0.2f, 0.1f, 0.8f}));
    EXPECT_EQ((std::array{v.timbre.vibrato.depth, v.timbre.vibrato.rate, v.timbre.filter.lowPass, v.timbre.filter.highPass}),
              (std::array{0.5f, 6.0f, 5000.0f, 100.0f}));
    const rt::Envelope& e = v.timbre.envelope;
    EXPECT_EQ((std::array{e.attack, e.decay, e.sustain, e.release}), (std::array{0.01f, 0.02f, 0.6f, 0.05f}));

    // Expected defaults come from a freshly built Voice, so changing a default in the type does
    // not break this test.
    const rt::Voice plain;
    const rt::Voice& d = effect.voices[1];
    EXPECT_EQ(d.timbre.wave, plain.timbre.wave);
    EXPECT_EQ((std::array{d.pitch, d.start, d.timbre.envelope.attack, d.timbre.envelope.release}),
              (std::array{plain.pitch, plain.start, plain.timbre.envelope.attack, plain.timbre.envelope.release}));

    // The first track lasts (3 + 1) x 2 = 8 beats and the second 4. With no loopBeats in the text
    // the optional stays empty, and LoopBeats() works out 8 from the longer track.
    const auto music = std::get<rt::MusicDefinition>(rt::ClipReader::Parse(
        R"({"kind": "music", "tempo": 90, "volume": 0.3, "tracks": [
              {"instrument": {"wave": "triangle"}, "notes": ["A4:3", "-:1"], "gate": 0.5, "repeat": 2},
              {"instrument": {}, "notes": ["A2:4"]}]})"));
    EXPECT_EQ(music.tempo, 90.0f);
    EXPECT_FALSE(music.loopBeats);
    EXPECT_EQ(music.LoopBeats(), 8.0f) << "the longest track, repeats included";
    EXPECT_EQ(music.tracks.at(0).instrument.wave, rt::Waveform::Triangle);
    EXPECT_EQ(music.tracks[0].gate, 0.5f);
    EXPECT_EQ(music.tracks[0].repeat, 2);
}

TEST(ClipReader, FileErrorsStartWithTheFile) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("kestrune-clip-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "Bad.clip.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(file) << Effect(R"("wave": "hum")");
    const auto missing = dir / "Missing.clip.json";
    struct Case { std::filesystem::path file; std::string message; };
    for (const Case& c : {Case{file, file.string() + ": voices[0].wave: expected one of"},
                          Case{missing, missing.string() + ": cannot be read"}}) {
        try {
            rt::ClipReader::ReadFile(c.file);
            // Reached only when ReadFile did not throw.
            ADD_FAILURE() << c.file << " read without error";
        } catch (const rt::ClipFormatError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
