/*
 * Checks rt::Audio against two backends: a recorder whose events can be compared one by one, and
 * the SDL mixer on SDL's dummy driver, which needs no sound hardware. Each test that needs to look
 * inside keeps a raw pointer to the backend, hands ownership to Audio, makes calls on Audio and
 * reads the outcome through that pointer. The recorder tests pin which calls reach a device, at
 * what volume and in what order. The mixer tests pin channel use, the fallback to silence and the
 * thread that synthesizes. Only one mixer can be open at a time, so each test's device must be
 * gone before the next opens.
 */
#include "platform/audio/Audio.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/audio/SdlMixerBackend.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Kind = rt::AudioEvent::Kind;

// Makes a clip whose samples exist from the start, all at the constant level 1000. At 44100
// samples a second the default 0.1 s gives 4410 samples.
rt::ClipPtr Clip(const std::string& name, float seconds = 0.1f) {
    return std::make_shared<const rt::AudioClip>(
        name, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * rt::AudioClip::kSampleRate), 1000));
}

// A clip made only when its samples are first needed (once `start` is given, when it is),
// telling how often and on which thread.
struct Making {
    // A plain int is enough because the tests read it only after the clip has been made, or when
    // nothing has rendered it.
    int renders = 0;
    std::thread::id thread;
};

// The clip keeps a reference to making, so making must outlive any render. The future is shared
// because the callable holds its own copy of it; a default one is not valid and the render starts
// without waiting.
rt::ClipPtr LazyClip(const std::string& name, Making& making, std::shared_future<void> start = {}) {
    return std::make_shared<const rt::AudioClip>(name, [&making, start] {
        if (start.valid()) start.wait();
        ++making.renders;
        making.thread = std::this_thread::get_id();
        return std::vector<std::int16_t>(rt::AudioClip::kSampleRate, 1000);
    });
}

class AudioOnNull : public ::testing::Test {
protected:
    AudioOnNull() {
        auto backend = std::make_unique<rt::NullAudioBackend>();
        // Taken before the move below, after which the local unique_ptr is empty.
        played_ = backend.get();
        audio_ = std::make_unique<rt::Audio>(std::move(backend));
    }
    std::vector<rt::AudioEvent> Played() const { return played_->Events(); }

    // Not owned: audio_ holds the backend, so this pointer is good only until SetBackend replaces
    // it.
    rt::NullAudioBackend* played_;
    std::unique_ptr<rt::Audio> audio_;
    const rt::ClipPtr jump_ = Clip("Jump");
    const rt::ClipPtr shot_ = Clip("Gunshot");
    const rt::ClipPtr map_ = Clip("MapTheme");
    const rt::ClipPtr battle_ = Clip("BattleTheme");
};

// Eleven calls leave eight events. The null clip, the second StopMusic and the volume set while
// nothing plays leave none, and the last member of each event counts 1 to 8 without a gap, which
// shows that they used no number either. Volumes are clamped to 0 to 1 before the backend sees
// them: 3.0 arrives as 1.0 and -1.0 as 0.0.
TEST_F(AudioOnNull, RecordsEveryPlayInOrder) {
    audio_->PlayOneShot(jump_, 1.0f);
    audio_->PlayOneShot(jump_, 0.5f);
    audio_->PlayOneShot(nullptr, 1.0f);  // an unfilled clip slot
    audio_->PlayOneShot(shot_, 3.0f);
    audio_->PlayMusic(map_, 1.0f);
    audio_->PlayMusic(map_, 0.0f);  // the same tune: only its volume changes
    audio_->PlayMusic(battle_, -1.0f);
    audio_->SetMusicVolume(0.25f);
    audio_->StopMusic();
    audio_->StopMusic();
    audio_->SetMusicVolume(1.0f);  // nothing plays: nothing to tell the device
    const std::vector<rt::AudioEvent> expected{
        {Kind::Effect, "Jump", 1.0f, 1},       {Kind::Effect, "Jump", 0.5f, 2},
        {Kind::Effect, "Gunshot", 1.0f, 3},    {Kind::Music, "MapTheme", 1.0f, 4},
        {Kind::MusicVolume, "", 0.0f, 5},      {Kind::Music, "BattleTheme", 0.0f, 6},
        {Kind::MusicVolume, "", 0.25f, 7},     {Kind::MusicStop, "", 0.0f, 8},
    };
    EXPECT_EQ(Played(), expected);
    EXPECT_EQ(audio_->CurrentMusic(), nullptr);
}

