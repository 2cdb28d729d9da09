// Every file the game keeps in its data folder, damaged in each way a disk, a crash or a stray
// tool can damage it, under the real program: the start goes on, the damage is named once in
// the log, kept aside as NAME.corrupt and replaced by the default, every other file keeps what
// it held, and the next start is silent.
#include "core/FileSaveLoad.hpp"
#include "core/Info.hpp"
#include "core/InGameInfo.hpp"
#include "core/csKey.hpp"
#include "platform/store/Prefs.hpp"

#include "support/Program.hpp"
#include "support/RecordBytes.hpp"
#include "support/TempDataFolder.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class Kind { Record, Database, Settings, Key };

struct Target {
    const char* name;       // for the test's name
    const char* relative;   // inside the data folder
    Kind kind;
    std::string defaultText;  // a record's default; empty for a prize sequence (drawn anew)
    std::size_t flipAt;       // a byte whose bit flip the file cannot hide
    char flipMask;
};

const Target kTargets[] = {
    {"BaseInfo", "Kestrune/BaseInfo.dat", Kind::Record, std::string(FileSaveLoad::kBaseInfoNewGame), 0, 0x40},
    {"Stars", "Kestrune/ChrStar_0_lv1_block2.dat", Kind::Record, std::string(FileSaveLoad::kStarsDefault), 0, 0x40},
    {"Equipment", "Kestrune/ChrEquipInfo_0.dat", Kind::Record, std::string(FileSaveLoad::kEquipDefault), 0, 0x40},
    {"Inventory", "Kestrune/ChrItemInfo_0_3_4.dat", Kind::Record, "-1/0/0/0/0", 0, 0x40},
    {"Tutorial", "Kestrune/TutoInfo1.dat", Kind::Record, std::string(FileSaveLoad::kTutoDefault), 0, 0x40},
    {"Gacha", "Kestrune/Gacha.dat", Kind::Record, "", 0, 0x40},
    // The type byte of the b-tree header of page 2.
    {"Preferences", "prefs.sqlite", Kind::Database, "", 4096, 0x02},
    // The opening brace becomes a 'z'.
    {"Settings", "settings.json", Kind::Settings, "", 0, 0x01},
    {"SecureKey", "secure.key", Kind::Key, "", 0, 0},
};

enum class Damage { Truncated, Zeros, RandomBytes, BitFlipped, Directory, DanglingLink };

const Damage kDamages[] = {Damage::Truncated,  Damage::Zeros,     Damage::RandomBytes,
                           Damage::BitFlipped, Damage::Directory, Damage::DanglingLink};

const char* DamageName(Damage damage) {
    switch (damage) {
    case Damage::Truncated: return "Truncated";
    case Damage::Zeros: return "Zeros";
    case Damage::RandomBytes: return "RandomBytes";
    case Damage::BitFlipped: return "BitFlipped";
    case Damage::Directory: return "Directory";
    case Damage::DanglingLink: return "DanglingLink";
    }
    return "";
}

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }
void PrintTo(Damage damage, std::ostream* out) { *out << DamageName(damage); }

// A player's own settings, without digest keys of their own.
const std::string kPlayerSettings = "{\"window\": {\"fullscreen\": false}, \"controls\": {\"touch\": \"auto\"}}\n";
constexpr int kFreeBoxTime = 77;  // a protected preference away from its default of 300
constexpr int kExtStars = 5;      // a tamper-resistant value

