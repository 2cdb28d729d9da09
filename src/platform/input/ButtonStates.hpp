#pragma once
// Down, held and up flags of a fixed set of buttons (keys, pointer buttons, pad buttons). Down
// and up last exactly one frame: the frame clears them before it feeds the new events, so a
// press and a release inside one frame read as both down and up, and not held.
#include <bitset>
#include <cstddef>

namespace rt {

template <class Code, std::size_t N>
class ButtonStates {
public:
    void BeginFrame() {
        down_.reset();
        up_.reset();
    }
    void Press(Code code) {
        const auto i = Index(code);
        if (i >= N || held_[i]) return;  // key repeat and doubled events are not new presses
        held_[i] = true;
        down_[i] = true;
    }
    void Release(Code code) {
        const auto i = Index(code);
        if (i >= N || !held_[i]) return;
        held_[i] = false;
        up_[i] = true;
    }
    void ReleaseAll() {
        up_ |= held_;
        held_.reset();
    }
    // Whether any button went down or up this frame.
    bool AnyChanged() const { return down_.any() || up_.any(); }
    bool Down(Code code) const { return Test(down_, code); }
    bool Held(Code code) const { return Test(held_, code); }
    bool Up(Code code) const { return Test(up_, code); }

private:
    static std::size_t Index(Code code) { return static_cast<std::size_t>(code); }
    static bool Test(const std::bitset<N>& bits, Code code) {
        const auto i = Index(code);
        return i < N && bits[i];
    }

    std::bitset<N> down_, held_, up_;
};

}  // namespace rt
