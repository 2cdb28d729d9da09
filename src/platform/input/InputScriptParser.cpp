/*
 * Turns script text into events in one pass: each line loses its comment, is split into words,
 * gives its time, and is passed by its verb to a builder that checks the word count and fills one
 * ScriptEvent. Helpers report a mistake by throwing LineError without knowing where they are;
 * ParseInputScript() turns it into an InputScriptError with the file name and line number. The
 * first mistake ends the parse, so no partial list is returned. Times may not decrease, which lets
 * the list be played with a single forward index.
 */
#include "platform/input/InputScriptParser.hpp"

#include "platform/input/InputScriptError.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_set>

namespace rt {

namespace {

using Kind = ScriptEvent::Kind;
using Words = std::vector<std::string_view>;

// Two hands' worth: a script holding more fingers on the screen at once is a mistake.
constexpr std::size_t kMostFingers = 10;

// A mistake on the current line; the caller adds the file and line number.
struct LineError {
    std::string message;
};

// Being noreturn lets functions such as Number() and Event() end in this call without returning a
// value.
[[noreturn]] void Fail(std::string message) { throw LineError{std::move(message)}; }

std::string Quoted(std::string_view word) {
    std::string text(1, '\'');
    text.append(word).push_back('\'');
    return text;
}

// The words are views into the script text and must not outlive it. Leading, trailing and repeated
// blanks give no empty words, so a blank line gives an empty list.
Words SplitWords(std::string_view line) {
    Words words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be a number, so "1.5s" is refused, and so is "+1", since from_chars takes no
// plus sign. It does accept "inf" and "nan", which the isfinite test turns away.
std::optional<double> ToNumber(std::string_view word) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

double Number(std::string_view word) {
    if (auto value = ToNumber(word)) return *value;
    Fail("bad number " + Quoted(word));
}

// Reads two words without checking that they exist, so callers run ExpectWords() first.
glm::vec2 Position(const Words& w, std::size_t first) {
    return glm::vec2(static_cast<float>(Number(w[first])), static_cast<float>(Number(w[first + 1])));
}

// The count includes the time and the verb, so "1.0 press Space" has 3 words.
void ExpectWords(const Words& w, std::size_t count, std::string_view usage) {
    if (w.size() != count) Fail("expected '" + std::string(usage) + "'");
}

ScriptEvent KeyEvent(const Words& w, Kind kind) {
    ExpectWords(w, 3, "<seconds> press|release|tap <Key>");
    const auto key = KeyCodeFromName(w[2]);
    if (!key) Fail("unknown key " + Quoted(w[2]));
    ScriptEvent e;
    e.kind = kind;
    e.key = *key;
    return e;
}

ScriptEvent PointerEvent(const Words& w) {
    ExpectWords(w, 5, "<seconds> pointer down|up|move <x> <y>");
    ScriptEvent e;
    if (w[2] == "down") e.kind = Kind::PointerDown;
    else if (w[2] == "up") e.kind = Kind::PointerUp;
    else if (w[2] == "move") e.kind = Kind::PointerMove;
    else Fail("unknown pointer action " + Quoted(w[2]) + " (expected down, up or move)");
    e.position = Position(w, 3);
    return e;
}

ScriptEvent TouchEvent(const Words& w) {
    ExpectWords(w, 6, "<seconds> touch <id> down|up|move <x> <y>");
    ScriptEvent e;
    std::int64_t id = -1;
    const auto [end, error] = std::from_chars(w[2].data(), w[2].data() + w[2].size(), id);
    // The id is parsed as signed so that "-1" reads as a number and is then refused by the range
    // test; the end test refuses "3a".
    if (error != std::errc() || end != w[2].data() + w[2].size() || id < 0)
        Fail("bad touch id " + Quoted(w[2]) + " (a whole number, 0 or more)");
    e.touchId = id;
    if (w[3] == "down") e.kind = Kind::TouchDown;
    else if (w[3] == "up") e.kind = Kind::TouchUp;
    else if (w[3] == "move") e.kind = Kind::TouchMove;
    else Fail("unknown touch action " + Quoted(w[3]) + " (expected down, up or move)");
    e.position = Position(w, 4);
    return e;
}

// PadEvent() has already made sure of four words, so w[3] exists.
ScriptEvent PadButtonEvent(const Words& w, PadButton button) {
    ScriptEvent e;
    e.button = button;
    if (w[3] == "down") e.kind = Kind::PadPress;
    else if (w[3] == "up") e.kind = Kind::PadRelease;
    else Fail("unknown pad button action " + Quoted(w[3]) + " (expected down or up)");
    return e;
}

ScriptEvent PadAxisEvent(const Words& w, PadAxis axis) {
    ScriptEvent e;
    e.kind = Kind::PadAxisValue;
    e.axis = axis;
    const double value = Number(w[3]);
    // Out-of-range values are reported here, since Gamepad::SetAxis() would clamp them silently.
    if (value < -1.0 || value > 1.0) Fail("pad axis value " + Quoted(w[3]) + " is outside -1..1");
    e.value = static_cast<float>(value);
    return e;
}

ScriptEvent PadEvent(const Words& w) {
    // The only three-word forms are tested first; whatever remains must have four words.
    if (w.size() == 3 && (w[2] == "connect" || w[2] == "disconnect")) {
        ScriptEvent e;
        e.kind = w[2] == "connect" ? Kind::PadConnect : Kind::PadDisconnect;
        return e;
    }
    ExpectWords(w, 4, "<seconds> pad <Button> down|up, <seconds> pad <Axis> <value> or <seconds> pad connect|disconnect");
    // The button and axis lists share no name, so the order of these two lookups does not affect
    // the result.
    if (auto button = PadButtonFromName(w[2])) return PadButtonEvent(w, *button);
    if (auto axis = PadAxisFromName(w[2])) return PadAxisEvent(w, *axis);
    Fail("unknown pad button or axis " + Quoted(w[2]));
}

ScriptEvent Event(const Words& w) {
    if (w.size() < 2) Fail("missing verb after the time (expected press, release, tap, pointer, touch or pad)");
    const std::string_view verb = w[1];
    if (verb == "press") return KeyEvent(w, Kind::KeyPress);
    if (verb == "release") return KeyEvent(w, Kind::KeyRelease);
    if (verb == "tap") return KeyEvent(w, Kind::KeyTap);
    if (verb == "pointer") return PointerEvent(w);
    if (verb == "touch") return TouchEvent(w);
    if (verb == "pad") return PadEvent(w);
    Fail("unknown verb " + Quoted(verb) + " (expected press, release, tap, pointer, touch or pad)");
}

double Time(std::string_view word) {
    const auto time = ToNumber(word);
    if (!time || *time < 0.0) Fail("bad time " + Quoted(word) + " (seconds from the start, 0 or more)");
    return *time;
}

// Counts distinct ids: a second down of the same finger adds nothing, and an up for a finger that
// is not down is ignored. The eleventh finger down at once fails.
void CountFingers(const ScriptEvent& e, std::unordered_set<std::int64_t>& down) {
    if (e.kind == Kind::TouchUp) down.erase(e.touchId);
    if (e.kind != Kind::TouchDown) return;
    down.insert(e.touchId);
    if (down.size() > kMostFingers) Fail("more than " + std::to_string(kMostFingers) + " fingers down at once");
}

// In a CRLF file the '\r' goes away with the comment, if there is one. Otherwise it must be
// removed here, because SplitWords() breaks only at spaces and tabs and would leave it on the last
// word.
std::string_view WithoutComment(std::string_view line) {
    if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

std::vector<ScriptEvent> ParseInputScript(std::string_view text, std::string_view fileName) {
    std::vector<ScriptEvent> events;
    std::string_view previousTime;
    std::unordered_set<std::int64_t> fingersDown;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = WithoutComment(text.substr(0, end));
        // A last line without a newline leaves end at npos, and the empty view then stops the
        // loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the file.
        ++lineNumber;
        const Words words = SplitWords(line);
        if (words.empty()) continue;
        try {
            const double time = Time(words[0]);
            // Equal times are allowed, and such events keep their order in the file.
            if (!events.empty() && time < events.back().time)
                Fail("time " + Quoted(words[0]) + " is earlier than the previous event's " + Quoted(previousTime));
            ScriptEvent event = Event(words);
            CountFingers(event, fingersDown);
            event.time = time;
            // Kept as text so that the error quotes the time as it was written.
            previousTime = words[0];
            events.push_back(event);
        } catch (const LineError& e) {
            throw InputScriptError(std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + e.message);
        }
    }
    return events;
}

}  // namespace rt
