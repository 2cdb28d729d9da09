#pragma once
// The one keeper of the game's object pools: every zombie, NPC, effect, thrown item and blast of
// a stage is made here while the game loads, one pool a frame, and handed out by name after.
// Nothing of those kinds is made during play.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Ref.hpp"
#include "world/ObjectPool.hpp"

#include <glm/vec3.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Prefab;
class Transform;
template <class T>
class TypeDescription;
}  // namespace rt

class PoolManager : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<PoolManager>& t);

    // The loaded scenes' pool keeper; made on an object "1_ObjectPool" when there is none.
    static PoolManager* Instance();

    std::shared_ptr<rt::Prefab> go_SpawnStar;  // the star that rides on a star-carrying unit
    std::map<std::string, ObjectPool> PoolDic;
    rt::Ref<rt::Transform> tm_Unit;
    int InitNum = 0;  // the next registered pool to make
    std::vector<std::string> CreateName;
    std::vector<std::string> CreatePath;
    std::vector<int> CreateCount;
    bool bInit = false;
    int TotalCount = 0;  // objects of every registered pool

    // Registers the game's pool table, in the order the pools are made.
    void Init_Pool();
    // Makes the next registered pool and answers false, or answers true once all are made.
    bool CreateEnd();
    void HideAll();

    // Each takes one object of the named pool, places it at the position and activates it.
    void Show_ObjectPool(const std::string& _name, const glm::vec3& _pos);
    void Show_ObjectPool(const std::string& _name, const glm::vec3& _pos, rt::Transform*& _tm);
    void Show_ObjectPool(const std::string& _name, const glm::vec3& _pos, rt::GameObject*& _go);
    rt::GameObject* Show_ObjectPool_Go(const std::string& _name, const glm::vec3& _pos);
    template <class T>
    T* Show_ObjectPool_Obj(const std::string& _name, const glm::vec3& _pos);
    // The object is taken at _tm's position and rides on _tm.
    void Show_ObjectPool_Link(const std::string& _name, rt::Transform* _tm);

    // Makes one pool of count copies of the template at path, free and out of sight; a template
    // that does not load leaves the pool empty.
    void Create_ObjectPool(const std::string& name, const std::string& path, int count);

protected:
    void Awake() override;

private:
    void Register(const std::string& folder, const std::string& name, int count);
    // The pool's object, or null when there is no such pool or it has nothing to give.
    rt::GameObject* Take(const std::string& name, const glm::vec3& pos);
    static void LogNullObj(const std::string& name, const glm::vec3& pos);
    void LogMade() const;
};

template <class T>
T* PoolManager::Show_ObjectPool_Obj(const std::string& _name, const glm::vec3& _pos) {
    if (!PoolDic.contains(_name)) {
        LogNullObj(_name, _pos);
        return nullptr;
    }
    rt::GameObject* go = Take(_name, _pos);
    return go ? go->GetComponent<T>() : nullptr;
}
