#pragma once
// The key item just given, turning over the thing that gave it: one picture per kind of key.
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

class Icon_ItemKey : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<Icon_ItemKey>& t);
    static constexpr float kHeight = 0.7f;  // above the giver

    rt::Ref<FollowText> sc_Follow;
    rt::Ref<rt::GameObject> go_Rotate;                // the turning part
    std::vector<rt::Ref<rt::GameObject>> go_ImgList;  // one picture per EnumList::TRIGGERITEMKEY

    void Show(EnumList::TRIGGERITEMKEY key, rt::Transform* tm);
};