class DamagedFiles : public testing::TestWithParam<std::tuple<Target, Damage>> {
protected:
    ProgramRun Run() {
        rt::Prefs::Close();  // the program has the stores to itself
        return RunKestrune({"--headless", "--frames", "150", "--seed", "4", "--data-dir", data.path().string()},
                           work.path());
    }
    // A started game with values away from their defaults in each store.
    void Prepare() {
        record_bytes::WriteFile(data.path() / "settings.json", kPlayerSettings);
        ASSERT_EQ(Run().exitCode, 0);
        csKey::SetInt(csKey::PP_FREEBOXTIME, kFreeBoxTime);
        rt::Prefs::Secure().SetInt(InGameInfo::kExtStarCountKey, kExtStars);
        record_bytes::WriteFile(data.saves() / "ChrEquipInfo_0.dat", record_bytes::Encode("1/-1/0/2/-1"));
        record_bytes::WriteFile(data.saves() / "ChrStar_0_lv1_block2.dat", record_bytes::Encode("3/8/0/0/0/0/0/0/0/0"));
        rt::Prefs::Close();
    }
    std::map<std::string, std::string> Records() const {
        std::map<std::string, std::string> records;
        for (const auto& entry : fs::directory_iterator(data.saves()))
            if (entry.path().extension() == ".dat") records[entry.path().filename().string()] = record_bytes::ReadFile(entry.path());
        return records;
    }
    // Damages the file; the bytes it then holds, when it is a file.
    std::string Spoil(const fs::path& file, const Target& target, Damage damage) const {
        const std::string original = record_bytes::ReadFile(file);
        std::string bytes;
        switch (damage) {
        case Damage::Truncated: bytes = original.substr(0, original.size() / 2); break;
        case Damage::Zeros: bytes.assign(original.size(), '\0'); break;
        case Damage::RandomBytes: {
            std::mt19937 random(7);
            for (int k = 0; k < 1000; ++k) bytes.push_back(static_cast<char>(random()));
            break;
        }
        case Damage::BitFlipped:
            bytes = original;
            bytes.at(target.flipAt) = static_cast<char>(bytes.at(target.flipAt) ^ target.flipMask);
            break;
        case Damage::Directory:
            fs::remove(file);
            fs::create_directory(file);
            record_bytes::WriteFile(file / "inside", "kept");
            return {};
        case Damage::DanglingLink:
            fs::remove(file);
            fs::create_symlink(Outside(), file);
            return {};
        }
        record_bytes::WriteFile(file, bytes);
        return bytes;
    }
    fs::path Outside() const { return work.path() / "outside"; }
    static std::vector<std::string> Complaints(const ProgramRun& run) {
        std::vector<std::string> lines;
        std::istringstream err(run.err);
        for (std::string line; std::getline(err, line);)
            if (line.find("[W]") != std::string::npos || line.find("[E]") != std::string::npos ||
                line.find("[C]") != std::string::npos)
                lines.push_back(line);
        return lines;
    }

    TempDataFolder data;
    TempDir work;
};

TEST_P(DamagedFiles, AreNamedOnceKeptAsideAndReplacedWhileTheOthersKeepTheirContent) {
    const auto& [target, damage] = GetParam();
    // A key of the right length hides any change of its bits: its values then fail to
    // authenticate, each reported by name (the secure store's own tests).
    if (target.kind == Kind::Key && (damage == Damage::Zeros || damage == Damage::BitFlipped))
        GTEST_SKIP() << "a 32-byte key cannot be told from another";
    Prepare();
    const fs::path file = data.path() / target.relative;
    const auto before = Records();
    const std::string spoiled = Spoil(file, target, damage);

    const ProgramRun run = Run();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto complaints = Complaints(run);
    ASSERT_EQ(complaints.size(), 1u) << run.err;
    EXPECT_NE(complaints[0].find(file.filename().string()), std::string::npos) << complaints[0];

    fs::path aside = file;
    aside += ".corrupt";
    if (damage == Damage::Directory) EXPECT_EQ(record_bytes::ReadFile(aside / "inside"), "kept");
    else if (damage == Damage::DanglingLink) EXPECT_EQ(fs::read_symlink(aside), Outside());
    else EXPECT_EQ(record_bytes::ReadFile(aside), spoiled);
    EXPECT_FALSE(fs::exists(Outside())) << "nothing is written through the link";

    // The replacement, and every other file as it was.
    auto after = Records();
    if (target.kind == Kind::Record) {
        const auto text = record_bytes::Decode(after.at(file.filename().string()));
        ASSERT_TRUE(text) << "the default is a well-formed record";
        if (target.defaultText.empty()) EXPECT_EQ(Info::GetStringToArray(*text).size(), 100u);
        else EXPECT_EQ(*text, target.defaultText);
        after.erase(file.filename().string());
    }
    auto others = before;
    others.erase(file.filename().string());
    EXPECT_EQ(after, others);
    EXPECT_EQ(fs::symlink_status(file).type(),
              target.kind == Kind::Settings ? fs::file_type::not_found : fs::file_type::regular)
        << "the game never writes the player's settings: without them the defaults apply";
    if (target.kind == Kind::Key) {
        EXPECT_EQ(fs::file_size(file), 32u);
    }

    const ProgramRun again = Run();
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(Complaints(again), std::vector<std::string>{}) << again.err;

    // The default digest keys still open the protected preferences, unless their store was lost.
    const bool storeLost = target.kind == Kind::Database;
    EXPECT_EQ(csKey::GetInt(csKey::PP_FREEBOXTIME), storeLost ? 300 : kFreeBoxTime);
    const bool secureLost = storeLost || target.kind == Kind::Key;
    EXPECT_EQ(rt::Prefs::Secure().GetInt(InGameInfo::kExtStarCountKey), secureLost ? 0 : kExtStars);
}

INSTANTIATE_TEST_SUITE_P(EachFileEachWay, DamagedFiles, testing::Combine(testing::ValuesIn(kTargets), testing::ValuesIn(kDamages)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + DamageName(std::get<1>(info.param));
                         });

}  // namespace
