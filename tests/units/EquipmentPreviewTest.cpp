// The upgrade screen's equipment preview in a scene of its own, with the real hero's combat, the
// practice templates and the preview prefab: damage numbers follow the gun's upgrade level, the
// practice zombies never fall whatever hits them, a new choice changes the demonstration at once,
// never more than five zombies stand there, and the armors show their timed bonus.
#include "core/FloatingIcons.hpp"
#include "core/InGameInfo.hpp"
#include "core/UnitRoster.hpp"
#include "meta/up_DamagePlotter.hpp"
#include "platform/content/Document.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Random.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Sprite.hpp"
#include "presentation/FollowText.hpp"
#include "units/DummyPlayer.hpp"
#include "units/DummyZombie.hpp"
#include "units/up_Dummy.hpp"
#include "world/ItemAttach.hpp"
#include "world/PoolManager.hpp"

#include "support/StageRig.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace {

using EQUIPWEAPON = EnumList::EQUIPWEAPON;

const std::filesystem::path kScene = std::filesystem::path(KESTRUNE_TEST_DIR) / "fixtures" / "preview" / "Preview.scene.json";

// The damage numbers the practice zombies ask the markers for.
class DamageLog : public FloatingIcons {
public:
    // In the order of the hits. The tests clear it to start a new measurement.
    std::vector<int> numbers;
    // The base is not called, so a hit is only written down.
    void ShowIconDamage(const glm::vec3& /*pos*/, int n) override { numbers.push_back(n); }
};

// Needs at least one number, as an empty list would divide zero by zero; the caller asserts the
// sizes first.
double Mean(const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size()); }

// Sets up a played hero, the pools and the preview scene, and wakes the preview only when all of
// it is in place. The tests then make a choice, let time pass and read the logged damage and the
// actors' state.
class EquipmentPreviewTest : public StageRig {
protected:
    EquipmentPreviewTest() {
        // A fixed seed makes the random rolls the same in every run.
        rt::Random::Seed(7);
        // The played hero is there, out of sight, as on the upgrade screen.
        AddHero()->gameObject()->SetActive(false);
        // The pools have to exist before the preview wakes, because it takes its hero and zombies
        // from them.
        PoolManager* pools = PoolManager::Instance();
        pools->Create_ObjectPool("Dummy_Chr01", "Prefab/Etc/Dummy_Chr01", 1);
        // More than the preview may take.
        pools->Create_ObjectPool("Dummy_Zombie", "Prefab/Etc/Dummy_Zombie", 8);
        for (const char* fx : {"fx_damage01", "fx_stun01", "fx_Heal01", "fx_weapon0_hit", "fx_FireDamage_01",
                               "fx_ElectricDamage_02"})
            pools->Create_ObjectPool(fx, std::string("Fx/") + fx, 10);

        std::ifstream in(kScene);
        std::stringstream text;
        text << in.rdbuf();
        auto document = std::make_shared<rt::Document>();
        document->file = kScene.string();
        // Comments in the fixture are allowed. A missing file reads as empty text, which makes the
        // parse throw instead of giving an empty scene.
        document->root = nlohmann::json::parse(text.str(), nullptr, true, true);
        // Created inactive, so nothing in the scene runs before the markers are connected below.
        holder = rt::GameObject::Create("Fixture", engine.activeScene(), false);
        library.BuildScene(*holder, document);
        preview = holder->GetComponentInChildren<up_Dummy>(true);
        log = rt::GameObject::Create("Markers")->AddComponent<DamageLog>();
        preview->sc_IconList = log;
        // The stage gets a log of its own, so a test can tell by the pointer whose markers the
        // manager holds.
        manager->sc_IconList = stageMarkers;
        holder->SetActive(true);
        Frames(2);
        // Read only after the frames, when the preview has taken its hero. It can still be null,
        // which is why tests that use it assert it first.
        hero = preview->sc_DummyPlayer.get();
    }

    // Equips the item first, then starts its demonstration. The types used here are 0 and 1 for
    // the gun slots, 2 for armor and 3 for hammers.
    void Choose(int type, int item) {
        preview->SetPlayerItem(type, item);
        preview->SetType(type, item);
    }
    // Cuts to whole frames, so the time run can be up to one frame short.
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame)); }

    // Skips empty slots and inactive zombies but keeps the order of the slots, which the test of
    // the zombies' places relies on.
    std::vector<DummyZombie*> Standing() const {
        std::vector<DummyZombie*> out;
        for (const auto& z : preview->sc_DummyZombie)
            if (z && z->gameObject()->activeInHierarchy()) out.push_back(z.get());
        return out;
    }
    // Counts from the pool's side, so a zombie that the preview has dropped from its own list but
    // not sent back is still found.
    int PooledZombiesOut() const {
        int out = 0;
        for (const auto& go : PoolManager::Instance()->PoolDic.at("Dummy_Zombie").PoolList) out += go->activeSelf() ? 1 : 0;
        return out;
    }

    rt::GameObject* holder = nullptr;
    up_Dummy* preview = nullptr;
    DamageLog* log = nullptr;
    DummyPlayer* hero = nullptr;
    // Made after the StageRig base and before the constructor body, which hands it to the manager.
    DamageLog* stageMarkers = rt::GameObject::Create("StageMarkers")->AddComponent<DamageLog>();
};

