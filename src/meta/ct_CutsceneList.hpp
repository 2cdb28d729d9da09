#pragma once
// The map's cut-scene player: shows one scene of its list with its number, and marks it seen
// (the count of cut-scenes seen only rises).
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

#include <vector>

namespace rt {
class GameObject;
template <class T>
class TypeDescription;
namespace ui {
class Label;
}
}  // namespace rt

class ct_CutsceneList : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<ct_CutsceneList>& t);

    std::vector<rt::Ref<rt::GameObject>> go_List;  // the scenes
    rt::Ref<rt::ui::Label> Label_CutsceneNum;

    void Show(int n);
    void Hide();
};
