// The weapon models on the loading scene's hero: which model hangs in the hand and which on the
// holsters for each weapon slot, gun numbers a save file got wrong, the survivors' set, the
// preview dummy's set, one hammer model for every hammer, and the manager building the played
// hero's set from his equipment.
#include "world/ItemAttach.hpp"

#include "core/Info.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/render/ShapePainter.hpp"
#include "platform/render/ShapeRenderer.hpp"
#include "units/UnitNpc.hpp"
#include "units/UnitPlayer.hpp"

#include "platform/WarningLog.hpp"
#include "support/EnumPrint.hpp"
#include "support/StageRig.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using EQUIPWEAPON = EnumList::EQUIPWEAPON;

// Each test gets a fresh fixture from gtest, so the hero, his models and the weapon marker never
// carry over from one test to the next. The raw pointers below are looked up once in the
// constructor and point into that hero's hierarchy.
class ItemAttachTest : public StageRig {
protected:
    ItemAttachTest() {
        hero = AddHero();
        weapons = hero->GetComponent<ItemAttach>();
        // Where() tells the places apart by comparing parent pointers with these three, so a
        // failed lookup would spoil its answers; the first test checks that none of them is null.
        hand = Info::GetFindTm("Bip001 R Hand", hero->transform());
        gunHolster = Info::GetFindTm("tm_GunAttach", hero->transform());
        hammerHolster = Info::GetFindTm("tm_HammerAttach", hero->transform());
    }

    // The template name of the model in a slot, "" for an empty slot.
    std::string Model(int slot) const {
        // at() throws on a slot outside the list, while a slot that exists but holds nothing gives
        // the empty string. The tests rely on that difference when they ask for slot 3.
        const auto& go = weapons->go_WeaponList.at(slot);
        return go ? go->name() : "";
    }
    // Where a slot's model hangs: "hand", "gun holster", "hammer holster", "" when empty.
    std::string Where(int slot) const {
        // Only the direct parent counts, compared by identity and not by name. A model hung one
        // level deeper, or on another character's bones, comes out as "elsewhere".
        const auto& go = weapons->go_WeaponList.at(slot);
        if (!go) return "";
        const rt::Transform* at = go->transform()->parent();
        return at == hand ? "hand" : at == gunHolster ? "gun holster" : at == hammerHolster ? "hammer holster" : "elsewhere";
    }
    // Models of that name anywhere on the hero.
    int Count(const std::string& name) const {
        // Walks the whole hierarchy with an explicit stack. Only children are compared, so the
        // hero's own name is not counted. Switched-off models do count, which the preview dummy's
        // test needs.
        int n = 0;
        std::vector<rt::Transform*> open{hero->transform()};
        while (!open.empty()) {
            rt::Transform* tm = open.back();
            open.pop_back();
            for (int i = 0; i < tm->childCount(); ++i) {
                rt::Transform* child = tm->GetChild(i);
                if (child->gameObject()->name() == name) ++n;
                open.push_back(child);
            }
        }
        return n;
    }

    UnitPlayer* hero = nullptr;
    ItemAttach* weapons = nullptr;
    rt::Transform* hand = nullptr;
    rt::Transform* gunHolster = nullptr;
    rt::Transform* hammerHolster = nullptr;
};

TEST_F(ItemAttachTest, TheHeroHasTheBonesHisWeaponsHangOn) {
    // This one has to stop the test, because the next line dereferences the pointer; the bone
    // checks can fail side by side.
    ASSERT_NE(weapons, nullptr);
    EXPECT_EQ(weapons->Type, ItemAttach::TYPE::Chr);
    EXPECT_NE(hand, nullptr);
    EXPECT_NE(gunHolster, nullptr);
    EXPECT_NE(hammerHolster, nullptr);
    EXPECT_NE(Info::GetFindTm("Bip001 Neck", hero->transform()), nullptr);
}

TEST_F(ItemAttachTest, EveryWeaponModelIsDrawnWithAShapeOfItsOwn) {
    std::vector<std::string> paths;
    for (int gun = 0; gun < ItemAttach::GunModelCount; ++gun) paths.push_back(ItemAttach::GunModelPath(gun));
    paths.push_back(ItemAttach::HammerModelPath());
    // A set drops duplicates: if two models used the same shape, it would end up one entry shorter
    // than the list of paths, and the last check would fail.
    std::set<std::string> shapes;
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        const auto model = library.LoadTemplate(path);
        // A missing template ends the test here, since the next step dereferences it.
        ASSERT_TRUE(model);
        rt::GameObject* go = rt::Instantiate(*model);
        const auto* shape = go->GetComponent<rt::ShapeRenderer>();
        ASSERT_NE(shape, nullptr);
        EXPECT_TRUE(rt::ShapePainter::Knows(shape->shape)) << shape->shape;
        shapes.insert(shape->shape);
    }
    EXPECT_EQ(shapes.size(), paths.size());
}

