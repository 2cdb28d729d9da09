#pragma once
// Development runs with --stage N: as soon as the map opens the first time, stage N is entered
// from it; once the stage has ended (won or lost) the run goes back to the map a little later,
// as the result screens' map button would.
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"

class StageRun : public rt::Behaviour {
public:
    explicit StageRun(int stage) : stage_(stage) {}

protected:
    void Update() override;

private:
    rt::Co BackToMap();

    int stage_;
    bool entered_ = false;
    EnumList::MENU lastMode_ = EnumList::MENU::Loading;
};
