/*
 * Shows, moves and fills a health bar over a unit, with each update also pushing back the time at
 * which it hides.
 */
#include "presentation/ui_HpBar.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/tween/TweenScale.hpp"
#include "platform/ui/widgets/Sprite.hpp"
#include "presentation/FollowText.hpp"
#include "presentation/Hide.hpp"

#include <algorithm>

void ui_HpBar::OnEnable() {
    if (!tw_Scale) return;
    tw_Scale->ResetToBeginning();
    tw_Scale->PlayForward();
}

void ui_HpBar::HpInit(rt::Transform* tm, float sizeY) {
    if (sc_Follow) sc_Follow->SetTarget(tm, sizeY);
    gameObject()->SetActive(true);
}

void ui_HpBar::HpUpdate(rt::Transform* tm, float sizeY, float amount) {
    // The target is set again only when the bar passes to another unit.
    if (sc_Follow && sc_Follow->Tm_Target.get() != tm) sc_Follow->SetTarget(tm, sizeY);
    gameObject()->SetActive(true);
    if (img_Hpbar) img_Hpbar->fillAmount = amount;
    // A clock at 3.5 drops to 1.5, while one at 1.2 stops at 0 instead of going negative.
    if (sc_Hide) sc_Hide->currentTime = std::max(sc_Hide->currentTime - kHitKeepsUp, 0.0f);
}

void ui_HpBar::Hide() { gameObject()->SetActive(false); }

void ui_HpBar::Describe(rt::TypeDescription<ui_HpBar>& t) {
    t.Field("img_Hpbar", &ui_HpBar::img_Hpbar)
        .Field("sc_Follow", &ui_HpBar::sc_Follow)
        .Field("sc_Hide", &ui_HpBar::sc_Hide)
        .Field("tw_Scale", &ui_HpBar::tw_Scale);
}
