/*
 * Swaps the backend of the shared rt::Audio, so the first instance destroyed silences any other.
 */
#include "app/DeviceAudio.hpp"

#include "platform/audio/Audio.hpp"
#include "platform/audio/NullAudioBackend.hpp"

#include <memory>

DeviceAudio::DeviceAudio() { rt::Audio::Instance().SetBackend(rt::Audio::OpenBackend()); }

DeviceAudio::~DeviceAudio() { rt::Audio::Instance().SetBackend(std::make_unique<rt::NullAudioBackend>()); }
