// The sound player against the recording audio backend: the repeat gate, both switches,
// delayed play, music selection and footsteps.
#include "core/Sound.hpp"

#include "core/Manager.hpp"
#include "core/csKey.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/ClipLibrary.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/Time.hpp"
#include "presentation/Sound_Foot.hpp"

#include "support/EnumPrint.hpp"
#include "support/PreparingBackend.hpp"
#include "support/TempDataFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using SOUNDMENU = Sound::SOUNDMENU;
using BGMLIST = Sound::BGMLIST;
using Kind = rt::AudioEvent::Kind;

constexpr double kFrame = 0.05;

// The prefix is four characters long, and Effects() cuts off exactly that many to get the number
// back.
std::string SlotClip(int slot) { return "Slot" + std::to_string(slot); }

// A player whose every slot has its own tiny clip, named after the slot, and two tiny tunes.
class SoundTest : public ::testing::Test {
protected:
    // The clips and the folder setting come before the player, because a waking player has the
    // clips of its tables got ready and fails on one that is missing. The backend is also in place
    // by then, so whatever the player asks of it reaches the recorder.
    void SetUp() override {
        const auto folder = data.path() / "Audio";
        std::filesystem::create_directories(folder);
        for (int slot = 0; slot < Sound::kEffectSlots; ++slot)
            std::ofstream(folder / (SlotClip(slot) + ".clip.json"))
                << R"({"kind": "effect", "voices": [{"pitch": 440, "duration": 0.01}]})";
        for (const char* tune : {"TuneMap", "TuneBattle"})
            std::ofstream(folder / (std::string(tune) + ".clip.json"))
                << R"({"kind": "music", "tempo": 240, "tracks": [{"instrument": {}, "notes": ["A4:1"]}]})";
        rt::ClipLibrary::SetFolder(folder);
        auto backend = std::make_unique<rt::NullAudioBackend>();
        // The audio system takes ownership in the next statement, so the plain pointer is fetched
        // first. It is good only until another backend is set.
        recorder = backend.get();
        rt::Audio::Instance().SetBackend(std::move(backend));

        auto* go = rt::GameObject::Create("5_Sound");
        // Kept inactive while its tables are filled; otherwise the player would wake with empty
        // ones.
        go->SetActive(false);
        sound = go->AddComponent<Sound>();
        // Pushed in slot order, so the index in the table, the number in the clip's name and the
        // value of the effect agree.
        for (int slot = 0; slot < Sound::kEffectSlots; ++slot) sound->AudioClip.push_back(SlotClip(slot));
        sound->BGMClip = {"TuneMap", "TuneBattle"};
        go->SetActive(true);
    }
    // The backend and the clip folder are shared by the whole process, so both are put back for
    // later tests. The recorder is destroyed here. The temporary folder, being a member, is still
    // there while this runs.
    void TearDown() override {
        rt::Audio::Instance().SetBackend(std::make_unique<rt::NullAudioBackend>());
        rt::ClipLibrary::SetFolder(std::filesystem::path(KESTRUNE_CONTENT_DIR) / "Audio");
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // The effects heard, as slot numbers.
    std::vector<int> Effects() const {
        std::vector<int> slots;
        for (const auto& e : recorder->Events())
            if (e.kind == Kind::Effect) slots.push_back(std::stoi(e.clip.substr(4)));
        return slots;
    }
    // Music starts and volume changes, in the order recorded. Each event is copied and its
    // sequence number set to 0, so that expected lists need not know how many events came before.
    std::vector<rt::AudioEvent> Music() const {
        std::vector<rt::AudioEvent> music;
        for (auto e : recorder->Events())
            if (e.kind != Kind::Effect) {
                e.sequence = 0;
                music.push_back(e);
            }
        return music;
    }

    // Declared first and so destroyed last, after the engine that ran the objects using it.
    TempDataFolder data;
    rt::Engine engine;
    rt::NullAudioBackend* recorder = nullptr;
    Sound* sound = nullptr;
};

// Requests at given times, frame by frame; the gate counts real time whatever the time scale.
TEST_F(SoundTest, OnlyQuickRepeatsOfTheLastEffectAreHeldBack) {
    // Times count from the start of the case and must not decrease, as the loop below can only
    // step forward.
    struct Request {
        double at;
        SOUNDMENU sound;
    };
    struct Case {
        std::string name;
        float timeScale;
        std::vector<Request> requests;
        std::vector<int> heard;
    };
    // In the first case, two of the three jumps from 1.0 to 1.2 are heard, and so is the one at
    // 1.45. The paused case drops the last request and still hears two jumps, which a gate on game
    // time could not give. The seven zombie deaths leave three.
    const std::vector<Case> cases = {
        {"three jumps 0.1 s apart after another effect",
         1.0f,
         {{0.0, SOUNDMENU::Heal}, {1.0, SOUNDMENU::Jump}, {1.1, SOUNDMENU::Jump}, {1.2, SOUNDMENU::Jump}, {1.45, SOUNDMENU::Jump}},
         {39, 10, 10, 10}},
        {"the same, paused", 0.0f,
         {{0.0, SOUNDMENU::Heal}, {1.0, SOUNDMENU::Jump}, {1.1, SOUNDMENU::Jump}, {1.2, SOUNDMENU::Jump}},
         {39, 10, 10}},
        {"a gap of 0 never holds back", 1.0f, {{0.5, SOUNDMENU::Heal}, {0.5, SOUNDMENU::Heal}}, {39, 39}},
        {"alternating effects are never gated", 1.0f,
         {{0.5, SOUNDMENU::Jump}, {0.5, SOUNDMENU::Damage_Pc}, {0.55, SOUNDMENU::Jump}, {0.55, SOUNDMENU::Damage_Pc}},
         {10, 13, 10, 13}},
        {"zombie deaths every 0.2 s pass every 0.6 s", 1.0f,
         {{0.0, SOUNDMENU::Death_Zombie_0}, {0.2, SOUNDMENU::Death_Zombie_0}, {0.4, SOUNDMENU::Death_Zombie_0},
          {0.6, SOUNDMENU::Death_Zombie_0}, {0.8, SOUNDMENU::Death_Zombie_0}, {1.0, SOUNDMENU::Death_Zombie_0},
          {1.2, SOUNDMENU::Death_Zombie_0}},
         {12, 12, 12}},
        {"None is ignored", 1.0f, {{0.0, SOUNDMENU::None}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The gate remembers a time for each effect and which effect was last. Both are cleared
        // along with the recorder, or one case would hold back the first request of the next.
        sound->dic_SoundTimeList.fill(0.0f);
        sound->EffectSound = SOUNDMENU::None;
        recorder->Clear();
        rt::Time::SetTimeScale(c.timeScale);
        int frame = 0;
        for (const auto& r : c.requests) {
            // The small slack absorbs rounding: 1.1 s is 22 frames, and a product a hair below it
            // would otherwise cost a 23rd. Requests with equal times fall in the same frame.
            while (frame * kFrame < r.at - 1e-9) {
                Frames(1);
                ++frame;
            }
            sound->Play(r.sound);
        }
        EXPECT_EQ(Effects(), c.heard);
    }
    // The time scale is static, so the last case must not leave its own behind.
    rt::Time::SetTimeScale(1.0f);
}

TEST_F(SoundTest, SwitchedOffEffectsAreSilentButDelayedOnesStillPlayOnGameTime) {
    // The switch silences the direct play only; the delayed one goes through, and a delayed None
    // adds nothing.
    sound->SetSoundActive(false);
    sound->Play(SOUNDMENU::Heal);
    sound->PlayDelay(SOUNDMENU::Heal, 0.5f);
    sound->PlayDelay(SOUNDMENU::None, 0.1f);
    rt::Time::SetTimeScale(0.5f);
    // 19 frames of 0.05 s at half speed, just short of the 0.5 s delay.
    Frames(19);  // 0.475 s of game time
    EXPECT_TRUE(Effects().empty());
    // 21 frames make 0.525 s, clearly past the delay, so the check does not hang on rounding at
    // the exact moment.
    Frames(2);
    EXPECT_EQ(Effects(), std::vector<int>{39});
    EXPECT_EQ(sound->EffectSound, SOUNDMENU::None) << "a delayed play is not the last effect";
}

TEST_F(SoundTest, DelayedPlaysPassTheGateFreezeWhenPausedAndEndWithTheObject) {
    // One direct and two delayed jumps within 0.1 s: all three are heard, though direct repeats
    // this close would be held back.
    sound->Play(SOUNDMENU::Jump);
    sound->PlayDelay(SOUNDMENU::Jump, 0.05f);
    sound->PlayDelay(SOUNDMENU::Jump, 0.05f);
    Frames(2);
    EXPECT_EQ(Effects(), (std::vector<int>{10, 10, 10}));

    recorder->Clear();
    rt::Time::SetTimeScale(0.0f);
    sound->PlayDelay(SOUNDMENU::Heal, 0.1f);
    // A full second of real time, ten times the delay, yet none of it counts at time scale 0. The
    // waiting play is kept, and sounds once time runs again.
    Frames(20);
    EXPECT_TRUE(Effects().empty()) << "game time stands still";
    rt::Time::SetTimeScale(1.0f);
    Frames(3);
    EXPECT_EQ(Effects(), std::vector<int>{39});

    recorder->Clear();
    sound->PlayDelay(SOUNDMENU::Heal, 0.1f);
    // Deactivating the object ends the waiting play for good. Each half of the wait is 0.2 s,
    // longer than the delay, so the effect would show up if it ran on while inactive or resumed
    // afterwards.
    sound->gameObject()->SetActive(false);
    Frames(4);
    sound->gameObject()->SetActive(true);
    Frames(4);
    EXPECT_TRUE(Effects().empty());
}

TEST_F(SoundTest, MusicChosenWhileOffIsNotRememberedAndSwitchingOnResumesTheLastChoice) {
    sound->SetBgmActive(false);
    EXPECT_TRUE(Music().empty()) << "nothing chosen yet, nothing to silence";
    sound->SetBgmActive(true);
    sound->Bgm(BGMLIST::Map);
    sound->SetBgmActive(false);
    sound->Bgm(BGMLIST::Battle);
    // The request for the battle tune was dropped, not postponed: switching on again brings back
    // the map tune.
    EXPECT_EQ(sound->BgmSound, BGMLIST::Map);
    EXPECT_FALSE(sound->GetBgmActive());
    sound->SetBgmActive(true);
    sound->Bgm(BGMLIST::Battle);
    sound->BgmStop();
    // Five events for the whole sequence. Switching off and on before any choice leaves none, and
    // neither does the battle request made while off. Stopping does not silence the current track
    // but starts slot 0 at volume 0, even with the battle tune playing.
    const std::vector<rt::AudioEvent> expected = {
        {Kind::Music, "TuneMap", 1.0f, 0},       // Bgm(Map)
        {Kind::MusicVolume, "", 0.0f, 0},        // off: the same track, silent
        {Kind::MusicVolume, "", 1.0f, 0},        // on again: it carries on
        {Kind::Music, "TuneBattle", 1.0f, 0},    // Bgm(Battle)
        {Kind::Music, "TuneMap", 0.0f, 0},       // BgmStop: slot 0 at volume 0
    };
    EXPECT_EQ(Music(), expected);
}

TEST_F(SoundTest, SwitchesAreReadFromAndSavedToThePreferences) {
    struct Case {
        int bgm, effect;
        bool bgmOn, effectOn;
        float musicVolume;
    };
    // Only a stored 1 reads as on; 7 reads as off just like 0.
    for (const Case& c : {Case{1, 1, true, true, 1.0f}, Case{0, 1, false, true, 0.0f}, Case{1, 0, true, false, 1.0f},
                          Case{7, 7, false, false, 0.0f}}) {
        SCOPED_TRACE(c.bgm * 10 + c.effect);
        csKey::SetInt(csKey::PP_SOUNDBGM, c.bgm);
        csKey::SetInt(csKey::PP_SOUNDEFFECT, c.effect);
        recorder->Clear();
        sound->SoundState_Update();
        EXPECT_EQ(sound->GetBgmActive(), c.bgmOn);
        EXPECT_EQ(sound->GetSoundActive(), c.effectOn);
        // Even with the music off an event is recorded, because the map tune is started at volume
        // 0.
        ASSERT_FALSE(Music().empty());
        EXPECT_EQ(rt::Audio::Instance().MusicVolume(), c.musicVolume);
        EXPECT_EQ(rt::Audio::Instance().CurrentMusic()->Name(), "TuneMap");
    }
    // Deleting the key differs from storing 0, but both read as off.
    csKey::DeleteKey(csKey::PP_SOUNDEFFECT);
    sound->SoundState_Update();
    EXPECT_FALSE(sound->GetSoundActive()) << "an absent switch reads off";

    sound->SetBgmActive(true);
    // Saving writes the preference only. The live switch stays on until it is set directly or the
    // preferences are read again.
    sound->SaveBgmActive(false);
    sound->SaveSoundActive(true);
    EXPECT_EQ(csKey::GetInt(csKey::PP_SOUNDBGM), 0);
    EXPECT_EQ(csKey::GetInt(csKey::PP_SOUNDEFFECT), 1);
    EXPECT_TRUE(sound->GetBgmActive()) << "saving a switch does not flip it";
}

TEST_F(SoundTest, InstanceFindsThePlayerOrMakesOne) {
    EXPECT_EQ(Sound::Instance(), sound);
    // The object is gone at once rather than at the end of a frame, so the next call cannot find
    // it. The fixture's player pointer must not be used from here on.
    rt::DestroyImmediate(sound->gameObject());
    Sound* made = Sound::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "5_Sound");
    made->Play(SOUNDMENU::Heal);  // an empty clip table plays nothing
    EXPECT_TRUE(Effects().empty());
}

TEST_F(SoundTest, AWakingPlayerHasEveryClipOfItsTablesGotReadyTheMusicFirst) {
    auto backend = std::make_unique<PreparingBackend>();
    const PreparingBackend* preparer = backend.get();
    // This destroys the fixture's recorder, so Effects() and Music() are off limits for the rest
    // of the test.
    rt::Audio::Instance().SetBackend(std::move(backend));
    auto* go = rt::GameObject::Create("AnotherSound");
    go->SetActive(false);
    auto* another = go->AddComponent<Sound>();
    // The empty slot must be skipped, not asked for as a clip without a name.
    another->AudioClip = {"Slot3", "", "Slot5"};
    another->KeyClip = {"Slot7"};
    another->BGMClip = {"TuneMap", "TuneBattle"};
    another->WeaponClip = {"Slot9"};
    go->SetActive(true);
    // The music leads although its table was filled third: the order is fixed by the player, then
    // runs through the effect, key and weapon tables.
    EXPECT_EQ(preparer->prepared,
              (std::vector<std::string>{"TuneMap", "TuneBattle", "Slot3", "Slot5", "Slot7", "Slot9"}));
}

TEST_F(SoundTest, AClipTableNamingABrokenClipIsBrokenContent) {
    // Well-formed JSON but not a valid effect, so the refusal has to come from reading the clip's
    // definition.
    std::ofstream(rt::ClipLibrary::Folder() / "Broken.clip.json") << R"({"kind": "effect", "voices": [{"duratoin": 1}]})";
    for (const char* name : {"Missing", "Broken"}) {
        SCOPED_TRACE(name);
        auto* go = rt::GameObject::Create("AnotherSound");
        go->SetActive(false);
        // The first entry is a good clip, so the check has to go on past it to reach the bad one.
        go->AddComponent<Sound>()->AudioClip = {"Slot0", name};
        try {
            // Waking the player is what checks the tables, and the error passes out through this
            // call. The line after it is reached only if nothing was thrown.
            go->SetActive(true);
            ADD_FAILURE() << "accepted";
        } catch (const rt::ContentError& e) {
            // The message has to name the offending file, so that whoever edits the content can
            // find it.
            EXPECT_NE(std::string(e.what()).find(std::string(name) + ".clip.json"), std::string::npos) << e.what();
        }
    }
}

TEST_F(SoundTest, FootstepsFollowTheManagersFootSoundWhileAStageIsPlayed) {
    Manager* manager = Manager::Instance();
    auto* foot = rt::GameObject::Create("Hero")->AddComponent<Sound_Foot>();
    foot->OnSoundFoot();
    foot->SoundActive = true;
    foot->OnSoundFoot();
    EXPECT_TRUE(Effects().empty()) << "not while no stage is played";
    // A footstep needs both the component's own switch and a stage in play; up to here at least
    // the second was lacking.
    manager->SetGamePlayActive(true);
    foot->OnSoundFoot();
    // The sound is looked up at each step, so the change shows in the very next one: 40 before it,
    // 41 after. The last call, with the switch off again, adds nothing.
    manager->SetFootSound(SOUNDMENU::run_Pc_Water);
    foot->OnSoundFoot();
    foot->SoundActive = false;
    foot->OnSoundFoot();
    EXPECT_EQ(Effects(), (std::vector<int>{40, 41}));
}

}  // namespace
