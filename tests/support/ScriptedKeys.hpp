#pragma once
// A real input fed by a key script (the program's --input format) at the start of every frame,
// read through the content's control table as the program reads it.
#include "platform/input/Input.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/time/Engine.hpp"
#include "platform/ui/controls/Controls.hpp"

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
    rt::ui::Controls controls_;  // after the hook, so it reads the fed frame
};
