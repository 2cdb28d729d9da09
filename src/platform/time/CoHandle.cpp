/*
 * Looks at a sequence through a weak pointer, so a handle never keeps one alive; equality compares
 * ownership, which makes two empty handles equal.
 */
#include "platform/time/CoHandle.hpp"

#include "platform/time/Sequence.hpp"
#include "platform/time/SequenceScheduler.hpp"

namespace rt {

bool CoHandle::running() const {
    auto seq = sequence_.lock();
    return seq && !seq->ended;
}

void CoHandle::Stop() const {
    if (auto seq = sequence_.lock()) seq->scheduler->Stop(*this);
}

bool CoHandle::operator==(const CoHandle& other) const {
    return !sequence_.owner_before(other.sequence_) && !other.sequence_.owner_before(sequence_);
}

}  // namespace rt
