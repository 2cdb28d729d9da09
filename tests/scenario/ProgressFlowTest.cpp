// Progress and sound along the road of a stage, headless on the real content: the map reloads
// the saved progress, a won stage is saved, a lost one forgets its stars, and each screen has
// its music.
#include "app/GameTypes.hpp"
#include "core/Manager.hpp"
#include "meta/Menu.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/ClipLibrary.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/audio/Synthesizer.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"
#include "units/UnitPlayer.hpp"

#include "support/EnumPrint.hpp"
#include "support/RecordBytes.hpp"
#include "support/GameFixture.hpp"
#include "support/TempDataFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace {

using MENU = EnumList::MENU;
using BASEINFOTYPE = EnumList::BASEINFOTYPE;

// Plays the real content with a backend that records what is played and makes no sound. rt::Audio
// is one object shared by all tests in the process, so a fresh backend is put in before a test and
// again after it; otherwise one test would see the events of another.
class ProgressFlow : public GameFixture {
protected:
    void SetUp() override {
        // The backend goes in before the game starts, so the clips played during start-up are
        // recorded too.
        rt::Audio::Instance().SetBackend(std::make_unique<rt::NullAudioBackend>());
        rt::ClipLibrary::SetFolder(rt::ClipLibrary::Folder());  // none of the clips earlier tests made
        GameFixture::SetUp();
    }
    void TearDown() override { rt::Audio::Instance().SetBackend(std::make_unique<rt::NullAudioBackend>()); }

    std::string Music() const {
        const auto& music = rt::Audio::Instance().CurrentMusic();
        return music ? music->Name() : "";
    }
    std::optional<std::string> Saved(const std::string& name) const {
        return record_bytes::Decode(record_bytes::ReadFile(data.saves() / (name + ".dat")));
    }
};

TEST_F(ProgressFlow, TheMapReloadsWhatIsSavedAndEachScreenHasItsTheme) {
    ToMap();
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::Money_0), 3000);
    EXPECT_EQ(Music(), "MapTheme");
    EXPECT_EQ(rt::Audio::Instance().MusicVolume(), 1.0f);

    EnterStage0();
    EXPECT_EQ(Music(), "BattleTheme");
    // Another part of the game changes the saved money while the stage is played.
    record_bytes::WriteFile(data.saves() / "BaseInfo.dat", record_bytes::Encode("0/0/0/0/777/0/0/0/0/0"));
    // The file now says 777 while the running game still holds 3000. Coming back to the map must
    // read the file again; the fifth field is the money.
    manager->btn_GoMenu();
    ToMap();
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::Money_0), 777);
    EXPECT_EQ(Music(), "MapTheme");
}

TEST_F(ProgressFlow, AHeadlessRunSynthesizesNothingYetWhatItPlayedHoldsTheSoundADeviceGets) {
    EnterStage0();
    // Casting to a reference throws std::bad_cast if some other backend is in place, so the test
    // cannot go on with the wrong one.
    const auto& recorder = dynamic_cast<const rt::NullAudioBackend&>(rt::Audio::Instance().Backend());
    std::set<std::string> heard;
    // Events without a clip name are left out, and the set keeps a clip played several times from
    // being compared again.
    for (const auto& event : recorder.Events())
        if (!event.clip.empty()) heard.insert(event.clip);
    EXPECT_TRUE(heard.contains("MapTheme") && heard.contains("BattleTheme")) << heard.size() << " clips heard";
    for (const std::string& name : heard) {
        SCOPED_TRACE(name);
        const rt::ClipPtr clip = recorder.Heard(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->Made()) << "synthesized for a backend that plays nothing";
        // Made() was asked first because Samples() on the next line has to produce the sound that
        // was not there yet. The result is compared with a separate rendering of the same clip
        // file.
        const auto made = rt::Synthesizer::RenderFile(rt::ClipLibrary::Folder() / (name + ".clip.json"));
        EXPECT_TRUE(std::ranges::equal(clip->Samples(), made->Samples()));
    }
}

TEST_F(ProgressFlow, WinningSavesTheUnlockAndDyingForgetsTheRunsStars) {
    EnterStage0();
    manager->AddStar(1);
    EXPECT_TRUE(manager->GetStageTmpStar(1));
    manager->YouDie();
    EXPECT_FALSE(manager->GetStageTmpStar(1)) << "the stars of a lost run are gone";
    // The record on disk is checked as well as the running game: the lost run's star must not have
    // been written.
    EXPECT_EQ(Saved("ChrStar_0_lv0_block0"), "0/0/0/0/0/0/0/0/0/0");

    manager->btn_GoMenu();
    EnterStage0();
    manager->AddStar(2);
    manager->StageComplete();
    manager->Save_StageStar();  // as the stage-complete screen does
    EXPECT_EQ(Saved("BaseInfo"), "0/0/0/1/3000/0/0/0/1/0");  // the prologue counted as seen
    // This run took star 2 alone, which is stored as 3 in the first field, the one for stage 0;
    // the other nine stages stay at 0.
    EXPECT_EQ(Saved("ChrStar_0_lv0_block0"), "3/0/0/0/0/0/0/0/0/0");
}

}  // namespace
