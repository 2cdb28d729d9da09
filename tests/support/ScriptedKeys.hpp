#pragma once
// A real input fed by a key script (the program's --input format) at the start of every frame.
#include "platform/input/Input.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/time/Engine.hpp"

#include <string_view>

class ScriptedKeys {
public:
    // Times in the script count from this call.
    ScriptedKeys(rt::Engine& engine, std::string_view script);
    ~ScriptedKeys();
    ScriptedKeys(const ScriptedKeys&) = delete;
    ScriptedKeys& operator=(const ScriptedKeys&) = delete;

private:
    rt::Engine& engine_;
    rt::Input input_;
    rt::ScriptedInput script_;
    double start_;
    rt::Engine::HookId hook_;
};
