#pragma once
// Counts nesting depth for the length of a scope, also when the scope is left by an exception, so a
// callback that throws out of a frame does not leave the frame loop believing it is still iterating.

namespace rt {

class ScopedCount {
public:
    explicit ScopedCount(int& depth) : depth_(depth) { ++depth_; }
    ~ScopedCount() { --depth_; }
    ScopedCount(const ScopedCount&) = delete;
    ScopedCount& operator=(const ScopedCount&) = delete;

private:
    int& depth_;
};

}  // namespace rt
