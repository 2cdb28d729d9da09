#pragma once
// The weapon models of one character: the two guns and the hammer, one in the hand and the
// others on their holsters, switched as the character changes weapon. The preview dummy
// instead keeps all seven guns and the hammer in its hand and shows one of them.
#include "core/EnumList.hpp"
#include "core/ItemAttachEnums.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <array>
#include <string>
#include <vector>

namespace rt {
class GameObject;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class ItemAttach : public rt::Behaviour, public ItemAttachEnums {
public:
    static void Describe(rt::TypeDescription<ItemAttach>& t);
    using EQUIPWEAPON = EnumList::EQUIPWEAPON;

    static constexpr int GunModelCount = 7;
    static std::string GunModelPath(int gunNum);
    static std::string HammerModelPath();

    TYPE Type = TYPE::Chr;
    EQUIPWEAPON Equip = EQUIPWEAPON::None;  // the weapon in hand
    rt::Ref<rt::Transform> tm_Hand;
    std::array<rt::Ref<rt::GameObject>, 4> go_WeaponList;  // first gun, second gun, hammer; 3 unused
    std::vector<rt::Ref<rt::Transform>> tm_WeaponAttackList;  // the holster of each slot 0-2
    std::vector<rt::Ref<rt::GameObject>> go_DummyItemGunList;  // the dummy's seven guns

    // Builds the models anew: the first gun, the second unless it is -1, and the hammer, each
    // on its holster (a dummy: every gun and the hammer hidden in the hand). A gun number
    // outside the seven guns is taken as the nearest one. The hammer number is not needed:
    // one model serves all hammers.
    void Init(int _playerNum, int _weapon0Num, int _weapon1Num, int _weapon2Num);
    // Puts the weapon of that slot in the hand and the others on their holsters.
    void SetWeaponEquip(EQUIPWEAPON weapon);
    // The next SetWeaponEquip applies whatever it asks for.
    void OnWeaponEquip_Init() { Equip = EQUIPWEAPON::None; }
    // The dummy shows the hammer, or only gun gunNum.
    void SetDummyGunEquip(EQUIPWEAPON weapon, int gunNum);

private:
    // The gun number itself when it is one of the seven, else the nearest, said once.
    int ValidGun(int gunNum);
    // A new model from its template, or null (said) when the template is missing.
    rt::GameObject* Make(const std::string& path);
    // Onto `at` (when there is one) with its local placement reset.
    static void AttachTo(rt::GameObject* model, rt::Transform* at);
    void MakeDummyModels();

    bool toldRange_ = false;
};
