/*
 * Renders clips and measures the resulting samples instead of comparing them with stored sound.
 * Small helpers turn seconds into sample positions and measure peak, average level, sign changes
 * and the largest jump between neighbours; others build voices and effects with only the needed
 * fields set. From these the tests check envelope levels, clip length, pitch, noise and the seam
 * of looped music. The last test applies the loudness and seam checks to the clips in the content
 * folder.
 */
#include "platform/audio/ClipReader.hpp"
#include "platform/audio/Synthesizer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>

namespace {

// A double, so that divisions by the rate keep their fraction.
constexpr double kRate = rt::AudioClip::kSampleRate;

// Rounds to the nearest sample, as 0.102 s x 44100 = 4498.2 gives 4498. Truncating would lose a
// sample whenever the product falls just below a whole number.
std::size_t At(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

// The end is cut to the clip's size, so a window that lies past the end gives 0 and reads nothing.
float Peak(const std::vector<float>& s, double from, double to) {
    float peak = 0.0f;
    for (std::size_t i = At(from); i < std::min(At(to), s.size()); ++i) peak = std::max(peak, std::abs(s[i]));
    return peak;
}

// Takes sample positions, not seconds. The range must hold at least one sample, since the sum is
// divided by its size.
double Rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from));
}

// Samples of exactly zero are skipped and the last sign is kept, so plus, zero, minus counts once
// and plus, zero, plus not at all. The end is not cut to the clip's size, so the window must lie
// inside the clip.
int ZeroCrossings(const std::vector<float>& s, double from, double to) {
    int crossings = 0;
    int sign = 0;
    for (std::size_t i = At(from); i < At(to); ++i) {
        const int now = s[i] > 0 ? 1 : s[i] < 0 ? -1 : 0;
        if (now == 0) continue;
        if (sign != 0 && now != sign) ++crossings;
        sign = now;
    }
    return crossings;
}

