// The pool keeper on a small content folder: how pools are made, handed out, taken over when
// full, and what every kind of request does when there is nothing to hand out.
#include "world/PoolManager.hpp"

#include "app/GameTypes.hpp"
#include "core/Manager.hpp"
#include "core/ObjectPoolRelay.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Engine.hpp"

#include "platform/WarningLog.hpp"
#include "support/TempDataFolder.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Exercises a keeper of ready-made objects on a pool of three called "fx_Three". An object is free
// while it is switched off: a request moves the next free one to the wanted spot and switches it
// on, and the taker gives it back with SetActive(false). EnableCount counts the switch-ons, which
// tells a restarted object from one left alone. One table of request forms serves both the test
// for an unknown pool and the one for an empty pool. Three() has to run before the helpers that
// look into the pool.
class EnableCount : public rt::Behaviour {
public:
    int enabled = 0;

protected:
    void OnEnable() override { ++enabled; }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest() {
        RegisterGameTypes(registry);
        // Registered by name so that the template in the content folder can carry this test's
        // component.
        registry.Component<EnableCount>("EnableCount");
    }

    // A pool "fx_Three" of three counting objects.
    PoolManager& Three() {
        // Sets the member that Object and Enabled read, so they may only be used after this call.
        pools = PoolManager::Instance();
        pools->Create_ObjectPool("fx_Three", "Fx/fx_Three", 3);
        return *pools;
    }
    // Both lookups use at(), so a missing pool or index throws and fails the test instead of
    // reading past the end.
    rt::GameObject* Object(int i) const { return pools->PoolDic.at("fx_Three").PoolList.at(i).get(); }
    int Enabled(int i) const { return Object(i)->GetComponent<EnableCount>()->enabled; }
    std::string NameOf(rt::GameObject* go) const { return go ? go->name() : "none"; }

    // Declared first, so the folder exists before the engine is built and goes only after it.
    TempDataFolder data;
    rt::Engine engine;
    rt::TypeRegistry registry;
    rt::ContentLibrary library{registry, KESTRUNE_TEST_DIR "/fixtures/object-pool"};
    PoolManager* pools = nullptr;
};

TEST_F(ObjectPoolTest, MadeObjectsAreNamedInOrderParkedUnderTheKeeperAndFree) {
    PoolManager& keeper = Three();
    EXPECT_EQ(keeper.gameObject()->name(), "1_ObjectPool");
    EXPECT_EQ(PoolManager::Instance(), &keeper);
    for (int i = 0; i < 3; ++i) {
        rt::GameObject* go = Object(i);
        EXPECT_EQ(go->name(), "fx_Three_" + std::to_string(i));
        EXPECT_EQ(go->transform()->parent(), keeper.transform());
        EXPECT_EQ(go->transform()->position(), glm::vec3(-100, -1000, 0));
        EXPECT_FALSE(go->activeSelf());
    }

    // Starts listening only now, so the log holds just what the second creation writes; that call
    // leaves the three objects as they are.
    WarningLog log;
    keeper.Create_ObjectPool("fx_Three", "Fx/fx_Three", 3);
    EXPECT_EQ(log.Text(), "warning CreateObjectPool Exist : Fx/fx_Three\n");
    EXPECT_EQ(keeper.PoolDic.at("fx_Three").PoolList.size(), 3u);
}

TEST_F(ObjectPoolTest, FreeObjectsGoOutInCreationOrderWrappingAroundAndSkippingBusyOnes) {
    PoolManager& keeper = Three();
    std::vector<std::string> handedOut;
    // Notes each name in order and returns the object, so that the caller decides whether it is
    // freed or stays busy.
    const auto request = [&] {
        rt::GameObject* go = keeper.Show_ObjectPool_Go("fx_Three", {1, 2, 0});
        handedOut.push_back(NameOf(go));
        return go;
    };
    // _0 is free again at once, yet the next request gives _1: the search goes on from behind the
    // last object handed out, not from the start.
    request()->SetActive(false);
    request()->SetActive(false);
    request();         // _2 stays busy
    request();         // wraps to _0, which stays busy too
    request()->SetActive(false);  // _1
    request();         // _2 and _0 are busy: back to _1
    EXPECT_EQ(handedOut,
              (std::vector<std::string>{"fx_Three_0", "fx_Three_1", "fx_Three_2", "fx_Three_0", "fx_Three_1", "fx_Three_1"}));
    EXPECT_EQ(Object(1)->transform()->position(), glm::vec3(1, 2, 0));
    EXPECT_TRUE(Object(1)->activeSelf());
}