TEST_F(EquipmentPreviewTest, AGunRaisedOnePowerLevelShowsBiggerDamageNumbersAtOnce) {
    ASSERT_NE(hero, nullptr);
    InGameInfo& info = manager->GetInGameInfo();
    Choose(0, 0);
    Seconds(3.0);
    const std::vector<int> before = log->numbers;
    ASSERT_GE(before.size(), 5u) << "the gun fires without end";

    info.Inventory[0][0][0][2] += 1;  // one power level more
    // Cleared before the preview hears of the change, so no number from the weaker gun gets into
    // the second measurement.
    log->numbers.clear();
    preview->SetPlayerItem(0, 0);  // the screen tells the preview the item changed
    Seconds(3.0);
    const std::vector<int> after = log->numbers;
    ASSERT_GE(after.size(), 5u);
    const auto raised = info.GetChr0_GunStat(0, 0);
    EXPECT_GE(after.front(), static_cast<int>(raised[0])) << "the first shot after the change is already stronger";
    EXPECT_GT(Mean(after), Mean(before));
    // The two ranges may touch but not overlap: the weakest shot after the change is no lower than
    // the strongest before. The means must differ strictly, so equal numbers would not pass.
    EXPECT_GE(*std::min_element(after.begin(), after.end()), *std::max_element(before.begin(), before.end()));
}

TEST_F(EquipmentPreviewTest, ThePracticeZombiesNeverFallWhateverHitsThem) {
    struct Case {
        const char* what;
        int type, item;
    };
    const Case cases[] = {{"the pistol", 0, 0}, {"the shotgun, every zombie of the side", 0, 3},
                          {"the burning gun", 0, 4}, {"the fire hammer, burning until death", 3, 1},
                          {"the lightning hammer", 3, 2}, {"the second gun slot", 1, 1}};
    // All cases run in one preview, so each also starts from what the one before it left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log->numbers.clear();
        Choose(c.type, c.item);
        // Counted with no frame in between, so the choice itself has to place the zombies.
        const std::size_t standing = Standing().size();
        ASSERT_GT(standing, 0u);
        Seconds(6.0);
        EXPECT_GT(log->numbers.size(), 3u) << "hit again and again";
        const auto now = Standing();
        EXPECT_EQ(now.size(), standing);
        for (const DummyZombie* z : now) {
            // The hits are logged as damage, yet the health has to read full afterwards.
            EXPECT_EQ(z->CurrentHp, DummyZombie::kHealth);
            EXPECT_TRUE(z->isLife());
        }
    }
}

TEST_F(EquipmentPreviewTest, ANewChoiceChangesTheDemonstrationAtOnce) {
    ASSERT_NE(hero, nullptr);
    ItemAttach* weapons = preview->sc_ItemAttach.get();
    ASSERT_NE(weapons, nullptr);
    Choose(0, 3);
    EXPECT_EQ(hero->ActionNum, EQUIPWEAPON::Gun_0);
    ASSERT_EQ(weapons->go_DummyItemGunList.size(), 7u);
    for (int gun = 0; gun < 7; ++gun) EXPECT_EQ(weapons->go_DummyItemGunList[gun]->activeSelf(), gun == 3) << gun;
    Seconds(1.0);
    ASSERT_FALSE(log->numbers.empty());

    Choose(3, 0);
    EXPECT_EQ(hero->ActionNum, EQUIPWEAPON::Hammer);
    EXPECT_TRUE(weapons->go_WeaponList[2]->activeSelf()) << "the hammer in his hand";
    EXPECT_FALSE(weapons->go_DummyItemGunList[3]->activeSelf());
    EXPECT_EQ(Standing().size(), 2u) << "the hammer's two zombies";
    // Taken after the change to the hammer, so any later shot would show as a different count.
    const int bullets = hero->Guns().CurrentBulletCount[0];
    log->numbers.clear();
    // The limit leaves room for one swing only; the numbers logged here also count towards the
    // total below.
    EXPECT_TRUE(Until([&] { return hero->Hammer().bHammer; }, 1.3)) << "the first swing comes within a swing's time";
    EXPECT_FALSE(log->numbers.empty()) << "the swing hits";
    Seconds(3.7);  // three swings more
    EXPECT_EQ(hero->Guns().CurrentBulletCount[0], bullets) << "no more shots";
    // This first swing and the three after it, each on two zombies, make 4 * 2 = 8 numbers.
    EXPECT_GE(log->numbers.size(), 8u) << "knocked back, the zombies on both sides come back into reach";

    Choose(2, 1);
    EXPECT_TRUE(Standing().empty()) << "the armor shows on the hero alone";
    log->numbers.clear();
    Seconds(2.0);
    EXPECT_TRUE(log->numbers.empty());
}

