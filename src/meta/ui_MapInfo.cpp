/*
 * Reveals the level rows of a stage on a timer and paints each with the stars read from Manager.
 * Open resets the reveal, Update runs it through RevealStep, and RevealRow paints a row before
 * switching it on. Stars just won are announced with OnObtainStar ahead of that and stay pending
 * through Open until their row comes up. The selection, lock and warning methods act at once and
 * do not wait for the reveal.
 */
#include "meta/ui_MapInfo.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/StageLevel.hpp"
#include "core/UnitInfo.hpp"
#include "meta/MoveStar.hpp"
#include "platform/content/Resources.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/Sprite.hpp"

#include <cmath>
#include <cstddef>
#include <string>

namespace {

const rt::Color kStarHeld{1.0f, 1.0f, 0.0f, 1.0f};
const rt::Color kStarMissing{0.5f, 0.5f, 0.5f, 1.0f};
const rt::Color kLockOffered{0.988f, 0.949f, 0.475f, 1.0f};
const rt::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const rt::Color kRowOther{100.0f / 255.0f, 100.0f / 255.0f, 100.0f / 255.0f, 1.0f};

// An index out of range and an empty entry both give null, so callers can pass any number, such as
// -1 for none, and need one check.
template <class T>
T* At(const std::vector<rt::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].get() : nullptr;
}

}  // namespace

void ui_MapInfo::Describe(rt::TypeDescription<ui_MapInfo>& t) {
    t.Field("go_ui_Level", &ui_MapInfo::go_ui_Level)
        .Field("go_img_Lock", &ui_MapInfo::go_img_Lock)
        .Field("go_img_LockOff", &ui_MapInfo::go_img_LockOff)
        .Field("img_Level0_Star", &ui_MapInfo::img_Level0_Star)
        .Field("img_Level1_Star", &ui_MapInfo::img_Level1_Star)
        .Field("img_Level2_Star", &ui_MapInfo::img_Level2_Star)
        .Field("img_Level3_Star", &ui_MapInfo::img_Level3_Star)
        .Field("go_img_Select", &ui_MapInfo::go_img_Select)
        .Field("tm_StarPos", &ui_MapInfo::tm_StarPos)
        .Field("sc_MoveStar", &ui_MapInfo::sc_MoveStar)
        .Field("go_DefAlarm", &ui_MapInfo::go_DefAlarm);
}

void ui_MapInfo::Init() {
    if (!info_StageLevel) info_StageLevel = rt::Resources::Load<StageLevel>("Info/StageLevel_" + std::to_string(PlayerNum));
}

void ui_MapInfo::OnEnable() { Open(); }

void ui_MapInfo::Show(int playerNum, int stageNum) {
    PlayerNum = playerNum;
    StageNum = stageNum;
    Open();
}

void ui_MapInfo::Open() {
    bShow = true;
    ShowTime = 0.0f;
    ShowLevelNum = 0;
    flights_ = 0;
    Init();
    for (const auto& row : go_ui_Level) rt::SetActive(row, false);
}

bool ui_MapInfo::GetStageLevel(int lv, int stage) const {
    // Levels out of range count as present, so RevealStep has to test the upper limit itself.
    if (lv < 0 || lv >= Info::StageLvCount) return true;
    if (!info_StageLevel) return lv == 0;
    const std::vector<bool>* lists[] = {&info_StageLevel->Lv0, &info_StageLevel->Lv1, &info_StageLevel->Lv2,
                                        &info_StageLevel->Lv3};
    const std::vector<bool>& list = *lists[lv];
    return stage >= 0 && stage < static_cast<int>(list.size()) && list[static_cast<std::size_t>(stage)];
}

void ui_MapInfo::Update() {
    // Runs ahead of the bShow test, so a shake started by Shake_LevelBox still plays once the rows
    // are out.
    sc_ObjectShake.run_CameraShake();
    if (!bShow) return;
    ShowTime += rt::Time::deltaTime();
    if (ShowTime > kRowGap) RevealStep();
}

// With levels 0 and 2 present, the first step shows 0, the second passes over 1 and shows 2, and
// the third finds nothing at 3 and ends the reveal. Revealing() therefore stays true for one more
// gap after the last row.
void ui_MapInfo::RevealStep() {
    // Levels the stage lacks are passed over at once, without waiting.
    while (ShowLevelNum < kHardest && !GetStageLevel(ShowLevelNum, StageNum)) ++ShowLevelNum;
    if (ShowLevelNum > kHardest || ShowLevelNum >= static_cast<int>(go_ui_Level.size()) ||
        !GetStageLevel(ShowLevelNum, StageNum)) {
        bShow = false;
        return;
    }
    RevealRow(ShowLevelNum);
    ShowTime = 0.0f;
    ++ShowLevelNum;
}

void ui_MapInfo::RevealRow(int level) {
    // Has to run before bObtainStar is cleared below, as the flights start in here.
    ShowStar(level);
    rt::SetActive(At(go_ui_Level, level), true);
    if (bObtainStar && level == ObtainLevel) bObtainStar = false;  // the won stars fly once
}

