#pragma once
// The floating markers over the stage: pools of damage numbers, money, cash and bullet icons
// flying into the HUD, finish marks and mine counters, made once from their templates; the
// designer's button hints, reload rings, speech bubbles, key icon, countdown and ammunition
// counter; and the health bars, kept by HpList.
#include "core/FloatingIcons.hpp"
#include "platform/scene/Ref.hpp"

#include <memory>
#include <vector>

namespace rt {
class Camera;
class GameObject;
class Prefab;
template <class T>
class TypeDescription;
}  // namespace rt
class FollowText;
class HpList;
class Icon_ItemKey;
class MoveMoney;
class MoveMoneyCtl;
class SpeechBubble;
class ui_IngameBulletCount;
class ui_IngameTimer;

class IconList : public FloatingIcons {
public:
    static void Describe(rt::TypeDescription<IconList>& t);
    static constexpr int kMoneyIcons = 10, kCashIcons = 10, kBulletIcons = 8, kDamageNumbers = 20,
                         kFinishMarks = 5, kMineCounters = 5;
    using Hints = std::vector<rt::Ref<rt::GameObject>>;
    using Markers = std::vector<rt::Ref<FollowText>>;
    using Bubbles = std::vector<rt::Ref<SpeechBubble>>;

    // ---- templates of the pools
    std::shared_ptr<rt::Prefab> go_ui_Money, go_ui_Cash, go_ui_Bullet, go_ui_Damage, go_ui_FinishIcon,
        go_ui_FinishHintIcon, go_ui_MineCount;
    // ---- the pools, made by Init
    Markers FollowText_MoneyList, FollowText_CashList, FollowText_BulletList, FollowText_DamageList,
        FollowText_FinishIconList, FollowText_FinishHintIconList, FollowText_MineCountList;
    std::vector<rt::Ref<MoveMoney>> sc_MoveMoney_MoneyList, sc_MoveMoney_CashList, sc_MoveMoney_BulletList;
    // ---- placed by the designer
    Hints go_Icon_HammerList, go_Icon_JumpList, go_Icon_AttackList, go_Icon_PushList, go_Icon_KeyList;
    Markers FollowText_GunLoad, FollowText_BulletZero;
    Bubbles sc_SpeechBubble_Think, sc_SpeechBubble_Talk, sc_SpeechBubble_Angry;
    rt::Ref<Icon_ItemKey> sc_Icon_ItemKey;
    rt::Ref<MoveMoneyCtl> sc_MoveMoney;
    rt::Ref<ui_IngameTimer> sc_ui_IngameTimer;
    rt::Ref<ui_IngameBulletCount> sc_BulletCount;
    rt::Ref<HpList> sc_HpList;
    // The camera its markers' world points are seen through; the manager's stage camera when unset.
    rt::Ref<rt::Camera> sc_GameCamera;

    void Init() override;
    void SetIconPos(rt::GameObject* go, const glm::vec3& pos);

    int ShowIcon(EnumList::BTNLIST type, int n, const glm::vec3& pos) override;
    void IconHide(EnumList::BTNLIST type, int n) override;
    int ShowIconHammer(int n, const glm::vec3& pos) override;
    void IconHammerHide(int n) override;
    void IconHideAll() override;

    void ShowIconDamage(const glm::vec3& pos, int n) override;
    void HideIconDamage_All() override;

    void ShowIconMoney(const glm::vec3& pos, int count) override;
    void ShowIconCash(const glm::vec3& pos, int count) override;
    void ShowIconMoney(const glm::vec3& pos);
    void ShowIconCash(const glm::vec3& pos);
    void OnMoneyAddOne();
    void OnCashAddOne();
    void ShowMoveMoney(const glm::vec3& startPos, rt::Transform* tmEnd, Delegate_Void onArrive) override;

    void ShowIconBullet(const glm::vec3& startPos, int bulletNum, Delegate_Void onArrive) override;
    void ShowIconBullet(const glm::vec3& startPos, rt::Transform* tmEnd, Delegate_Void deathEvent);
    void ShowIconBulletZero(rt::Transform* tm, float sizeY) override;
    void ShowIconBulletCount(rt::Transform* tm, float offsetY, int current, int total) override;
    void ShowIconGunLoad(rt::Transform* tm, float offsetY, int current, int total, float time) override;
    void ShowIconGunLoad(int btnNum, rt::Transform* tm, float sizeY, float time) override;
    void HideIconGunLoad() override;
    void SetHammerGunLoad_Init(bool state) override;
    void SetHammerGunLoad(int amount) override;

    void ShowFinishIcon(rt::Transform* tm, float y, float lifeTime) override;
    void ShowFinishHintIcon(rt::Transform* tm, float y, float lifeTime) override;
    void HideFinishHintIcon() override;
    int ShowIconMineCount(int showNum, const glm::vec3& pos, int mineCount) override;
    void HideIconMineCount(int uiNum) override;
    void HideIconMineCount_All() override;
    void ShowIconItemKey(EnumList::TRIGGERITEMKEY key, rt::Transform* tm) override;

    void ShowIconSpeechBubble(EnumList::SPEECHBUBBLETYPE type, EnumList::TALK talk, int floorNum, rt::Transform* tm,
                              float sizeY) override;
    void ShowIconSpeechBubble_Ui(EnumList::SPEECHBUBBLETYPE type, EnumList::TALK talk, EnumList::DIR bubbleDir,
                                 const glm::vec3& pos, float lifeTime) override;
    void ShowTimer(rt::Transform* tm, float t, float offsetY) override;

    int HpInit(rt::Transform* tm, float sizeY) override;
    int NpcHpInit(rt::Transform* tm, float sizeY) override;
    void HpUpdate(int index, rt::Transform* tm, float sizeY, float amount) override;
    void HpHide(int index) override;
    void NpcHpUpdate(int index, rt::Transform* tm, float sizeY, float amount) override;
    void NpcHpHide(int index) override;

private:
    void Fill(Markers& list, const std::shared_ptr<rt::Prefab>& prefab, int count);
    void FillFlights(const Markers& list, std::vector<rt::Ref<MoveMoney>>& flights);
    // The button hints of a type; null for a type without hints.
    Hints* HintsOf(EnumList::BTNLIST type);
    Bubbles* BubblesOf(EnumList::SPEECHBUBBLETYPE type);
    // Places marker i at a world point and switches it on (again, restarting it when it was on).
    static void ShowAt(FollowText& marker, const glm::vec3& pos);
    // One icon of a pool flying from pos into `counter`, `onArrive` when it lands.
    void Fly(const Markers& icons, const std::vector<rt::Ref<MoveMoney>>& flights, const glm::vec3& pos,
             rt::Transform* counter, Delegate_Void onArrive);
    HpList& Bars();
    rt::Camera* GameCamera() const;

    bool made_ = false;
};
