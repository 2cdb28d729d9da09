/*
 * Turns the JSON text of a clip into a checked effect or music definition, throwing
 * ClipFormatError at the first thing it cannot accept. Parse and ReadFile lead to Read, which
 * picks ReadEffect or ReadMusic by the kind field; these descend into voices or tracks with an
 * ObjectReader for each object. A path string is passed down alongside the values, so an error can
 * say where it arose. Optional fields fall back to the defaults of the definition structs, which
 * are created first and then overwritten.
 */
#include "platform/audio/ClipReader.hpp"

#include "platform/audio/AudioClip.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace rt {

namespace {

using nlohmann::json;

// [[noreturn]] lets Choice and ClipReader::Read end in a call to this without returning a value.
[[noreturn]] void Fail(const std::string& where, std::string_view what) {
    throw ClipFormatError(fmt::format("{}: {}", where.empty() ? "(top level)" : where, what));
}

// Builds paths step by step: "pitch" under "voices[0]" gives "voices[0].pitch", and a top-level
// key stands alone without a leading dot.
std::string Member(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

std::string Element(const std::string& path, std::size_t index) {
    return fmt::format("{}[{}]", path, index);
}

std::string Shown(const json& value) {
    std::string text = value.dump();
    // Longer values are cut to 37 characters plus three dots, 40 in all, so a misplaced large
    // object does not flood the message.
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// Allowed span of a number. high is always included; low is left out when lowOpen is set, as for
// the tempo, which ReadMusic divides by.
struct Range {
    double low;
    double high;
    bool lowOpen = false;

    bool Holds(double v) const { return (lowOpen ? v > low : v >= low) && v <= high; }
    std::string Text() const {
        return lowOpen ? fmt::format("a number above {} and at most {}", low, high)
                       : fmt::format("a number from {} to {}", low, high);
    }
};

// Half the sample rate, 22050 Hz, is the highest frequency the samples can represent; pitches and
// cutoffs are held to it.
constexpr double kNyquist = AudioClip::kSampleRate / 2.0;
constexpr Range kLevel{0, 1};
constexpr Range kSeconds{0, ClipReader::kMaxSeconds};
constexpr Range kGateSeconds{0, ClipReader::kMaxSeconds, true};
constexpr Range kPitch{0, kNyquist, true};
constexpr Range kCutoff{0, kNyquist};
constexpr Range kSemitones{-96, 96};
constexpr Range kVibratoRate{0, 100};
constexpr Range kDuty{0, 1, true};
constexpr Range kTempo{0, 1000, true};
constexpr Range kBeats{0, 100000, true};
constexpr Range kGate{0, 1, true};

constexpr std::array<std::string_view, 9> kTimbreFields{
    "wave", "duty", "sweep", "slide", "vibrato", "filter", "noise", "volume", "envelope"};

// Joins an object's own field names with a shared set, so a voice can take the timbre fields next
// to its own. The views point at string literals, so they stay valid after the call.
std::vector<std::string_view> Fields(std::initializer_list<std::string_view> own,
                                     std::span<const std::string_view> more = {}) {
    std::vector<std::string_view> all(own);
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// One JSON object being read: it knows where it sits in the file and refuses fields it does not
// know, which is how a misspelt "atack" gets caught instead of silently keeping its default.
class ObjectReader {
public:
    // Checks every key before any field is read, so a misspelt key is reported ahead of a wrong
    // value in the same object.
    ObjectReader(const json& value, std::string path, const std::vector<std::string_view>& known)
        : value_(value), path_(std::move(path)) {
        if (!value_.is_object()) Fail(path_, fmt::format("expected an object, got {}", Shown(value_)));
        for (const auto& [key, _] : value_.items()) {
            if (std::find(known.begin(), known.end(), key) != known.end()) continue;
            Fail(Member(path_, key), fmt::format("unknown field (known: {})", fmt::join(known, ", ")));
        }
    }

    std::string Where(std::string_view key) const { return Member(path_, key); }

    const json* Find(std::string_view key) const {
        auto it = value_.find(key);
        return it == value_.end() ? nullptr : &*it;
    }

    const json& Required(std::string_view key) const {
        const json* v = Find(key);
        if (!v) Fail(Where(key), "missing");
        return *v;
    }

    std::optional<float> OptionalNumber(std::string_view key, Range range) const {
        const json* v = Find(key);
        if (!v) return std::nullopt;
        // The type is tested first because get<double> throws the JSON library's own exception for
        // a string. The range is checked on the double, before narrowing to float.
        if (!v->is_number() || !range.Holds(v->get<double>()))
            Fail(Where(key), fmt::format("expected {}, got {}", range.Text(), Shown(*v)));
        return v->get<float>();
    }

    float Number(std::string_view key, float fallback, Range range) const {
        return OptionalNumber(key, range).value_or(fallback);
    }

    float RequiredNumber(std::string_view key, Range range) const {
        // Called only for its failure on a missing key. After it, OptionalNumber either throws or
        // returns a value, so there is one to dereference.
        Required(key);
        return *OptionalNumber(key, range);
    }

    std::int64_t Integer(std::string_view key, std::int64_t fallback, std::int64_t low,
                         std::int64_t high) const {
        const json* v = Find(key);
        if (!v) return fallback;
        // A value written as 3.0 is a floating-point number to the JSON library and is refused.
        if (!v->is_number_integer() || v->get<std::int64_t>() < low || v->get<std::int64_t>() > high)
            Fail(Where(key), fmt::format("expected a whole number from {} to {}, got {}", low, high, Shown(*v)));
        return v->get<std::int64_t>();
    }

    template <typename E, std::size_t N>
    E Choice(std::string_view key, E fallback, const std::array<std::pair<std::string_view, E>, N>& names) const {
        const json* v = Find(key);
        if (!v) return fallback;
        if (v->is_string())
            for (const auto& [name, e] : names)
                if (name == v->get<std::string>()) return e;
        std::vector<std::string_view> choices;
        for (const auto& [name, _] : names) choices.push_back(name);
        Fail(Where(key), fmt::format("expected one of {}, got {}", fmt::join(choices, ", "), Shown(*v)));
    }

    // Elements of a required, non-empty array.
    const json& List(std::string_view key, std::string_view what) const {
        const json& v = Required(key);
        if (!v.is_array() || v.empty())
            Fail(Where(key), fmt::format("expected a list of at least one {}, got {}", what, Shown(v)));
        return v;
    }

private:
    // Held by reference, so the JSON tree must outlive the reader.
    const json& value_;
    std::string path_;
};

constexpr std::array<std::pair<std::string_view, Waveform>, 5> kWaves{{
    {"sine", Waveform::Sine},
    {"square", Waveform::Square},
    {"triangle", Waveform::Triangle},
    {"saw", Waveform::Saw},
    {"noise", Waveform::Noise},
}};

constexpr std::array<std::pair<std::string_view, SlideCurve>, 3> kSlides{{
    {"linear", SlideCurve::Linear},
    {"ease-in", SlideCurve::EaseIn},
    {"ease-out", SlideCurve::EaseOut},
}};

// A missing envelope object gives the defaults, and so does each field missing inside a present
// one. ReadVibrato and ReadFilter work the same way.
Envelope ReadEnvelope(const ObjectReader& owner) {
    Envelope e;
    const json* v = owner.Find("envelope");
    if (!v) return e;
    ObjectReader r(*v, owner.Where("envelope"), Fields({"attack", "decay", "sustain", "release"}));
    e.attack = r.Number("attack", e.attack, kSeconds);
    e.decay = r.Number("decay", e.decay, kSeconds);
    e.sustain = r.Number("sustain", e.sustain, kLevel);
    e.release = r.Number("release", e.release, kSeconds);
    return e;
}

Vibrato ReadVibrato(const ObjectReader& owner) {
    Vibrato vib;
    const json* v = owner.Find("vibrato");
    if (!v) return vib;
    ObjectReader r(*v, owner.Where("vibrato"), Fields({"depth", "rate"}));
    vib.depth = r.Number("depth", vib.depth, {0, 24});
    vib.rate = r.Number("rate", vib.rate, kVibratoRate);
    return vib;
}

Filter ReadFilter(const ObjectReader& owner) {
    Filter f;
    const json* v = owner.Find("filter");
    if (!v) return f;
    ObjectReader r(*v, owner.Where("filter"), Fields({"lowPass", "highPass"}));
    f.lowPass = r.Number("lowPass", f.lowPass, kCutoff);
    f.highPass = r.Number("highPass", f.highPass, kCutoff);
    return f;
}

// Takes the caller's reader because the timbre fields sit directly in a voice but in a separate
// instrument object in a track. The caller must have listed kTimbreFields as known, or the reader
// would refuse them.
Timbre ReadTimbre(const ObjectReader& r) {
    Timbre t;
    t.wave = r.Choice("wave", t.wave, kWaves);
    t.duty = r.Number("duty", t.duty, kDuty);
    t.sweep = r.Number("sweep", t.sweep, kSemitones);
    t.slide = r.Choice("slide", t.slide, kSlides);
    t.vibrato = ReadVibrato(r);
    t.filter = ReadFilter(r);
    t.noise = r.Number("noise", t.noise, kLevel);
    t.volume = r.Number("volume", t.volume, kLevel);
    t.envelope = ReadEnvelope(r);
    return t;
}

Voice ReadVoice(const json& value, const std::string& path) {
    ObjectReader r(value, path, Fields({"pitch", "start", "duration"}, kTimbreFields));
    Voice v;
    v.timbre = ReadTimbre(r);
    v.pitch = r.Number("pitch", v.pitch, kPitch);
    v.start = r.Number("start", v.start, kSeconds);
    v.duration = r.RequiredNumber("duration", kGateSeconds);
    // start, duration and release may each be within the limit and still add up past it. The
    // release counts even when it comes from the default envelope.
    if (v.start + v.duration + v.timbre.envelope.release > ClipReader::kMaxSeconds)
        Fail(path, fmt::format("ends after {} s, beyond the {} s limit",
                               v.start + v.duration + v.timbre.envelope.release, ClipReader::kMaxSeconds));
    return v;
}

EffectDefinition ReadEffect(const json& root) {
    // kind was already read by ClipReader::Read but must be listed, or it would be refused as
    // unknown.
    ObjectReader r(root, "", Fields({"kind", "volume", "seed", "length", "voices"}));
    EffectDefinition e;
    e.volume = r.Number("volume", e.volume, kLevel);
    // The bounds make the cast to 32 bits lossless.
    e.seed = static_cast<std::uint32_t>(r.Integer("seed", e.seed, 0, UINT32_MAX));
    e.length = r.OptionalNumber("length", kGateSeconds);
    const json& voices = r.List("voices", "voice");
    for (std::size_t i = 0; i < voices.size(); ++i) e.voices.push_back(ReadVoice(voices[i], Element("voices", i)));
    return e;
}

// Semitones above C in the octave, for a note name such as "C", "F#" or "Bb".
std::optional<int> NoteName(std::string_view name) {
    // Indexed by letter from A, with values counted from C, so A is 9 and C is 0.
    static constexpr std::array<int, 7> kLetters{9, 11, 0, 2, 4, 5, 7};  // A..G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semis = kLetters[name[0] - 'A'];
    if (name.size() == 1) return semis;
    if (name.size() == 2 && name[1] == '#') return semis + 1;
    // The result may leave 0..11: "Cb" gives -1 and "B#" gives 12, which the sum in ParseNote
    // carries into the neighbouring octave.
    if (name.size() == 2 && name[1] == 'b') return semis - 1;
    return std::nullopt;
}

// "C#4:0.5", "A3" (one beat) or "-:2" (a rest). A4 is 440 Hz.
std::optional<Note> ParseNote(std::string_view text) {
    Note note;
    const auto colon = text.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view beats = text.substr(colon + 1);
        const auto [end, ec] = std::from_chars(beats.data(), beats.data() + beats.size(), note.beats);
        // All the text after the colon must be consumed, so "0.5x" fails, as do zero, negative and
        // NaN beats, for which Holds is false.
        if (ec != std::errc{} || end != beats.data() + beats.size() || !kBeats.Holds(note.beats))
            return std::nullopt;
        text = text.substr(0, colon);
    }
    if (text == "-") return note;
    // The octave is a single digit, 0 to 9. "C10" passes here but fails in NoteName, which is
    // given "C1".
    if (text.size() < 2 || text.back() < '0' || text.back() > '9') return std::nullopt;
    const auto semis = NoteName(text.substr(0, text.size() - 1));
    if (!semis) return std::nullopt;
    // Note numbers count semitones, with A4 at 69. "C#4" gives 12 * 5 + 1 = 61, eight semitones
    // below A4, so its pitch is 440 * 2^(-8/12), about 277.2 Hz.
    const int midi = 12 * (text.back() - '0' + 1) + *semis;
    note.pitch = 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
    return note;
}

Track ReadTrack(const json& value, const std::string& path) {
    ObjectReader r(value, path, Fields({"instrument", "notes", "gate", "repeat"}));
    Track t;
    t.instrument = ReadTimbre(ObjectReader(r.Required("instrument"), r.Where("instrument"), Fields({}, kTimbreFields)));
    t.gate = r.Number("gate", t.gate, kGate);
    t.repeat = static_cast<int>(r.Integer("repeat", t.repeat, 1, 1000));
    const json& notes = r.List("notes", "note");
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const auto note = notes[i].is_string() ? ParseNote(notes[i].get<std::string>()) : std::nullopt;
        if (!note)
            Fail(Element(r.Where("notes"), i),
                 fmt::format("expected a note and its beats such as \"C#4:0.5\", or \"-:1\" for a rest, got {}",
                             Shown(notes[i])));
        t.notes.push_back(*note);
    }
    return t;
}

MusicDefinition ReadMusic(const json& root) {
    ObjectReader r(root, "", Fields({"kind", "volume", "seed", "tempo", "loopBeats", "tracks"}));
    MusicDefinition m;
    m.volume = r.Number("volume", m.volume, kLevel);
    m.seed = static_cast<std::uint32_t>(r.Integer("seed", m.seed, 0, UINT32_MAX));
    m.tempo = r.RequiredNumber("tempo", kTempo);
    m.loopBeats = r.OptionalNumber("loopBeats", kBeats);
    const json& tracks = r.List("tracks", "track");
    for (std::size_t i = 0; i < tracks.size(); ++i) m.tracks.push_back(ReadTrack(tracks[i], Element("tracks", i)));

    // kTempo keeps the tempo above zero. At tempo 120 a beat lasts 0.5 s, so a loop of 16 beats
    // lasts 8 s.
    const float secondsPerBeat = 60.0f / m.tempo;
    for (std::size_t i = 0; i < m.tracks.size(); ++i) {
        const float beats = m.tracks[i].Beats();
        // The small allowance absorbs rounding in the float beats, so a track that fills the loop
        // exactly is not refused. A track shorter than the loop is accepted.
        if (m.loopBeats && beats > *m.loopBeats + 1e-4f)
            Fail(Member(Element("tracks", i), "notes"),
                 fmt::format("{} beats do not fit the loop of {} beats", beats, *m.loopBeats));
        if (beats * secondsPerBeat > ClipReader::kMaxSeconds)
            Fail(Member(Element("tracks", i), "notes"),
                 fmt::format("last {} s, beyond the {} s limit", beats * secondsPerBeat, ClipReader::kMaxSeconds));
    }
    // Checked apart from the tracks, since a loop may be longer than every track in it.
    if (m.loopBeats && *m.loopBeats * secondsPerBeat > ClipReader::kMaxSeconds)
        Fail("loopBeats", fmt::format("the loop lasts {} s, beyond the {} s limit", *m.loopBeats * secondsPerBeat,
                                      ClipReader::kMaxSeconds));
    return m;
}

}  // namespace

ClipDefinition ClipReader::Read(const json& root) {
    if (!root.is_object()) Fail("", fmt::format("expected an object, got {}", Shown(root)));
    const auto kind = root.find("kind");
    if (kind == root.end()) Fail("kind", "missing (\"effect\" or \"music\")");
    // A kind that is not a string equals neither name and falls through to the last error.
    if (*kind == "effect") return ReadEffect(root);
    if (*kind == "music") return ReadMusic(root);
    Fail("kind", fmt::format("expected \"effect\" or \"music\", got {}", Shown(*kind)));
}

ClipDefinition ClipReader::Parse(std::string_view text) {
    json root;
    try {
        // The library's exceptions are turned into ClipFormatError, so bad syntax and bad fields
        // reach the caller as one type.
        root = json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const json::exception& e) {
        throw ClipFormatError(fmt::format("not valid JSON: {}", e.what()));
    }
    return Read(root);
}

ClipDefinition ClipReader::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ClipFormatError(fmt::format("{}: cannot be read", file.string()));
    std::stringstream text;
    text << in.rdbuf();
    try {
        return Parse(text.str());
    } catch (const ClipFormatError& e) {
        // Puts the file in front of the field path, as in "Jump.clip.json: voices[0].duration:
        // missing".
        throw ClipFormatError(fmt::format("{}: {}", file.string(), e.what()));
    }
}

}  // namespace rt
