/*
 * Makes the object pools in steps during loading and then serves objects by name. Init_Pool copies
 * the table into parallel lists; after it, CreateEnd has to be called until it answers true, each
 * call making one pool. From then on the Show functions find the pool in PoolDic and leave the
 * choice of object to ObjectPool.
 */
#include "world/PoolManager.hpp"

#include "platform/content/Instantiate.hpp"
#include "platform/content/Resources.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Transform.hpp"

#include <spdlog/spdlog.h>

#include <array>
#include <string_view>

namespace {

rt::Ref<PoolManager> instance;

// Folder and name joined by a slash give the prefab path, and the name alone is the key for
// requests. The count is how many can be in use before one is taken over: "fx_death02" loads
// "Fx/fx_death02" three times, and a fourth request with all three active restarts the latest.
struct PoolEntry {
    std::string_view folder;
    std::string_view name;
    int count;
};

constexpr std::string_view kChr = "Prefab/Chr";
constexpr std::string_view kFx = "Fx";

// Every pool of the game, in the order they are made while loading.
constexpr std::array<PoolEntry, 59> kPoolTable{{
    {kChr, "Zombie_000", 30},
    {kChr, "Zombie_001", 50},
    {kChr, "Zombie_002", 30},
    {kChr, "Zombie_003", 20},
    {kChr, "Zombie_004", 10},
    {kChr, "Zombie_005", 10},
    {kChr, "Zombie_006", 10},
    {kChr, "Zombie_007", 10},
    {kChr, "Zombie_008", 10},
    {kFx, "fx_GetChr", 2},
    {kFx, "fx_money_Hit", 30},
    {kFx, "fx_money_Hit02", 20},
    {kFx, "fx_Cash_Hit01", 10},
    {kFx, "fx_damage01", 50},
    {kFx, "fx_FireDamage_01", 30},
    {kFx, "fx_death01", 30},
    {kFx, "fx_death02", 3},
    {kFx, "fx_hammer03", 30},
    {kFx, "fx_ChrDamage_01", 10},
    {kFx, "fx_ChrDamage_02", 10},
    {kFx, "fx_Heal01", 3},
    {kFx, "fx_ElectricDamage_01", 20},
    {kFx, "fx_ElectricDamage_02", 20},
    {kFx, "fx_WaterIng_01", 30},
    {kFx, "fx_WaterIn_01", 20},
    {kFx, "fx_weapon0_cast", 25},
    {kFx, "fx_weapon0_hit", 20},
    {kFx, "fx_weapon1_cast", 10},
    {kFx, "fx_weapon2_cast", 20},
    {kFx, "fx_weapon3_cast", 20},
    {kFx, "fx_weapon4_cast", 25},
    {kFx, "fx_weapon5_cast", 5},
    {kFx, "fx_weapon6_cast", 25},
    {kFx, "fx_Pang_001", 20},
    {kFx, "fx_Pang_002", 3},
    {kFx, "fx_Pang_003", 3},
    {kFx, "fx_Pang_004", 3},
    {kFx, "fx_Pang_005", 3},
    {kFx, "fx_Pang_006", 3},
    {kFx, "fx_Pang_007", 3},
    {kFx, "fx_stun01", 20},
    {kFx, "fx_WaterSpawn_01", 10},
    {kFx, "fx_Boom_0", 10},
    {kFx, "fx_DoorOpen_01", 3},
    {kFx, "fx_DoorOpen_02", 3},
    {kFx, "fx_DoorOpen_03", 3},
    {kFx, "fx_DoorOpen_04", 3},
    {kFx, "fx_DoorOpen_05", 3},
    {kFx, "fx_LockOpen_01", 3},
    {kFx, "fx_PlayerSpawn", 3},
    {kChr, "Npc_001", 2},
    {kChr, "Npc_002", 10},
    {kChr, "Npc_003", 2},
    {"Prefab/Item", "Item_Mine_0", 6},
    {"Prefab/Item", "Item_Boom_1", 3},
    {kChr, "SkillMesh_ZombieBoom_01", 6},
    {kChr, "SkillMesh_ZombieBoom_02", 6},
    {"Prefab/Etc", "Dummy_Chr01", 1},
    {"Prefab/Etc", "Dummy_Zombie", 5},
}};

// Where a made object waits, out of every stage's sight, while it is free.
constexpr glm::vec3 kMadeAt{-100.0f, 0.0f, 0.0f};
constexpr glm::vec3 kParkedAt{-100.0f, -1000.0f, 0.0f};

}  // namespace

// Uses the remembered manager, else one found in the scene, else a new object made for it, so
// callers need no null check.
PoolManager* PoolManager::Instance() {
    if (!instance) instance = rt::FindObjectOfType<PoolManager>();
    if (!instance) instance = rt::GameObject::Create("1_ObjectPool")->AddComponent<PoolManager>();
    return instance.get();
}

// The first manager to be remembered stays; a later one does not replace it.
void PoolManager::Awake() {
    if (!instance) instance = this;
}

