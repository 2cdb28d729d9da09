// An effect composer on a small stage: its effects come out one after another at their offsets,
// from the pools of their templates' names or as copies of the templates, and after its life it
// goes away.
#include "world/ShowFx.hpp"

#include "platform/content/Prefab.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "world/PoolManager.hpp"

#include "support/StageRig.hpp"

#include <vector>

namespace {

class ShowFxTest : public StageRig {
protected:
    // Two blasts, at once one unit right of the composer and 0.3 s later two units right.
    ShowFx* Composer(bool fromPool) {
        auto* go = rt::GameObject::Create("ShowFx_Test");
        go->SetActive(false);
        go->transform()->SetPosition({10.0f, 1.0f, 0.0f});
        auto* fx = go->AddComponent<ShowFx>();
        fx->ObjPool = fromPool;
        fx->LifeTime = 0.5f;
        const auto blast = library.LoadTemplate("Fx/fx_Boom_0");
        fx->FxList = {FxData{false, blast, 0.0f, EnumList::AXISTYPE::World, {}, {1.0f, 0.0f, 0.0f}},
                      FxData{false, blast, 0.3f, EnumList::AXISTYPE::World, {}, {2.0f, 0.0f, 0.0f}}};
        go->SetActive(true);
        return fx;
    }
    std::vector<float> PooledOutAt() const {
        std::vector<float> xs;
        for (const auto& go : PoolManager::Instance()->PoolDic.at("fx_Boom_0").PoolList)
            if (go->activeSelf()) xs.push_back(go->transform()->position().x);
        return xs;
    }
};

TEST_F(ShowFxTest, PooledEffectsComeOutInTurnAtTheirOffsetsAndTheComposerGoesAfterItsLife) {
    PoolManager::Instance()->Create_ObjectPool("fx_Boom_0", "Fx/fx_Boom_0", 3);
    Composer(true);
    Frames(6);
    EXPECT_EQ(PooledOutAt(), std::vector<float>({11.0f}));
    Frames(18);  // 0.4 s
    EXPECT_EQ(PooledOutAt(), std::vector<float>({11.0f, 12.0f}));
    EXPECT_NE(rt::GameObject::Find("ShowFx_Test"), nullptr);
    Frames(12);  // past its half second
    EXPECT_EQ(rt::GameObject::Find("ShowFx_Test"), nullptr);
}

TEST_F(ShowFxTest, WithoutPoolsItMakesCopiesOfItsTemplates) {
    Composer(false);
    Frames(3);
    rt::GameObject* copy = rt::GameObject::Find("fx_Boom_0");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->position(), glm::vec3(11.0f, 1.0f, 0.0f));
}

}  // namespace
