#pragma once
// The engine's list of behaviours in execution order, and the per-frame phases that walk it.
#include "platform/scene/Ref.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace rt {

class Behaviour;

class BehaviourRunner {
public:
    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    // Start runs in the next Start phase if the behaviour is still active and enabled then.
    void QueueStart(Behaviour& behaviour);

    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();

    // Every registered behaviour, in execution order.
    std::vector<Ref<Behaviour>> Snapshot();
    int count() const;

private:
    struct Entry {
        int order;
        std::uint64_t sequence;
        Behaviour* behaviour;
    };
    static bool Before(const Entry& a, const Entry& b);
    void RunPhase(void (*call)(Behaviour&));
    void Merge();

    std::vector<Entry> entries_;  // sorted; destroyed ones leave a null until the next merge
    std::vector<Entry> added_;    // registered since, in sequence order; nulls likewise
    std::vector<Ref<Behaviour>> startQueue_;
    std::uint64_t nextSequence_ = 0;
    int iterating_ = 0;
    bool hasHoles_ = false;
};

}  // namespace rt
