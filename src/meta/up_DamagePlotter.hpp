#pragma once
// The readouts of the upgrade screen's preview over the dummy hero: a few bonus texts with their
// icon (an armor's heal or reload, a hammer's element), each in a slot of its own that puts
// itself away after a while, and one timer label counting down to the armor's next bonus.
#include "core/up_DamagePlotterEnums.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Transform;
template <class T>
class TypeDescription;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace rt
class FollowText;

class up_DamagePlotter : public rt::Behaviour, public up_DamagePlotterEnums {
public:
    static void Describe(rt::TypeDescription<up_DamagePlotter>& t);

    // ---- designer-set: parallel lists of the bonus slots, and the timer
    std::vector<rt::Ref<FollowText>> sc_followText_Info;
    std::vector<rt::Ref<rt::ui::Label>> Label_InfoList;
    std::vector<rt::Ref<rt::ui::Sprite>> Img_InfoList;
    rt::Ref<FollowText> sc_followText_Time;
    rt::Ref<rt::ui::Label> Label_Time;

    // The first free slot shows text and the icon over tm, offsetPosY above it; none free, nothing.
    void ShowInfo(IMGTYPE imgType, const std::string& text, rt::Transform* tm, float offsetPosY);
    void ShowTime(const std::string& text, rt::Transform* tm, float offsetPosY);
    void HidePlotter();
    static std::string_view GetImgString(IMGTYPE imgType);
};
