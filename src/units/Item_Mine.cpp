/*
 * Drives one laid mine through its life: ShowMine sets it up and switches it on, and Update then
 * makes it fall, looks for a zombie to set it off, refreshes the counter and runs down its life.
 * Spent or timed out, it ends by switching its object off, and OnDisable then gives the counter
 * back. Two clocks pace the work: BoomCheckTime spaces the blasts and UiShowTime the counter
 * refreshes.
 */
#include "units/Item_Mine.hpp"

#include "core/FloatingIcons.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/UnitRoster.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "units/ItemBlast.hpp"
#include "units/ItemDrop.hpp"
#include "units/UnitZombie.hpp"

namespace {
constexpr float kLayHeight = 0.5f;  // laid this far above the hero's feet
constexpr float kFallSpeed = 1.0f;
constexpr float kCounterNow = 3.0f;  // a counter clock past the refresh: shown at the next chance
// From here the clock needs 22 seconds to pass the 2 second refresh, so a falling mine shows no
// counter; landing sets kCounterNow instead.
constexpr float kCounterNotYet = -20.0f;
}  // namespace

void Item_Mine::ShowMine(int powerMin, int powerMax, int boomCount, const glm::vec3& startPos) {
    const glm::vec3 at = startPos + glm::vec3(0.0f, kLayHeight, 0.0f);
    transform()->SetPosition(at);
    FloorNum = Info::GetFloorNum(at.y);
    Area_Init();
    Damage_Min = powerMin;
    Damage_Max = powerMax;
    BoomCount = boomCount;
    UiNum = -1;
    BoomCheckTime = kBoomInterval;  // ready at once
    UiShowTime = kCounterNotYet;
    bMove = true;
    Death = false;
    gameObject()->SetActive(true);
    LifeTime = kLaidLife;
}

// BlockNum is taken before BoomCheck because the blast is dealt with it. A mine spent in BoomCheck
// has already been switched off, so Update returns before CounterStep could show a counter again.
void Item_Mine::Update() {
    const float dt = rt::Time::deltaTime();
    BoomCheckTime += dt;
    if (bMove) Fall();
    BlockNum = Manager::Instance()->GetBlockNum(FloorNum, Tm->position().x);
    BoomCheck();
    if (Death) return;
    CounterStep();
    LifeTime -= dt;
    if (LifeTime <= 0.0f) gameObject()->SetActive(false);
}

void Item_Mine::OnDisable() {
    // However the mine goes (spent, gone out, taken back by its pool), its counter goes with it.
    Manager* manager = Manager::Find();
    if (manager && UiNum >= 0) manager->Icons().HideIconMineCount(UiNum);
    UiNum = -1;
}

// Until it lands the mine sinks at kFallSpeed, with the floor found below it as the limit. On
// landing the area and floor number are taken again for the resting place, as ShowMine took them
// half a unit above the start.
void Item_Mine::Fall() {
    glm::vec3 at = Tm->position();
    const auto floor = ItemDrop::FloorBelow(at, RayHit);
    if (!ItemDrop::Landed(at.y, floor)) {
        at.y = ItemDrop::Fall(at.y, kFallSpeed * rt::Time::deltaTime(), floor);
        Tm->SetPosition(at);
        return;
    }
    Area_Init();
    UiShowTime = kCounterNow;
    bMove = false;
    FloorNum = Info::GetFloorNum(at.y);
}

// The clock goes back to zero at a blast and not at a fruitless check, so a ready mine looks again
// each frame. The first zombie found ends the loop: three zombies in the area cost one charge, not
// three.
void Item_Mine::BoomCheck() {
    if (BoomCheckTime < kBoomInterval) return;
    Manager* manager = Manager::Instance();
    const UnitRoster& units = manager->Units();
    for (int i = 0; i < units.GetZombieCount(); ++i) {
        const UnitZombie* zombie = units.GetZombie(i);
        if (!zombie || zombie->FloorNum != FloorNum || !GetAreaEnter(manager->GetZombiePos_Vector2(i))) continue;
        OnBoom();
        BoomCheckTime = 0.0f;
        return;
    }
}

// Laid with 2 charges, the first blast leaves 1 and makes the counter due at once; the second
// leaves 0 and switches the mine off. The charge is taken after the blast, so even a mine laid
// with 0 goes off once.
void Item_Mine::OnBoom() {
    ItemBlast::Explode(Tm->position(), FloorNum, BlockNum, AttackDist, Damage_Min, Damage_Max, Fx_Boom);
    BoomCount -= 1;
    if (BoomCount > 0) {
        UiShowTime = kCounterNow;
        return;
    }
    Death = true;
    gameObject()->SetActive(false);
}

// The clock stands still while the camera is out of reach, so a counter due at landing is still
// due when the camera arrives. UiNum is handed in and stored again, which ties later refreshes to
// the slot OnDisable will hide.
void Item_Mine::CounterStep() {
    Manager* manager = Manager::Instance();
    const glm::vec3 at = Tm->position();
    if (Info::Distance(manager->GetCamaraPosX(), at.x) >= kCounterReach) return;
    UiShowTime += rt::Time::deltaTime();
    if (UiShowTime <= kCounterRefresh) return;
    UiShowTime = 0.0f;
    UiNum = manager->Icons().ShowIconMineCount(UiNum, tm_UiPos ? tm_UiPos->position() : at, BoomCount);
}

void Item_Mine::Describe(rt::TypeDescription<Item_Mine>& t) {
    t.Base<TriggerBase>();
    t.Field("AttackDist", &Item_Mine::AttackDist)
        .Field("Damage_Min", &Item_Mine::Damage_Min)
        .Field("Damage_Max", &Item_Mine::Damage_Max)
        .Field("BoomCount", &Item_Mine::BoomCount)
        .Field("tm_UiPos", &Item_Mine::tm_UiPos)
        .Field("Death", &Item_Mine::Death)
        .Field("BlockNum", &Item_Mine::BlockNum)
        .Field("UiNum", &Item_Mine::UiNum)
        .Field("BoomCheckTime", &Item_Mine::BoomCheckTime)
        .Field("UiShowTime", &Item_Mine::UiShowTime)
        .Field("bMove", &Item_Mine::bMove)
        .Field("Fx_Boom", &Item_Mine::Fx_Boom)
        .Field("LifeTime", &Item_Mine::LifeTime);
}
