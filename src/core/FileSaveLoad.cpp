#include "core/FileSaveLoad.hpp"

#include "core/BackgroundSaves.hpp"
#include "core/Info.hpp"
#include "core/Stat.hpp"
#include "platform/files/AtomicFile.hpp"
#include "platform/files/DamagedFile.hpp"
#include "platform/files/DataFolder.hpp"
#include "platform/files/FileError.hpp"
#include "platform/files/SaveFile.hpp"
#include "platform/files/StringRecord.hpp"
#include "platform/time/Random.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <vector>

namespace {

// Exactly `count` decimal integers joined by "/" (one or more when count is 0), nothing else.
bool IsNumberList(std::string_view text, std::size_t count) {
    std::size_t pieces = 0;
    for (std::size_t start = 0;;) {
        const std::size_t slash = std::min(text.find('/', start), text.size());
        const char* first = text.data() + start;
        const char* last = text.data() + slash;
        int value = 0;
        const auto [end, ec] = std::from_chars(first, last, value);
        if (first == last || ec != std::errc{} || end != last) return false;
        ++pieces;
        if (slash == text.size()) break;
        start = slash + 1;
    }
    return count == 0 || pieces == count;
}

std::string Fault(std::size_t count) {
    if (count == 0) return "the text is not decimal numbers joined by '/'";
    return fmt::format("the text is not {} decimal numbers joined by '/'", count);
}

// ---- the nearest value the game can use for the number at position `at` of a record

constexpr int kBestStarCode = 8;

int FitBaseInfo(std::size_t at, int value) {
    using BASEINFOTYPE = EnumList::BASEINFOTYPE;
    switch (static_cast<BASEINFOTYPE>(at)) {
    case BASEINFOTYPE::Current_0_Stage: return std::clamp(value, 0, Info::StageMaxCount - 1);
    case BASEINFOTYPE::Max_0_Stage: return std::clamp(value, 0, Info::StageMaxCount);  // all won
    case BASEINFOTYPE::StageLv_0: return std::clamp(value, 0, Info::StageLvCount - 1);
    case BASEINFOTYPE::GachaNum: return std::clamp(value, 0, FileSaveLoad::kGachaCount - 1);
    default: return value;  // money, cash and counters index nothing
    }
}

int FitStarCode(std::size_t, int code) { return std::clamp(code, 0, kBestStarCode); }

// An item number of the slot's inventory, or -1 for nothing.
int FitEquip(std::size_t slot, int item) {
    return std::clamp(item, -1, Info::GetInvenItemCount(static_cast<int>(slot)) - 1);
}

// Item level (negative: not owned) and the two upgrade levels; experience and the spare
// number index nothing.
int FitInventory(std::size_t at, int value) {
    if (at == 0) return std::clamp(value, -1, Stat::MaxLv);
    if (at == 2 || at == 3) return std::clamp(value, 0, Stat::MaxLv);
    return value;
}

int FitTutoFlag(std::size_t, int flag) { return std::clamp(flag, 0, 1); }

// type x 10 + item, with type 1-4 and an item of that type.
int FitGachaCode(std::size_t, int code) {
    const int type = std::clamp(code / 10, 1, Info::InvenTypeCount - 1);
    return type * 10 + std::clamp(code - type * 10, 0, Info::GetInvenItemCount(type) - 1);
}

// The numbers of a record with each one brought into range, and those that were not, as the
// log names them.
struct Fitted {
    std::vector<int> numbers;
    std::string strays;
};

Fitted Fit(std::string_view text, int (*fit)(std::size_t, int)) {
    Fitted fitted{Info::GetStringToArray(text), {}};
    for (std::size_t at = 0; at < fitted.numbers.size(); ++at) {
        int& number = fitted.numbers[at];
        const int inRange = fit(at, number);
        if (inRange == number) continue;
        if (!fitted.strays.empty()) fitted.strays += ", ";
        fitted.strays += fmt::format("number {} is {}, out of range (nearest {})", at + 1, number, inRange);
        number = inRange;
    }
    return fitted;
}

// Records whose file could not be read this run. The game goes on with their defaults but
// never writes them, so a file that reads again later still holds the player's progress.
std::set<std::filesystem::path>& HeldRecords() {
    static std::set<std::filesystem::path> held;
    return held;
}

// Records whose last write failed, so a save that keeps failing is reported once.
std::set<std::filesystem::path>& UnwrittenRecords() {
    static std::set<std::filesystem::path> unwritten;
    return unwritten;
}

// A failed write, named once until the record is written again.
void ReportUnwritten(const std::filesystem::path& file, std::string_view name, std::string_view reason) {
    if (UnwrittenRecords().insert(file).second) spdlog::error("save file '{}' was not written: {}", name, reason);
}

void Report(const std::vector<BackgroundSaves::Failure>& failures) {
    for (const auto& f : failures) ReportUnwritten(FileSaveLoad::SavePath() / (f.name + ".dat"), f.name, f.reason);
}

// Damaged records that could not be set aside this run, so their damage is named once.
std::set<std::filesystem::path>& StuckRecords() {
    static std::set<std::filesystem::path> stuck;
    return stuck;
}

// Where a tutorial flag lives: its file and its position in that file.
std::pair<int, std::size_t> TutoPlace(EnumList::TUTOLIST t) {
    const int n = ToInt(t);
    return n > 9 ? std::pair{1, static_cast<std::size_t>(n - 10)} : std::pair{0, static_cast<std::size_t>(n)};
}

}  // namespace

