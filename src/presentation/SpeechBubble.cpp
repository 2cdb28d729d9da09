#include "presentation/SpeechBubble.hpp"

#include "core/Info.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "presentation/FollowText.hpp"

void SpeechBubble::Show(EnumList::TALK talk, EnumList::DIR dir) {
    const std::size_t shown = static_cast<std::size_t>(talk);
    for (std::size_t i = 0; i < go_Img.size(); ++i) rt::SetActive(go_Img[i], i == shown);
    const std::size_t frame = dir == EnumList::DIR::Up ? 0 : 1;
    for (std::size_t i = 0; i < tm_Dir.size(); ++i)
        if (tm_Dir[i]) tm_Dir[i]->gameObject()->SetActive(i == frame);
    if (shown < go_Img.size() && go_Img[shown] && frame < tm_Dir.size() && tm_Dir[frame]) {
        rt::Transform* picture = go_Img[shown]->transform();
        picture->SetParent(tm_Dir[frame].get(), false);
        Info::TransformLocalReset(picture);
    }
    ShowTime = 0.0f;
    gameObject()->SetActive(true);
}

void SpeechBubble::Update() {
    ShowTime += rt::Time::deltaTime();
    if (ShowTime >= kShowTime) gameObject()->SetActive(false);
}

void SpeechBubble::Describe(rt::TypeDescription<SpeechBubble>& t) {
    t.Field("sc_Follow", &SpeechBubble::sc_Follow).Field("go_Img", &SpeechBubble::go_Img).Field("tm_Dir", &SpeechBubble::tm_Dir);
}
