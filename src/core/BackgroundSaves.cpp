#include "core/BackgroundSaves.hpp"

#include "platform/BackgroundJobs.hpp"
#include "platform/files/SaveFile.hpp"

#include <future>
#include <map>

namespace {

struct InFlight {
    std::map<std::filesystem::path, std::string> texts;
    std::vector<std::future<std::vector<BackgroundSaves::Failure>>> batches;
    rt::BackgroundJobs writer{1};  // last: it finishes its batch before the rest goes
};

InFlight& State() {
    static InFlight state;
    return state;
}

std::vector<BackgroundSaves::Failure> WriteAll(const std::vector<BackgroundSaves::Record>& records) {
    std::vector<BackgroundSaves::Failure> failures;
    for (const auto& r : records) {
        try {
            rt::SaveFile::Save(r.file, r.text);
        } catch (const std::exception& e) {
            failures.push_back({r.name, e.what()});
        }
    }
    return failures;
}

}  // namespace

void BackgroundSaves::Finish(std::vector<Failure>& failures) {
    InFlight& s = State();
    for (auto& batch : s.batches) {
        auto failed = batch.get();
        failures.insert(failures.end(), failed.begin(), failed.end());
    }
    s.batches.clear();
    s.texts.clear();
}

void BackgroundSaves::Start(std::vector<Record> records) {
    if (records.empty()) return;
    InFlight& s = State();
    for (const Record& r : records) s.texts[r.file] = r.text;
    s.batches.push_back(s.writer.Run([records = std::move(records)] { return WriteAll(records); }));
}

const std::string* BackgroundSaves::Text(const std::filesystem::path& file) {
    const auto& texts = State().texts;
    const auto found = texts.find(file);
    return found == texts.end() ? nullptr : &found->second;
}
