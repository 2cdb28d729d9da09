// The whole game playing into SDL_mixer on its dummy driver, the path a windowed run takes:
// the clips the loading screen prepared reach the device, and both themes and the effects play.
#include "core/Sound.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/ClipLibrary.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/audio/SdlMixerBackend.hpp"

#include "support/GameFixture.hpp"

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

class DeviceSound : public GameFixture {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto opened = rt::Audio::OpenBackend();
        mixer = dynamic_cast<rt::SdlMixerBackend*>(opened.get());
        ASSERT_NE(mixer, nullptr) << "the dummy driver did not open";
        rt::Audio::Instance().SetBackend(std::move(opened));
        GameFixture::SetUp();
    }
    void TearDown() override {
        rt::Audio::Instance().SetBackend(std::make_unique<rt::NullAudioBackend>());
        ::unsetenv("SDL_AUDIODRIVER");
    }

    // Whether the device plays the clip of that name.
    bool Plays(const char* clip) const { return mixer->Playing(rt::ClipLibrary::Get(clip)) > 0; }

    rt::SdlMixerBackend* mixer = nullptr;
};

TEST_F(DeviceSound, BothThemesAndTheEffectsPlayOnTheDevice) {
    // The device makes the clips in real time while these frames come unpaced, the loading
    // screen staying on for as many as that takes: the wait is for a time, not for frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (manager->GetMode() != EnumList::MENU::Map && std::chrono::steady_clock::now() < deadline)
        engine.Step(1.0 / 60.0);
    ASSERT_EQ(manager->GetMode(), EnumList::MENU::Map);
    const Sound* sound = Sound::Instance();
    for (const auto* table : {&sound->BGMClip, &sound->AudioClip, &sound->KeyClip, &sound->WeaponClip})
        for (const std::string& name : *table)
            if (!name.empty()) {
                EXPECT_TRUE(rt::ClipLibrary::Get(name)->Made()) << name << " is made after the map opened";
            }
    EXPECT_TRUE(Plays("MapTheme"));
    EnterStage0();
    EXPECT_TRUE(Plays("BattleTheme"));
    EXPECT_FALSE(Plays("MapTheme"));
    Sound::Instance()->Play(Sound::SOUNDMENU::Jump);
    EXPECT_TRUE(Plays("Jump"));
}

}  // namespace
