/*
 * Builds a character's weapon models and moves them between hand and holsters. Init makes the
 * models, by Type either one per slot or the dummy's full set; SetWeaponEquip then shifts the
 * slots, and SetDummyGunEquip shows and hides the dummy's models. Slots 0 and 1 are the guns and 2
 * the hammer, in both go_WeaponList and tm_WeaponAttackList. Init does not touch Equip, so after a
 * rebuild OnWeaponEquip_Init must come before SetWeaponEquip.
 */
#include "world/ItemAttach.hpp"

#include "core/Info.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/content/Resources.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Object.hpp"
#include "platform/scene/Transform.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace {
// Where a new model is placed until AttachTo moves it; without an attach point it stays there.
const glm::vec3 kMadeAt{-100.0f, 0.0f, 0.0f};
}  // namespace

void ItemAttach::Describe(rt::TypeDescription<ItemAttach>& t) {
    t.Field("Type", &ItemAttach::Type)
        .Field("Equip", &ItemAttach::Equip)
        .Field("tm_Hand", &ItemAttach::tm_Hand)
        .Field("go_WeaponList", &ItemAttach::go_WeaponList)
        .Field("tm_WeaponAttackList", &ItemAttach::tm_WeaponAttackList)
        .Field("go_DummyItemGunList", &ItemAttach::go_DummyItemGunList);
}

std::string ItemAttach::GunModelPath(int gunNum) { return "Prefab/Item/item_gun" + std::to_string(gunNum); }

std::string ItemAttach::HammerModelPath() { return "Prefab/Item/item_hammer0"; }

void ItemAttach::Init(int /*_playerNum*/, int _weapon0Num, int _weapon1Num, int /*_weapon2Num*/) {
    rt::Transform* root = transform();
    tm_Hand = Info::GetFindTm("Bip001 R Hand", root);
    rt::Transform* gunHolster = Info::GetFindTm("tm_GunAttach", root);
    // Both guns share one holster.
    const std::vector<rt::Ref<rt::Transform>> holsters{gunHolster, gunHolster, Info::GetFindTm("tm_HammerAttach", root)};
    for (auto& weapon : go_WeaponList) {
        // Old models go at once, so a second Init does not leave two sets on the character.
        if (weapon) rt::DestroyImmediate(weapon.get());
        weapon = nullptr;
    }
    tm_WeaponAttackList = holsters;
    if (Type == TYPE::Dummy) {
        MakeDummyModels();
        return;
    }
    go_WeaponList[0] = Make(GunModelPath(ValidGun(_weapon0Num)));
    if (_weapon1Num != -1) go_WeaponList[1] = Make(GunModelPath(ValidGun(_weapon1Num)));
    go_WeaponList[2] = Make(HammerModelPath());
    for (std::size_t i = 0; i < tm_WeaponAttackList.size(); ++i)
        if (go_WeaponList[i]) AttachTo(go_WeaponList[i].get(), tm_WeaponAttackList[i].get());
}

void ItemAttach::MakeDummyModels() {
    // The guns survive a repeated Init and are made once, while Init destroys the hammer each time
    // and it is built again below.
    if (go_DummyItemGunList.empty()) {
        for (int gun = 0; gun < GunModelCount; ++gun) {
            rt::GameObject* model = Make(GunModelPath(gun));
            // A missing model still takes its place as null, so the list index stays equal to the
            // gun number.
            go_DummyItemGunList.emplace_back(model);
            if (!model) continue;
            AttachTo(model, tm_Hand.get());
            model->SetActive(false);
        }
    }
    rt::GameObject* hammer = Make(HammerModelPath());
    go_WeaponList[2] = hammer;
    if (!hammer) return;
    AttachTo(hammer, tm_Hand.get());
    hammer->SetActive(false);
}

void ItemAttach::SetWeaponEquip(EQUIPWEAPON weapon) {
    if (weapon == Equip) return;
    Equip = weapon;
    // Any value other than Hammer and Gun_1 counts as the first gun. Choosing Hammer puts slot 2
    // in the hand and both guns on their holster.
    const std::size_t inHand = weapon == EQUIPWEAPON::Hammer ? 2 : weapon == EQUIPWEAPON::Gun_1 ? 1 : 0;
    for (std::size_t i = 0; i < tm_WeaponAttackList.size() && i < go_WeaponList.size(); ++i) {
        if (!go_WeaponList[i]) continue;
        AttachTo(go_WeaponList[i].get(), i == inHand ? tm_Hand.get() : tm_WeaponAttackList[i].get());
    }
}

void ItemAttach::SetDummyGunEquip(EQUIPWEAPON weapon, int gunNum) {
    // Waits until SetWeaponEquip has set a weapon.
    if (Equip == EQUIPWEAPON::None) return;
    rt::GameObject* hammer = go_WeaponList[2].get();
    if (weapon == EQUIPWEAPON::Hammer) {
        if (hammer) {
            // SetWeaponEquip may have moved the hammer to its holster, so it is brought back to
            // the hand.
            AttachTo(hammer, tm_Hand.get());
            hammer->SetActive(true);
        }
        for (const auto& gun : go_DummyItemGunList)
            if (gun) gun->SetActive(false);
    } else if (weapon == EQUIPWEAPON::Gun_0) {
        for (int i = 0; i < static_cast<int>(go_DummyItemGunList.size()); ++i)
            if (go_DummyItemGunList[i]) go_DummyItemGunList[i]->SetActive(i == gunNum);
        if (hammer) hammer->SetActive(false);
    }
}

int ItemAttach::ValidGun(int gunNum) {
    // Gun 9 becomes 6 and -1 becomes 0. The warning comes once per component, even if other bad
    // numbers follow.
    const int valid = std::clamp(gunNum, 0, GunModelCount - 1);
    if (valid != gunNum && !toldRange_) {
        spdlog::warn("{}: no gun model {}, showing gun {}", gameObject()->name(), gunNum, valid);
        toldRange_ = true;
    }
    return valid;
}

rt::GameObject* ItemAttach::Make(const std::string& path) {
    const std::shared_ptr<rt::Prefab> prefab = rt::Resources::Load<rt::Prefab>(path);
    if (!prefab) {
        spdlog::error("ItemAttach: no weapon model {}", path);
        return nullptr;
    }
    // Made under the character, so the models go wherever it goes (kept across scene loads).
    return rt::Instantiate(*prefab, kMadeAt, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), transform());
}

void ItemAttach::AttachTo(rt::GameObject* model, rt::Transform* at) {
    if (!at) return;
    // The model keeps its local values under the new parent, and the reset then clears them.
    model->transform()->SetParent(at, false);
    Info::TransformLocalReset(model->transform());
}
