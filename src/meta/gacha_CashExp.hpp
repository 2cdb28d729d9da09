#pragma once
// The offer beside the prize's experience bar: the next point of the bar bought for cash at a
// price that rises with each offer of this prize display, or taken free for a rewarded video a
// few times a day. The offered point's slot is drawn on the bar between tm_L and tm_R.
#include "core/EnumList.hpp"
#include "platform/Color.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace rt {
class GameObject;
class Transform;
template <class T>
class TypeDescription;
namespace ui {
class Label;
class Sprite;
class Widget;
}  // namespace ui
}  // namespace rt

class gacha_CashExp : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<gacha_CashExp>& t);

    static constexpr int kPriceStep = 30;
    static constexpr int kItemPriceStep = 60;  // usable items cost twice as much
    static constexpr float kButtonSpread = 65.0f;

    rt::Ref<rt::Transform> tm_Btn;    // the cash button
    rt::Ref<rt::Transform> free_Btn;  // the video button, an object named "free_btn"
    rt::Ref<rt::Transform> tm_L;
    rt::Ref<rt::Transform> tm_R;
    rt::Ref<rt::ui::Label> freeBtnLabel;
    rt::Ref<rt::ui::Sprite> img_Line;
    rt::Ref<rt::ui::Label> Label_Price;
    rt::Ref<rt::GameObject> go_Alram_CubeLack;
    int InvenType = 1;
    std::array<glm::vec3, 2> PosList{};
    int NextPrice = 0;  // offers made in this prize display
    std::function<void()> EventBtn;

    // Offers point number exp of the bar that runs from startPos to endPos.
    void Open(const glm::vec3& startPos, const glm::vec3& endPos, int type, int item, int lv, int exp);
    // The x of the left or right edge of point number exp on the bar.
    float GetPos(EnumList::DIR dir, int type, int item, int lv, int exp) const;
    void btn_OnExp(rt::GameObject* obj);
    void Hide();
    int Price() const;

private:
    // Greyed when no free point is left today, from the colours the button was made with.
    void VideoButton_Update();
    void Grant();

    std::vector<std::pair<rt::Ref<rt::ui::Widget>, rt::Color>> videoLooks_;
};