TEST_F(ItemAttachTest, EachSlotPutsItsWeaponInTheHandAndTheOthersOnTheirHolsters) {
    struct Case {
        EQUIPWEAPON slot;
        // Goes to Init as the gun for slot 1; -1 means there is no second gun, and slot 1 must
        // then stay empty.
        int secondGun;
        std::vector<std::string> where;  // slot 0, 1, 2
    };
    // Armor and Item are not weapons held in the hand, so they give the same layout as Gun_0,
    // although Equip still records the value that was asked for.
    const std::vector<Case> cases = {
        {EQUIPWEAPON::Gun_0, 5, {"hand", "gun holster", "hammer holster"}},
        {EQUIPWEAPON::Gun_1, 5, {"gun holster", "hand", "hammer holster"}},
        {EQUIPWEAPON::Hammer, 5, {"gun holster", "gun holster", "hand"}},
        {EQUIPWEAPON::Armor, 5, {"hand", "gun holster", "hammer holster"}},
        {EQUIPWEAPON::Item, 5, {"hand", "gun holster", "hammer holster"}},
        // Without a second gun, asking for it leaves the hand empty.
        {EQUIPWEAPON::Gun_1, -1, {"gun holster", "", "hammer holster"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slot << ", second gun " << c.secondGun);
        // Building anew in each pass puts the models back on their holsters, whatever the previous
        // case left in the hand. The hammer is number 2 here, yet its model is expected to be
        // item_hammer0.
        weapons->Init(0, 3, c.secondGun, 2);
        // Fresh models start on their holsters.
        EXPECT_EQ(Where(0), "gun holster");
        EXPECT_EQ(Where(2), "hammer holster");
        // Clears the marker of the last weapon, so that the request below is carried out and not
        // taken for a repeat.
        weapons->OnWeaponEquip_Init();
        weapons->SetWeaponEquip(c.slot);
        EXPECT_EQ(weapons->Equip, c.slot);
        EXPECT_EQ(Model(0), "item_gun3");
        EXPECT_EQ(Model(1), c.secondGun == -1 ? "" : "item_gun5");
        EXPECT_EQ(Model(2), "item_hammer0");
        EXPECT_EQ(Model(3), "");
        // An empty slot gives "" from Where(), which is what the last case expects for slot 1.
        for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Where(slot), c.where[slot]) << "slot " << slot;
        // After the moves between hand and holster the model must sit exactly on its attach point,
        // with no offset left from the old parent.
        EXPECT_EQ(weapons->go_WeaponList[0]->transform()->localPosition(), glm::vec3(0.0f));
    }
}

TEST_F(ItemAttachTest, TheSameWeaponAskedForAgainStaysPutUntilTheMarkerIsCleared) {
    weapons->Init(0, 0, 1, 0);
    weapons->SetWeaponEquip(EQUIPWEAPON::Gun_1);
    // The rest of the test means something only if the gun really reached the hand first.
    ASSERT_EQ(Where(1), "hand");
    // Moved by hand: asking for the same weapon does not put it back.
    weapons->go_WeaponList[1]->transform()->SetParent(gunHolster, false);
    // The marker still says Gun_1, so this request changes nothing, and the gun stays on the
    // holster where the line above put it.
    weapons->SetWeaponEquip(EQUIPWEAPON::Gun_1);
    EXPECT_EQ(Where(1), "gun holster");
    // With the marker cleared, the same request counts as new and hangs the gun in the hand again.
    weapons->OnWeaponEquip_Init();
    weapons->SetWeaponEquip(EQUIPWEAPON::Gun_1);
    EXPECT_EQ(Where(1), "hand");
}

TEST_F(ItemAttachTest, BuildingAgainReplacesTheModelsInsteadOfAddingToThem) {
    weapons->Init(0, 2, 4, 0);
    weapons->Init(0, 2, 4, 0);
    // The last build uses another first gun and no second one, so guns 2 and 4 must both vanish.
    // No frame runs before the counts, so the old models have to be out of the hierarchy when Init
    // returns. Were they kept, there would be three hammers instead of one.
    weapons->Init(0, 6, -1, 0);
    EXPECT_EQ(Count("item_gun2"), 0);
    EXPECT_EQ(Count("item_gun4"), 0);
    EXPECT_EQ(Count("item_gun6"), 1);
    EXPECT_EQ(Count("item_hammer0"), 1);
}

