#pragma once
// The stage-complete screen: the stars of the result revealed one by one on real time, the health
// refunded for a three-star result, the first usable item granted at stage 8, the stage's money
// counted up, and one money multiplier per result (a rewarded video, cash, or the bonus video of
// every fifth completion). Each payment is saved as it is made; the screen opens only when a stage
// is won, so a payment made before the game stopped can never be taken again from it.
#include "core/ResultScreen.hpp"
#include "meta/StoredCounter.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/tween/Tween.hpp"

#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <vector>

namespace rt {
class GameObject;
class Prefab;
class Transform;
template <class T>
class TypeDescription;
namespace ui {
class Button;
class Label;
class ProgressBar;
}  // namespace ui
}  // namespace rt

class StageComplete : public ResultScreen {
public:
    static void Describe(rt::TypeDescription<StageComplete>& t);

    // The multiplier types: the number after the "@" in a multiplier button's name.
    static constexpr int kMulVideo = 0;
    static constexpr int kMulCash = 1;
    static constexpr int kMulSuperVideo = 2;
    static constexpr int kCashMulPrice = 10;
    static constexpr int kCashMulFactor = 5;

    // ---- designer-set
    std::vector<float> ShowTime{0.3f, 0.2f, 0.2f, 0.5f, 0.5f};  // real seconds between the reveal steps
    std::vector<rt::Ref<rt::GameObject>> go_Star;                // the three star visuals
    std::shared_ptr<rt::Prefab> go_fx_GetStar;                   // made at each revealed star
    rt::Ref<rt::GameObject> go_addHealthTip;
    rt::Ref<rt::ui::Label> Label_AddHealthCount;
    rt::Ref<rt::GameObject> go_NewItem;
    rt::Ref<rt::ui::Label> Label_GetMoney;
    rt::Ref<rt::GameObject> go_MoneyMul;                 // the multiplier buttons
    std::vector<rt::Ref<rt::ui::Label>> Label_MoneyMul;  // "X3" on them
    rt::Ref<rt::GameObject> btn_mul_video;
    rt::Ref<rt::ui::Button> btn_super_video;
    rt::Ref<rt::ui::ProgressBar> SuperVideoProgressBar;
    rt::Ref<rt::ui::Label> SuperVideoResultLabel;
    rt::Ref<rt::GameObject> go_MulLabel;
    std::vector<rt::Ref<rt::ui::Label>> Label_MulList;  // multiplier results
    std::vector<rt::Ref<rt::Transform>> tm_MulPos;      // where the results are placed, in turn
    std::vector<rt::Ref<rt::GameObject>> go_img_X;      // the two separator marks
    rt::Ref<rt::ui::Label> Label_CashCount;
    rt::Ref<rt::Transform> tm_Cash;
    rt::Ref<rt::GameObject> go_alarm_Cube;  // not enough cash
    rt::Ref<rt::GameObject> go_btn_GoMenu;
    rt::Ref<rt::GameObject> go_fx_Money;
    rt::Ref<rt::GameObject> go_fx_BtnMoneyMul;

    // ---- the reveal
    int ShowNum = 0;
    float OpenTime = 0.0f;
    bool bStop = true;
    std::array<bool, 3> ShowState{};  // the stars of the stored result
    // ---- the money count-up
    float MoneyTime = 0.0f;
    int EndMoney = 0;
    bool bShowObtainMoney = false;
    // ---- the running multiplier count-up
    bool bMoneyMul = false;
    int MoneyMulTypeNum = 0;
    int MoneyMulStartValue = 0;
    int MoneyMulEndValue = 0;
    float MoneyMulTime = 0.0f;
    int MulPosNum = 0;  // the next result anchor
    int CashCount = 0;
    // ---- completions since the last bonus video, and the two dialog intervals
    StoredCounter superVideo{"SuperVideoCount"};
    StoredCounter instalInterval{"InstalInterval"};
    StoredCounter rateInterval{"RateInterval"};

    void Show() override;
    // The pressed button's "@" number is the multiplier type.
    void btn_MoneyMul(rt::GameObject* button);
    void btn_GoMenu();
    void btn_img_CashShake();

    // Whether the multiplier buttons are still offered on this result.
    bool MultiplierOffered() const;

protected:
    void Update() override;

private:
    void Init();
    void SuperVideo_Init();
    void HealthRefund();
    void NewItem_Check();
    void ShowStep(int step);
    void ObtainMoney_Update();
    void MoneyMul_Update();
    void CashShake_Update();
    void ui_ShowMulType(int type, int value);
    void OnMoneyMul(int type, int start, int end);
    void ShowSeparators(int count);
    // False, with the note shown, when there is not enough cash.
    bool CashMul();
    // False when no video is ready; a video watched to the end pays its multiplier.
    bool PlayVideo(int type);
    bool VideoReady() const;
    void VideoWatched(int type);
    // Money += EndMoney x factor, saved at once; the result counts up on result label `label`.
    void PayMultiplier(int label, int factor);

    rt::Tween superVideoScale;  // the bonus button's pulse
    rt::Tween superVideoCount;  // the bonus result's count
    std::vector<rt::Ref<rt::GameObject>> madeEffects_;  // the star effects of this opening
    float cashShakeTime_ = 0.0f;
    glm::vec3 cashRest_{0.0f};
};