// Only the lists and the counter start over. Pools already made stay in PoolDic, so a second run
// walks the table again and keeps them.
void PoolManager::Init_Pool() {
    CreateName.clear();
    CreatePath.clear();
    CreateCount.clear();
    TotalCount = 0;
    for (const PoolEntry& entry : kPoolTable) Register(std::string(entry.folder), std::string(entry.name), entry.count);
    bInit = true;
    InitNum = 0;
}

// The three lists grow together, so one index describes the same pool in each.
void PoolManager::Register(const std::string& folder, const std::string& name, int count) {
    CreateName.push_back(name);
    CreatePath.push_back(folder + "/" + name);
    CreateCount.push_back(count);
    TotalCount += count;
}

// The call that makes the last pool still answers false; only the next one answers true. With 59
// pools, call 59 makes the last and call 60 reports the end. With no names registered it answers
// true at once.
bool PoolManager::CreateEnd() {
    if (InitNum >= static_cast<int>(CreateName.size())) return true;
    Create_ObjectPool(CreateName[InitNum], CreatePath[InitNum], CreateCount[InitNum]);
    ++InitNum;
    if (InitNum == static_cast<int>(CreateName.size())) LogMade();
    return false;
}

void PoolManager::Create_ObjectPool(const std::string& name, const std::string& path, int count) {
    if (PoolDic.contains(name)) {
        spdlog::warn("CreateObjectPool Exist : {}", path);
        return;
    }
    // The entry is made before the prefab is loaded. If loading fails, the name stays known with
    // an empty pool, and requests for it give null.
    ObjectPool& pool = PoolDic[name];
    const std::shared_ptr<rt::Prefab> prefab = rt::Resources::Load<rt::Prefab>(path);
    if (!prefab) {
        spdlog::error("Create_ObjectPool Null : {}", name);
        return;
    }
    for (int i = 0; i < count; ++i) {
        // The quaternion takes w first, so this is no rotation.
        rt::GameObject* go = rt::Instantiate(*prefab, kMadeAt, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), transform());
        go->transform()->SetPosition(kParkedAt);
        go->SetName(name + "_" + std::to_string(i));
        // Inactive means free to ObjectPool, so a new object has to be switched off before it can
        // be handed out.
        go->SetActive(false);
        pool.Add(go);
    }
    spdlog::debug("object pool {}: {} objects of {}", name, count, path);
}

// Counts the objects really in the pools, not TotalCount, so a prefab that failed to load is left
// out.
void PoolManager::LogMade() const {
    int objects = 0;
    for (const auto& [name, pool] : PoolDic) objects += static_cast<int>(pool.PoolList.size());
    spdlog::info("object pool: {} pools, {} objects made", PoolDic.size(), objects);
}

// Deactivating is all it takes to give an object back, so every pool is free again after this.
void PoolManager::HideAll() {
    for (auto& [name, pool] : PoolDic) pool.Hide();
}

// Null for an unknown name or a pool with nothing to give; otherwise the object is active at pos.
rt::GameObject* PoolManager::Take(const std::string& name, const glm::vec3& pos) {
    auto found = PoolDic.find(name);
    return found == PoolDic.end() ? nullptr : found->second.Spawn(pos, true);
}

void PoolManager::Show_ObjectPool(const std::string& _name, const glm::vec3& _pos) { Take(_name, _pos); }

// The caller's pointer is written only on success and otherwise keeps its old value, so set it to
// null first to tell the two apart.
void PoolManager::Show_ObjectPool(const std::string& _name, const glm::vec3& _pos, rt::Transform*& _tm) {
    if (rt::GameObject* go = Take(_name, _pos)) _tm = go->transform();
}

void PoolManager::Show_ObjectPool(const std::string& _name, const glm::vec3& _pos, rt::GameObject*& _go) {
    if (rt::GameObject* go = Show_ObjectPool_Go(_name, _pos)) _go = go;
}

// Unlike Take, this logs an unknown name.
rt::GameObject* PoolManager::Show_ObjectPool_Go(const std::string& _name, const glm::vec3& _pos) {
    if (!PoolDic.contains(_name)) {
        spdlog::warn("{}", _name);
        return nullptr;
    }
    return Take(_name, _pos);
}

void PoolManager::Show_ObjectPool_Link(const std::string& _name, rt::Transform* _tm) {
    if (!_tm || !PoolDic.contains(_name)) {
        spdlog::error("{}", _name);
        return;
    }
    // Placed at the target first, then made its child.
    if (rt::GameObject* go = Take(_name, _tm->position())) go->transform()->SetParent(_tm);
}

void PoolManager::LogNullObj(const std::string& name, const glm::vec3& pos) {
    spdlog::warn("Null  {}/({:.1f}, {:.1f}, {:.1f})", name, pos.x, pos.y, pos.z);
}

// Only these two references are described; the pools themselves are built at run time.
void PoolManager::Describe(rt::TypeDescription<PoolManager>& t) {
    t.Field("go_SpawnStar", &PoolManager::go_SpawnStar).Field("tm_Unit", &PoolManager::tm_Unit);
}
