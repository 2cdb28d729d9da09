#include "world/ZS_Camera.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Random.hpp"
#include "platform/time/Time.hpp"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

// Share of the smoothed hero's height that catches up each frame.
constexpr float kSmoothFollow = 0.1f;
// Share of the hero's rise above his floor that the camera follows (a jump, a climb).
constexpr float kRiseShare = 0.3f;
// A floor change lasts 1 / kFloorChangeRate seconds.
constexpr float kFloorChangeRate = 3.0f;

// Starts and ends at rest, so the glide neither jerks away nor lands with a bump.
float EaseInOut(float t) { return t * t * (3.0f - 2.0f * t); }

// Closer than this to where it follows, the camera simply follows.
constexpr float kNoGlide = 0.01f;

}  // namespace

ZS_Camera::ShakeStrength ZS_Camera::Strength(EnumList::CAMERASHAKE power) {
    switch (power) {
    case EnumList::CAMERASHAKE::weak: return {0.02f, 0.3f};
    case EnumList::CAMERASHAKE::middle: return {0.03f, 0.3f};
    case EnumList::CAMERASHAKE::strong: return {0.1f, 0.3f};
    case EnumList::CAMERASHAKE::verystrong: return {0.3f, 0.5f};
    }
    return {0.0f, 0.0f};
}

void ZS_Camera::Init(const glm::vec3& pos) {
    transform()->SetPosition(pos);
    OldHeight = NewHeight = SmoothY = pos.y;
    bAttach = false;
    bStop = false;
    FollowPos = pos;
    // A shake of the last stage ends here.
    bCameraShake = false;
    if (tm_ShakeCamera) tm_ShakeCamera->SetLocalPosition(glm::vec3(0.0f));
}

void ZS_Camera::CameraUpdate(int floorNum, float speed) {
    const Manager* manager = Manager::Find();
    if (!manager || !manager->isGamePlay()) return;
    MoveFloor = floorNum;
    MoveSpeed = speed;
}

void ZS_Camera::SetCameraPos(const glm::vec3& pos) { transform()->SetPosition(pos); }

void ZS_Camera::OnAttach(float speed) {
    bStop = false;
    AttachTime = 0.0f;
    AttachSpeed = speed;
    // Measured from where it would follow the hero now: the camera of a hero on the move is
    // already on him, and a placed camera has the way back to go.
    const Manager* manager = Manager::Find();
    const glm::vec3 follow = manager && manager->sc_Player ? glm::vec3(manager->GetPlayerPos().x, FollowPos.y, 0.0f) : FollowPos;
    AttachStartPos = transform()->position();
    AttachOffset = AttachStartPos - follow;
    bAttach = glm::length(AttachOffset) > kNoGlide;
}

void ZS_Camera::OnCameraShake(EnumList::CAMERASHAKE power, bool reStart) {
    const ShakeStrength s = Strength(power);
    OnCameraShake(s.value, s.time, reStart);
}

void ZS_Camera::OnCameraShake(float value, float time, bool reStart) {
    if (bCameraShake && !reStart) return;
    bCameraShake = true;
    fCameraShakeValue = value;
    fCameraShakeEndTime = time;
    fCameraShakeCurrentTime = time;
}

void ZS_Camera::LateUpdate() {
    // Shakes count real time: they run at full speed in slow motion and while paused.
    ShakeStep(rt::Time::unscaledDeltaTime());
    // Outside play (a scripted camera show, the result screens) whoever placed the camera keeps it.
    const Manager* manager = Manager::Find();
    if (!manager || !manager->isGamePlay() || !manager->sc_Player || bStop) return;
    MoveStep(manager->GetPlayerPos(), rt::Time::deltaTime());
}

void ZS_Camera::ShakeStep(float realDelta) {
    if (!bCameraShake) return;
    fCameraShakeCurrentTime -= realDelta;
    if (fCameraShakeCurrentTime < 0.0f) {
        bCameraShake = false;
        if (tm_ShakeCamera) tm_ShakeCamera->SetLocalPosition(glm::vec3(0.0f));
        return;
    }
    const float t = fCameraShakeEndTime > 0.0f ? std::clamp(1.0f - fCameraShakeCurrentTime / fCameraShakeEndTime, 0.0f, 1.0f) : 1.0f;
    // Fades out linearly, a new jolt every frame.
    const float amplitude = fCameraShakeValue * (1.0f - t);
    if (tm_ShakeCamera) tm_ShakeCamera->SetLocalPosition(rt::Random::insideUnitSphere() * amplitude);
}

void ZS_Camera::MoveStep(const glm::vec3& hero, float delta) {
    if (MoveFloor != FloorNum) StartFloorChange();
    FollowPos = {hero.x, Height(hero.y, delta), 0.0f};
    transform()->SetPosition(bAttach ? AttachGlide(FollowPos, delta) : FollowPos);
}

void ZS_Camera::StartFloorChange() {
    OldHeight = transform()->position().y;
    FloorNum = MoveFloor;
    MoveY_Time = 0.0f;
    NewHeight = Info::FloorHeight * static_cast<float>(MoveFloor);
    MoveY = true;
}

float ZS_Camera::Height(float heroY, float delta) {
    SmoothY += (heroY - SmoothY) * kSmoothFollow;
    float base = NewHeight;
    if (MoveY) {
        MoveY_Time += delta * kFloorChangeRate;
        base = OldHeight + (NewHeight - OldHeight) * std::clamp(MoveY_Time, 0.0f, 1.0f);
        if (MoveY_Time >= 1.0f) MoveY = false;
    }
    const float height = base + (SmoothY - NewHeight) * kRiseShare;
    return height <= 0.0f ? 0.0f : height;
}

glm::vec3 ZS_Camera::AttachGlide(const glm::vec3& follow, float delta) {
    // A speed of 0 or less would never arrive: it lands at once.
    AttachTime = AttachSpeed > 0.0f ? AttachTime + delta * AttachSpeed : 1.0f;
    if (AttachTime >= 1.0f) {
        bAttach = false;
        return follow;
    }
    // The way back fades out around where the hero is now, so a hero on the move is not trailed.
    return follow + AttachOffset * (1.0f - EaseInOut(std::clamp(AttachTime, 0.0f, 1.0f)));
}

void ZS_Camera::Describe(rt::TypeDescription<ZS_Camera>& t) {
    t.Field("tm_ShakeCamera", &ZS_Camera::tm_ShakeCamera);
}
