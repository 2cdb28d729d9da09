// A list kept in hierarchy order against a walk of the loaded scenes, after runs of random changes
// of every kind a stage makes between two reads: objects made, destroyed, moved to another parent,
// to another sibling place or to the persistent scene, switched off and on, and listed components
// added, disabled and destroyed. The sibling lists the walk goes through are checked on the way:
// each object's sibling index is its place in the walk among its siblings.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/HierarchyList.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Engine.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using rt::GameObject;

// Enlists while enabled on an active object, as drawables and colliders do.
class Listed final : public rt::Behaviour {
public:
    explicit Listed(rt::HierarchyList<Listed>& list) : list_(list) {}
    ~Listed() override { list_.Remove(*this); }

protected:
    void OnEnable() override { list_.Add(*this); }
    void OnDisable() override { list_.Remove(*this); }

private:
    rt::HierarchyList<Listed>& list_;
};

class HierarchyListTest : public ::testing::Test {
protected:
    rt::Engine engine;
    rt::HierarchyList<Listed> list{engine};
    std::mt19937 random{12};
    std::vector<GameObject*> objects;  // every object made, destroyed ones dropped

    std::size_t Pick(std::size_t count) { return random() % count; }
    GameObject* AnyObject() { return objects[Pick(objects.size())]; }

    void Make() {
        GameObject* go = GameObject::Create("Object", engine.activeScene(), Pick(4) != 0);
        if (!objects.empty() && Pick(3) != 0) go->transform()->SetParent(AnyObject()->transform(), false);
        for (std::size_t i = Pick(3); i > 0; --i) go->AddComponent<Listed>(list);
        go->SetActive(true);
        objects.push_back(go);
    }

    void DestroyOne() {
        GameObject* doomed = AnyObject();
        std::erase_if(objects, [doomed](GameObject* go) { return go->transform()->IsChildOf(doomed->transform()); });
        rt::DestroyImmediate(doomed);
    }

    void Change() {
        GameObject* go = AnyObject();
        rt::Transform* t = go->transform();
        switch (Pick(9)) {
            case 0: Make(); break;
            case 1: DestroyOne(); break;
            case 2: {
                rt::Transform* parent = Pick(4) == 0 ? nullptr : AnyObject()->transform();
                if (!parent || !parent->IsChildOf(t)) t->SetParent(parent, false);
                break;
            }
            case 3: t->SetSiblingIndex(static_cast<int>(Pick(6))); break;
            case 4: Pick(2) ? t->SetAsFirstSibling() : t->SetAsLastSibling(); break;
            case 5: go->SetActive(!go->activeSelf()); break;
            case 6: {
                const auto listed = go->GetComponents<Listed>();
                if (!listed.empty()) listed[Pick(listed.size())]->SetEnabled(Pick(2) == 0);
                break;
            }
            case 7: {
                const auto listed = go->GetComponents<Listed>();
                if (!listed.empty()) rt::DestroyImmediate(listed[Pick(listed.size())]);
                else go->AddComponent<Listed>(list);
                break;
            }
            case 8:
                if (!t->parent()) rt::DontDestroyOnLoad(go);
                break;
        }
    }

    // The enabled listed components a walk meets, checking sibling indices on the way.
    std::vector<Listed*> Walked() {
        std::vector<Listed*> walked;
        for (rt::Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
            const auto roots = scene->GetRootGameObjects();
            EXPECT_EQ(static_cast<int>(roots.size()), scene->rootCount());
            for (std::size_t i = 0; i < roots.size(); ++i) EXPECT_EQ(roots[i]->transform()->GetSiblingIndex(), i);
            scene->Visit(
                [&walked](GameObject& go) {
                    const rt::Transform* t = go.transform();
                    for (int i = 0; i < t->childCount(); ++i) EXPECT_EQ(t->GetChild(i)->GetSiblingIndex(), i);
                    for (Listed* listed : go.GetComponents<Listed>())
                        if (listed->isActiveAndEnabled()) walked.push_back(listed);
                    return true;
                },
                false);
        }
        return walked;
    }
};

TEST_F(HierarchyListTest, HoldsWhatAWalkFindsInItsOrderAfterEveryRunOfChanges) {
    for (int i = 0; i < 60; ++i) Make();
    for (int run = 0; run < 400; ++run) {
        for (std::size_t changes = 1 + Pick(run % 10 == 0 ? 80 : 6); changes > 0 && objects.size() > 1; --changes)
            Change();
        if (objects.size() < 20) Make();
        const std::vector<Listed*> walked = Walked();
        ASSERT_EQ(list.items(), walked) << "after run " << run;
        ASSERT_EQ(list.size(), walked.size());
        if (HasFailure()) return;
    }
}

}  // namespace