std::filesystem::path FileSaveLoad::SavePath() { return rt::DataFolder::Path() / "Kestrune"; }

void FileSaveLoad::CreateSaveDir() { std::filesystem::create_directories(SavePath()); }

std::filesystem::path FileSaveLoad::PathOf(std::string_view name) {
    std::string file(name);
    file += ".dat";
    return SavePath() / file;
}

bool FileSaveLoad::GetFileExists(std::string_view name) {
    // Whatever stands in a record's place counts, so a record that cannot be read is not taken
    // for missing and written over with its default.
    std::error_code error;
    const std::filesystem::path file = PathOf(name);
    return BackgroundSaves::Text(file) ||
           std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found;
}

void FileSaveLoad::Save_Binary(std::string_view name, std::string_view text) {
    try {
        const std::filesystem::path file = PathOf(name);
        if (HeldRecords().contains(file)) return;
        // A record still in flight is written again behind it, without waiting here.
        if (BackgroundSaves::Text(file)) return BackgroundSaves::Start({{std::string(name), file, std::string(text)}});
        CreateSaveDir();
        rt::SaveFile::Save(file, text, rt::AtomicFile::Sync::Later);
        BackgroundSaves::MakeDurable({file});
        UnwrittenRecords().erase(file);
    } catch (const std::exception& e) {
        // The progress stays in memory and is written again at the next save point.
        ReportUnwritten(PathOf(name), name, e.what());
    }
}

void FileSaveLoad::Save_InBackground(const std::vector<std::pair<std::string, std::string>>& records) {
    std::vector<BackgroundSaves::Record> writes;
    for (const auto& [name, text] : records)
        if (const std::filesystem::path file = PathOf(name); !HeldRecords().contains(file))
            writes.push_back({name, file, text});
    std::error_code ignored;  // a folder that cannot be made fails each write, named as such
    std::filesystem::create_directories(SavePath(), ignored);
    BackgroundSaves::Start(std::move(writes));
}

void FileSaveLoad::FinishBackgroundSaves() {
    std::vector<BackgroundSaves::Failure> failures;
    BackgroundSaves::Finish(failures);
    Report(failures);
}

