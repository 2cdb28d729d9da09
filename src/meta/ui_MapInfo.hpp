#pragma once
// The difficulty panel of the selected stage: a row per level the stage has, revealed one by one
// 0.15 s apart with the level's stars, the locks between levels and the offer to open one for a
// video, the selected level, a warning when one zombie hit would take more than 8 % of the
// hero's health, and the flight of the stars just won to the star counter. Three stars on the
// hardest level pay the level bonus once, as the row is revealed.
#include "core/ObjectShake.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class MoveStar;
struct StageLevel;
namespace rt {
class GameObject;
class Transform;
template <class T>
class TypeDescription;
namespace ui {
class Sprite;
}
}  // namespace rt

class ui_MapInfo : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<ui_MapInfo>& t);
    static constexpr float kRowGap = 0.15f;        // seconds between revealed rows
    static constexpr int kHardest = 3;             // its three stars pay the level bonus
    static constexpr float kFlightSpeed = 1.5f;    // flights per second of a won star
    static constexpr float kHitShareOfHealth = 0.08f;

    std::vector<rt::Ref<rt::GameObject>> go_ui_Level;  // a row per level, each with a button "...@lv"
    std::vector<rt::Ref<rt::GameObject>> go_img_Lock, go_img_LockOff;
    std::vector<rt::Ref<rt::ui::Sprite>> img_Level0_Star, img_Level1_Star, img_Level2_Star, img_Level3_Star;
    std::vector<rt::Ref<rt::GameObject>> go_img_Select;
    rt::Ref<rt::Transform> tm_StarPos;
    std::vector<rt::Ref<MoveStar>> sc_MoveStar;
    rt::Ref<rt::GameObject> go_DefAlarm;
    bool bShow = false;
    float ShowTime = 0.0f;
    int ShowLevelNum = 0;
    int StageNum = 0;
    int PlayerNum = 0;
    bool bObtainStar = false;
    int ObtainLevel = 0;
    std::array<bool, 3> ObtainStar{};
    ObjectShake sc_ObjectShake;
    std::shared_ptr<StageLevel> info_StageLevel;
    // Pays the hardest level's bonus: the map counts it in with coins flying from `from`.
    std::function<void(const glm::vec3& from)> LevelBonusEvent;

    void Init();
    void Show(int playerNum, int stageNum);
    bool GetStageLevel(int lv, int stage) const;
    void SelectLevel(int lv);
    void DefAlarm_Check(int lv, int stageNum);
    void Shake_LevelBox(int lv);
    void LockActive(int num, bool state);
    void ShowLockOff(int num);
    void OnObtainStar(int level, const std::array<bool, 3>& star);
    void HideMoveStar();
    void SetMoveStarDeathEvent(const std::function<void()>& event);
    // Row reveal running.
    bool Revealing() const { return bShow; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Open();
    void RevealStep();
    void RevealRow(int level);
    void ShowStar(int level);
    const std::vector<rt::Ref<rt::ui::Sprite>>& Stars(int level) const;
    void PayHardestBonus();
    int flights_ = 0;  // won stars sent off in this showing
};
