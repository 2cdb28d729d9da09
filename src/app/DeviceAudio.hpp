#pragma once
// While it lives, the game's sound plays on the sound card; afterwards it goes back to the silent
// recorder, so the device is closed before the program tears SDL down. Headless runs never make
// one: their sound is only recorded.
class DeviceAudio {
public:
    DeviceAudio();
    ~DeviceAudio();
    DeviceAudio(const DeviceAudio&) = delete;
    DeviceAudio& operator=(const DeviceAudio&) = delete;
};