void FileSaveLoad::Save_Together(const std::vector<std::pair<std::string, std::string>>& records) {
    std::string set;
    for (const auto& [name, text] : records) set += name + "\t" + text + "\n";
    const std::filesystem::path file = PathOf(kTogetherName);
    // A record still in flight would land after the set is marked done.
    FinishBackgroundSaves();
    try {
        CreateSaveDir();
        rt::SaveFile::Save(file, set, rt::AtomicFile::Sync::Later);
    } catch (const std::exception& e) {
        // Nothing of the set is written: the progress on disk stays as it was, whole.
        spdlog::error("save files could not be changed together: {}", e.what());
        return;
    }
    WriteTogether(set);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

void FileSaveLoad::FinishSaveTogether() {
    const std::filesystem::path file = PathOf(kTogetherName);
    const std::optional<std::string> set = rt::SaveFile::Load(file);
    if (!set) return;
    spdlog::warn("save files left half changed by the last run: written again");
    WriteTogether(*set);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

void FileSaveLoad::WriteTogether(std::string_view set) {
    while (!set.empty()) {
        const std::size_t end = std::min(set.find('\n'), set.size());
        const std::string_view line = set.substr(0, end);
        set.remove_prefix(std::min(end + 1, set.size()));
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0) continue;
        Save_Binary(line.substr(0, tab), line.substr(tab + 1));
    }
}

std::string FileSaveLoad::Replace(std::string_view name, std::string text) {
    Save_Binary(name, text);
    return text;
}

// A record kind's numbers: how many (0 for any count of one or more), the nearest value the
// game can use for each, and whether a number out of range is brought into range (the record
// keeps its other numbers) or makes the record unreadable.
struct FileSaveLoad::Rule {
    std::size_t count;
    int (*fit)(std::size_t at, int value);
    bool clamp;
};

std::string FileSaveLoad::LoadChecked(std::string_view name, const Rule& rule,
                                      const std::function<std::string()>& makeDefault) {
    const std::filesystem::path file = PathOf(name);
    if (const std::string* text = BackgroundSaves::Text(file)) return *text;
    std::string fault;
    try {
        const auto bytes = rt::AtomicFile::Read(file);
        HeldRecords().erase(file);
        if (!bytes) {
            spdlog::info("save file '{}' is missing: its default is written", name);
            return Replace(name, makeDefault());
        }
        std::string text = rt::StringRecord::Decode(*bytes);
        if (!IsNumberList(text, rule.count)) {
            fault = Fault(rule.count);
        } else {
            Fitted fitted = Fit(text, rule.fit);
            if (fitted.strays.empty()) return text;
            fault = std::move(fitted.strays);
            if (rule.clamp) {
                rt::AtomicFile::Quarantine(file, fault, "the other numbers are kept and those are brought into range");
                return Replace(name, Info::GetArrayToString(fitted.numbers));
            }
        }
    } catch (const rt::RecordError& e) {
        fault = e.what();
    } catch (const rt::DamagedFile& e) {
        // A folder or link in the record's place holds no progress of the game's own.
        fault = e.fault();
    } catch (const rt::FileError& e) {
        if (HeldRecords().insert(file).second)
            spdlog::error("save file '{}' cannot be read ({}): its default is used and the file is not written this run",
                          name, e.what());
        return makeDefault();
    }
    // Damage that cannot be set aside is named once; the record then keeps its default in memory.
    if (StuckRecords().contains(file)) return makeDefault();
    if (!rt::AtomicFile::Quarantine(file, fault, "its default is written in its place")) {
        StuckRecords().insert(file);
        return makeDefault();
    }
    return Replace(name, makeDefault());
}

// ---------------------------------------------------------------- names

std::string FileSaveLoad::StageStarName(int chr, int lv, int block) {
    return fmt::format("ChrStar_{}_lv{}_block{}", chr, lv, block);
}

std::string FileSaveLoad::EquipInfoName(int chr) { return fmt::format("ChrEquipInfo_{}", chr); }

std::string FileSaveLoad::InventoryName(int chr, int type, int item) {
    return fmt::format("ChrItemInfo_{}_{}_{}", chr, type, item);
}

std::string FileSaveLoad::TutoInfoName(int n) { return fmt::format("TutoInfo{}", n); }

// ---------------------------------------------------------------- stage stars

bool FileSaveLoad::GetFileExists_StageStar(int chr, int lv, int block) {
    return GetFileExists(StageStarName(chr, lv, block));
}

std::string FileSaveLoad::Load_StageStar(int chr, int lv, int block) {
    static constexpr Rule kStars{10, FitStarCode, true};
    return LoadChecked(StageStarName(chr, lv, block), kStars, [] { return std::string(kStarsDefault); });
}

void FileSaveLoad::Save_StageStar(int chr, int lv, int block, std::string_view text) {
    Save_Binary(StageStarName(chr, lv, block), text);
}

// ---------------------------------------------------------------- equipment

bool FileSaveLoad::GetFileExists_ItemInfo(int chr) { return GetFileExists(EquipInfoName(chr)); }

std::string FileSaveLoad::Load_EquipInfo(int chr) {
    // Equipment out of range goes back to the start's: a near item number might not be owned.
    static constexpr Rule kEquip{Info::EquipCount, FitEquip, false};
    return LoadChecked(EquipInfoName(chr), kEquip, [] { return std::string(kEquipDefault); });
}

void FileSaveLoad::Save_EquipInfo(int chr, std::string_view text) { Save_Binary(EquipInfoName(chr), text); }

// ---------------------------------------------------------------- inventory

std::string_view FileSaveLoad::InventoryDefault(int type, int item) {
    const bool startsOwned = item == 0 && (type == 0 || type == 2 || type == 3);
    return startsOwned ? "0/0/0/0/0" : "-1/0/0/0/0";
}

bool FileSaveLoad::GetFileExists_Inventory(int chr, int type, int item) {
    return GetFileExists(InventoryName(chr, type, item));
}

std::string FileSaveLoad::Load_Inventory(int chr, int type, int item) {
    static constexpr Rule kInventory{5, FitInventory, true};
    return LoadChecked(InventoryName(chr, type, item), kInventory,
                       [type, item] { return std::string(InventoryDefault(type, item)); });
}

void FileSaveLoad::Save_Inventory(int chr, int type, int item, std::string_view text) {
    Save_Binary(InventoryName(chr, type, item), text);
}

// ---------------------------------------------------------------- base information

bool FileSaveLoad::GetFileExists_ChrBaseInfo() { return GetFileExists(kBaseInfoName); }

std::string FileSaveLoad::Load_ChrBaseInfo() {
    static constexpr Rule kBaseInfo{0, FitBaseInfo, true};
    return LoadChecked(kBaseInfoName, kBaseInfo, [] { return std::string(kBaseInfoNewGame); });
}

void FileSaveLoad::Save_ChrBaseInfo(std::string_view text) { Save_Binary(kBaseInfoName, text); }

// ---------------------------------------------------------------- tutorial flags

bool FileSaveLoad::GetFileExists_TutoInfo(int n) { return GetFileExists(TutoInfoName(n)); }

std::string FileSaveLoad::Load_TutoInfo(int n) {
    static constexpr Rule kTuto{kTutoFlagCount, FitTutoFlag, true};
    return LoadChecked(TutoInfoName(n), kTuto, [] { return std::string(kTutoDefault); });
}

void FileSaveLoad::Save_TutoInfo(int n, std::string_view text) { Save_Binary(TutoInfoName(n), text); }

bool FileSaveLoad::GetTuto(TUTOLIST t) {
    const auto [file, at] = TutoPlace(t);
    return Info::GetStringToArray(Load_TutoInfo(file)).at(at) != 0;
}

void FileSaveLoad::SetTuto(TUTOLIST t, bool state) {
    const auto [file, at] = TutoPlace(t);
    std::vector<int> flags = Info::GetStringToArray(Load_TutoInfo(file));
    flags.at(at) = state ? 1 : 0;
    Save_TutoInfo(file, Info::GetArrayToString(flags));
}

// ---------------------------------------------------------------- gacha sequence

bool FileSaveLoad::GetFileExists_GachaInfo() { return GetFileExists(kGachaName); }

std::string FileSaveLoad::Load_GachaInfo() {
    // A sequence with a prize the game does not have is drawn anew: it was random anyway.
    static constexpr Rule kGacha{0, FitGachaCode, false};
    return LoadChecked(kGachaName, kGacha, DrawGachaInfo);
}

void FileSaveLoad::Save_GachaInfo(std::string_view text) { Save_Binary(kGachaName, text); }

std::string FileSaveLoad::DrawGachaInfo() {
    std::vector<int> codes(kGachaCount);
    for (int& code : codes) {
        const int type = rt::Random::Range(1, Info::InvenTypeCount);
        code = type * 10 + rt::Random::Range(0, Info::GetInvenItemCount(type));
    }
    return Info::GetArrayToString(codes);
}

std::string FileSaveLoad::CreateGachaInfoFile() { return Replace(kGachaName, DrawGachaInfo()); }

std::string FileSaveLoad::GetSaveString(std::span<const std::string> texts) {
    return fmt::format("{}", fmt::join(texts, "/"));
}
