// The map's interface in the real program: scripted mouse and finger presses reach its buttons.
#include "support/Program.hpp"
#include "support/RecordBytes.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct MapCase {
    const char* what;
    const char* script;  // the map is open from about 3 s
    const char* expected;
    const char* baseInfo = "";  // a returning player's progress, when he has one
};

void PrintTo(const MapCase& c, std::ostream* os) { *os << c.what; }

// In the 1280 x 720 headless screen the first stage button is at (340, 70), start at (1110, 90)
// and upgrade at (1170, 270).
const MapCase kMapCases[] = {
    {"stage button, then start with a finger",
     "5 pointer down 340 70\n5.1 pointer up 340 70\n5.5 touch 1 down 1110 90\n5.6 touch 1 up 1110 90\n",
     "Scene loaded: Stage_0", kPrologueSeenBaseInfo},
    // The upgrade button shows once a stage has been won.
    {"upgrade", "5 pointer down 1170 270\n5.1 pointer up 1170 270\n", "Scene loaded: 2_Upgread", "0/0/1/1/3000/0/0/0/1/0"},
};

class MapScreen : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapScreen, ScriptedPressesReachTheMapButtons) {
    TempDir dir;
    const auto script = dir.path() / "map.input";
    std::ofstream(script) << GetParam().script;
    if (*GetParam().baseInfo) {
        std::filesystem::create_directories(dir.path() / "Kestrune");
        record_bytes::WriteFile(dir.path() / "Kestrune" / "BaseInfo.dat", record_bytes::Encode(GetParam().baseInfo));
    }
    const auto run = RunKestrune(
        {"--headless", "--frames", "420", "--input", script.string(), "--data-dir", dir.path().string()}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto map = run.err.find("mode Loading -> Map");
    ASSERT_NE(map, std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().expected, map), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Buttons, MapScreen, ::testing::ValuesIn(kMapCases));

}  // namespace
