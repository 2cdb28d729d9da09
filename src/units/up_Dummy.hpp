#pragma once
// The upgrade screen's equipment preview: a small stage beside the upgrade bars where a dummy
// hero demonstrates the chosen item on up to five practice zombies. It takes the actors from the
// object pools, gives the hero the item's statistics and the weapon in his hand, puts him and the
// zombies where the item's pose wants them, and while it is shown its own markers (the damage
// numbers over the zombies) are the manager's floating markers. The upgrade screen tells it the
// chosen item each time the choice or its levels change.
#include "core/up_DummyEnums.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <string>
#include <vector>

namespace rt {
class GameObject;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt
class DummyPlayer;
class DummyZombie;
class FloatingIcons;
class ItemAttach;
class up_DamagePlotter;
class up_Manager;

class up_Dummy : public rt::Behaviour, public up_DummyEnums {
public:
    static void Describe(rt::TypeDescription<up_Dummy>& t);
    static constexpr int kZombies = 5;
    static constexpr float kDummyEffectTime = 1.5f;  // seconds between two shows of the repeating effect

    // ---- designer-set
    std::vector<rt::Ref<rt::Transform>> tm_PosList;        // the hero's stand, by pose
    std::vector<rt::Ref<rt::Transform>> tm_ZombiePosList;  // 0 the gun pose's zombie spots, 1 the hammer's
    rt::Ref<FloatingIcons> sc_IconList;                    // the preview's markers
    rt::Ref<up_DamagePlotter> sc_DamagePlotter;
    rt::Ref<up_Manager> sc_Up_Manager;  // the screen's; else the one in the loaded scenes, if any

    // ---- the actors
    rt::Ref<DummyPlayer> sc_DummyPlayer;
    std::vector<rt::Ref<rt::GameObject>> go_DummyZombie;
    std::vector<rt::Ref<DummyZombie>> sc_DummyZombie;
    rt::Ref<ItemAttach> sc_ItemAttach;
    bool bDummyEffect = false;
    std::string DummyEffectName;
    float DummyEffectShowTime = 0.0f;

    void SetPlayer();
    void SetZombie();
    // The hero takes the item's current statistics (type: inventory type 0-4).
    void SetPlayerItem(int type, int item);
    // The hero's pose, the practice zombies and the weapon in his hand for the item.
    void SetType(int type, int item);
    void SetType(POSELIST pose);
    void PlayerPos_Update(POSELIST pose);
    void ZombiePos_Update(POSELIST pose);
    void PlayerZombie_Check();
    void ZombieHide();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // The actors from the pools, their weapons, and the screen's choice.
    void SetUp();
    // Follows the screen's choice from now on.
    void ListenToScreen();
    void Show(int type, int item);
    rt::Transform* Stand(POSELIST pose) const;

    rt::Ref<FloatingIcons> stageIcons_;  // the manager's markers while the preview's stand in
    POSELIST pose_ = POSELIST::Idle;
    bool started_ = false;
    bool listening_ = false;
};
