#pragma once
// The upgrade screen's equipment preview: a small stage beside the upgrade bars where a dummy
// hero demonstrates the chosen item on up to five practice zombies. It takes the actors from the
// object pools, gives the hero the item's statistics and the weapon in his hand, puts him and the
// zombies where the item's pose wants them, and while it is shown its own markers (the damage
// numbers over the zombies) are the manager's floating markers.
#include "core/up_DummyEnums.hpp"
#include "meta/EquipmentPreview.hpp"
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

class up_Dummy : public EquipmentPreview, public up_DummyEnums {
public:
    static void Describe(rt::TypeDescription<up_Dummy>& t);
    static constexpr int kZombies = 5;
    static constexpr float kDummyEffectTime = 1.5f;  // seconds between two shows of the repeating effect

    // ---- designer-set
    std::vector<rt::Ref<rt::Transform>> tm_PosList;        // the hero's stand, by pose
    std::vector<rt::Ref<rt::Transform>> tm_ZombiePosList;  // 0 the gun pose's zombie spots, 1 the hammer's
    rt::Ref<FloatingIcons> sc_IconList;                    // the preview's markers
    rt::Ref<up_DamagePlotter> sc_DamagePlotter;
    int StartType = -1, StartItem = 0;  // what it shows before any choice; type -1 the idle hero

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
    void SetPlayerItem(int type, int item) override;
    void SetType(int type, int item) override;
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
    // The actors from the pools, their weapons, and the first demonstration.
    void SetUp();
    rt::Transform* Stand(POSELIST pose) const;

    rt::Ref<FloatingIcons> stageIcons_;  // the manager's markers while the preview's stand in
    POSELIST pose_ = POSELIST::Idle;
    bool started_ = false;
};
