#pragma once
// Development runs with --stage N: as soon as the map opens the first time, stage N is entered
// from it (a fresh save's prologue counted as seen, not played); once the stage has ended (won or
// lost) the run goes back to the map a little later, as the result screens' map button would.
// Given `enterAgain`, the stage is entered again each time the map opens, and `enterAgain` hears
// how many seconds after the first entry (so a looping run can replay its input in step).
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"

#include <functional>

class StageRun : public rt::Behaviour {
public:
    explicit StageRun(int stage, std::function<void(float)> enterAgain = {});

protected:
    void Update() override;

private:
    rt::Co BackToMap();

    int stage_;
    std::function<void(float)> enterAgain_;
    bool entered_ = false;
    float firstEntry_ = 0.0f;  // the unscaled clock
    EnumList::MENU lastMode_ = EnumList::MENU::Loading;
};
