#pragma once
// The daily-money popup: one rewarded video per daily allowance pays a random 2000 to 5000
// money, shown by a counter that rolls through the range before it stops on the amount, then a
// message that depends on how much it was. Pressed again while its video plays or its counter
// rolls, it does nothing.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/tween/TweenSequence.hpp"

#include <functional>
#include <string>

namespace rt {
class GameObject;
template <class T>
class TypeDescription;
namespace ui {
class Label;
}
}  // namespace rt

class DailyMoneyMenu : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<DailyMoneyMenu>& t);
    static constexpr int kLeast = 2000;
    static constexpr int kMost = 5000;

    rt::Ref<rt::ui::Label> resultLabel;
    rt::Ref<rt::GameObject> go_ReturnBtn;
    rt::Ref<rt::GameObject> go_result;
    rt::Ref<rt::GameObject> go_pickupBtn;

    void Show();
    void Hide();
    // The popup's close button: what its owner (the map) set, else the popup just hides.
    void btn_Close();
    std::function<void()> onClose;
    void btn_DailyVideoMoney();
    // The result label rolls from `start` to `to` in `dur` seconds, `loop` times, in the sequence.
    void ToResultTween(int start, int to, int loop, float dur);
    void ResultPop(int r);
    // The closing message for a roll of r.
    static std::string ResultText(int r);

    bool Busy() const { return watching_ || rolling_; }

private:
    void Watched();
    void Rolled(int r);

    rt::TweenSequence roll_;
    bool watching_ = false;  // the video plays
    bool rolling_ = false;   // the counter rolls
};
