#pragma once
// A speech bubble over a speaker (or at a point of the screen): one picture of what is said, or a
// line of text on a wider card, its tail up or down, gone three seconds after it was shown.
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <string>
#include <vector>

namespace rt {
class GameObject;
class Transform;
template <class T>
class TypeDescription;
namespace ui {
class Label;
}
}  // namespace rt
class FollowText;

class SpeechBubble : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<SpeechBubble>& t);
    static constexpr float kShowTime = 3.0f;

    rt::Ref<FollowText> sc_Follow;
    std::vector<rt::Ref<rt::GameObject>> go_Img;  // one picture per EnumList::TALK
    std::vector<rt::Ref<rt::Transform>> tm_Dir;   // 0: frame with the tail for Up, 1: for Down
    rt::Ref<rt::GameObject> go_Text;              // the card a line of text is written on
    rt::Ref<rt::ui::Label> Label_Talk;            // the line, on that card
    float ShowTime = 0.0f;

    void Show(EnumList::TALK talk, EnumList::DIR dir);
    // The line instead of a picture; without a card nothing is said.
    void ShowText(const std::string& text, EnumList::DIR dir);

protected:
    void Update() override;

private:
    // Shows `said` (a picture or the card, or nothing) in the frame of `dir`, the rest hidden.
    void Present(rt::GameObject* said, EnumList::DIR dir);
};
