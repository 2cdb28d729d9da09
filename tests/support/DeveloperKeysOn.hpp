#pragma once
// The developer keys on while it lives, as the program's --dev turns them on, and off again after.
#include "core/DeveloperMode.hpp"

class DeveloperKeysOn {
public:
    DeveloperKeysOn() { DeveloperMode::SetEnabled(true); }
    ~DeveloperKeysOn() { DeveloperMode::SetEnabled(false); }
    DeveloperKeysOn(const DeveloperKeysOn&) = delete;
    DeveloperKeysOn& operator=(const DeveloperKeysOn&) = delete;
};
