/*
 * Runs a stage object that takes damage until it gives way and opens. Damage lowers CurrentHp,
 * refreshes the bar and calls Open at zero; Open plays the effects, raises the event, may join two
 * blocks and drops the colliders a moment later. bAction marks it as opened and blocks further
 * damage and opening. Meanwhile Update shows or hides its icon, where an IconNum or sc_HpBar of -1
 * means that none is held.
 */
#include "world/LifeObj.hpp"

#include "core/FloatingIcons.hpp"
#include "core/Info.hpp"
#include "core/IngameEventList.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "platform/animation/LegacyAnimation.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Waits.hpp"
#include "world/PoolManager.hpp"

#include <cmath>
#include <utility>

namespace {
constexpr float kCollBoxDelay = 0.1f;  // the colliders stand a moment after it gives way
}

void LifeObj::Awake() { Tm = transform(); }

void LifeObj::OnEnable() {
    const glm::vec3 at = Tm->position();
    FloorNum = Info::GetFloorNum(at.y);
    // Needs FloorNum from the line above.
    BlockNum_Init();
    v3_Pos = tm_Center ? tm_Center->position() : at;
    // An opened object that is enabled again goes back to its open animation, since bAction is
    // kept while it is disabled.
    if (bAction) Play("open01");
}

// The block on its left.
void LifeObj::BlockNum_Init() { BlockNum = Manager::Instance()->GetBlockNum(FloorNum, Tm->position().x - 0.5f); }

void LifeObj::Start() {
    IconNum = -1;
    Play("idle01");
    CollBoxActive(true);
    bAction = false;
    // The first WallBlackCount covers are shown and the rest hidden: with 2 of 4, covers 0 and 1.
    for (std::size_t i = 0; i < go_WallBlack.size(); ++i)
        rt::SetActive(go_WallBlack[i].get(), static_cast<int>(i) < WallBlackCount);
    Hp_Init();
}

void LifeObj::Update() { PlayerCheck(); }

void LifeObj::OnDisable() { IconHide(); }

void LifeObj::PlayerCheck() {
    if (CurrentHp <= 0) return;
    // Nearness is measured from the camera, not the hero. The icon number goes in and comes back,
    // so it carries over from frame to frame.
    if (std::abs(Manager::Instance()->GetCamaraPosX() - v3_Pos.x) < kNearReach)
        IconNum = Manager::Instance()->Icons().ShowIcon(IconType, IconNum, IconPos());
    else
        IconHide();
}

void LifeObj::IconHide() {
    if (IconNum < 0) return;
    // The exchange leaves -1 behind, so a second call does nothing.
    Manager::Instance()->Icons().IconHide(IconType, std::exchange(IconNum, -1));
}

// Every object of a stage gets the same hit points: more on later stages and harder levels.
void LifeObj::Hp_Init() {
    Manager* manager = Manager::Instance();
    const int level = manager->GetStageLv();
    const int base = static_cast<int>(static_cast<float>(manager->GetCurrentStageNum()) * 0.5f) + 3;
    // Stage 5 on level 1: 2.5 is cut to 2, plus 3 makes a base of 5, times 5 gives 25. A level
    // outside 0 to 3 keeps the authored Hp.
    if (level >= 0 && level <= 3) Hp = base * (level + 4);
    CurrentHp = Hp;
    // The share of the bar for one hit point: 0.04 for 25.
    HpAmount = 1.0f / static_cast<float>(Hp);
}

void LifeObj::Damage(int n) {
    if (!fx_Damage_name.empty()) PoolManager::Instance()->Show_ObjectPool(fx_Damage_name, v3_Pos);
    // The damage effect above shows even when the hit does not count, as on an opened object.
    if (ShowTriggerItem || bAction) return;
    CurrentHp -= n;
    // Comes before Open so that the bar sees the lowered value. With 25 points, a hit of 10 leaves
    // 15 and a bar of 0.6.
    ui_HpUpdate();
    Play("damage01");
    if (CurrentHp <= 0)
        Open();
    else
        Sound::Instance()->Play(Sound_Hit);
}

void LifeObj::ui_HpUpdate() {
    Manager* manager = Manager::Instance();
    if (!manager->sc_Player || std::abs(manager->GetPlayerPosX() - v3_Pos.x) > kNearReach) return;
    FloatingIcons& icons = manager->Icons();
    rt::Transform* at = tm_Ui_HpPos ? tm_Ui_HpPos.get() : Tm;
    if (CurrentHp > 0) {
        if (sc_HpBar < 0) sc_HpBar = icons.HpInit(at, 0.0f);
        // Tested again because HpInit may not have given a bar.
        if (sc_HpBar >= 0) icons.HpUpdate(sc_HpBar, at, 0.0f, HpAmount * static_cast<float>(CurrentHp));
    } else if (sc_HpBar >= 0) {
        icons.HpHide(std::exchange(sc_HpBar, -1));
    }
}

