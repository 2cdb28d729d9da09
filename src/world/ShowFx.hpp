#pragma once
// An effect composer: it brings out its effects one after another, each at its own time and
// place around it, and after its life hides what it holds and goes away.
#include "core/EnumList.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"
#include "world/PoolRequest.hpp"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace rt {
class Prefab;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

struct FxData {
    static void Describe(rt::TypeDescription<FxData>& t);

    bool bSpawn = false;
    std::shared_ptr<rt::Prefab> SpawnFx;
    float SpawnTime = 0.0f;  // seconds after the composer began
    EnumList::AXISTYPE SpawnPosType = EnumList::AXISTYPE::World;
    rt::Ref<rt::Transform> tm_SpawnPos;  // where it comes out, when set
    glm::vec3 SpawnPos{0.0f};            // offset from the composer
};

class ShowFx : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<ShowFx>& t);

    bool ObjPool = false;  // effects come from the pools of their templates' names
    rt::Ref<rt::Transform> Tm_Child;
    std::vector<std::string> PoolName = std::vector<std::string>(6);
    std::vector<FxData> FxList;
    float LifeTime = 0.0f;
    float FxSpawnTime = 0.0f;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Spawn(int i);
    void HideChildren();

    PoolRequest pools_;
};
