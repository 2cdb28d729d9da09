#pragma once
// The engine's list of behaviours in execution order, and the per-frame phases that walk it. The
// phases walk only the behaviours that are enabled on active objects, so an object kept switched
// off (a pooled one waiting) costs the frames nothing.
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
    // Into and out of the phases' walk, as the behaviour is enabled and disabled.
    void Join(Behaviour& behaviour);
    void Leave(Behaviour& behaviour);
    // Start runs in the next Start phase if the behaviour is still active and enabled then.
    void QueueStart(Behaviour& behaviour);

    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();

    // Every registered behaviour, enabled or not, in execution order.
    std::vector<Ref<Behaviour>> Snapshot();
    int count() const;
    // Of those, the ones the phases walk.
    int walked() const;

private:
    struct Entry {
        int order;
        std::uint64_t sequence;
        Behaviour* behaviour;
    };
    static bool Before(const Entry& a, const Entry& b);
    // Empties the entry of behaviour in a list sorted by Before, or in one in any order.
    static bool DropSorted(std::vector<Entry>& list, const Behaviour& behaviour);
    static bool DropAnywhere(std::vector<Entry>& list, const Behaviour& behaviour);
    static void MergeInto(std::vector<Entry>& sorted, std::vector<Entry>& added);
    static int Live(const std::vector<Entry>& a, const std::vector<Entry>& b);
    void RunPhase(void (*call)(Behaviour&));
    void Merge();

    std::vector<Entry> entries_;  // sorted; destroyed ones leave a null until the next merge
    std::vector<Entry> added_;    // registered since, in sequence order; nulls likewise
    std::vector<Entry> running_;  // the enabled ones, sorted; the phases walk these
    std::vector<Entry> joining_;  // enabled since, in any order; nulls likewise
    std::vector<Ref<Behaviour>> startQueue_;
    std::uint64_t nextSequence_ = 0;
    int iterating_ = 0;
    bool hasHoles_ = false;
};

}  // namespace rt
