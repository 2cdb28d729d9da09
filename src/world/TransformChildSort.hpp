#pragma once
// A stage-preparation aid: orders an object's children by name. It has nothing to do in play,
// where it switches itself off; the preparation tool calls ChildSort.
#include "platform/scene/Behaviour.hpp"

namespace rt {
class Transform;
}

class TransformChildSort : public rt::Behaviour {
public:
    // The children of `parent`, ordered by name (the standard string order), through a
    // temporary child "tmpSortTransform" that is gone again when this returns.
    static void ChildSort(rt::Transform& parent);

protected:
    void OnEnable() override;
};
