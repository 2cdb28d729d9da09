/*
 * Draws water effects around the units in a rectangle and switches the hero's footstep sound.
 * Enabling fixes the rectangle and the floor; each Update advances two clocks, then runs the
 * splash check and the ripples, each behind its own authored switch. Ripples are reused objects
 * from two lists, moved into place and started over by Restart, while splashes come from the pool.
 * The last seen places, kept in PlayerPosX and ZombieOldPosX, decide between a moving and a
 * standing ripple.
 */
#include "world/Trigger_Fx.hpp"

#include "core/BoxArea.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/UnitRoster.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "presentation/Hide.hpp"
#include "world/PoolManager.hpp"
#include "world/TriggerBase.hpp"

#include <algorithm>

void Trigger_Fx::Awake() { Tm = transform(); }

void Trigger_Fx::OnEnable() {
    TriggerBase::Area_Make(Coll_DamageArea.get(), *this, StartPos, EndPos);
    // Both clocks start at 1, so the first Update is already past kSplashEvery, and a frame time
    // above zero takes IngTime past kIdleRippleEvery: neither interval has to be waited out first.
    IngTime = 1.0f;
    InTime = 1.0f;
    FloorNum = Info::GetFloorNum(Tm->position().y);
    BlockNum = Manager::Instance()->GetBlockNum(FloorNum, Tm->position().x);
}

void Trigger_Fx::Update() {
    const float dt = rt::Time::deltaTime();
    InTime += dt;
    IngTime += dt;
    if (Manager::Instance()->GetItemKey(EnumList::TRIGGERITEMKEY::Electric) > 0) gameObject()->SetActive(false);
    if (Fx_AreaIn && InTime > kSplashEvery) {
        InTime = 0.0f;
        Splash();
    }
    if (!Fx_AreaIng) return;
    HeroRipple();
    if (Zombie) ZombieRipples();
}

bool Trigger_Fx::Inside(const glm::vec3& at) const { return BoxArea::Contains(StartPos, EndPos, at.x, at.y); }

bool Trigger_Fx::HeroInside() const {
    const Manager* manager = Manager::Instance();
    return Player && manager->sc_Player && Inside(manager->GetPlayerPos_Vector2());
}

glm::vec3 Trigger_Fx::OnWater(float x, float z) const { return {x, Tm->position().y, z}; }

void Trigger_Fx::Splash() {
    Manager* manager = Manager::Instance();
    if (!manager->sc_Player) return;
    const bool inside = HeroInside();
    // While he stays in, the water sound is set again at each check, so a change made elsewhere
    // does not last; while he stays out, the sound is left alone.
    if (inside == bPlayerIn) {
        if (inside) manager->sound_FootSound = SoundEnums::SOUNDMENU::run_Pc_Water;
        return;
    }
    manager->sound_FootSound = inside ? SoundEnums::SOUNDMENU::run_Pc_Water : SoundEnums::SOUNDMENU::run_Pc;
    const glm::vec3 hero = manager->GetPlayerPos();
    PoolManager::Instance()->Show_ObjectPool(Fx_InName, OnWater(hero.x, hero.z));
    bPlayerIn = inside;
}

void Trigger_Fx::HeroRipple() {
    if (!HeroInside()) return;
    const glm::vec3 hero = Manager::Instance()->GetPlayerPos();
    // The comparison is exact: the smallest change in x counts as moving and starts the ripple
    // over, so under a walking hero it begins anew each frame.
    if (hero.x != PlayerPosX) {
        PlayerPosX = hero.x;
        Restart(rt::At(FxMoveList, 0), OnWater(hero.x, hero.z));
    } else if (IngTime > kIdleRippleEvery) {
        Restart(rt::At(FxIdleList, 0), OnWater(hero.x, hero.z));
        IngTime = 0.0f;
    }
}

void Trigger_Fx::ZombieRipples() {
    auto near = [](const std::vector<float>& list, float x) {
        return std::any_of(list.begin(), list.end(), [x](float other) { return Info::Distance(other, x) < kSamePlace; });
    };
    const UnitRoster& units = Manager::Instance()->Units();
    ZombiePosX.clear();
    for (int i = 0; i < units.GetZombieCount(); ++i) {
        if (!units.GetZombie(i) || units.GetZombieFloorNum(i) != FloorNum) continue;
        const glm::vec3 at = units.GetZombiePos_Vector2(i);
        // Of zombies at 2.00, 2.05 and 2.30, the second is within 0.1 of the first and is left
        // out: the list becomes 2.00 and 2.30.
        if (Inside(at) && !near(ZombiePosX, at.x)) ZombiePosX.push_back(at.x);
    }
    // Entry 0 of both lists is the hero's, and the two counters rise separately. Spots 2, 4 and 6
    // against old spots 2 and 6.5 take idle entry 1, then move entries 1 and 2.
    int idle = 1;
    int move = 1;
    const int served = std::min(static_cast<int>(ZombiePosX.size()), kZombieRipples);
    for (int k = 0; k < served; ++k) {
        const float x = ZombiePosX[static_cast<std::size_t>(k)];
        if (near(ZombieOldPosX, x)) {
            Restart(rt::At(FxIdleList, idle++), OnWater(x, Tm->position().z));
            IngTime = 0.0f;
        } else {
            Restart(rt::At(FxMoveList, move++), OnWater(x, Tm->position().z));
        }
    }
    // Spots past the first five are kept too, so a zombie served only next frame can still be
    // recognised as standing.
    ZombieOldPosX = ZombiePosX;
}

void Trigger_Fx::Restart(Hide* fx, const glm::vec3& at) {
    // An entry without an effect simply draws nothing.
    if (!fx) return;
    fx->gameObject()->SetActive(true);
    fx->transform()->SetPosition(at);
    fx->currentTime = 0.0f;
}

void Trigger_Fx::Describe(rt::TypeDescription<Trigger_Fx>& t) {
    t.Field("Player", &Trigger_Fx::Player)
        .Field("Zombie", &Trigger_Fx::Zombie)
        .Field("Npc", &Trigger_Fx::Npc)
        .Field("Coll_DamageArea", &Trigger_Fx::Coll_DamageArea)
        .Field("Fx_AreaIn", &Trigger_Fx::Fx_AreaIn)
        .Field("Fx_InName", &Trigger_Fx::Fx_InName)
        .Field("Fx_AreaIng", &Trigger_Fx::Fx_AreaIng)
        .Field("FxMoveList", &Trigger_Fx::FxMoveList)
        .Field("FxIdleList", &Trigger_Fx::FxIdleList)
        .Field("FloorNum", &Trigger_Fx::FloorNum)
        .Field("BlockNum", &Trigger_Fx::BlockNum)
        .Field("PlayerPosX", &Trigger_Fx::PlayerPosX)
        .Field("ZombieOldPosX", &Trigger_Fx::ZombieOldPosX)
        .Field("ZombiePosX", &Trigger_Fx::ZombiePosX)
        .Field("StartPos", &Trigger_Fx::StartPos)
        .Field("EndPos", &Trigger_Fx::EndPos)
        .Field("IngTime", &Trigger_Fx::IngTime)
        .Field("InTime", &Trigger_Fx::InTime)
        .Field("bPlayerIn", &Trigger_Fx::bPlayerIn)
        .Required("Coll_DamageArea");
}