const std::vector<rt::Ref<rt::ui::Sprite>>& ui_MapInfo::Stars(int level) const {
    const std::vector<rt::Ref<rt::ui::Sprite>>* rows[] = {&img_Level0_Star, &img_Level1_Star, &img_Level2_Star,
                                                          &img_Level3_Star};
    // There is no bounds check: level must be 0 to 3, which RevealStep ensures.
    return *rows[level];
}

void ui_MapInfo::ShowStar(int level) {
    Manager* manager = Manager::Instance();
    const int code = manager->GetStageStar(PlayerNum, level, StageNum);
    const std::array<bool, 3> held = Info::GetStar_bool(code);
    const auto& stars = Stars(level);
    for (int i = 0; i < 3; ++i) {
        rt::ui::Sprite* star = At(stars, i);
        if (!star) continue;
        star->color = held[static_cast<std::size_t>(i)] ? kStarHeld : kStarMissing;
        if (!bObtainStar || level != ObtainLevel || !ObtainStar[static_cast<std::size_t>(i)] || !tm_StarPos) continue;
        // The count moves on only when a star is sent, so each one takes the next MoveStar. With
        // the list used up, a won star is coloured but does not fly.
        if (MoveStar* flight = At(sc_MoveStar, flights_)) {
            flight->SetMove(flights_, kFlightSpeed, star->transform()->position(), tm_StarPos->position());
            ++flights_;
        }
    }
    if (level == kHardest && code == 7) PayHardestBonus();
}

void ui_MapInfo::PayHardestBonus() {
    // Saving 8 in place of 7 keeps the bonus to one payment, since ShowStar pays on 7 alone.
    Manager::Instance()->Save_StageStar(PlayerNum, kHardest, StageNum, 8);
    rt::GameObject* offer = At(go_img_LockOff, 2);
    const glm::vec3 from = offer ? offer->transform()->position() : transform()->position();
    if (LevelBonusEvent) LevelBonusEvent(from);
}

// A lv that matches no row, such as -1, clears every mark and gives every button the grey colour.
void ui_MapInfo::SelectLevel(int lv) {
    for (int i = 0; i < static_cast<int>(go_ui_Level.size()); ++i) {
        rt::SetActive(At(go_img_Select, i), i == lv);
        if (rt::GameObject* row = At(go_ui_Level, i))
            if (auto* button = row->GetComponentInChildren<rt::ui::Button>(true)) button->SetDefaultColor(i == lv ? kWhite : kRowOther);
    }
}

void ui_MapInfo::DefAlarm_Check(int lv, int stageNum) {
    const std::shared_ptr<UnitInfo> zombies = rt::Resources::Load<UnitInfo>("Info/Zombie_Easy");
    // Two stages share an entry: 0 and 1 use entry 0, 2 and 3 use entry 1.
    const std::size_t pair = static_cast<std::size_t>(std::floor(stageNum * 0.5));
    if (!zombies || pair >= zombies->Power.size()) {
        rt::SetActive(go_DefAlarm, false);
        return;
    }
    const float p = static_cast<float>(Info::GetZombieLvPower(lv, static_cast<int>(zombies->Power[pair].x)));
    const auto& armor = Manager::Instance()->GetInGameInfo().GetChr0_ArmorStat();
    const float hp = armor[0];
    const int def = static_cast<int>(armor[1]);
    // With 100 health and 5 defence the limit is 8: a power of 14 leaves 9 and warns, a power of
    // 12 leaves 7 and does not.
    rt::SetActive(go_DefAlarm, hp * kHitShareOfHealth < p - static_cast<float>(def));
}

void ui_MapInfo::Shake_LevelBox(int lv) {
    if (rt::GameObject* row = At(go_ui_Level, lv)) sc_ObjectShake.OnCameraShake_UI(EnumList::CAMERASHAKE::strong, true, row->transform());
}

void ui_MapInfo::LockActive(int num, bool state) { rt::SetActive(At(go_img_Lock, num), state); }

// A num that matches no entry hides every offer and turns the locks white again.
void ui_MapInfo::ShowLockOff(int num) {
    for (int i = 0; i < static_cast<int>(go_img_LockOff.size()); ++i) rt::SetActive(At(go_img_LockOff, i), i == num);
    for (int i = 0; i < static_cast<int>(go_img_Lock.size()); ++i)
        if (rt::GameObject* lock = At(go_img_Lock, i))
            if (auto* sprite = lock->GetComponent<rt::ui::Sprite>()) sprite->color = i == num ? kLockOffered : kWhite;
}

// Takes effect when the row of this level is next revealed, so a call made after that row is out
// sends nothing until another Open.
void ui_MapInfo::OnObtainStar(int level, const std::array<bool, 3>& star) {
    bObtainStar = true;
    ObtainLevel = level;
    ObtainStar = star;
}

// Drops a win still waiting for its row as well as the stars already in flight.
void ui_MapInfo::HideMoveStar() {
    bObtainStar = false;
    for (const auto& star : sc_MoveStar)
        if (star) {
            star->bMove = false;
            star->gameObject()->SetActive(false);
        }
}

void ui_MapInfo::SetMoveStarDeathEvent(const std::function<void()>& event) {
    for (const auto& star : sc_MoveStar)
        if (star) star->SetMoveStarDeathEvent(event);
}
