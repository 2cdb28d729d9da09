/*
 * Hands out objects in turn, with num remembering where the next search starts, so reuse is spread
 * over the whole pool.
 */
#include "world/ObjectPool.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

void ObjectPool::Add(rt::GameObject* go) { PoolList.emplace_back(go); }

rt::GameObject* ObjectPool::Spawn(const glm::vec3& pos, bool show) {
    const int count = static_cast<int>(PoolList.size());
    if (count == 0) return nullptr;
    const int start = num;
    for (loop = 0; loop < count; ++loop) {
        rt::GameObject* go = PoolList[num].get();
        num = (num + 1) % count;
        // Skips objects in use and references that no longer hold an object.
        if (!go || go->activeSelf()) continue;
        go->transform()->SetPosition(pos);
        go->SetActive(show);
        return go;
    }
    // Everything is in use: the one handed out most recently starts over at pos.
    return TakeOver((start + count - 1) % count, pos);
}

// After a full search num is back at its start, so the object before it was handed out last: with
// 3 objects and num 0, index 2.
rt::GameObject* ObjectPool::TakeOver(int index, const glm::vec3& pos) {
    rt::GameObject* go = PoolList[index].get();
    if (!go) return nullptr;
    go->transform()->SetPosition(pos);
    go->Restart();
    return go;
}

void ObjectPool::Hide() {
    for (const auto& go : PoolList)
        if (go) go->SetActive(false);
}
