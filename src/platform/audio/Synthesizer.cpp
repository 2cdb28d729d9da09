/*
 * Renders a clip definition in three stages: each voice or note becomes its own float buffer, the
 * buffers are added into one mix, and the mix is cut to 16 bits. RenderVoice does the first stage
 * for effects and music alike, running an oscillator through optional filters and an envelope.
 * Effects place voices by their start time, while music walks each track's notes by beat and wraps
 * them around the loop. Each voice or sounding note gets a fresh noise source with its own stream
 * number, so its noise does not depend on how much another one drew.
 */
#include "platform/audio/Synthesizer.hpp"

#include "platform/audio/ClipReader.hpp"
#include "platform/audio/NoiseSource.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>
#include <utility>

namespace rt {

namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Shortest attack, decay and release: a level that jumps within one sample clicks.
constexpr double kDeclickSeconds = 0.002;

// Negative times count as zero; without that the cast to an unsigned size would give a huge
// length.
std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kRate));
}

double ReleaseSeconds(const Envelope& e) { return std::max<double>(e.release, kDeclickSeconds); }

// Envelope level t seconds into a voice whose gate lasts `gate` seconds. Release starts from
// wherever the gate left the level, so a gate shorter than the attack still fades out smoothly.
double Level(const Envelope& e, double t, double gate) {
    const double attack = std::max<double>(e.attack, kDeclickSeconds);
    const double decay = std::max<double>(e.decay, kDeclickSeconds);
    // Level while the gate is open. With sustain 0.4, a point halfway through the decay gives 1 -
    // 0.6 * 0.5 = 0.7.
    const auto held = [&](double u) {
        if (u < attack) return u / attack;
        u -= attack;
        if (u < decay) return 1.0 + (e.sustain - 1.0) * u / decay;
        return static_cast<double>(e.sustain);
    };
    if (t < gate) return held(t);
    // A gate of 0.05 s inside a 0.1 s attack ends at level 0.5; with a 0.2 s release, the level
    // 0.1 s later is 0.25.
    return held(gate) * std::max(0.0, 1.0 - (t - gate) / ReleaseSeconds(e));
}

// All curves run from 0 to 1 and differ only between: at 0.5, EaseIn gives 0.25 and EaseOut 0.75.
double Slide(SlideCurve curve, double progress) {
    switch (curve) {
        case SlideCurve::EaseIn: return progress * progress;
        case SlideCurve::EaseOut: return 1.0 - (1.0 - progress) * (1.0 - progress);
        case SlideCurve::Linear: break;
    }
    return progress;
}

// Rounds off the jump of a square or saw edge (polyBLEP) so high notes do not fold back into
// audible whistles.
double Blep(double t, double dt) {
    // Here t is the phase since the edge and dt the phase step per sample, so only the samples
    // beside an edge are corrected. With dt 0.1, t 0.05 gives -0.25 and t 0.95 gives 0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Keeps its phase in [0, 1) between calls, so a changing frequency bends the wave without a jump.
// It refers to the timbre and noise source it was given, and both must outlive it.
class Oscillator {
public:
    Oscillator(const Timbre& timbre, NoiseSource& noise) : timbre_(timbre), noise_(noise), held_(noise.Next()) {}

    double Next(double frequency) {
        // At most half a cycle per sample, so the phase stays below 1.5 and a single subtraction
        // brings it back into range.
        const double dt = std::min(frequency / kRate, 0.5);
        const double value = Wave(dt);
        const bool upperHalf = phase_ >= 0.5;
        phase_ += dt;
        const bool wrapped = phase_ >= 1.0;
        if (wrapped) phase_ -= 1.0;
        // Pitched noise: a new random level every half cycle, so pitch sets its colour.
        if (wrapped || (phase_ >= 0.5) != upperHalf) held_ = noise_.Next();
        if (timbre_.noise <= 0.0f) return value;
        // This draws from the same source as the held level, so the order of the draws is part of
        // how a clip sounds.
        return (1.0 - timbre_.noise) * value + timbre_.noise * noise_.Next();
    }

private:
    double Wave(double dt) const {
        switch (timbre_.wave) {
            case Waveform::Sine: return std::sin(kTwoPi * phase_);
            case Waveform::Square: {
                // Phase since the falling edge: with duty 0.25 and phase 0.3 it is 0.05. The
                // rising edge at phase 0 is corrected with the opposite sign.
                const double edge = std::fmod(phase_ + 1.0 - timbre_.duty, 1.0);
                return (phase_ < timbre_.duty ? 1.0 : -1.0) + Blep(phase_, dt) - Blep(edge, dt);
            }
            // Shifted by a quarter cycle to start at 0 like the sine: phase 0.25 gives 1 and phase
            // 0.75 gives -1.
            case Waveform::Triangle: return 1.0 - 4.0 * std::abs(std::fmod(phase_ + 0.25, 1.0) - 0.5);
            case Waveform::Saw: return 2.0 * phase_ - 1.0 - Blep(phase_, dt);
            case Waveform::Noise: break;
        }
        return held_;
    }

    const Timbre& timbre_;
    NoiseSource& noise_;
    double phase_ = 0.0;
    double held_;
};

// One-pole filter: cheap, never rings, enough to darken or thin a retro voice.
class OnePole {
public:
    // A cut-off of 0 makes the factor 0, and the low-pass would then stay silent; the caller
    // therefore skips a filter set to 0.
    explicit OnePole(double cutoff) : a_(1.0 - std::exp(-kTwoPi * cutoff / kRate)) {}
    double LowPass(double x) { return y_ += a_ * (x - y_); }
    // What the low-pass removes. It moves the same state, so one object must serve as one kind of
    // filter only.
    double HighPass(double x) { return x - LowPass(x); }

private:
    double a_;
    double y_ = 0.0;
};

// One voice from its first sample to the end of its release.
void RenderVoice(const Timbre& timbre, double pitch, double gate, NoiseSource& noise, std::vector<float>& out) {
    // The buffer may still hold an earlier note; the loop below overwrites every sample.
    out.resize(SampleCount(gate + ReleaseSeconds(timbre.envelope)));
    const double sounding = static_cast<double>(out.size()) / kRate;
    Oscillator osc(timbre, noise);
    OnePole lowPass(timbre.filter.lowPass);
    OnePole highPass(timbre.filter.highPass);
    // Steady voices skip the power function. Otherwise 12 semitones double the pitch: a linear
    // sweep of 12 from 440 Hz passes about 622 Hz halfway and approaches 880 Hz.
    const bool bends = timbre.sweep != 0.0f || timbre.vibrato.depth * timbre.vibrato.rate != 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double frequency = pitch;
        if (bends)
            frequency *= std::exp2((timbre.sweep * Slide(timbre.slide, t / sounding) +
                                    timbre.vibrato.depth * std::sin(kTwoPi * timbre.vibrato.rate * t)) / 12.0);
        double x = osc.Next(frequency);
        if (timbre.filter.lowPass > 0.0f) x = lowPass.LowPass(x);
        if (timbre.filter.highPass > 0.0f) x = highPass.HighPass(x);
        out[i] = static_cast<float>(x * timbre.volume * Level(timbre.envelope, t, gate));
    }
}

