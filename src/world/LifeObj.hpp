#pragma once
// A stage object the hero breaks or unlocks: a door, a box, a hammer target or a key lock. While
// closed its colliders stand and its dark covers hide what lies behind it; hammer hits wear its
// hit points down (a key or an event opens a lock), and once open it stays open for the stage:
// the covers go, the colliders follow a moment later and a door joins its block with the next.
#include "core/EnumList.hpp"
#include "core/SoundEnums.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace rt {
class BoxCollider;
class GameObject;
class LegacyAnimation;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

struct IngameEventList;

class LifeObj : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<LifeObj>& t);

    static constexpr float kNearReach = 2.0f;  // the icon and the bar show only this close

    rt::Ref<rt::LegacyAnimation> sc_Animation;  // "idle01", "damage01", "open01"
    EnumList::LIFEOBJTYPE Type = EnumList::LIFEOBJTYPE::Door;
    EnumList::BTNLIST IconType = EnumList::BTNLIST::btn_Hammer;
    rt::Ref<rt::Transform> tm_Center;  // else the object's own position
    int WallBlackCount = 2;
    std::vector<rt::Ref<rt::GameObject>> go_WallBlack;
    std::vector<rt::Ref<rt::BoxCollider>> coll_HideBox;  // there only while closed
    std::string fx_Damage_name;
    std::string fx_Open_name;
    int Hp = 2;  // when no stage-level rule applies
    int CurrentHp = 0;
    int sc_HpBar = -1;  // the health bar borrowed from the icons, -1 for none
    float HpAmount = 0.0f;
    rt::Ref<rt::Transform> tm_Ui_IconPos;
    rt::Ref<rt::Transform> tm_Ui_HpPos;
    int IconNum = -1;
    int FloorNum = 0;
    int BlockNum = 0;
    rt::Transform* Tm = nullptr;
    rt::CoHandle co_CollBoxActive;
    bool bAction = false;        // open
    bool BlockCombine = false;   // opening joins its block with the next one
    bool ShowTriggerItem = false;  // hits only show; a key or an event opens it
    EnumList::TRIGGERITEMKEY ItemType = EnumList::TRIGGERITEMKEY::Key;
    std::shared_ptr<IngameEventList> Info_EventList;
    SoundEnums::SOUNDMENU Sound_Hit = SoundEnums::SOUNDMENU::None;
    SoundEnums::SOUNDMENU Sound_Open = SoundEnums::SOUNDMENU::None;
    glm::vec3 v3_Pos{0.0f};

    void Damage(int n);
    // The hero holds a key of this object's kind (using it does not take it).
    bool ItemKeyCheck() const;
    // Gives way for good; opening an open object again changes nothing.
    void Open();
    bool isOpen() const { return bAction; }
    float GetPosX() const { return v3_Pos.x; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void PlayerCheck();
    void IconHide();
    void Hp_Init();
    void BlockNum_Init();
    void ui_HpUpdate();
    void OnEvent();
    void Play(const char* clip);
    glm::vec3 IconPos() const;
    rt::Co IE_CollBoxActive(bool state, float delay);
    void CollBoxActive(bool state);
};
