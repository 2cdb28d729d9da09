#pragma once
// Save files written on a thread of their own, so a new install's defaults cost the loading
// screen no frame time. Until they are in place a read of one gets the text it is being written
// with, and one written again is queued behind them, so the later text is the one kept.
// Each write is crash-safe as any other. The same thread flushes to the disk the records the
// main thread has put in place, so no frame waits for the disk. Apart from MakeDurable, only the
// main thread calls these.
#include <filesystem>
#include <string>
#include <vector>

class BackgroundSaves {
public:
    struct Record {
        std::string name;
        std::filesystem::path file;
        std::string text;
    };
    // A record that could not be written, and why.
    struct Failure {
        std::string name;
        std::string reason;
    };

    // Starts writing the records, after those handed over before; they read as these texts.
    static void Start(std::vector<Record> records);
    // The text a record is being written with, or null when it is not waiting to be written.
    static const std::string* Text(const std::filesystem::path& file);
    // Waits until every record handed over is in place (or failed); `failures` gets what failed.
    // Their flush to the disk may still be going on.
    static void Finish(std::vector<Failure>& failures);
    // Flushes files already in place to the disk on a thread of its own; a failure is logged.
    // Thread-safe.
    static void MakeDurable(std::vector<std::filesystem::path> files);
};
