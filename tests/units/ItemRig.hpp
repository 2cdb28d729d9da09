#pragma once
// The grenade and the mine from their real pools on a small stage: a ground floor with its top at
// y = 0 and a first floor slab with its top at y = 1.5, the blast effect's pool, the stage camera,
// zombies from their template that stand where they are put and take many hits, a wall that can
// split the floors into two blocks, and a record of the mine counters shown and hidden.
#include "core/FloatingIcons.hpp"
#include "core/StageBlocks.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "units/Item_Boom.hpp"
#include "units/Item_Mine.hpp"
#include "units/UnitZombie.hpp"
#include "world/PoolManager.hpp"
#include "world/ZS_Camera.hpp"

#include "support/StageRig.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

class ItemRig : public StageRig {
protected:
    static constexpr int kZombieHp = 100000;
    static constexpr float kFloor1 = 1.5f;  // top of the first floor slab

    // Mine counters as the markers would show them: one slot, its count, and what was hidden.
    struct MineCounters : FloatingIcons {
        int ShowIconMineCount(int showNum, const glm::vec3& pos, int mineCount) override {
            shown.push_back(mineCount);
            at = pos;
            return showNum < 0 ? kSlot : showNum;
        }
        void HideIconMineCount(int uiNum) override { hidden.push_back(uiNum); }
        static constexpr int kSlot = 3;
        std::vector<int> shown;  // the counts, in order
        glm::vec3 at{0.0f};
        std::vector<int> hidden;  // the slots
    };

    // Block 0 left of the wall's middle, block 1 right of it, on every floor.
    struct TwoBlocks : StageBlocks {
        int GetBlockNum(int /*floorNum*/, float posX) const override { return posX < split ? 0 : 1; }
        void OnBlockCombine(int, int, int) override {}
        float split = 1000.0f;
    };

    ItemRig() {
        Box("BG_COLL", -40.0f, -0.5f, 80.0f, 0.5f);
        Box("BG_COLL", -40.0f, kFloor1 - 0.3f, 80.0f, 0.3f);
        camera = AddStageCamera();
        PoolManager* pools = PoolManager::Instance();
        pools->Create_ObjectPool("fx_Boom_0", "Fx/fx_Boom_0", 10);
        pools->Create_ObjectPool("Item_Boom_1", "Prefab/Item/Item_Boom_1", 3);
        pools->Create_ObjectPool("Item_Mine_0", "Prefab/Item/Item_Mine_0", 6);
        auto* marks = rt::GameObject::Create("IconList");
        counters = marks->AddComponent<MineCounters>();
        manager->sc_IconList = counters;
        auto* blocks = rt::GameObject::Create("Blocks");
        twoBlocks = blocks->AddComponent<TwoBlocks>();
        manager->sc_MapCombineCheck = twoBlocks;
    }

    // A wall standing on the ground up to the first floor, its left face at x; the blocks part
    // at its middle.
    void Wall(float x) {
        Box("BG", x, 0.0f, 0.4f, kFloor1 - 0.3f);
        twoBlocks->split = x + 0.2f;
    }

    UnitZombie* Zombie(float x, float y = 0.0f) {
        const auto kind = library.LoadTemplate("Prefab/Chr/Zombie_000");
        if (!kind) throw std::runtime_error("no zombie template");
        auto* zombie = rt::Instantiate(*kind, {x, y, 0.0f}, glm::quat(1, 0, 0, 0))->GetComponent<UnitZombie>();
        zombie->Hp = zombie->CurrentHp = kZombieHp;
        return zombie;
    }
    static int Loss(const UnitZombie* zombie) { return kZombieHp - zombie->CurrentHp; }

    Item_Boom* Grenade(const glm::vec3& at) {
        return PoolManager::Instance()->Show_ObjectPool_Obj<Item_Boom>("Item_Boom_1", at);
    }
    Item_Boom* Throw(EnumList::DIR dir, const glm::vec3& at, int powerMin = 10, int powerMax = 20, bool collBoom = true) {
        Item_Boom* grenade = Grenade(at);
        grenade->ShowBoom(dir, powerMin, powerMax, at, collBoom);
        return grenade;
    }
    Item_Mine* Lay(const glm::vec3& feet, int charges = 1, int powerMin = 10, int powerMax = 20) {
        Item_Mine* mine = PoolManager::Instance()->Show_ObjectPool_Obj<Item_Mine>("Item_Mine_0", feet);
        mine->ShowMine(powerMin, powerMax, charges, feet);
        return mine;
    }

    // Blast effects out now.
    static int BlastsShowing() {
        const auto& pool = PoolManager::Instance()->PoolDic.at("fx_Boom_0").PoolList;
        return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](const auto& go) { return go && go->activeSelf(); }));
    }
    static bool Out(const rt::Behaviour* item) { return !item->gameObject()->activeSelf(); }

    ZS_Camera* camera = nullptr;
    MineCounters* counters = nullptr;
    TwoBlocks* twoBlocks = nullptr;
};
