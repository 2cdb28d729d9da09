#pragma once
// The death screen: after a moment of real time the death panel shows and the game slows to a
// stop; a moment later the button back to the map. There is no way to play on.
#include "core/ResultScreen.hpp"
#include "platform/scene/Ref.hpp"

#include <vector>

namespace rt {
class GameObject;
template <class T>
class TypeDescription;
}  // namespace rt

class YouDie : public ResultScreen {
public:
    static void Describe(rt::TypeDescription<YouDie>& t);

    // ---- designer-set
    rt::Ref<rt::GameObject> go_btn_GoMenu;
    rt::Ref<rt::GameObject> go_Win;  // the death panel
    std::vector<float> ShowTime{1.5f, 1.5f};

    // ---- the reveal
    bool bStop = true;
    int ShowNum = 0;
    float OpenTime = 0.0f;

    void Show() override;
    void btn_GoMenu();

protected:
    void Update() override;

private:
    void ShowStep(int step);
};
