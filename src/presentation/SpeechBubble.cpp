/*
 * Both ways of speaking end in Present, which shows one piece of content in the frame for the
 * direction, restarts the timer and activates the object. Update then counts the time up and
 * deactivates the object again.
 */
#include "presentation/SpeechBubble.hpp"

#include "core/Info.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "presentation/FollowText.hpp"

void SpeechBubble::Show(EnumList::TALK talk, EnumList::DIR dir) {
    const std::size_t shown = static_cast<std::size_t>(talk);
    // A value past the end of the list becomes null: the frame still appears, with no picture in
    // it.
    Present(shown < go_Img.size() ? go_Img[shown].get() : nullptr, dir);
}

void SpeechBubble::ShowText(const std::string& text, EnumList::DIR dir) {
    rt::ui::SetText(Label_Talk, text);
    Present(go_Text.get(), dir);
}

void SpeechBubble::Present(rt::GameObject* said, EnumList::DIR dir) {
    for (const auto& img : go_Img) rt::SetActive(img, img.get() == said);
    rt::SetActive(go_Text, go_Text.get() == said);
    const std::size_t frame = dir == EnumList::DIR::Up ? 0 : 1;
    for (std::size_t i = 0; i < tm_Dir.size(); ++i)
        if (tm_Dir[i]) tm_Dir[i]->gameObject()->SetActive(i == frame);
    if (said && frame < tm_Dir.size() && tm_Dir[frame]) {
        // One picture serves both frames, so it is moved under the chosen one at each showing,
        // then has its local transform reset there.
        rt::Transform* content = said->transform();
        content->SetParent(tm_Dir[frame].get(), false);
        Info::TransformLocalReset(content);
    }
    // A bubble shown again while still up gets its full time anew.
    ShowTime = 0.0f;
    gameObject()->SetActive(true);
}

void SpeechBubble::Update() {
    ShowTime += rt::Time::deltaTime();
    if (ShowTime >= kShowTime) gameObject()->SetActive(false);
}

void SpeechBubble::Describe(rt::TypeDescription<SpeechBubble>& t) {
    t.Field("sc_Follow", &SpeechBubble::sc_Follow)
        .Field("go_Img", &SpeechBubble::go_Img)
        .Field("tm_Dir", &SpeechBubble::tm_Dir)
        .Field("go_Text", &SpeechBubble::go_Text)
        .Field("Label_Talk", &SpeechBubble::Label_Talk);
}