// The volume passed to PlayMusic becomes the music volume, and zero still counts as playing.
// Playing a null clip acts as StopMusic, so the last event is a stop.
TEST_F(AudioOnNull, KnowsTheCurrentMusicAndItsVolume) {
    audio_->PlayMusic(map_, 0.8f);
    EXPECT_EQ(audio_->CurrentMusic(), map_);
    EXPECT_FLOAT_EQ(audio_->MusicVolume(), 0.8f);
    audio_->PlayMusic(battle_, 0.0f);
    EXPECT_EQ(audio_->CurrentMusic(), battle_);
    EXPECT_FLOAT_EQ(audio_->MusicVolume(), 0.0f);
    audio_->PlayMusic(nullptr, 1.0f);
    EXPECT_EQ(audio_->CurrentMusic(), nullptr);
    EXPECT_EQ(Played().back().kind, Kind::MusicStop);
}

// Swapping the backend must start the current tune again on the new one at its current volume. The
// new recorder's own count begins at 1, so the whole list is that single event.
TEST_F(AudioOnNull, MusicCarriesOverToANewBackend) {
    audio_->PlayMusic(map_, 0.5f);
    auto next = std::make_unique<rt::NullAudioBackend>();
    const rt::NullAudioBackend* nextPlayed = next.get();
    // From here played_ points at a destroyed object, so this test must not call Played() again.
    audio_->SetBackend(std::move(next));  // the first backend is gone now
    EXPECT_EQ(nextPlayed->Events(), (std::vector<rt::AudioEvent>{{Kind::Music, "MapTheme", 0.5f, 1}}));
    EXPECT_EQ(&audio_->Backend(), nextPlayed);
}

// The recorder stores the clip pointer without asking for samples, so even Prepare and a play
// leave the render count at 0. Heard looks a clip up by name and gives null for one that has not
// been played.
TEST_F(AudioOnNull, NothingIsSynthesizedForTheRecorderYetItKeepsTheClipsItHeard) {
    Making making;
    const auto tone = LazyClip("Tone", making);
    audio_->Prepare(tone);
    audio_->PlayOneShot(tone, 1.0f);
    audio_->PlayMusic(map_, 1.0f);
    EXPECT_EQ(making.renders, 0);
    EXPECT_EQ(played_->Heard("Tone"), tone);
    EXPECT_EQ(played_->Heard("MapTheme"), map_);
    EXPECT_EQ(played_->Heard("BattleTheme"), nullptr);
    played_->Clear();
    audio_->PlayMusic(battle_, 1.0f);
    EXPECT_EQ(played_->Heard("BattleTheme"), battle_);
}

