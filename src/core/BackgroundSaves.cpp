/*
 * Writes save texts in batches on one thread and flushes them on another. Start notes each text in
 * a shared map, then queues a job that carries its own records; that job writes them and hands the
 * file names to the flusher. Text answers from the map, and Finish waits for the batches, gathers
 * their failures and empties the map. The jobs never touch the map, so it needs no lock as long as
 * the main thread alone calls those three.
 */
#include "core/BackgroundSaves.hpp"

#include "platform/BackgroundJobs.hpp"
#include "platform/files/SaveFile.hpp"

#include <spdlog/spdlog.h>

#include <future>
#include <map>

namespace {

struct InFlight {
    std::map<std::filesystem::path, std::string> texts;
    std::vector<std::future<std::vector<BackgroundSaves::Failure>>> batches;
    // Flushes wait for the disk; they have a thread of their own, so that no write waits for them.
    rt::BackgroundJobs flusher{1};
    rt::BackgroundJobs writer{1};  // last: it finishes its batch (and hands on its flush) before the rest goes
};

InFlight& State() {
    static InFlight state;
    return state;
}

// A record that fails is noted and the loop goes on, so one bad file does not keep the rest of its
// batch from being written.
std::vector<BackgroundSaves::Failure> WriteAll(const std::vector<BackgroundSaves::Record>& records) {
    std::vector<BackgroundSaves::Failure> failures;
    for (const auto& r : records) {
        try {
            rt::SaveFile::Save(r.file, r.text, rt::AtomicFile::Sync::Later);
        } catch (const std::exception& e) {
            failures.push_back({r.name, e.what()});
        }
    }
    return failures;
}

// Errors are caught and logged here because MakeDurable drops what Run returns, and nobody would
// hear of them otherwise.
void Flush(const std::vector<std::filesystem::path>& files) {
    try {
        rt::AtomicFile::MakeDurable(files);
    } catch (const std::exception& e) {
        spdlog::error("save files were written but not flushed to the disk: {}", e.what());
    }
}

}  // namespace

void BackgroundSaves::Finish(std::vector<Failure>& failures) {
    InFlight& s = State();
    for (auto& batch : s.batches) {
        // Blocks until this batch is done; batches are taken in the order they were started, so
        // failures come out in that order too.
        auto failed = batch.get();
        failures.insert(failures.end(), failed.begin(), failed.end());
    }
    s.batches.clear();
    // The texts go only after every batch has been waited for, so a read never falls through to a
    // file still being written.
    s.texts.clear();
}

void BackgroundSaves::Start(std::vector<Record> records) {
    if (records.empty()) return;
    InFlight& s = State();
    // Runs before the records are moved into the job below. A file already in the map takes the
    // newer text.
    for (const Record& r : records) s.texts[r.file] = r.text;
    s.batches.push_back(s.writer.Run([records = std::move(records)] {
        auto failures = WriteAll(records);
        std::vector<std::filesystem::path> files;
        for (const Record& r : records) files.push_back(r.file);
        MakeDurable(std::move(files));
        return failures;
    }));
}

void BackgroundSaves::MakeDurable(std::vector<std::filesystem::path> files) {
    if (!files.empty()) State().flusher.Run([files = std::move(files)] { Flush(files); });
}

const std::string* BackgroundSaves::Text(const std::filesystem::path& file) {
    const auto& texts = State().texts;
    const auto found = texts.find(file);
    // The pointer leads into the map: Finish makes it dangle, and a later Start for the same file
    // changes the text behind it.
    return found == texts.end() ? nullptr : &found->second;
}
