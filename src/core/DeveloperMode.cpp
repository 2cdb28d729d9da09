/*
 * Holds one flag for the whole process, off until SetEnabled turns it on.
 */
#include "core/DeveloperMode.hpp"

namespace {
bool enabled = false;
}  // namespace

bool DeveloperMode::Enabled() { return enabled; }

void DeveloperMode::SetEnabled(bool on) { enabled = on; }
