#pragma once
// The running application, as game code sees it.
namespace rt {

class Application {
public:
    // Quits the way the window's close button does: the current engine ends the run at the end of
    // this frame (at once outside a frame), with every quit, disable and destroy step.
    static void Quit();
};

}  // namespace rt
