#include "units/UnitPlayer.hpp"

#include "platform/content/TypeDescription.hpp"

// The shown position is written once per frame, at the end of the hero's update.
void UnitPlayer::Update() { PositionUpdate(); }

void UnitPlayer::Describe(rt::TypeDescription<UnitPlayer>& t) { t.Base<UnitBase>(); }
