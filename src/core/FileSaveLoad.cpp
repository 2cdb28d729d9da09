#include "core/FileSaveLoad.hpp"

#include "core/Info.hpp"
#include "platform/files/AtomicFile.hpp"
#include "platform/files/DataFolder.hpp"
#include "platform/files/FileError.hpp"
#include "platform/files/SaveFile.hpp"
#include "platform/files/StringRecord.hpp"
#include "platform/time/Random.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <spdlog/spdlog.h>

#include <charconv>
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

bool FileSaveLoad::GetFileExists(std::string_view name) { return rt::AtomicFile::Exists(PathOf(name)); }

void FileSaveLoad::Save_Binary(std::string_view name, std::string_view text) {
    try {
        CreateSaveDir();
        rt::SaveFile::Save(PathOf(name), text);
    } catch (const std::exception& e) {
        // The progress stays in memory and is written again at the next save point.
        spdlog::error("save file '{}' was not written: {}", name, e.what());
    }
}

std::string FileSaveLoad::Replace(std::string_view name, std::string text) {
    Save_Binary(name, text);
    return text;
}

std::string FileSaveLoad::LoadChecked(std::string_view name, std::size_t count,
                                      const std::function<std::string()>& makeDefault) {
    const std::filesystem::path file = PathOf(name);
    std::string fault;
    try {
        const auto bytes = rt::AtomicFile::Read(file);
        if (!bytes) {
            spdlog::info("save file '{}' is missing: its default is written", name);
            return Replace(name, makeDefault());
        }
        std::string text = rt::StringRecord::Decode(*bytes);
        if (IsNumberList(text, count)) return text;
        fault = Fault(count);
    } catch (const rt::RecordError& e) {
        fault = e.what();
    } catch (const rt::FileError& e) {
        spdlog::error("save file '{}' cannot be read ({}): its default is used", name, e.what());
        return makeDefault();
    }
    rt::AtomicFile::Quarantine(file, fault, "its default is written in its place");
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
    return LoadChecked(StageStarName(chr, lv, block), 10, [] { return std::string(kStarsDefault); });
}

void FileSaveLoad::Save_StageStar(int chr, int lv, int block, std::string_view text) {
    Save_Binary(StageStarName(chr, lv, block), text);
}

// ---------------------------------------------------------------- equipment

bool FileSaveLoad::GetFileExists_ItemInfo(int chr) { return GetFileExists(EquipInfoName(chr)); }

std::string FileSaveLoad::Load_EquipInfo(int chr) {
    return LoadChecked(EquipInfoName(chr), Info::EquipCount, [] { return std::string(kEquipDefault); });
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
    return LoadChecked(InventoryName(chr, type, item), 5,
                       [type, item] { return std::string(InventoryDefault(type, item)); });
}

void FileSaveLoad::Save_Inventory(int chr, int type, int item, std::string_view text) {
    Save_Binary(InventoryName(chr, type, item), text);
}

// ---------------------------------------------------------------- base information

bool FileSaveLoad::GetFileExists_ChrBaseInfo() { return GetFileExists(kBaseInfoName); }

std::string FileSaveLoad::Load_ChrBaseInfo() {
    return LoadChecked(kBaseInfoName, 0, [] { return std::string(kBaseInfoNewGame); });
}

void FileSaveLoad::Save_ChrBaseInfo(std::string_view text) { Save_Binary(kBaseInfoName, text); }

// ---------------------------------------------------------------- tutorial flags

bool FileSaveLoad::GetFileExists_TutoInfo(int n) { return GetFileExists(TutoInfoName(n)); }

std::string FileSaveLoad::Load_TutoInfo(int n) {
    return LoadChecked(TutoInfoName(n), kTutoFlagCount, [] { return std::string(kTutoDefault); });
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

std::string FileSaveLoad::Load_GachaInfo() { return LoadChecked(kGachaName, 0, DrawGachaInfo); }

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
