#pragma once
// One free reward of the shop as the designer lays it out: its button, the dot shown while it
// can be taken, the amount it pays, its state text and the icon that flies when it pays.
#include "platform/scene/Ref.hpp"

#include <memory>
#include <string>

namespace rt {
class GameObject;
class Prefab;
template <class T>
class TypeDescription;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace rt

struct FreeVideoItem {
    static void Describe(rt::TypeDescription<FreeVideoItem>& t);
    static constexpr const char* kStarName = "star";  // the star reward counts extra stars, not videos

    std::string itemName;
    std::shared_ptr<rt::Prefab> collectPrefabs;  // the flying icon
    rt::Ref<rt::ui::Label> reward_label;
    rt::Ref<rt::GameObject> go_alarm;
    rt::Ref<rt::ui::Button> free_btn;
    rt::Ref<rt::ui::Label> cd_label;

    bool IsStar() const { return itemName == kStarName; }
};
