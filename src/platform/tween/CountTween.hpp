#pragma once
// Counts an integer from one value to another, calling back with each new value it reaches
// (the first at once, the last exactly).
#include "platform/tween/TweenCore.hpp"

#include <functional>

namespace rt {

class CountTween final : public TweenCore {
public:
    CountTween(int from, int to, double duration, std::function<void(int)> onStep);

private:
    bool Render(double from, double to) override;

    int from_;
    int to_;
    std::function<void(int)> onStep_;
    bool shown_ = false;
    int last_ = 0;
};

}  // namespace rt
