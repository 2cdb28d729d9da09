/*
 * Prices, places and sells one more point of an experience bar. Open raises the price, moves the
 * edge markers and both buttons to the offered slot and refreshes the video button. A press in
 * btn_OnExp is paid in cash or with a daily free point, and both ways end in Grant. The bar itself
 * is not changed here: that is left to EventBtn.
 */
#include "meta/gacha_CashExp.hpp"

#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "core/Stat.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/content/Prefab.hpp"
#include "platform/content/Resources.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/text/Format.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Sprite.hpp"
#include "platform/ui/widgets/Widget.hpp"
#include "rewards/AdsModify.hpp"
#include "rewards/TimeController.hpp"

#include <cmath>

namespace {

constexpr int kItemType = 4;
constexpr char kVideoButtonName[] = "free_btn";
constexpr int kLineHeight = 5;

const rt::Color kUsed{0.5f, 0.5f, 0.5f, 1.0f};
const rt::Color kReady{1.0f, 1.0f, 1.0f, 1.0f};

void MoveX(rt::Transform* tm, float x) {
    if (!tm) return;
    glm::vec3 p = tm->position();
    p.x = x;
    tm->SetPosition(p);
}

void ShiftLocalX(rt::Transform* tm, float dx) {
    if (!tm) return;
    glm::vec3 p = tm->localPosition();
    p.x += dx;
    tm->SetLocalPosition(p);
}

}  // namespace

void gacha_CashExp::Describe(rt::TypeDescription<gacha_CashExp>& t) {
    t.Field("tm_Btn", &gacha_CashExp::tm_Btn)
        .Field("free_Btn", &gacha_CashExp::free_Btn)
        .Field("tm_L", &gacha_CashExp::tm_L)
        .Field("tm_R", &gacha_CashExp::tm_R)
        .Field("freeBtnLabel", &gacha_CashExp::freeBtnLabel)
        .Field("img_Line", &gacha_CashExp::img_Line)
        .Field("Label_Price", &gacha_CashExp::Label_Price)
        .Field("go_Alram_CubeLack", &gacha_CashExp::go_Alram_CubeLack);
}

// The first offer costs 30 and the second 60, or 60 and 120 for type 4; before any offer the price
// is 0.
int gacha_CashExp::Price() const {
    if (NextPrice <= 0) return 0;
    return NextPrice * (InvenType == kItemType ? kItemPriceStep : kPriceStep);
}

void gacha_CashExp::Open(const glm::vec3& startPos, const glm::vec3& endPos, int type, int item, int lv, int exp) {
    gameObject()->SetActive(true);
    rt::SetActive(go_Alram_CubeLack, false);
    // Raised before Price is read below. Hiding the offer does not lower it, so each further Open
    // costs one step more.
    ++NextPrice;
    // GetPos reads these two ends, so they must be set before the markers are moved.
    PosList = {startPos, endPos};
    InvenType = type;
    rt::ui::SetText(Label_Price, std::to_string(Price()));

    MoveX(tm_L.get(), GetPos(EnumList::DIR::Left, type, item, lv, exp));
    MoveX(tm_R.get(), GetPos(EnumList::DIR::Right, type, item, lv, exp));
    const float middle = (GetPos(EnumList::DIR::Left, type, item, lv, exp) + GetPos(EnumList::DIR::Right, type, item, lv, exp)) * 0.5f;
    MoveX(tm_Btn.get(), middle);
    MoveX(free_Btn.get(), middle);
    // Both buttons were first put on the middle of the slot in world space; they are then moved 65
    // units apart from it in local space, cash to the left and video to the right.
    ShiftLocalX(tm_Btn.get(), -kButtonSpread);
    ShiftLocalX(free_Btn.get(), kButtonSpread);

    VideoButton_Update();
    // The width comes from the right marker's local x, so this has to follow the MoveX calls; the
    // fraction is cut off.
    if (img_Line && tm_R) img_Line->SetSize(static_cast<int>(tm_R->localPosition().x), kLineHeight);
}

