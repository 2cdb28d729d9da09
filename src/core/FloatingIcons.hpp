#pragma once
// The floating markers over the stage as the rest of the game reaches them through the manager
// (`Manager::Icons()`): damage numbers, money and cash that fly into the HUD counters, bullet
// icons, the ammunition counter and reload ring over the hero, finish marks, mine counters,
// speech bubbles, the key icon, the countdown timer and the health bars over units. The markers
// live above core; until they are set every call here does nothing and answers "none", except
// that money and cash shown with no marker to carry them are logged, since nothing will credit
// them.
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"

#include <glm/vec3.hpp>

#include <functional>

namespace rt {
class Transform;
}

class FloatingIcons : public rt::Behaviour {
public:
    using Delegate_Void = std::function<void()>;

    // ---- button hints next to things the hero can use; the slot shown, to move or hide later
    virtual int ShowIcon(EnumList::BTNLIST /*type*/, int n, const glm::vec3& /*pos*/) { return n < 0 ? 0 : n; }
    virtual void IconHide(EnumList::BTNLIST /*type*/, int /*n*/) {}
    virtual void IconHideAll() {}

    // ---- damage numbers
    virtual void ShowIconDamage(const glm::vec3& /*pos*/, int /*n*/) {}
    virtual void HideIconDamage_All() {}

    // ---- pay-outs: `count` icons each, credited when each one reaches its counter
    virtual void ShowIconMoney(const glm::vec3& pos, int count);
    virtual void ShowIconCash(const glm::vec3& pos, int count);

    // ---- ammunition
    // A bullet icon flying from startPos to the gun-slot number `bulletNum`; onArrive when it lands.
    virtual void ShowIconBullet(const glm::vec3& /*startPos*/, int /*bulletNum*/, Delegate_Void /*onArrive*/) {}
    virtual void ShowIconBulletZero(rt::Transform* /*tm*/, float /*sizeY*/) {}
    virtual void ShowIconBulletCount(rt::Transform* /*tm*/, float /*offsetY*/, int /*current*/, int /*total*/) {}
    virtual void ShowIconGunLoad(rt::Transform* /*tm*/, float /*offsetY*/, int /*current*/, int /*total*/,
                                 float /*time*/) {}
    virtual void HideIconGunLoad() {}
    virtual void SetHammerGunLoad_Init(bool /*state*/) {}
    virtual void SetHammerGunLoad(int /*amount*/) {}

    // ---- marks over zombies, mines and keys
    virtual void ShowFinishIcon(rt::Transform* /*tm*/, float /*y*/, float /*lifeTime*/) {}
    virtual void ShowFinishHintIcon(rt::Transform* /*tm*/, float /*y*/, float /*lifeTime*/) {}
    virtual int ShowIconMineCount(int showNum, const glm::vec3& /*pos*/, int /*mineCount*/) { return showNum; }
    virtual void HideIconMineCount(int /*uiNum*/) {}
    virtual void ShowIconItemKey(EnumList::TRIGGERITEMKEY /*key*/, rt::Transform* /*tm*/) {}

    // ---- speech bubbles and the countdown timer
    virtual void ShowIconSpeechBubble(EnumList::SPEECHBUBBLETYPE /*type*/, EnumList::TALK /*talk*/, int /*floorNum*/,
                                      rt::Transform* /*tm*/, float /*sizeY*/) {}
    // A bubble at a fixed interface point, its tail towards bubbleDir.
    virtual void ShowIconSpeechBubble_Ui(EnumList::SPEECHBUBBLETYPE /*type*/, EnumList::TALK /*talk*/,
                                         EnumList::DIR /*bubbleDir*/, const glm::vec3& /*pos*/, float /*lifeTime*/) {}
    virtual void ShowTimer(rt::Transform* /*tm*/, float /*t*/, float /*offsetY*/) {}

    // ---- health bars over units; an index of -1 means no bar was free
    virtual int HpInit(rt::Transform* /*tm*/, float /*sizeY*/) { return -1; }
    virtual int NpcHpInit(rt::Transform* /*tm*/, float /*sizeY*/) { return -1; }
    virtual void HpUpdate(int /*index*/, rt::Transform* /*tm*/, float /*sizeY*/, float /*amount*/) {}
    virtual void HpHide(int /*index*/) {}
};
