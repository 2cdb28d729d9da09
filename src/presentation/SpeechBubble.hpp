#pragma once
// A speech bubble over a speaker (or at a point of the screen): one picture of what is said, its
// tail up or down, gone three seconds after it was shown.
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <vector>

namespace rt {
class GameObject;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt
class FollowText;

class SpeechBubble : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<SpeechBubble>& t);
    static constexpr float kShowTime = 3.0f;

    rt::Ref<FollowText> sc_Follow;
    std::vector<rt::Ref<rt::GameObject>> go_Img;  // one picture per EnumList::TALK
    std::vector<rt::Ref<rt::Transform>> tm_Dir;   // 0: frame with the tail for Up, 1: for Down
    float ShowTime = 0.0f;

    void Show(EnumList::TALK talk, EnumList::DIR dir);

protected:
    void Update() override;
};
