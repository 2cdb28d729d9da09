#pragma once
// A stage's tutorial pages and its prologue. A page slows the game to a crawl until its close
// button, which also shows the control it teaches by using it once; the prologue stops the game
// and lays its pages one over another until the last is passed.
#include "core/TutoPages.hpp"
#include "platform/scene/Ref.hpp"

#include <vector>

namespace rt {
class GameObject;
template <class T>
class TypeDescription;
}  // namespace rt

class Tuto : public TutoPages {
public:
    static void Describe(rt::TypeDescription<Tuto>& t);

    std::vector<rt::Ref<rt::GameObject>> go_TutoList;
    std::vector<rt::Ref<rt::GameObject>> go_PrologueList;
    rt::Ref<rt::GameObject> go_PrologueBg;
    int ShowPrologueNum = 0;

    void ShowTuto(int n) override;
    void ShowPrologue() override;
    void btn_NextPrologue() override;
    // Page 0 taught the gun, page 1 the hammer, page 2 nothing to press.
    void btn_CloseTuto_0();
    void btn_CloseTuto_1();
    void btn_CloseTuto_2();

private:
    void CloseTuto();
    static void ShowOnly(const std::vector<rt::Ref<rt::GameObject>>& pages, int n);
};
