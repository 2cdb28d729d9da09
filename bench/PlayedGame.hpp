#pragma once
// The game in its own data folder on the real content, with the controls and the interface the
// program keeps alive around it, ready to enter a stage or a screen.
#include "BenchDataFolder.hpp"
#include "BenchGame.hpp"
#include "platform/content/Resources.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/controls/ControlMap.hpp"
#include "platform/ui/controls/Controls.hpp"

#include <memory>

struct PlayedGame : BenchDataFolder, BenchGame {
    std::shared_ptr<rt::ui::ControlMap> controlMap = rt::Resources::Load<rt::ui::ControlMap>("Input/Controls");
    rt::ui::Controls controls{engine, controlMap ? *controlMap : rt::ui::ControlMap{}};
    rt::ui::UiSystem ui{engine};
};
