#include "units/UnitPlayer.hpp"

// The shown position is written once per frame, at the end of the hero's update.
void UnitPlayer::Update() { PositionUpdate(); }