TEST_F(ObjectPoolTest, AFullPoolRestartsTheObjectHandedOutLastAndKeepsItsCursor) {
    PoolManager& keeper = Three();
    for (int i = 0; i < 3; ++i) keeper.Show_ObjectPool("fx_Three", {float(i), 0, 0});
    // Counts are compared with these, not with fixed numbers, so switch-ons from making the pool
    // do not matter.
    const std::vector<int> before{Enabled(0), Enabled(1), Enabled(2)};

    // Three requests brought the cursor round to 0 and nothing is free, so the entry before the
    // cursor is taken over: before 0 comes 2.
    rt::GameObject* fourth = keeper.Show_ObjectPool_Go("fx_Three", {7, 1, 0});
    EXPECT_EQ(NameOf(fourth), "fx_Three_2");
    EXPECT_EQ(fourth->transform()->position(), glm::vec3(7, 1, 0));
    EXPECT_TRUE(fourth->activeSelf());
    // Switched off and on again, so its enable steps ran afresh; the others were left alone.
    EXPECT_EQ((std::vector<int>{Enabled(0), Enabled(1), Enabled(2)}),
              (std::vector<int>{before[0], before[1], before[2] + 1}));

    // The cursor stayed at the start, so the first object freed is the next one out.
    Object(0)->SetActive(false);
    EXPECT_EQ(NameOf(keeper.Show_ObjectPool_Go("fx_Three", {0, 0, 0})), "fx_Three_0");
}

TEST_F(ObjectPoolTest, EveryFormTakesItsObjectAndHandsBackWhatItPromises) {
    PoolManager& keeper = Three();
    rt::Transform* tm = nullptr;
    keeper.Show_ObjectPool("fx_Three", {1, 0, 0}, tm);
    EXPECT_EQ(tm, Object(0)->transform());
    rt::GameObject* go = nullptr;
    keeper.Show_ObjectPool("fx_Three", {2, 0, 0}, go);
    EXPECT_EQ(go, Object(1));
    // This form returns a component of the object instead of the object itself.
    EXPECT_EQ(keeper.Show_ObjectPool_Obj<EnableCount>("fx_Three", {3, 0, 0}), Object(2)->GetComponent<EnableCount>());
    EXPECT_EQ(Object(2)->transform()->position(), glm::vec3(3, 0, 0));

    // Frees all three at once. The cursor has gone round to 0, which is why the link below takes
    // Object(0).
    keeper.HideAll();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Object(i)->activeSelf());

    auto* rider = rt::GameObject::Create("Rider");
    rider->transform()->SetPosition({4, 5, 0});
    // Linking takes the object out from under the keeper, hangs it on the rider and puts it at the
    // rider's position.
    keeper.Show_ObjectPool_Link("fx_Three", rider->transform());
    EXPECT_EQ(Object(0)->transform()->parent(), rider->transform());
    EXPECT_EQ(Object(0)->transform()->position(), glm::vec3(4, 5, 0));
    EXPECT_TRUE(Object(0)->activeSelf());
}

// What each form answers and writes to the log when the request cannot be served.
struct Refusal {
    std::string form;
    std::function<bool(PoolManager&, const std::string&)> request;  // true when an object came back
    std::string log;                                               // for the pool name "Nope"
};

const std::vector<Refusal>& Refusals() {
    // Callers see different things on failure: the plain and transform forms stay silent, the
    // object forms warn with the pool's name, Obj adds the position, and Link logs an error.
    static const std::vector<Refusal> table{
        {"plain", [](PoolManager& p, const std::string& n) { p.Show_ObjectPool(n, {1, 2, 0}); return false; }, ""},
        {"ref transform",
         [](PoolManager& p, const std::string& n) {
             // Starts as null, so the check after the call shows whether the form wrote an object
             // into it.
             rt::Transform* tm = nullptr;
             p.Show_ObjectPool(n, {1, 2, 0}, tm);
             return tm != nullptr;
         },
         ""},
        {"ref object",
         [](PoolManager& p, const std::string& n) {
             rt::GameObject* go = nullptr;
             p.Show_ObjectPool(n, {1, 2, 0}, go);
             return go != nullptr;
         },
         "warning Nope\n"},
        {"Go", [](PoolManager& p, const std::string& n) { return p.Show_ObjectPool_Go(n, {1, 2, 0}) != nullptr; },
         "warning Nope\n"},
        {"Obj",
         [](PoolManager& p, const std::string& n) { return p.Show_ObjectPool_Obj<EnableCount>(n, {1, 2, 0}) != nullptr; },
         "warning Null  Nope/(1.0, 2.0, 0.0)\n"},
        {"Link",
         [](PoolManager& p, const std::string& n) {
             // Link returns nothing, so a child under a fresh rider is the sign that an object was
             // taken.
             auto* rider = rt::GameObject::Create("Rider");
             p.Show_ObjectPool_Link(n, rider->transform());
             return rider->transform()->childCount() > 0;
         },
         "error Nope\n"},
    };
    return table;
}

