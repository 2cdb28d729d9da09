/*
 * Moves a launched grenade frame by frame and sets off its blast once. ShowBoom resets the state
 * for a new launch, Update runs Flight while bMove holds, and Stop ends the flight. The burst
 * comes through OnBoom, either straight from Stop when CollBoom is set or from Update when the
 * fuse runs out. bDeath keeps the two paths from exploding the same launch twice.
 */
#include "units/Item_Boom.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "units/ItemBlast.hpp"
#include "units/ItemDrop.hpp"

#include <algorithm>

namespace {
using DIR = EnumList::DIR;
constexpr float kNoWall = 100.0f;  // where the wall is taken to be before one is seen
}  // namespace

void Item_Boom::Awake() { Tm = transform(); }

void Item_Boom::ShowBoom(DIR dir, int powerMin, int powerMax, const glm::vec3& pos, bool collBoom) {
    // Starts far ahead so that the first wall seen is nearer and replaces it: launched right from
    // 2 it is 102, and a hit at 6 makes it 6. A straight drop never compares it.
    CollPosX = dir == DIR::Right ? pos.x + kNoWall : dir == DIR::Left ? pos.x - kNoWall : 0.0f;
    Dir = dir;
    transform()->SetPosition(pos);
    BoomDelay = 0.0f;
    bDeath = false;
    CollBoom = collBoom;
    bMove = true;
    PowerMin = powerMin;
    PowerMax = powerMax;
}

void Item_Boom::ShowGrenade(int powerMin, int powerMax, const glm::vec3& pos) {
    ShowBoom(DIR::None, powerMin, powerMax, pos, false);
}

void Item_Boom::Update() {
    if (bMove) Flight();
    // Flight may just have burst the grenade through Stop, and then the fuse must not go on
    // counting.
    if (bDeath) return;
    BoomDelay += rt::Time::deltaTime();
    const glm::vec3 at = Tm->position();
    FloorNum = Info::GetFloorNum(at.y);
    BlockNum = Manager::Instance()->GetBlockNum(FloorNum, at.x);
    if (BoomDelay > kFuse) OnBoom();
}

void Item_Boom::Flight() {
    glm::vec3 at = Tm->position();
    // The height is copied out here because the wall ray below reuses RayHit.
    const auto floor = ItemDrop::FloorBelow(at, RayHit);
    if (ItemDrop::Landed(at.y, floor)) return Stop();
    const int sign = Info::GetRaydirInt(Dir, false);
    if (sign != 0 && rt::Physics::Raycast(at, {static_cast<float>(sign), 0.0f, 0.0f}, kWallReach, rt::Physics::kAllLayers, RayHit))
        CollPosX = sign < 0 ? std::max(CollPosX, RayHit.point.x) : std::min(CollPosX, RayHit.point.x);
    // Tested before the step, so the grenade may end one step past the wall and stops there in the
    // next frame.
    if (PassedWall(at.x)) return Stop();
    const float dt = rt::Time::deltaTime();
    at.x += MoveSpeed * static_cast<float>(sign) * dt;
    at.y = ItemDrop::Fall(at.y, DownSpeed * dt, floor);
    Tm->SetPosition(at);
}

bool Item_Boom::PassedWall(float x) const {
    return (Dir == DIR::Left && x < CollPosX) || (Dir == DIR::Right && x > CollPosX);
}

void Item_Boom::Stop() {
    bMove = false;
    // Without CollBoom it rests here while Update counts on to kFuse.
    if (CollBoom) OnBoom();
}

void Item_Boom::OnBoom() {
    if (!bDeath) {
        bDeath = true;
        // Where it is now: a grenade that bursts in the frame it lands has not counted its block yet.
        const glm::vec3 at = Tm->position();
        FloorNum = Info::GetFloorNum(at.y);
        BlockNum = Manager::Instance()->GetBlockNum(FloorNum, at.x);
        ItemBlast::Explode(at, FloorNum, BlockNum, AttackDist, PowerMin, PowerMax, fx_Boom);
    }
    // Outside the test, so a repeated call still deactivates the object without a second blast.
    gameObject()->SetActive(false);
}

// Tm and RayHit are left out, as Awake and the ray casts fill them.
void Item_Boom::Describe(rt::TypeDescription<Item_Boom>& t) {
    t.Field("MoveSpeed", &Item_Boom::MoveSpeed)
        .Field("DownSpeed", &Item_Boom::DownSpeed)
        .Field("fx_Boom", &Item_Boom::fx_Boom)
        .Field("Speed", &Item_Boom::Speed)
        .Field("bMove", &Item_Boom::bMove)
        .Field("BoomDelay", &Item_Boom::BoomDelay)
        .Field("AttackDist", &Item_Boom::AttackDist)
        .Field("PowerMin", &Item_Boom::PowerMin)
        .Field("PowerMax", &Item_Boom::PowerMax)
        .Field("BlockNum", &Item_Boom::BlockNum)
        .Field("FloorNum", &Item_Boom::FloorNum)
        .Field("Dir", &Item_Boom::Dir)
        .Field("CollBoom", &Item_Boom::CollBoom)
        .Field("CollPosX", &Item_Boom::CollPosX)
        .Field("bDeath", &Item_Boom::bDeath);
}
