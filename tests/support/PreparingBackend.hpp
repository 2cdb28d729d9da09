#pragma once
// A backend that plays nothing, notes which clips it was asked to get ready, and has them ready
// only when the test says so.
#include "platform/audio/AudioBackend.hpp"

#include <string>
#include <vector>

class PreparingBackend final : public rt::AudioBackend {
public:
    void Prepare(const rt::ClipPtr& clip) override { prepared.push_back(clip->Name()); }
    bool Prepared() const override { return ready; }
    void PlayEffect(const rt::ClipPtr&, float) override {}
    void PlayMusic(const rt::ClipPtr&, float) override {}
    void SetMusicVolume(float) override {}
    void StopMusic() override {}

    std::vector<std::string> prepared;
    bool ready = true;
};
