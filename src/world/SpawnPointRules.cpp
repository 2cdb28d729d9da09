/*
 * Stateless helpers for deciding whether a point sends its unit, naming the pool and supplying the
 * star. CarryStar builds on SpawnStar and adds the hand-over to the unit.
 */
#include "world/SpawnPointRules.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "world/PoolManager.hpp"
#include "world/Star.hpp"
#include "world/StarCarrier.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

// With PlayerBlockNum 5, chunk 6 passes (4 < 5) and chunk 7 does not (5 < 5). There is no lower
// bound, so points far to the left pass too.
bool SpawnPointRules::InReach(float x) {
    return Info::GetChunkNum(x) - 2 < Manager::Instance()->PlayerBlockNum;
}

std::string SpawnPointRules::PoolName(std::string_view prefix, int num) { return fmt::format("{}{:03}", prefix, num); }

Star* SpawnPointRules::CarriedStar(const rt::GameObject& point) { return point.GetComponentInChildren<Star>(true); }

rt::GameObject* SpawnPointRules::SpawnStar(const rt::GameObject& at, int starNum, rt::GameObject& unit) {
    const auto& spawnStar = PoolManager::Instance()->go_SpawnStar;
    if (!spawnStar) {
        spdlog::warn("go_SpawnStar Null : {}", at.name());
        return nullptr;
    }
    rt::GameObject* copy = rt::Instantiate(*spawnStar, at.transform()->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (Star* star = copy->GetComponentInChildren<Star>(true)) star->OnFollow(starNum, &unit);
    return copy;
}

void SpawnPointRules::CarryStar(const rt::GameObject& at, int starNum, rt::GameObject& unit) {
    rt::GameObject* star = SpawnStar(at, starNum, unit);
    // A unit without a StarCarrier is still followed by the star; it just does not hold it.
    if (auto* carrier = unit.GetComponent<StarCarrier>(); carrier && star) carrier->SetStar(star);
}
