#pragma once
// A tutorial sign on the stage: when the hero reaches it and its delays have passed, it shows its
// page to a player who has not yet got far enough to know the lesson, then goes for good.
#include "world/ZS_Event.hpp"

class Trigger_Tuto : public ZS_Event {
public:
    static void Describe(rt::TypeDescription<Trigger_Tuto>& t);

    int ShowTutoNum = 0;

protected:
    // Keeps its state and clock: a sign already passed stays passed when its chunk comes back.
    void OnEnable() override;
    void FixedUpdate() override;

private:
    // Whether the furthest stage reached still calls for the page.
    bool StillToLearn(int maxStage) const;
};
