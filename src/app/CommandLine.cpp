/*
 * Turns the arguments into Options with CLI11, or into an exit code when the program should stop
 * at once. CLI11 writes most values straight into the Options; the log level and the screenshots
 * are first gathered as text and converted after parsing, so their errors are reported separately.
 * Help and version leave with CLI11's own code, bad arguments with 2.
 */
#include "app/CommandLine.hpp"

#include "platform/Log.hpp"

#include <CLI/CLI.hpp>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Decimal digits only, passed on without leading zeros: CLI11 itself reads "0x1" as hexadecimal
// and "010" as octal. Its own range checks print their bounds in full floating point; say it plainly.
const CLI::Validator kWholeNumber(
    [](std::string& text) -> std::string {
        int value = -1;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // from_chars takes a minus sign, so the first character must be a digit, which turns "-5"
        // away. "12x" fails because reading stops before the end, and "2147483648" because it does
        // not fit an int.
        if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) || error != std::errc{} || stop != end)
            return "'" + text + "' is not a whole number of 0 or more";
        // Rewrites the argument itself, "010" becoming "10". This takes effect because the options
        // use transform(); check() would drop the change.
        text = std::to_string(value);
        return {};
    },
    "N>=0");

}  // namespace

std::variant<Options, int> ParseCommandLine(int argc, char** argv) {
    Options o;
    // Holds the default too: without --log-level, "info" goes through the same conversion below.
    std::string logLevel = "info";
    CLI::App app{"Kestrune: a father fights through zombie-filled buildings.", "kestrune"};
    app.add_flag("--headless", o.headless, "Run without a window (fixed frame time)");
    app.add_option("--frames", o.frames, "Stop after N frames (0: run until the game quits)")
        ->transform(kWholeNumber);
    app.add_option("--frame-time", o.frameTime, "Seconds per frame of a headless run")
        ->check(CLI::Range(1e-4, 1.0));
    app.add_flag("--paced", o.paced, "With --frames: keep to the frame time as a window does, not as fast as frames go");
    app.add_option("--seed", o.seed, "Seed of the game's random numbers");
    app.add_option("--data-dir", o.dataDir, "Folder for saves and settings");
    app.add_option("--log-level", logLevel, "trace, debug, info, warn, error, critical or off");
    // The option is kept so that --loop can name it in needs(), which makes --loop without --stage
    // a parse error.
    CLI::Option* stage = app.add_option("--stage", o.stage, "Start straight into stage N after loading")
        ->transform(kWholeNumber);
    app.add_flag("--loop", o.loop, "With --stage: enter it again each time the map opens, the input script starting over")
        ->needs(stage);
    app.add_option("--content-dir", o.contentDir, "Content folder (scenes, templates, data assets)");
    app.add_option("--input", o.inputScript, "Play timed presses from FILE (README: Scripted input)");
    std::vector<std::string> screenshots;
    // A vector option would otherwise take several values in a row; expected(1) limits each use to
    // one, and TakeAll keeps the values of repeated uses in order.
    app.add_option("--screenshot", screenshots,
                   "Write frame FRAME (from 1) to FILE as a PNG; without @FRAME, the last frame. Repeatable")
        ->type_name("FILE[@FRAME]")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--summary", o.summaryFile,
                   "When the run ends, write FILE: the stages played, their results, and the progress (JSON)")
        ->type_name("FILE");
    app.add_flag("--dev", o.developer,
                 "Developer keys: Z slow time, X normal time, 0 to the map, 9 hero to the origin, 8 hero dies, "
                 "Q on the loading screen empties the preferences");
    app.set_version_flag("--version", std::string("kestrune ") + KESTRUNE_VERSION, "Print the version and exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help or --version
        // Success derives from ParseError, so its handler has to come first, or --help would be
        // reported as an error. exit() prints the text and returns 0.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "kestrune: %s (see --help)\n", e.what());
        return 2;
    }
    const auto level = rt::ParseLogLevel(logLevel);
    if (!level) {
        std::fprintf(stderr, "kestrune: unknown log level '%s' (see --help)\n", logLevel.c_str());
        return 2;
    }
    o.logLevel = *level;
    try {
        // Parse throws on a malformed request; it is caught here so that the caller gets an exit
        // code rather than an exception.
        for (const auto& shot : screenshots) o.screenshots.push_back(rt::ScreenshotRequests::Parse(shot));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "kestrune: %s\n", e.what());
        return 2;
    }
    return o;
}
