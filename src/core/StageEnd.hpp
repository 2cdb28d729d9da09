#pragma once
// The finish area of a stage: the hero stepping inside its rectangle wins the stage.
#include "platform/scene/Behaviour.hpp"

#include <glm/vec2.hpp>

class StageEnd : public rt::Behaviour {
public:
    glm::vec2 StartPos{0.0f};  // lower-left corner of the finish rectangle
    glm::vec2 EndPos{0.0f};    // upper-right corner
    bool bShow = false;        // already triggered

    // Strictly inside the rectangle.
    bool GetAreaEnter(float x, float y) const;

protected:
    void OnEnable() override;
    void FixedUpdate() override;
};
