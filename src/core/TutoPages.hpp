#pragma once
// The tutorial pages and the prologue of a stage as the manager reaches them. The pages live
// above core (world/Tuto); the manager finds them in the loaded scenes.
#include "platform/scene/Behaviour.hpp"

class TutoPages : public rt::Behaviour {
public:
    // Slows the game to a crawl under page n until its close button.
    virtual void ShowTuto(int n) = 0;
    // Stops the game under the prologue's first page.
    virtual void ShowPrologue() = 0;
    // The next prologue page; past the last, the prologue goes and time comes back.
    virtual void btn_NextPrologue() = 0;

protected:
    TutoPages() = default;
};