TEST_F(EquipmentPreviewTest, NeverMoreThanFiveZombies) {
    Choose(0, 0);
    const auto standing = Standing();
    ASSERT_EQ(standing.size(), 5u) << "seven spots, five zombies";
    // Zombie k stands on spot k, so the first five of the seven spots are taken.
    rt::Transform* spots = preview->tm_ZombiePosList[0].get();
    for (std::size_t k = 0; k < standing.size(); ++k)
        EXPECT_FLOAT_EQ(standing[k]->UnitPos.x, spots->GetChild(static_cast<int>(k))->position().x) << k;
    // Goes back and forth between guns, hammer and armor, so zombies are returned and taken again
    // each time. It ends on the first gun, which is why five are expected below. Only the first
    // pair names its type; the bare braces take it over.
    for (const auto& [type, item] : {std::pair{3, 0}, {0, 1}, {2, 0}, {0, 2}, {4, 0}, {0, 0}}) {
        Choose(type, item);
        Frames(3);
        EXPECT_LE(PooledZombiesOut(), 5);
    }
    EXPECT_EQ(preview->sc_DummyZombie.size(), 5u);
    // The roster must not keep zombies from earlier choices.
    EXPECT_EQ(manager->Units().GetZombieCount(), 5);
}

TEST_F(EquipmentPreviewTest, ArmorsThatHealOrReloadCountDownToTheirBonus) {
    up_DamagePlotter* plotter = preview->sc_DamagePlotter.get();
    ASSERT_NE(plotter, nullptr);
    struct Case {
        int armor;
        bool timer;
        const char* firstTime;  // the timer's text on its first frame
    };
    for (const Case& c : {Case{0, false, ""}, Case{1, true, "2.0"}, Case{2, false, ""}, Case{4, true, "15.0"}}) {
        SCOPED_TRACE(c.armor);
        Choose(2, c.armor);
        // One frame only, so the text still shows the full time, such as 2.0, before it has
        // visibly counted down.
        Frames(1);
        EXPECT_EQ(plotter->sc_followText_Time->gameObject()->activeSelf(), c.timer);
        if (c.timer) EXPECT_EQ(plotter->Label_Time->text, c.firstTime);
    }
    // The healing armor's bonus every two seconds: a heal over him with the heal icon.
    Choose(2, 1);
    // Just past the first bonus at two seconds and well before the second at four.
    Seconds(2.1);
    // The test does not assume which slot the plotter uses, it looks for the one that is lit.
    const auto shown = std::find_if(plotter->sc_followText_Info.begin(), plotter->sc_followText_Info.end(),
                                    [](const auto& slot) { return slot->gameObject()->activeSelf(); });
    ASSERT_NE(shown, plotter->sc_followText_Info.end());
    // The follow texts, labels and images are parallel lists, so one index serves all three.
    const auto i = static_cast<std::size_t>(shown - plotter->sc_followText_Info.begin());
    EXPECT_EQ(plotter->Label_InfoList[i]->text, "+" + std::to_string(hero->Armor().AutoHeal));
    EXPECT_EQ(plotter->Img_InfoList[i]->spriteName, "79");
}

TEST_F(EquipmentPreviewTest, LeavingTheScreenSendsTheActorsBackAndGivesTheStageItsMarkersAgain) {
    Choose(0, 3);
    Seconds(1.0);
    EXPECT_EQ(manager->sc_IconList.get(), log) << "while shown, the preview's markers are the manager's";
    rt::GameObject* heroObject = hero->gameObject();
    // Remembered before the screen closes, because Standing() no longer lists zombies that are
    // inactive.
    const auto zombies = Standing();
    ASSERT_EQ(zombies.size(), 5u);
    holder->SetActive(false);
    // activeSelf and not activeInHierarchy: the hero must be switched off himself, not merely sit
    // below something inactive.
    EXPECT_FALSE(heroObject->activeSelf()) << "no hero left fighting behind the map";
    for (const DummyZombie* z : zombies) EXPECT_FALSE(z->gameObject()->activeSelf());
    EXPECT_EQ(PooledZombiesOut(), 0);
    EXPECT_EQ(manager->sc_IconList.get(), stageMarkers);
    EXPECT_EQ(manager->Units().GetZombieCount(), 0);
    // A second with no new number shows that nothing goes on fighting after the screen is left.
    log->numbers.clear();
    Seconds(1.0);
    EXPECT_TRUE(log->numbers.empty());

    holder->SetActive(true);  // the screen opened again
    // Gives the reopened preview a frame before the next choice.
    Frames(1);
    Choose(0, 0);
    Seconds(1.0);
    EXPECT_FALSE(log->numbers.empty()) << "the preview fights again";
    EXPECT_EQ(Standing().size(), 5u);
}

}  // namespace
