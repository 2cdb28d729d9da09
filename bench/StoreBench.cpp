/*
 * Times small saves made three ways: a hundred integers through the plain preferences, a hundred
 * strings through the secure ones, and one encoded record written with AtomicFile. Each benchmark
 * works in a temporary folder of its own, and its setup stays outside the timed loop.
 */
#include "platform/files/AtomicFile.hpp"
#include "platform/files/StringRecord.hpp"
#include "platform/store/PlainPrefs.hpp"
#include "platform/store/SecurePrefs.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// A fresh folder for one benchmark, removed afterwards.
class BenchFolder {
public:
    BenchFolder() {
        // mkdtemp overwrites the six X's in place with a unique ending, so the pattern has to be a
        // writable string and is the real path only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

void BM_PlainPrefs100Writes(benchmark::State& state) {
    // Declared before the database and the preferences, so it is destroyed after them and the
    // folder goes last.
    BenchFolder folder;
    rt::PrefsDatabase db(folder.Path() / "prefs.sqlite");
    rt::PlainPrefs prefs(db);
    for (auto _ : state)
        for (int i = 0; i < 100; ++i) prefs.SetInt("PP_KEY_" + std::to_string(i), i);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_PlainPrefs100Writes)->Unit(benchmark::kMillisecond);

void BM_SecurePrefs100Writes(benchmark::State& state) {
    BenchFolder folder;
    rt::PrefsDatabase db(folder.Path() / "prefs.sqlite");
    rt::SecurePrefs prefs(db, folder.Path() / "secure.key");
    // The keys are the same in each pass, so only the first pass meets an empty database.
    for (auto _ : state)
        for (int i = 0; i < 100; ++i) prefs.SetString("timer_ctrl_data_" + std::to_string(i), R"({"daily":1})");
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_SecurePrefs100Writes)->Unit(benchmark::kMillisecond);

// A 200-byte save record: the header, prefix and end around a 175-byte text.
void BM_AtomicWriteOfASaveRecord(benchmark::State& state) {
    BenchFolder folder;
    const std::string record = rt::StringRecord::Encode(std::string(175, '7'));
    const auto file = folder.Path() / "Gacha.dat";
    for (auto _ : state) rt::AtomicFile::Write(file, record);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(record.size()));
    state.counters["record_bytes"] = static_cast<double>(record.size());
}
BENCHMARK(BM_AtomicWriteOfASaveRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
