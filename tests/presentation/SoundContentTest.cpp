// The authored sound table of the loading scene and the clips it names.
#include "app/GameTypes.hpp"
#include "platform/audio/ClipLibrary.hpp"
#include "platform/audio/ClipReader.hpp"
#include "platform/audio/Synthesizer.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"
#include "core/Sound.hpp"

#include "support/EnumPrint.hpp"
#include "support/TempDataFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <variant>

namespace {

using SOUNDMENU = Sound::SOUNDMENU;

// The result is a variant of effect and music, so callers check which one it holds before they
// take it out.
rt::ClipDefinition Definition(const std::string& name) {
    return rt::ClipReader::ReadFile(rt::ClipLibrary::Folder() / (name + ".clip.json"));
}

// The largest distance from zero on either side: samples 0.2 and -0.7 give 0.7. No samples at all
// give 0, which fails the lower limits the tests set.
float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

class SoundContent : public ::testing::Test {
protected:
    // The order matters: the component types must be registered and the library put in charge of
    // scene loads before the loading scene is built from content. A failed assertion here keeps
    // the test body from running with a null player.
    void SetUp() override {
        RegisterGameTypes(registry);
        library.UseForSceneLoads();
        engine.LoadSceneNow("0_Loading");
        auto* go = rt::GameObject::Find("5_Sound");
        ASSERT_NE(go, nullptr);
        sound = go->GetComponent<Sound>();
        ASSERT_NE(sound, nullptr);
    }

    // The library is constructed from the registry and so must be declared after it. Members are
    // destroyed in reverse order, which leaves the data folder standing until the rest are gone.
    TempDataFolder data;
    rt::Engine engine;
    rt::TypeRegistry registry;
    rt::ContentLibrary library{registry};
    Sound* sound = nullptr;
};

TEST_F(SoundContent, EveryEffectTheGamePlaysHasItsOwnClipInItsSlot) {
    ASSERT_EQ(sound->AudioClip.size(), static_cast<std::size_t>(Sound::kEffectSlots));
    // The numeric value of an effect is its slot in the clip table, so this set holds the slots
    // that must be filled.
    std::set<int> used;
    for (const auto& member : EnumMembers<SOUNDMENU>())
        if (member.value != ToInt(SOUNDMENU::None)) used.insert(member.value);
    std::set<std::string> names;
    for (int slot = 0; slot < Sound::kEffectSlots; ++slot) {
        const std::string& name = sound->AudioClip[static_cast<std::size_t>(slot)];
        // The check works both ways: a used slot without a clip fails, and so does a clip in a
        // slot that no effect uses.
        EXPECT_EQ(!name.empty(), used.contains(slot)) << "slot " << slot << " '" << name << "'";
        if (!name.empty()) {
            EXPECT_TRUE(names.insert(name).second) << name << " fills two slots";
        }
    }
    // The position in this table matters, as music is chosen by slot.
    EXPECT_EQ(sound->BGMClip, (std::vector<std::string>{"MapTheme", "BattleTheme"}));
}

// The run gets the folder's clips ready from its start: the sound player's every clip among them,
// the two tunes (the longest to make) first.
TEST_F(SoundContent, TheClipsPreparedAtTheStartHoldEveryClipTheSoundPlayerNamesTheTunesFirst) {
    const std::vector<std::string> names = rt::ClipLibrary::Names();
    // Fewer than two names would make the range of the first two below run past the end.
    ASSERT_GE(names.size(), 2u);
    // Compared as sets, so either tune may come first as long as both precede the effects.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.begin() + 2), (std::set<std::string>{"MapTheme", "BattleTheme"}));
    for (const auto* table : {&sound->BGMClip, &sound->AudioClip, &sound->KeyClip, &sound->WeaponClip})
        for (const std::string& name : *table)
            if (!name.empty()) {
                EXPECT_NE(std::ranges::find(names, name), names.end()) << name;
            }
}

// Heard, not clipped, short enough to stay out of the way of the next one, and each different.
TEST_F(SoundContent, EffectsAreAudibleUnclippedShortAndDistinct) {
    // Whole renderings are compared, so two effects count as the same only if every sample
    // matches.
    std::set<std::vector<float>> seen;
    for (const std::string& name : sound->AudioClip) {
        if (name.empty()) continue;
        SCOPED_TRACE(name);
        const auto definition = Definition(name);
        ASSERT_TRUE(std::holds_alternative<rt::EffectDefinition>(definition));
        const std::vector<float> samples = rt::Synthesizer::RenderEffect(std::get<rt::EffectDefinition>(definition));
        const float peak = Peak(samples);
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
        // A clip holds one value per sample period, so this limit is a second and a half of sound.
        EXPECT_LE(samples.size(), static_cast<std::size_t>(1.5 * rt::AudioClip::kSampleRate));
        EXPECT_TRUE(seen.insert(samples).second) << "sounds like another effect exactly";
    }
}

TEST_F(SoundContent, ThemesLoopWholeBarsWithoutClipping) {
    for (const std::string& name : sound->BGMClip) {
        SCOPED_TRACE(name);
        const auto definition = Definition(name);
        ASSERT_TRUE(std::holds_alternative<rt::MusicDefinition>(definition));
        const auto& music = std::get<rt::MusicDefinition>(definition);
        // With four beats to the bar, a loop of 32 beats leaves 0 and one of 34 leaves 2, which
        // would break off mid-bar.
        EXPECT_EQ(std::fmod(music.LoopBeats(), 4.0f), 0.0f) << "a loop of whole 4/4 bars";
        const std::vector<float> samples = rt::Synthesizer::RenderMusic(music);
        // Beats times 60 over beats per minute: 48 beats at tempo 120 last 24 seconds.
        const double seconds = music.LoopBeats() * 60.0 / music.tempo;
        // The millisecond of tolerance leaves room for rounding the loop to whole samples.
        EXPECT_NEAR(static_cast<double>(samples.size()) / rt::AudioClip::kSampleRate, seconds, 0.001);
        EXPECT_GT(seconds, 20.0) << "long enough not to wear thin";
        const float peak = Peak(samples);
        EXPECT_GT(peak, 0.2f);
        EXPECT_LE(peak, 1.0f);
    }
}

}  // namespace