TEST_F(ItemAttachTest, GunNumbersOutsideTheSevenGunsTakeTheNearestAndAreToldOnce) {
    struct Case {
        int first, second;
        std::string firstModel, secondModel;
    };
    // Numbers are clamped to 0..6: -3 becomes 0, and 9 becomes 6. As a second gun, -2 is an
    // invalid number and becomes gun 0, unlike -1, which means no gun. The last row holds the two
    // valid ends, which stay as they are.
    const std::vector<Case> cases = {
        {-3, 9, "item_gun0", "item_gun6"},
        {7, -2, "item_gun6", "item_gun0"},
        {0, 6, "item_gun0", "item_gun6"},
    };
    // Has to exist before the first Init to catch its warning. The cases hold four bad numbers
    // (-3, 9, 7 and -2), but only the first, -3, may leave a line.
    WarningLog log;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ", " << c.second);
        weapons->Init(0, c.first, c.second, 0);
        EXPECT_EQ(Model(0), c.firstModel);
        EXPECT_EQ(Model(1), c.secondModel);
    }
    EXPECT_EQ(log.Lines(), 1) << log.Text();
    EXPECT_NE(log.Text().find("no gun model -3"), std::string::npos) << log.Text();
}

TEST_F(ItemAttachTest, OneHammerModelServesEveryHammer) {
    // The hammer number changes with each pass while the model name must not.
    for (int hammer = 0; hammer < Info::GetInvenItemCount(3); ++hammer) {
        SCOPED_TRACE(hammer);
        weapons->Init(0, 1, 2, hammer);
        EXPECT_EQ(Model(2), "item_hammer0");
    }
}

TEST_F(ItemAttachTest, ASurvivorsSetHangsGunsTwoAndOneAndTheHammerOnTheirHolsters) {
    // A survivor's set is built with these numbers; the dummy's gun switch does nothing to it.
    weapons->Init(0, 2, 1, 1);
    // This set is of type Chr, so the call must neither move a gun nor set Equip, which is still
    // None at the end because no weapon was ever asked for.
    weapons->SetDummyGunEquip(EQUIPWEAPON::Gun_0, 2);
    EXPECT_EQ(Model(0), "item_gun2");
    EXPECT_EQ(Model(1), "item_gun1");
    EXPECT_EQ(Model(2), "item_hammer0");
    EXPECT_EQ(Where(0), "gun holster");
    EXPECT_EQ(Where(1), "gun holster");
    EXPECT_EQ(Where(2), "hammer holster");
    EXPECT_EQ(weapons->Equip, EQUIPWEAPON::None);
}