bool LifeObj::ItemKeyCheck() const { return Manager::Instance()->GetItemKey(ItemType) > 0; }

void LifeObj::Open() {
    if (bAction) return;
    Sound::Instance()->Play(Sound_Open);
    // Set before OnEvent, so an event that leads back to Open returns at once.
    bAction = true;
    Play("open01");
    if (!fx_Open_name.empty()) PoolManager::Instance()->Show_ObjectPool(fx_Open_name, v3_Pos);
    IconHide();
    OnEvent();
    if (BlockCombine) {
        BlockNum_Init();  // a door opened since it came into play may have renumbered the blocks
        // BlockNum is the block half a unit to the left, and the next number is its neighbour on
        // the right.
        Manager::Instance()->OnBlockCombine(FloorNum, BlockNum, BlockNum + 1);
    }
    // Stops an earlier wait so that only one is pending.
    StopCoroutine(co_CollBoxActive);
    co_CollBoxActive = StartCoroutine(IE_CollBoxActive(false, kCollBoxDelay));
    for (const auto& cover : go_WallBlack) rt::SetActive(cover.get(), false);
    // Open can be called with hit points left; zero keeps PlayerCheck from bringing the icon back.
    CurrentHp = 0;
}

void LifeObj::OnEvent() {
    if (Info_EventList) Manager::Instance()->OnIngameEvent(gameObject(), Info_EventList, 0);
}

rt::Co LifeObj::IE_CollBoxActive(bool state, float delay) {
    co_await rt::WaitForSeconds{delay};
    // If the object was switched off during the wait, the colliders are left as they are.
    if (!gameObject()->activeInHierarchy()) co_return;
    CollBoxActive(state);
}

void LifeObj::CollBoxActive(bool state) {
    for (const auto& box : coll_HideBox)
        if (box) box->SetEnabled(state);
}

void LifeObj::Play(const char* clip) {
    if (sc_Animation) sc_Animation->Play(clip);
}

glm::vec3 LifeObj::IconPos() const { return tm_Ui_IconPos ? tm_Ui_IconPos->position() : v3_Pos; }

// Hp_Init replaces CurrentHp and HpAmount at the start, and Hp too on levels 0 to 3, so values
// loaded for them give way.
void LifeObj::Describe(rt::TypeDescription<LifeObj>& t) {
    t.Field("sc_Animation", &LifeObj::sc_Animation)
        .Field("Type", &LifeObj::Type)
        .Field("IconType", &LifeObj::IconType)
        .Field("tm_Center", &LifeObj::tm_Center)
        .Field("WallBlackCount", &LifeObj::WallBlackCount)
        .Field("go_WallBlack", &LifeObj::go_WallBlack)
        .Field("coll_HideBox", &LifeObj::coll_HideBox)
        .Field("fx_Damage_name", &LifeObj::fx_Damage_name)
        .Field("fx_Open_name", &LifeObj::fx_Open_name)
        .Field("Hp", &LifeObj::Hp)
        .Field("CurrentHp", &LifeObj::CurrentHp)
        .Field("sc_HpBar", &LifeObj::sc_HpBar)
        .Field("HpAmount", &LifeObj::HpAmount)
        .Field("tm_Ui_IconPos", &LifeObj::tm_Ui_IconPos)
        .Field("tm_Ui_HpPos", &LifeObj::tm_Ui_HpPos)
        .Field("IconNum", &LifeObj::IconNum)
        .Field("FloorNum", &LifeObj::FloorNum)
        .Field("BlockNum", &LifeObj::BlockNum)
        .Field("bAction", &LifeObj::bAction)
        .Field("BlockCombine", &LifeObj::BlockCombine)
        .Field("ShowTriggerItem", &LifeObj::ShowTriggerItem)
        .Field("ItemType", &LifeObj::ItemType)
        .Field("Info_EventList", &LifeObj::Info_EventList)
        .Field("Sound_Hit", &LifeObj::Sound_Hit)
        .Field("Sound_Open", &LifeObj::Sound_Open)
        .Field("v3_Pos", &LifeObj::v3_Pos);
}
