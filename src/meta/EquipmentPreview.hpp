#pragma once
// The upgrade screen's view of its equipment preview: which item the player has chosen (its
// inventory type 0-4 and item number), and that its statistics changed, so the preview shows it
// at once. The preview itself stands with the units, above this screen's layer.
#include "platform/scene/Behaviour.hpp"

class EquipmentPreview : public rt::Behaviour {
public:
    // The hero takes the item's current statistics.
    virtual void SetPlayerItem(int type, int item) = 0;
    // The hero's pose, his practice zombies and the weapon in his hand for the item.
    virtual void SetType(int type, int item) = 0;
};