// The largest jump inside a clip is the yardstick for its seam: a jump there that is no bigger
// than this does not stand out as a click.
float LargestStep(const std::vector<float>& s) {
    float step = 0.0f;
    for (std::size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
    return step;
}

// Leaves the waveform at its default; tests that want another set it on the result.
rt::Voice Sine(float pitch, float duration, rt::Envelope envelope = {}) {
    rt::Voice v;
    v.pitch = pitch;
    v.duration = duration;
    v.timbre.envelope = envelope;
    return v;
}

rt::EffectDefinition Effect(std::vector<rt::Voice> voices) {
    rt::EffectDefinition e;
    e.voices = std::move(voices);
    return e;
}

// 1 kHz, so any 10 ms window holds full cycles and its peak is the envelope's level there.
const rt::Envelope kAdsr{.attack = 0.05f, .decay = 0.05f, .sustain = 0.5f, .release = 0.1f};

TEST(Synthesizer, EnvelopeShapesTheVoiceAndSilenceFollowsRelease) {
    struct Window { double from, to; float peak; };
    struct Case {
        const char* name;
        rt::Voice voice;
        std::vector<Window> windows;
        double silentFrom;  // to the end of the clip
    };
    auto late = Sine(1000, 0.1f);
    late.start = 0.2f;
    const Case cases[] = {
        {"full envelope", Sine(1000, 0.3f, kAdsr),
         {{0.000, 0.010, 0.20f},   // attack rising
          {0.045, 0.055, 1.00f},   // top of the attack
          {0.070, 0.080, 0.80f},   // decaying
          {0.150, 0.290, 0.50f},   // sustain
          {0.340, 0.360, 0.30f},   // releasing from 0.5 at 0.3 s
          {0.390, 0.399, 0.05f}},
         0.4},
        {"gate ends inside the attack", Sine(1000, 0.02f, {.attack = 0.05f, .release = 0.1f}),
         {{0.015, 0.025, 0.40f}, {0.060, 0.070, 0.24f}},
         0.12},
        {"voice starting late", late, {{0.0, 0.2, 0.0f}, {0.25, 0.29, 1.0f}}, 0.32},
    };
    for (const Case& c : cases) {
        auto effect = Effect({c.voice});
        // Longer than any case's sound, so there are samples left after the release to check for
        // silence.
        effect.length = 0.6f;
        const auto s = rt::Synthesizer::RenderEffect(effect);
        for (const Window& w : c.windows)
            EXPECT_NEAR(Peak(s, w.from, w.to), w.peak, 0.03f) << c.name << ", " << w.from << "-" << w.to << " s";
        EXPECT_EQ(Peak(s, c.silentFrom, 0.6), 0.0f) << c.name << ": sound after the release ended";
    }
}

// A clip ends with its latest voice: start, gate and release added up, as in 0.25 + 0.3 + 0.1 =
// 0.65 s. An explicit length wins in both directions. A release of 0 is still given 0.002 s, which
// makes 0.102 s.
TEST(Synthesizer, ClipLengthFollowsVoicesOffsetsAndExplicitLength) {
    auto late = Sine(440, 0.3f, kAdsr);
    late.start = 0.25f;
    struct Case { const char* name; rt::EffectDefinition effect; double seconds; };
    auto padded = Effect({Sine(440, 0.3f, kAdsr)});
    padded.length = 0.6f;
    auto cut = Effect({Sine(440, 0.3f, kAdsr)});
    cut.length = 0.2f;
    for (const Case& c : {
             Case{"gate plus release", Effect({Sine(440, 0.3f, kAdsr)}), 0.4},
             Case{"padded", padded, 0.6},
             Case{"cut", cut, 0.2},
             Case{"layered with an offset", Effect({Sine(440, 0.3f, kAdsr), late}), 0.65},
             Case{"release shorter than the click guard", Effect({Sine(440, 0.1f, {.release = 0.0f})}), 0.102},
         }) {
        EXPECT_EQ(rt::Synthesizer::RenderEffect(c.effect).size(), At(c.seconds)) << c.name;
        EXPECT_EQ(rt::Synthesizer::Render(c.effect, "x")->Samples().size(), At(c.seconds)) << c.name;
    }
}

TEST(Synthesizer, SineVoiceSoundsAtItsPitch) {
    struct Case { float pitch, sweep; };
    // Sweep is in semitones over the whole sound, so 220 with a sweep of 12 climbs an octave to
    // 440.
    for (const Case& c : {Case{110, 0}, Case{440, 0}, Case{1000, 0}, Case{5000, 0}, Case{220, 12}, Case{880, -12}}) {
        auto voice = Sine(c.pitch, 1.0f);
        voice.timbre.sweep = c.sweep;
        const auto s = rt::Synthesizer::RenderEffect(Effect({voice}));
        // Cycles between 0.1 s and 0.9 s: the integral of pitch x 2^(sweep t / 12 L), L the sound's length.
        const double length = double(s.size()) / kRate;
        // Without a sweep the integral's formula would divide by zero, so that case is counted
        // directly: 110 Hz over 0.8 s is 88 cycles, or 176 crossings at two a cycle.
        const double cycles = c.sweep == 0
            ? c.pitch * 0.8
            : c.pitch * length * 12.0 / (c.sweep * std::log(2.0)) *
                  (std::exp2(c.sweep * 0.9 / (12.0 * length)) - std::exp2(c.sweep * 0.1 / (12.0 * length)));
        EXPECT_NEAR(ZeroCrossings(s, 0.1, 0.9), 2.0 * cycles, 2.0) << c.pitch << " Hz, sweep " << c.sweep;
    }
}

TEST(Synthesizer, NoiseComesFromTheClipsOwnSeed) {
    rt::Voice hiss = Sine(9000, 0.2f);
    hiss.timbre.wave = rt::Waveform::Noise;
    rt::Voice mixed = Sine(300, 0.2f);
    mixed.timbre.wave = rt::Waveform::Square;
    mixed.timbre.noise = 0.5f;
    const auto clip = Effect({hiss, mixed});
    const auto first = rt::Synthesizer::RenderEffect(clip);
    // Renders another noisy clip in between; if the generator's state were shared between renders,
    // the next comparison would fail.
    rt::Synthesizer::RenderEffect(Effect({hiss}));
    EXPECT_EQ(rt::Synthesizer::RenderEffect(clip), first) << "same definition, different sound";
    EXPECT_GT(Peak(first, 0.0, 0.2), 0.3f);

    auto reseeded = clip;
    reseeded.seed = 2;
    EXPECT_NE(rt::Synthesizer::RenderEffect(reseeded), first);

    // Two equal noise voices must not be one noise doubled.
    const auto one = rt::Synthesizer::RenderEffect(Effect({hiss}));
    const auto two = rt::Synthesizer::RenderEffect(Effect({hiss, hiss}));
    double diff = 0.0;
    // If both voices drew the same noise, two would be exactly twice one and the sum would stay
    // near zero.
    for (std::size_t i = 0; i < one.size(); ++i) diff += std::abs(two[i] - 2.0f * one[i]);
    EXPECT_GT(diff / double(one.size()), 0.05);
}

TEST(Synthesizer, PitchSetsTheColourOfNoise) {
    // A new random level every half cycle changes sign half the time: about one crossing a cycle.
    for (const float pitch : {200.0f, 2000.0f, 8000.0f}) {
        auto noise = Sine(pitch, 1.0f);
        noise.timbre.wave = rt::Waveform::Noise;
        const auto s = rt::Synthesizer::RenderEffect(Effect({noise}));
        // For 2000 Hz this expects 1600 crossings, give or take 15 percent, which is 240.
        EXPECT_NEAR(ZeroCrossings(s, 0.1, 0.9), pitch * 0.8, pitch * 0.8 * 0.15) << pitch << " Hz";
    }
}

// A note that holds to the very end of the loop and then rings for 0.3 s.
rt::MusicDefinition RingingOverTheSeam() {
    rt::MusicDefinition m;
    m.tempo = 120;  // half a second a beat
    m.loopBeats = 4.0f;
    rt::Track t;
    t.instrument.envelope = {.attack = 0.01f, .decay = 0.0f, .sustain = 1.0f, .release = 0.3f};
    // A rest of 1.5 beats and a note of 2.5 fill the 4 beats. At half a second a beat the note
    // sounds from 0.75 s to the loop's end at 2 s, and its release has to wrap round to the start.
    t.notes = {{0.0f, 1.5f}, {220.0f, 2.5f}};
    m.tracks = {t};
    return m;
}

TEST(Synthesizer, MusicIsOneLoopAndItsSeamDoesNotClick) {
    const auto s = rt::Synthesizer::RenderMusic(RingingOverTheSeam());
    ASSERT_EQ(s.size(), At(2.0));
    const std::size_t n = s.size();
    // The last sample is followed by the first when the loop plays on, so the two are compared as
    // neighbours.
    EXPECT_LE(std::abs(s.front() - s.back()), 1.5f * LargestStep(s)) << "click where the loop wraps";
    const std::size_t five = At(0.005);
    EXPECT_NEAR(Rms(s, 0, five) / Rms(s, n - five, n), 1.0, 0.5) << "the ringing must carry on past the seam";
    EXPECT_EQ(Peak(s, 0.31, 0.74), 0.0f) << "the carried ring ends 0.3 s in, and the note waits a beat and a half";
    EXPECT_GT(Peak(s, 0.76, 0.85), 0.5f);
}

// The content clips must be audible, hardly clipped and, for music, free of a jump at the seam.
TEST(Synthesizer, ExampleClipsRenderAndMusicLoopsCleanly) {
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KESTRUNE_CONTENT_DIR "/Audio")) {
        const std::string file = entry.path().filename().string();
        if (!file.ends_with(".clip.json")) continue;
        ++clips;
        const auto clip = rt::Synthesizer::RenderFile(entry.path());
        EXPECT_EQ(clip->Name() + ".clip.json", file);
        const auto samples = clip->Samples();
        // Must stop here on an empty clip, because taking the maximum of an empty range is
        // undefined.
        ASSERT_FALSE(samples.empty()) << file;
        const auto loudest = std::ranges::max(samples, {}, [](std::int16_t x) { return std::abs(int(x)); });
        EXPECT_GT(std::abs(int(loudest)), 3000) << file << " is nearly silent";
        // Counts samples at either end of the 16-bit range. One second of sound may have at most
        // 43 of them, fewer than 44100 / 1000 = 44.
        const auto clipped = std::ranges::count_if(samples, [](std::int16_t x) { return std::abs(int(x)) >= 32767; });
        EXPECT_LT(clipped, std::ssize(samples) / 1000) << file << " clips";
        const rt::ClipDefinition definition = rt::ClipReader::ReadFile(entry.path());
        if (const auto* music = std::get_if<rt::MusicDefinition>(&definition)) {
            // Rendered again because the seam is measured on float samples, while the clip above
            // holds 16-bit ones.
            const auto s = rt::Synthesizer::RenderMusic(*music);
            EXPECT_LE(std::abs(s.front() - s.back()), LargestStep(s)) << file << " clicks at its loop";
        }
    }
    // Without this, an empty content folder would pass, as the loop would check nothing.
    EXPECT_GE(clips, 3);
}

}  // namespace
