#pragma once
// What a designer writes in content/Audio/*.clip.json, as data. The synthesizer turns one of
// these into an AudioClip; content/Audio/README.md explains every field.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace rt {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// How a pitch sweep moves from its start to its end.
enum class SlideCurve { Linear, EaseIn, EaseOut };

// Seconds, except sustain (a level from 0 to 1). The gate of a voice covers attack, decay and
// sustain; release follows the gate.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.02f;
};

struct Vibrato {
    float depth = 0.0f;  // semitones
    float rate = 0.0f;   // Hz
};

// Cut-off frequencies in Hz; 0 leaves that side open.
struct Filter {
    float lowPass = 0.0f;
    float highPass = 0.0f;
};

// How a voice sounds, apart from when and at which pitch: a music track's instrument.
struct Timbre {
    Waveform wave = Waveform::Sine;
    float duty = 0.5f;   // share of a square cycle spent high
    float sweep = 0.0f;  // semitones reached by the end of the voice's sound
    SlideCurve slide = SlideCurve::Linear;
    Vibrato vibrato;
    Filter filter;
    float noise = 0.0f;  // share of white noise mixed into the wave
    float volume = 1.0f;
    Envelope envelope;
};

struct Voice {
    Timbre timbre;
    float pitch = 440.0f;    // Hz
    float start = 0.0f;      // seconds after the clip starts
    float duration = 0.1f;   // seconds of gate
};

struct EffectDefinition {
    std::vector<Voice> voices;
    float volume = 1.0f;
    std::uint32_t seed = 1;
    std::optional<float> length;  // seconds; by default the clip ends with its last voice
};

struct Note {
    float pitch = 0.0f;  // Hz; 0 is a rest
    float beats = 1.0f;
};

struct Track {
    Timbre instrument;
    std::vector<Note> notes;
    float gate = 1.0f;  // share of each note's beats that is held before release
    int repeat = 1;     // times the note list is played within the loop

    float Beats() const {
        float beats = 0.0f;
        for (const Note& n : notes) beats += n.beats;
        return beats * static_cast<float>(repeat);
    }
};

struct MusicDefinition {
    float tempo = 120.0f;  // beats per minute
    std::optional<float> loopBeats;  // by default the longest track
    std::vector<Track> tracks;
    float volume = 1.0f;
    std::uint32_t seed = 1;

    float LoopBeats() const {
        if (loopBeats) return *loopBeats;
        float longest = 0.0f;
        for (const Track& t : tracks) longest = std::max(longest, t.Beats());
        return longest;
    }
};

using ClipDefinition = std::variant<EffectDefinition, MusicDefinition>;

}  // namespace rt
