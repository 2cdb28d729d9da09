#pragma once
// The save files: one text value per file in the save folder "Kestrune/" of the data folder,
// each a list of decimal numbers joined by "/". Writes are crash-safe: a record is in place when
// its save returns, as a kill of the program leaves it, and the save thread flushes it to the
// disk afterwards (see BackgroundSaves), so no frame waits for the disk. A record that is missing
// is written with its default. One whose content cannot be used (not the record format,
// truncated, not the numbers it should hold, or a number out of the range the game reads it in)
// is reported once and kept aside as NAME.dat.corrupt; it is replaced by its default, or, for
// the records that keep their other numbers, by itself with those numbers brought into range.
// A folder or a link in a record's place is damage too: kept aside the same way and replaced.
// So the loaders always hand back a text the game can use. A file that cannot be read at all (a
// failing disk, no permission) is reported once and read as its default, but it is not written
// for the rest of the run: what it holds may still be good progress. A record that cannot be
// written is reported once, not at every save. A new install's defaults are written on a thread
// of their own (see BackgroundSaves); until they are on disk they read as the text they are
// being written with.
#include "core/EnumList.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class FileSaveLoad {
public:
    using TUTOLIST = EnumList::TUTOLIST;

    static constexpr int kGachaCount = 100;   // prizes drawn for a new sequence
    static constexpr int kTutoFlagCount = 10;  // flags per tutorial file
    static constexpr int kInventoryFileItems = 10;  // inventory files made per type
    // What an unreadable base-information file is replaced with: a new game's record.
    static constexpr std::string_view kBaseInfoNewGame = "0/0/0/0/3000/0/0/0/0/0";
    static constexpr std::string_view kStarsDefault = "0/0/0/0/0/0/0/0/0/0";
    static constexpr std::string_view kEquipDefault = "0/-1/0/0/-1";
    static constexpr std::string_view kTutoDefault = "0/0/0/0/0/0/0/0/0/0";

    // The data folder followed by "Kestrune/".
    static std::filesystem::path SavePath();
    static void CreateSaveDir();
    static bool GetFileExists(std::string_view name);
    // Creates or replaces one save file. A failed write is logged and the old content stays.
    static void Save_Binary(std::string_view name, std::string_view text);
    // Creates these save files (name, text) off the main thread; they count as there at once.
    static void Save_InBackground(const std::vector<std::pair<std::string, std::string>>& records);
    // Waits for the files handed to Save_InBackground; reports those that were not written.
    static void FinishBackgroundSaves();
    // Replaces several save files (name, text) as one change: the set is first written whole to
    // a file of its own, then each record, then that file goes. A run killed in between finds the
    // set at its next start (FinishSaveTogether) and writes it again, so either every record of
    // the set changed or none did.
    static void Save_Together(const std::vector<std::pair<std::string, std::string>>& records);
    // Writes out a set a killed run left unfinished; the loading screen calls it before it reads.
    static void FinishSaveTogether();
    static constexpr std::string_view kTogetherName = "SaveTogether";

    static std::string StageStarName(int chr, int lv, int block);
    static std::string EquipInfoName(int chr);
    static std::string InventoryName(int chr, int type, int item);
    static std::string TutoInfoName(int n);
    static constexpr std::string_view kBaseInfoName = "BaseInfo";
    static constexpr std::string_view kGachaName = "Gacha";

    static bool GetFileExists_StageStar(int chr, int lv, int block);
    static std::string Load_StageStar(int chr, int lv, int block);
    static void Save_StageStar(int chr, int lv, int block, std::string_view text);

    static bool GetFileExists_ItemInfo(int chr);
    static std::string Load_EquipInfo(int chr);
    static void Save_EquipInfo(int chr, std::string_view text);

    static bool GetFileExists_Inventory(int chr, int type, int item);
    static std::string Load_Inventory(int chr, int type, int item);
    static void Save_Inventory(int chr, int type, int item, std::string_view text);
    // Item 0 of guns, armor and hammers is owned from the start; every other item is not.
    static std::string_view InventoryDefault(int type, int item);

    static bool GetFileExists_ChrBaseInfo();
    static std::string Load_ChrBaseInfo();
    static void Save_ChrBaseInfo(std::string_view text);

    static bool GetFileExists_TutoInfo(int n);
    static std::string Load_TutoInfo(int n);
    static void Save_TutoInfo(int n, std::string_view text);
    // Flags 0-9 live in file 0, flags 10 and up in file 1 at t - 10.
    static bool GetTuto(TUTOLIST t);
    static void SetTuto(TUTOLIST t, bool state);

    static bool GetFileExists_GachaInfo();
    static std::string Load_GachaInfo();
    static void Save_GachaInfo(std::string_view text);
    // Draws and saves a new prize sequence: type 1-4, an item of that type, code = type x 10 + item.
    static std::string CreateGachaInfoFile();
    // A new prize sequence, not saved.
    static std::string DrawGachaInfo();

    // The texts joined by "/".
    static std::string GetSaveString(std::span<const std::string> texts);

private:
    // What the numbers of one kind of record may be (defined with the loaders).
    struct Rule;

    static std::filesystem::path PathOf(std::string_view name);
    // The record's text, checked against its rule and repaired as the header says.
    static std::string LoadChecked(std::string_view name, const Rule& rule,
                                   const std::function<std::string()>& makeDefault);
    static std::string Replace(std::string_view name, std::string text);
    // Writes each "name\ttext" line of a set.
    static void WriteTogether(std::string_view set);
};
