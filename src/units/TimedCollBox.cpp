/*
 * Keeps a rectangle centred on the object and kills the zombies whose hit boxes overlap it.
 * Enabling measures the half sizes from the collider, and the corners are worked out from the
 * current position at each test, so the rectangle moves with the object.
 */
#include "units/TimedCollBox.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/Transform.hpp"

#include <spdlog/spdlog.h>

#include <array>

// Clock and end time are set before the switch-on, so the component does not wake with old times.
void TimedCollBox::OnDeathCollBox(float time) {
    ShowTime = 0.0f;
    EndTime = time;
    Active(true);
}

void TimedCollBox::OnEnable() {
    const auto* box = GetComponent<rt::BoxCollider>();
    if (!box) {
        spdlog::error("Hit box '{}' has no box collider: it covers nothing", name());
        // Zeroed so that a size from earlier does not stay in force.
        AttackBoxSize = glm::vec2(0.0f);
        return;
    }
    const glm::vec3& size = box->size();
    // The axis values serve as indexes into the size. A collider 2 wide and 3 high gives (1, 1.5);
    // at (5, 1) the corners are then (4, -0.5) and (6, 2.5).
    AttackBoxSize = {0.5f * size[static_cast<int>(X)], 0.5f * size[static_cast<int>(Y)]};
}

glm::vec2 TimedCollBox::Start() const { return glm::vec2(transform()->position()) - AttackBoxSize; }

glm::vec2 TimedCollBox::End() const { return glm::vec2(transform()->position()) + AttackBoxSize; }

bool TimedCollBox::Overlaps(const std::array<float, 4>& unitBox) const {
    return Info::GetBoxColl(Start(), End(), {unitBox[0], unitBox[1]}, {unitBox[2], unitBox[3]});
}

void TimedCollBox::KillZombies() const {
    Manager* manager = Manager::Find();
    if (!manager) return;
    // From the back: a zombie that dies leaves the roster and the ones before it keep their places
    // (a death callback may take more away).
    for (int i = manager->GetZombieCount() - 1; i >= 0; --i)
        if (i < manager->GetZombieCount() && Overlaps(manager->GetZombieCollBoxSize(i))) manager->ZombieDamageKill(i);
}

void TimedCollBox::Describe(rt::TypeDescription<TimedCollBox>& t) {
    t.Field("X", &TimedCollBox::X)
        .Field("Y", &TimedCollBox::Y)
        .Field("AttackBoxSize", &TimedCollBox::AttackBoxSize)
        .Field("ShowTime", &TimedCollBox::ShowTime)
        .Field("EndTime", &TimedCollBox::EndTime);
}
