#pragma once
// An area of the stage that stops the stage camera, or re-attaches it, while the hero is inside.
// It only acts while the stage runs on its own (Info::AutoMove), which this game never does.
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"

#include <glm/vec2.hpp>

namespace rt {
template <class T>
class TypeDescription;
}

class CameraCtl : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<CameraCtl>& t);

    EnumList::CAMERACTL Type = EnumList::CAMERACTL::Stop;
    glm::vec2 StartPos{0.0f};  // lower-left corner of the area
    glm::vec2 EndPos{0.0f};    // upper-right corner

    // Strictly inside the area.
    bool GetAreaEnter(float x, float y) const;

protected:
    void OnEnable() override;
    void Update() override;
};
