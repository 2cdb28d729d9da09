/*
 * Attaches the marker to a target through FollowText, switches it on and leaves one picture of the
 * list showing.
 */
#include "presentation/Icon_ItemKey.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "presentation/FollowText.hpp"

void Icon_ItemKey::Show(EnumList::TRIGGERITEMKEY key, rt::Transform* tm) {
    if (sc_Follow) sc_Follow->SetTarget(tm, kHeight);
    gameObject()->SetActive(true);
    rt::SetActive(go_Rotate, true);
    // The enum's number is the index into go_ImgList, so the list must keep the enum's order; a
    // number past its end hides all pictures.
    const std::size_t shown = static_cast<std::size_t>(key);
    for (std::size_t i = 0; i < go_ImgList.size(); ++i) rt::SetActive(go_ImgList[i], i == shown);
}

void Icon_ItemKey::Describe(rt::TypeDescription<Icon_ItemKey>& t) {
    t.Field("sc_Follow", &Icon_ItemKey::sc_Follow)
        .Field("go_Rotate", &Icon_ItemKey::go_Rotate)
        .Field("go_ImgList", &Icon_ItemKey::go_ImgList);
}
