/*
 * Puts short texts and icons over a followed transform, with a list of slots for bonuses and a
 * separate one for the timer. A slot's active state is the only record of its being taken, so
 * switching it off, here or elsewhere, hands it back to ShowInfo.
 */
#include "meta/up_DamagePlotter.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Sprite.hpp"
#include "presentation/FollowText.hpp"

void up_DamagePlotter::Describe(rt::TypeDescription<up_DamagePlotter>& t) {
    t.Field("sc_followText_Info", &up_DamagePlotter::sc_followText_Info)
        .Field("Label_InfoList", &up_DamagePlotter::Label_InfoList)
        .Field("Img_InfoList", &up_DamagePlotter::Img_InfoList)
        .Field("sc_followText_Time", &up_DamagePlotter::sc_followText_Time)
        .Field("Label_Time", &up_DamagePlotter::Label_Time);
}

std::string_view up_DamagePlotter::GetImgString(IMGTYPE imgType) {
    switch (imgType) {
    case IMGTYPE::Bullet: return "img_up_bullet";
    case IMGTYPE::Heal: return "79";
    }
    // With no default case above, a compiler can warn when a new IMGTYPE has no sprite name; such
    // a value would end here.
    return "";
}

void up_DamagePlotter::ShowInfo(IMGTYPE imgType, const std::string& text, rt::Transform* tm, float offsetPosY) {
    for (std::size_t i = 0; i < sc_followText_Info.size(); ++i) {
        FollowText* slot = sc_followText_Info[i].get();
        if (!slot || slot->gameObject()->activeSelf()) continue;
        if (i < Label_InfoList.size() && Label_InfoList[i]) Label_InfoList[i]->text = text;
        if (i < Img_InfoList.size() && Img_InfoList[i]) Img_InfoList[i]->spriteName = std::string(GetImgString(imgType));
        // Text, icon and target are set before the slot is switched on, so it does not appear with
        // its previous contents.
        slot->SetTarget(tm, offsetPosY);
        slot->gameObject()->SetActive(true);
        return;
    }
}

void up_DamagePlotter::ShowTime(const std::string& text, rt::Transform* tm, float offsetPosY) {
    // One slot serves the timer, so a new call replaces the text and target of the last.
    if (!sc_followText_Time) return;
    if (Label_Time) Label_Time->text = text;
    sc_followText_Time->SetTarget(tm, offsetPosY);
    sc_followText_Time->gameObject()->SetActive(true);
}

void up_DamagePlotter::HidePlotter() {
    for (const auto& slot : sc_followText_Info)
        if (slot) slot->gameObject()->SetActive(false);
    if (sc_followText_Time) sc_followText_Time->gameObject()->SetActive(false);
}
