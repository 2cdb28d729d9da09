/*
 * Counts the time since arming and deals the damage once when EndTime is passed. Update drives it
 * all: it hides a box left behind, waits, then calls Hit, which sets bHit and picks the victims by
 * TargetType. Arming means clearing bHit and restarting the clock, so one box can be used again.
 */
#include "units/DamageCollBox.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Random.hpp"
#include "platform/time/Time.hpp"

namespace {

using DIR = EnumList::DIR;
using NPCTYPE = EnumList::NPCTYPE;

// A blast pushes away from itself: a target right of it is hit from the left, toward the right.
DIR AwayFrom(float boxX, float targetX) { return boxX < targetX ? DIR::Right : DIR::Left; }

}  // namespace

void DamageCollBox::Set(float hitTime, int powerMin, int powerMax) {
    bHit = false;
    ShowTime = 0.0f;
    EndTime = hitTime;
    Power = {powerMin, powerMax};
}

// Direction and speed are ignored: the box stays where it is placed.
void DamageCollBox::Set(EnumList::DIR /*dir*/, float /*speed*/, float hitTime, int powerMin, int powerMax) {
    Set(hitTime, powerMin, powerMax);
}

void DamageCollBox::OnDeathCollBox(float time) {
    // Cleared here because Update returns before counting while bHit is set.
    bHit = false;
    TimedCollBox::OnDeathCollBox(time);
}

// Signed: negative when the box is left of x. A box at 10 and a hero at 40 give -30, so only boxes
// to his left can be hidden by distance.
float DamageCollBox::GetDist(float x) const { return transform()->position().x - x; }

void DamageCollBox::Update() {
    Manager* manager = Manager::Find();
    if (!manager) return;
    if (manager->sc_Player && GetDist(manager->GetPlayerPosX()) < -Info::ZombieHideDist) {
        gameObject()->SetActive(false);
        return;
    }
    // Tested after the distance, so a box that has already hit is still hidden once left behind.
    if (bHit) return;
    ShowTime += rt::Time::deltaTime();
    if (ShowTime > EndTime) Hit();
}

void DamageCollBox::Hit() {
    bHit = true;
    if (TargetType == EnumList::UNITTYPE::Zombie) return KillZombies();
    HurtPeople();
}

void DamageCollBox::HurtPeople() {
    // Used without a null test because Hit is reached only from Update, which has just found the
    // manager.
    Manager* manager = Manager::Find();
    const float x = transform()->position().x;
    // A blast catches the hero even in the moment after a hit when nothing else can.
    if (manager->sc_Player && Overlaps(manager->GetPlayerCollBoxSize()))
        manager->Damage(RollPower(), AwayFrom(x, manager->GetPlayerPosX()), true);
    for (const NPCTYPE side : {NPCTYPE::Human, NPCTYPE::Enemy})
        for (int i = 0; i < manager->GetNpcCount(side); ++i)
            if (Overlaps(manager->GetCollBoxSize(side, i)))
                manager->NpcDamage(side, i, RollPower(), AwayFrom(x, manager->GetNpcPosX(side, i)), false);
}

// The upper bound of Range is left out, hence the + 1: {2, 5} asks for Range(2, 6) and yields 2 to
// 5. Each victim gets its own roll.
int DamageCollBox::RollPower() const { return rt::Random::Range(Power[0], Power[1] + 1); }

void DamageCollBox::Describe(rt::TypeDescription<DamageCollBox>& t) {
    t.Base<TimedCollBox>();
    t.Field("TargetType", &DamageCollBox::TargetType).Field("bHit", &DamageCollBox::bHit).Field("Power", &DamageCollBox::Power);
}