TEST_F(ObjectPoolTest, ARequestForAPoolThatDoesNotExistGivesNothingAndLogsAsEachFormDoes) {
    // A filled pool is there on purpose: the last check shows that no request fell back on its
    // objects.
    PoolManager& keeper = Three();
    for (const Refusal& refusal : Refusals()) {
        // A new log for each form, so one form's text cannot run into the next one's.
        WarningLog log;
        EXPECT_FALSE(refusal.request(keeper, "Nope")) << refusal.form;
        EXPECT_EQ(log.Text(), refusal.log) << refusal.form;
    }
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Object(i)->activeSelf());
}

TEST_F(ObjectPoolTest, APoolWhoseTemplateDoesNotLoadStaysEmptyAndServesNothingQuietly) {
    pools = PoolManager::Instance();
    {
        // The inner block ends this log before the loop below opens its own.
        WarningLog log;
        pools->Create_ObjectPool("fx_Gone", "Fx/fx_Gone", 4);
        EXPECT_EQ(log.Text(), "error Create_ObjectPool Null : fx_Gone\n");
    }
    // The name is registered even though nothing could be made, and that makes an empty pool
    // differ from an unknown one.
    ASSERT_TRUE(pools->PoolDic.contains("fx_Gone"));
    EXPECT_TRUE(pools->PoolDic.at("fx_Gone").PoolList.empty());
    for (const Refusal& refusal : Refusals()) {
        WarningLog log;
        EXPECT_FALSE(refusal.request(*pools, "fx_Gone")) << refusal.form;
        // Every form is silent here, so the table's own `log` text, written for an unknown pool,
        // is not used.
        EXPECT_EQ(log.Text(), "") << refusal.form;
    }
}

TEST_F(ObjectPoolTest, LinkingWithoutATransformIsReportedAndTakesNothing) {
    PoolManager& keeper = Three();
    WarningLog log;
    keeper.Show_ObjectPool_Link("fx_Three", nullptr);
    // The same kind of message as for an unknown pool: only the pool's name, not that the
    // transform was missing.
    EXPECT_EQ(log.Text(), "error fx_Three\n");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Object(i)->activeSelf());
    EXPECT_EQ(NameOf(keeper.Show_ObjectPool_Go("fx_Three", {0, 0, 0})), "fx_Three_0");  // the cursor did not move
}

TEST_F(ObjectPoolTest, TheTableRegistersFiftyNinePoolsAndEachCallMakesOne) {
    pools = PoolManager::Instance();
    pools->Init_Pool();
    pools->Init_Pool();  // registering again starts over rather than doubling
    EXPECT_TRUE(pools->bInit);
    ASSERT_EQ(pools->CreateName.size(), 59u);
    // The sum of all CreateCount entries; a second registration that added to the first would give
    // 1576.
    EXPECT_EQ(pools->TotalCount, 788);
    // CreateName, CreatePath and CreateCount run side by side, so one index describes one pool in
    // all three.
    EXPECT_EQ(pools->CreatePath.front(), "Prefab/Chr/Zombie_000");
    EXPECT_EQ(pools->CreateCount[1], 50);
    EXPECT_EQ(pools->CreatePath[9], "Fx/fx_GetChr");
    EXPECT_EQ(pools->CreatePath[53], "Prefab/Item/Item_Mine_0");
    EXPECT_EQ(pools->CreatePath.back(), "Prefab/Etc/Dummy_Zombie");

    WarningLog log;  // this folder holds none of the game's templates
    // The call that makes the 59th pool still answers false; only the next one, finding nothing
    // left to make, answers true. Further calls stay true and add nothing.
    for (int made = 1; made <= 59; ++made) {
        ASSERT_FALSE(pools->CreateEnd());
        EXPECT_EQ(pools->InitNum, made);
        EXPECT_EQ(pools->PoolDic.size(), static_cast<std::size_t>(made));
    }
    EXPECT_TRUE(pools->CreateEnd());
    EXPECT_TRUE(pools->CreateEnd());
    EXPECT_EQ(pools->PoolDic.size(), 59u);
}

TEST_F(ObjectPoolTest, AManagerWithoutItsKeeperRelaysToTheScenesOwn) {
    Manager* manager = Manager::Instance();
    // The case needs a manager that has not been given a keeper yet.
    ASSERT_FALSE(manager->sc_PoolManager);
    manager->Pools().Init_Pool();
    // Asking for Pools() was enough to fill the manager's empty field with the keeper of the
    // scene.
    EXPECT_EQ(manager->sc_PoolManager.get(), PoolManager::Instance());
    WarningLog log;  // this folder holds none of the game's templates
    // False means that the list is not finished; the call has made exactly one pool, the first of
    // the table.
    EXPECT_FALSE(manager->ObjectPoolCreateEnd());
    EXPECT_EQ(manager->sc_PoolManager->PoolDic.size(), 1u);
    EXPECT_EQ(log.Text(), "error Create_ObjectPool Null : Zombie_000\n");
}

}  // namespace