std::vector<std::int16_t> ToPcm(const std::vector<float>& mix) {
    std::vector<std::int16_t> pcm(mix.size());
    // Overlapping voices can add up past 1; clamping flattens such peaks, where a bare cast could
    // not hold them.
    std::transform(mix.begin(), mix.end(), pcm.begin(), [](float x) {
        return static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

std::string ClipName(const std::filesystem::path& file) {
    static constexpr std::string_view kSuffix = ".clip.json";
    // Removing only the last extension would leave ".clip" in the name; other file names do fall
    // back to that.
    std::string name = file.filename().string();
    if (name.ends_with(kSuffix)) return name.substr(0, name.size() - kSuffix.size());
    return file.stem().string();
}

}  // namespace

std::vector<float> Synthesizer::RenderEffect(const EffectDefinition& effect) {
    std::vector<std::vector<float>> voices(effect.voices.size());
    std::size_t end = 0;
    for (std::size_t i = 0; i < voices.size(); ++i) {
        const Voice& v = effect.voices[i];
        NoiseSource noise(effect.seed, i);
        RenderVoice(v.timbre, v.pitch, v.duration, noise, voices[i]);
        end = std::max(end, SampleCount(v.start) + voices[i].size());
    }
    // A set length wins over the voices: a longer one pads with silence, a shorter one cuts them
    // off.
    std::vector<float> mix(effect.length ? SampleCount(*effect.length) : end, 0.0f);
    for (std::size_t i = 0; i < voices.size(); ++i) {
        const std::size_t offset = SampleCount(effect.voices[i].start);
        for (std::size_t j = 0; j < voices[i].size() && offset + j < mix.size(); ++j)
            mix[offset + j] += voices[i][j] * effect.volume;
    }
    return mix;
}

std::vector<float> Synthesizer::RenderMusic(const MusicDefinition& music) {
    const double secondsPerBeat = 60.0 / music.tempo;
    std::vector<float> mix(SampleCount(music.LoopBeats() * secondsPerBeat), 0.0f);
    // The wrap below divides by the mix size, so an empty loop must leave here.
    if (mix.empty()) return mix;

    std::vector<float> note;
    for (std::size_t t = 0; t < music.tracks.size(); ++t) {
        const Track& track = music.tracks[t];
        double beat = 0.0;
        std::uint64_t played = 0;
        for (int r = 0; r < track.repeat; ++r) {
            for (const Note& n : track.notes) {
                if (n.pitch > 0.0f) {
                    // The track fills the upper half of the stream number and the count of
                    // sounding notes the lower, so no two notes share a stream. Rests do not
                    // count.
                    NoiseSource noise(music.seed, (static_cast<std::uint64_t>(t) << 32) | played++);
                    RenderVoice(track.instrument, n.pitch, n.beats * secondsPerBeat * track.gate, noise, note);
                    // Each start is taken from the running beat total, so rounding to whole
                    // samples does not add up from note to note.
                    const std::size_t start = SampleCount(beat * secondsPerBeat);
                    // In a loop of 1000 samples, a note of 250 starting at 900 puts its last 150
                    // samples at 0 to 149.
                    for (std::size_t j = 0; j < note.size(); ++j)
                        mix[(start + j) % mix.size()] += note[j] * music.volume;
                }
                beat += n.beats;
            }
        }
    }
    return mix;
}

std::vector<std::int16_t> Synthesizer::RenderPcm(const ClipDefinition& definition) {
    const std::vector<float> mix = std::visit(
        [](const auto& d) {
            if constexpr (std::is_same_v<std::decay_t<decltype(d)>, EffectDefinition>)
                return RenderEffect(d);
            else
                return RenderMusic(d);
        },
        definition);
    return ToPcm(mix);
}

ClipPtr Synthesizer::Render(const ClipDefinition& definition, std::string name) {
    return std::make_shared<const AudioClip>(std::move(name), RenderPcm(definition));
}

ClipPtr Synthesizer::RenderFile(const std::filesystem::path& file) {
    return Render(ClipReader::ReadFile(file), ClipName(file));
}

}  // namespace rt
