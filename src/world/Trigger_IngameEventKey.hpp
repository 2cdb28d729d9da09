#pragma once
// Starts an in-game event list the first time the hero (or the first survivor) comes into its
// area; once only, even if the area is switched off and on again.
#include "core/EnumList.hpp"
#include "world/TriggerBase.hpp"

#include <memory>

struct IngameEventList;

class Trigger_IngameEventKey : public TriggerBase {
public:
    static void Describe(rt::TypeDescription<Trigger_IngameEventKey>& t);

    EnumList::UNITTYPE Type = EnumList::UNITTYPE::Player;  // who is watched
    std::shared_ptr<IngameEventList> info_Evenet;
    bool bActive = true;

protected:
    void Start() override;
    void FixedUpdate() override;
};