TEST_F(ItemAttachTest, EverySurvivorAndGunmanMakesItsModelsTheFirstTimeItComesOut) {
    for (const std::string kind : {"Npc_001", "Npc_002", "Npc_003"}) {
        SCOPED_TRACE(kind);
        const auto npcKind = library.LoadTemplate("Prefab/Chr/" + kind);
        ASSERT_TRUE(npcKind);
        // No frame is run after this, so the checks below show that the models already exist when
        // Instantiate returns.
        rt::GameObject* npc = rt::Instantiate(*npcKind, {2.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
        ItemAttach* set = npc->GetComponent<ItemAttach>();
        ASSERT_NE(set, nullptr);
        EXPECT_TRUE(npc->GetComponent<UnitNpc>()->bNpcInit);
        const auto& list = set->go_WeaponList;
        // All three must exist before their names and parents are read.
        ASSERT_TRUE(list[0] && list[1] && list[2]);
        EXPECT_EQ(list[0]->name(), "item_gun2");
        EXPECT_EQ(list[1]->name(), "item_gun1");
        EXPECT_EQ(list[2]->name(), "item_hammer0");
        // Hides the fixture's member of the same name on purpose of the comparison: the models
        // must hang on this character's own bones, not on the hero's.
        const rt::Transform* gunHolster = Info::GetFindTm("tm_GunAttach", npc->transform());
        EXPECT_EQ(list[0]->transform()->parent(), gunHolster);
        EXPECT_EQ(list[1]->transform()->parent(), gunHolster);
        EXPECT_EQ(list[2]->transform()->parent(), Info::GetFindTm("tm_HammerAttach", npc->transform()));
        // Back from the pool, it keeps the models it made.
        const rt::GameObject* first = list[0].get();
        npc->SetActive(false);
        npc->SetActive(true);
        // Comparing addresses shows that it is the same object; a rebuilt model could carry the
        // same name.
        EXPECT_EQ(set->go_WeaponList[0].get(), first);
    }
}

TEST_F(ItemAttachTest, ThePreviewDummyHoldsEveryGunAndShowsOne) {
    // The type must be set before Init, which decides by it whether to build the holstered set or
    // the row of guns in the hand.
    weapons->Type = ItemAttach::TYPE::Dummy;
    weapons->Init(0, 3, 4, 0);
    weapons->Init(0, 3, 4, 0);  // the seven guns are made once
    ASSERT_EQ(weapons->go_DummyItemGunList.size(), 7u);
    EXPECT_EQ(Count("item_gun3"), 1);
    // One digit per gun in order of its number, then H or - for the hammer. "0001000-" means that
    // gun 3 is on and the hammer is off.
    const auto shown = [&] {
        std::string s;
        for (const auto& gun : weapons->go_DummyItemGunList) s += gun->activeSelf() ? '1' : '0';
        return s + (weapons->go_WeaponList[2]->activeSelf() ? "H" : "-");
    };
    for (const auto& gun : weapons->go_DummyItemGunList) EXPECT_EQ(gun->transform()->parent(), hand);
    EXPECT_EQ(Where(2), "hand");
    EXPECT_EQ(shown(), "0000000-");
    weapons->SetDummyGunEquip(EQUIPWEAPON::Gun_0, 3);
    EXPECT_EQ(shown(), "0000000-") << "nothing while no weapon was ever switched to";
    // Only gives Equip a value other than None; until then SetDummyGunEquip does nothing, as the
    // check above shows.
    weapons->SetWeaponEquip(EQUIPWEAPON::Gun_1);
    struct Step {
        EQUIPWEAPON weapon;
        int gun;
        std::string shown;
    };
    // The steps build on each other. Gun_1 with gun 2 changes nothing, so gun 6 from the step
    // before is still showing. Gun 9 is not clamped as in Init: no gun has that number, so all of
    // them go dark.
    for (const Step& s : std::vector<Step>{{EQUIPWEAPON::Gun_0, 3, "0001000-"},
                                           {EQUIPWEAPON::Hammer, 3, "0000000H"},
                                           {EQUIPWEAPON::Gun_0, 6, "0000001-"},
                                           {EQUIPWEAPON::Gun_1, 2, "0000001-"},
                                           {EQUIPWEAPON::Gun_0, 9, "0000000-"}}) {
        SCOPED_TRACE(testing::Message() << s.weapon << " gun " << s.gun);
        weapons->SetDummyGunEquip(s.weapon, s.gun);
        EXPECT_EQ(shown(), s.shown);
    }
}

TEST_F(ItemAttachTest, TheManagerBuildsThePlayedHerosSetFromHisEquipment) {
    manager->sc_ItemAttach = {weapons};
    // A copy is changed and then written back, so the other equipment entries keep their values.
    InGameInfo::EquipArray equip = manager->GetItemEquipInfo(0);
    equip[static_cast<std::size_t>(EQUIPWEAPON::Gun_0)] = 4;
    equip[static_cast<std::size_t>(EQUIPWEAPON::Gun_1)] = 6;
    equip[static_cast<std::size_t>(EQUIPWEAPON::Hammer)] = 3;
    manager->SetItemEquipInfo(0, equip);
    // Builds the models from the equipment just stored, and leaves the second gun in the hand.
    manager->WeaponEquip_Init();
    EXPECT_EQ(Model(0), "item_gun4");
    EXPECT_EQ(Model(1), "item_gun6");
    EXPECT_EQ(Model(2), "item_hammer0");
    EXPECT_EQ(Where(1), "hand");
    manager->SetWeaponEquip(EQUIPWEAPON::Hammer);
    EXPECT_EQ(Where(2), "hand");
    EXPECT_EQ(Where(1), "gun holster");
}

TEST_F(ItemAttachTest, RunningTheHeroTakesHisLastUsedGunInHand) {
    Box("BG_COLL", -10, -0.5f, 60, 0.5f);
    manager->sc_ItemAttach = {weapons};
    weapons->Init(0, 0, 1, 0);
    // Starts with the hammer in hand, so that a gun turning up there can only come from the
    // running.
    weapons->SetWeaponEquip(EQUIPWEAPON::Hammer);
    Play({0, 0, 0});
    // Slot 1 comes first and replaces the hammer, then slot 0 replaces slot 1, so each pass needs
    // a real change.
    for (int button : {1, 0}) {
        SCOPED_TRACE(button);
        hero->SelectGunBtnNum = button;
        Frames(10, [&] { manager->btn_Move(EnumList::DIR::Right); });
        EXPECT_EQ(Where(button), "hand");
        EXPECT_EQ(Where(2), "hammer holster");
    }
}

}  // namespace