// SDL reads the driver when its audio starts, so each test sets it just before opening.
class AudioDriver {
public:
    // The last argument makes setenv overwrite a value that is already in the environment.
    explicit AudioDriver(const char* name) { ::setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { ::unsetenv("SDL_AUDIODRIVER"); }
};

// Opening the mixer directly reports failure through a null result and a filled error text.
// OpenBackend turns the same failure into a recorder, so its caller still gets a backend to use.
TEST(SdlMixerBackend, WithoutADeviceTheGameFallsBackToSilence) {
    AudioDriver driver("kestrune-no-such-driver");
    std::string error;
    EXPECT_EQ(rt::SdlMixerBackend::Open(error), nullptr);
    EXPECT_FALSE(error.empty());
    const auto backend = rt::Audio::OpenBackend();
    EXPECT_NE(dynamic_cast<rt::NullAudioBackend*>(backend.get()), nullptr);
}

TEST(SdlMixerBackend, PlaysEffectsAndMusicOnTheDummyDriver) {
    AudioDriver driver("dummy");
    auto opened = rt::Audio::OpenBackend();
    // Null here means OpenBackend fell back to the recorder. The pointer stays good after the move
    // below, since audio then owns the same object.
    auto* mixer = dynamic_cast<rt::SdlMixerBackend*>(opened.get());
    ASSERT_NE(mixer, nullptr) << "the dummy driver did not open";
    std::string error;
    EXPECT_EQ(rt::SdlMixerBackend::Open(error), nullptr) << "a second device while one is open";
    rt::Audio audio(std::move(opened));

    // Five seconds, so that no effect runs out on its own before the counts below are checked.
    const auto shot = Clip("Gunshot", 5.0f);
    audio.PlayOneShot(shot, 1.0f);
    audio.PlayOneShot(shot, 0.3f);
    EXPECT_EQ(mixer->Playing(shot), 2) << "the same clip twice at once";
    std::vector<rt::ClipPtr> hits;
    // Two channels already hold the shot. The first kEffectChannels - 2 hits fill the free ones,
    // and the last two must push out both shots, leaving one channel for each hit.
    for (int i = 0; i < rt::SdlMixerBackend::kEffectChannels; ++i) {
        hits.push_back(Clip("Hit" + std::to_string(i), 5.0f));
        audio.PlayOneShot(hits.back(), 1.0f);
    }
    EXPECT_EQ(mixer->PlayingEffects(), rt::SdlMixerBackend::kEffectChannels);
    EXPECT_EQ(mixer->Playing(shot), 0) << "the oldest effects give way";
    for (const auto& hit : hits) EXPECT_EQ(mixer->Playing(hit), 1) << hit->Name();

    const auto map = Clip("MapTheme", 1.0f);
    const auto battle = Clip("BattleTheme", 1.0f);
    audio.PlayMusic(map, 1.0f);
    EXPECT_EQ(mixer->Playing(map), 1);
    EXPECT_EQ(mixer->PlayingEffects(), rt::SdlMixerBackend::kEffectChannels) << "music never takes an effect's channel";
    // Music at volume 0 keeps running, so it can be turned up later without starting the tune
    // again.
    audio.PlayMusic(battle, 0.0f);
    audio.SetMusicVolume(0.5f);
    EXPECT_EQ(mixer->Playing(map), 0);
    EXPECT_EQ(mixer->Playing(battle), 1);
    audio.StopMusic();
    EXPECT_EQ(mixer->Playing(battle), 0);
    EXPECT_EQ(mixer->PlayingEffects(), rt::SdlMixerBackend::kEffectChannels);
}

// The plays follow Prepare at once, so the worker may still be busy. The play must then use the
// worker's result instead of rendering a second time, and preparing the same clip twice must not
// render it twice either.
TEST(SdlMixerBackend, APreparedClipIsMadeOnTheWorkerNotOnTheFrameThatPlaysIt) {
    AudioDriver driver("dummy");
    auto opened = rt::Audio::OpenBackend();
    auto* mixer = dynamic_cast<rt::SdlMixerBackend*>(opened.get());
    ASSERT_NE(mixer, nullptr) << "the dummy driver did not open";
    rt::Audio audio(std::move(opened));

    Making theme;
    Making jump;
    const auto music = LazyClip("Theme", theme);
    const auto effect = LazyClip("Jump", jump);
    audio.Prepare(music);
    audio.Prepare(music);
    audio.Prepare(effect);
    audio.PlayMusic(music, 1.0f);
    audio.PlayOneShot(effect, 1.0f);
    audio.PlayOneShot(effect, 1.0f);
    EXPECT_EQ(mixer->Playing(music), 1);
    EXPECT_EQ(mixer->Playing(effect), 2);
    for (const Making* made : {&theme, &jump}) {
        EXPECT_EQ(made->renders, 1);
        EXPECT_NE(made->thread, std::this_thread::get_id()) << "synthesized on the frame that plays it";
    }

    // A clip still being made leaves the backend unprepared, and asking never waits for it.
    std::promise<void> release;
    Making later;
    // The worker blocks inside this render until release is set, which makes the check for an
    // unprepared backend below certain and not a matter of timing.
    const auto held = LazyClip("Held", later, release.get_future().share());
    audio.Prepare(held);
    EXPECT_FALSE(audio.Prepared()) << "prepared before the clip was made";
    release.set_value();
    // Polls for at most 1000 x 10 ms = 10 s, so a worker that never finishes fails the test
    // instead of hanging it.
    for (int tries = 0; tries < 1000 && !audio.Prepared(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(audio.Prepared());
    EXPECT_TRUE(held->Made());
    EXPECT_NE(later.thread, std::this_thread::get_id());

    Making late;
    const auto unprepared = LazyClip("Late", late);
    audio.PlayOneShot(unprepared, 1.0f);
    EXPECT_EQ(mixer->Playing(unprepared), 1) << "a clip nobody prepared still plays";
}

}  // namespace
