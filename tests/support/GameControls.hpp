#pragma once
// The content's control table, read on its own: tests whose game has no content library still
// press keys the way the program does, through the named controls.
#include "platform/ui/controls/ControlMap.hpp"

rt::ui::ControlMap GameControls();
