/*
 * Holds one unowned pointer: a later Set replaces it, nullptr clears it.
 */
#include "core/StageListener.hpp"

namespace {
StageListener* current = nullptr;
}  // namespace

void StageListener::Set(StageListener* listener) { current = listener; }

StageListener* StageListener::Current() { return current; }