float gacha_CashExp::GetPos(EnumList::DIR dir, int type, int item, int lv, int exp) const {
    const glm::vec3& start = PosList[0];
    const glm::vec3& end = PosList[1];
    // The bar is cut into one slot more than GetLvExp gives. With x from 0 to 100 and a GetLvExp
    // of 4, a slot is 20 wide, and exp 2 has its left edge at 40 and its right edge at 60.
    const float slot = (end.x - start.x) / static_cast<float>(Stat::GetLvExp(type, item, lv) + 1);
    return start.x + slot * static_cast<float>(exp + (dir == EnumList::DIR::Left ? 0 : 1));
}

void gacha_CashExp::VideoButton_Update() {
    if (!free_Btn) return;
    TimeController* clock = TimeController::Instance();
    const int left = clock ? clock->GetIntDailyRefresh(TimeCtrlKey::VideoGachaCount).Value() : 0;
    const int most = clock ? clock->GetIntDailyRefreshDefaultValue(TimeCtrlKey::VideoGachaCount) : 0;
    rt::GameObject* button = free_Btn->gameObject();
    if (auto* press = button->GetComponent<rt::ui::Button>()) press->SetIsEnabled(left > 0);
    const rt::Color& tint = left > 0 ? kReady : kUsed;
    // The colours are taken once, before the first tint. Tinting the current colour instead would
    // darken it on each refresh, from 0.5 to 0.25 and so on, and it could not return to full.
    if (videoLooks_.empty()) {
        for (auto* sprite : button->GetComponentsInChildren<rt::ui::Sprite>(true)) videoLooks_.push_back({sprite, sprite->color});
        if (freeBtnLabel) videoLooks_.push_back({freeBtnLabel.get(), freeBtnLabel->color});
    }
    for (auto& [widget, authored] : videoLooks_)
        if (widget) widget->color = {authored.r * tint.r, authored.g * tint.g, authored.b * tint.b, authored.a};
    // Shows the points used out of the day's number: with 3 a day and 1 left it reads "2/3".
    rt::ui::SetText(freeBtnLabel, rt::Format("{0}/{1}", most - left, most));
}

void gacha_CashExp::btn_OnExp(rt::GameObject* obj) {
    // Grant hides the panel, so a further press on the same offer is dropped here before it can be
    // charged.
    if (!obj || !gameObject()->activeSelf()) return;
    if (obj->name() == kVideoButtonName) {
        TimeController* clock = TimeController::Instance();
        AdsModify* ads = AdsModify::Instance();
        if (!clock || !ads) return;
        rt::Reactive<int>& left = clock->GetIntDailyRefresh(TimeCtrlKey::VideoGachaCount);
        if (left.Value() <= 0) return;
        // The free point is spent on the press: a video closed early gives nothing back.
        left.SetValue(left.Value() - 1);
        VideoButton_Update();
        // The panel may be gone when the video ends, so the callback holds a Ref and tests it.
        ads->ShowVideo([offer = rt::Ref<gacha_CashExp>(this)] {
            if (offer) offer->Grant();
        }, {});
        return;
    }
    Manager* manager = Manager::Instance();
    const int price = Price();
    if (manager->GetBaseInfo(EnumList::BASEINFOTYPE::CashCount) < price) {
        Sound::Instance()->Play(Sound::SOUNDMENU::SpeechBubbleOpen);
        rt::SetActive(go_Alram_CubeLack, true);
        return;
    }
    manager->SetBaseInfo(EnumList::BASEINFOTYPE::CashCount, -price, true);
    // The prize bar stores the cash with the point it buys; without one, the cash alone.
    if (!EventBtn) manager->Save_BaseInfo();
    Grant();
}

void gacha_CashExp::Grant() {
    if (auto fx = rt::Resources::Load<rt::Prefab>("Fx/fx_UnLock_04"); fx && tm_Btn) {
        // Parented beside the panel rather than under it, so the effect is not switched off by the
        // Hide below.
        rt::GameObject* made = rt::Instantiate(*fx, transform()->parent());
        made->transform()->SetPosition(tm_Btn->position());
        made->SetActive(true);
    }
    // Hidden before the callback runs, so an EventBtn that opens the next offer does not have it
    // closed again.
    Hide();
    if (EventBtn) EventBtn();
}

void gacha_CashExp::Hide() { gameObject()->SetActive(false); }
