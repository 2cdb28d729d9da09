#pragma once
// The health bars over zombies and NPCs: 30 and 5, made once from their templates under this
// object ("1_HpBarList", beside the other markers) and lent out by index.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <memory>
#include <vector>

namespace rt {
class Prefab;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt
class ui_HpBar;

class HpList : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<HpList>& t);
    static constexpr int kZombieBars = 30, kNpcBars = 5;

    // The one keeping the bars; made empty as "1_HpBarList" when the scene has none.
    static HpList* Instance();

    std::vector<std::shared_ptr<rt::Prefab>> go_SpawnHpbar;  // 0: zombie bar, 1: NPC bar
    std::vector<rt::Ref<ui_HpBar>> ui_HpBarList, ui_NpcHpBarList;

    void Init();
    // The bar now following tm, or -1 when every bar is in use.
    int HpInit(rt::Transform* tm, float sizeY);
    int NpcHpInit(rt::Transform* tm, float sizeY);
    // Null for an index outside the list (a unit that got no bar).
    ui_HpBar* GetHpBar(int index) const;
    ui_HpBar* GetNpcHpBar(int index) const;

protected:
    void Awake() override;
    void Start() override { Init(); }
    void OnDestroy() override;

private:
    void Fill(std::vector<rt::Ref<ui_HpBar>>& list, std::size_t templateIndex, int count);

    bool made_ = false;
    static inline rt::Ref<HpList> instance_;
};
