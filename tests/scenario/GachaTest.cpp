// The gacha on the real game: pulls bought on the map's box, the prizes of a stored sequence, the
// experience bar and its level-up, the point offered for cash or a video, the free pull after five
// paid ones, and what the save files keep of it all.
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/csKey.hpp"
#include "core/up_ItemLvInfo.hpp"
#include "meta/MenuGacha.hpp"
#include "meta/gacha_CashExp.hpp"
#include "meta/gacha_Menu.hpp"
#include "meta/gacha_ShowItemBar.hpp"
#include "platform/ads/ScriptedAdsSdk.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "rewards/AdsModify.hpp"
#include "rewards/TimeController.hpp"

#include "support/GameFixture.hpp"
#include "support/PlayerHands.hpp"
#include "support/RecordBytes.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using BASEINFOTYPE = EnumList::BASEINFOTYPE;

// Stage 3 reached, so the box is on the map; money and cash as each test needs.
std::string BaseInfo(int money, int cash) { return fmt::format("0/0/3/3/{}/0/0/0/0/{}", money, cash); }

// A prize sequence starting with the given codes (10 x type + item), the rest gun 0.
std::string Sequence(const std::vector<int>& first) {
    // Builds 100 codes joined by slashes: {12, 31} gives "12/31/10/10/...". The type digit counts
    // from 1 while the inventory counts from 0, so 12 lands in Record(0, 2) and 10 in Record(0,
    // 0).
    std::string text;
    for (int i = 0; i < 100; ++i) {
        if (i) text += "/";
        text += std::to_string(i < static_cast<int>(first.size()) ? first[static_cast<std::size_t>(i)] : 10);
    }
    return text;
}

// SetUp here prepares the ads alone and does not start the game. Each test calls Start first,
// because the save files must be on disk before the game loads; the pointers below are null until
// then.
class Gacha : public GameFixture {
protected:
    void SetUp() override {
        // The ads kit is in place, with a load answer queued, before Start brings the game up.
        AdsModify::SetSdk(&ads);
        ads.QueueLoadReady();
    }
    // The kit is a member of this fixture, so the static pointer to it is cleared before the
    // fixture is destroyed.
    void TearDown() override { AdsModify::SetSdk(nullptr); }

    // The save files an earlier session left, then the game up to its map with the gacha on it.
    void Start(int money, int cash, const std::vector<int>& prizes, const std::vector<std::string>& owned = {}) {
        // The order matters: the folder, then the files in it, then the game that reads them.
        std::filesystem::create_directories(data.saves());
        Save("BaseInfo", BaseInfo(money, cash));
        Save("Gacha", Sequence(prizes));
        // Each entry is "file=text", split at its first equals sign, so
        // "ChrItemInfo_0_0_1=0/0/0/0/0" writes that text to ChrItemInfo_0_0_1.dat.
        for (const std::string& file : owned) Save(file.substr(0, file.find('=')), file.substr(file.find('=') + 1));
        GameFixture::SetUp();
        ToMap();
        box = rt::FindObjectOfType<MenuGacha>();
        ASSERT_NE(box, nullptr) << "the map has its gacha";
        Frames(2);
        popup = box->sc_gacha_Menu.get();
        bar = popup->sc_gacha_ShowItemBar.get();
        offer = bar->sc_gacha_CashExp.get();
    }
    void Save(const std::string& name, const std::string& text) {
        record_bytes::WriteFile(data.saves() / (name + ".dat"), record_bytes::Encode(text));
    }
    std::string Saved(const std::string& name) const {
        // A file that does not decode becomes a marker text, which then shows up in the failed
        // comparison.
        return record_bytes::Decode(record_bytes::ReadFile(data.saves() / (name + ".dat"))).value_or("(unreadable)");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    // Turned into frames of a sixtieth, 1.5 seconds being 90 steps; the cast drops any part of a
    // frame.
    void Seconds(double s) { Frames(static_cast<int>(s * 60)); }
    // A finger's tap at the middle of a shown interface object.
    void Tap(rt::GameObject* go) {
        ASSERT_NE(go, nullptr);
        ASSERT_TRUE(go->activeInHierarchy()) << go->name() << " is shown";
        const glm::vec2 p = PlayerHands::PixelOf(*go);
        // The hit test must return this very object, so a popup lying over the button fails the
        // tap here instead of taking it.
        ASSERT_EQ(hands.ui().HitTest(p), go) << go->name() << " takes the tap";
        hands.Next(fmt::format("touch 2 down {} {}", p.x, p.y));
        // A frame runs between down and up, so the game sees the press and the release separately.
        Frames(1);
        hands.Next(fmt::format("touch 2 up {} {}", p.x, p.y));
        Frames(1);
    }
    rt::GameObject* Shown(const char* name) {
        rt::GameObject* go = rt::GameObject::Find(name);
        // Throws because a gtest ASSERT cannot be used in a function that returns a value.
        if (!go) throw std::runtime_error(std::string("no ") + name + " is shown");
        return go;
    }
    // The box pressed, the prize revealed and its bar filled.
    void PullAndWatch() {
        Tap(box->go_GetItemBox.get());
        Seconds(3.0);
    }
    int Money() { return manager->GetBaseInfo(BASEINFOTYPE::Money_0); }
    int Cash() { return manager->GetBaseInfo(BASEINFOTYPE::CashCount); }
    // Five numbers in the order of the ChrItemInfo file: the item level, the points towards the
    // next one, then the upgrade levels from the third on.
    std::array<int, 5> Record(int type, int item) { return manager->GetInventory(0, type, item); }

    rt::ScriptedAdsSdk ads;
    PlayerHands hands{engine};
    MenuGacha* box = nullptr;
    gacha_Menu* popup = nullptr;
    gacha_ShowItemBar* bar = nullptr;
    gacha_CashExp* offer = nullptr;
};

TEST_F(Gacha, APullWithoutTheMoneyIsRefusedWithTheMoneyHint) {
    // One coin short of the price, the nearest amount that must be refused.
    Start(Info::Gacha_1_Price - 1, 0, {12});
    ASSERT_TRUE(box->go_GetItemBox->activeSelf()) << "stage 3 reached: the box is on the map";
    EXPECT_FALSE(box->go_alram_Gacha->activeSelf()) << "no alarm while a pull cannot be paid";
    Tap(box->go_GetItemBox.get());
    EXPECT_EQ(Money(), Info::Gacha_1_Price - 1);
    EXPECT_TRUE(box->go_alram_GachaMoneyLack->activeSelf());
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(box->gacha_open_num.Get(), 0);
}

TEST_F(Gacha, TheFirstPullsGiveTheSecondGunAndThenTheFirstItemEquipped) {
    // Money for exactly three pulls. The codes 12 and 31 name other prizes than the two expected,
    // which shows that the first two pulls do not follow the sequence.
    Start(3 * Info::Gacha_1_Price, 0, {12, 31, 22});
    EXPECT_TRUE(box->go_alram_Gacha->activeSelf());
    Tap(box->go_GetItemBox.get());
    EXPECT_EQ(Money(), 2 * Info::Gacha_1_Price);
    EXPECT_EQ(box->gacha_open_num.Get(), 1);
    // Paid and won in one saved step, before the box opens: the money, the next prize, the gun.
    EXPECT_EQ(Saved("BaseInfo"), "0/0/3/3/6000/0/1/0/0/0");
    // Character 0, type 0, item 1: the gun has its own file as soon as it is won, with all five
    // numbers at zero.
    EXPECT_EQ(Saved("ChrItemInfo_0_0_1"), "0/0/0/0/0");
    // Compares the first two slots alone; the 1 in the second is the gun just equipped.
    EXPECT_EQ(Saved("ChrEquipInfo_0").substr(0, 4), "0/1/");
    EXPECT_TRUE(popup->go_img_ScreenBox->activeSelf()) << "the box stays closed for a second";
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    // Passes the second during which the box stays closed, so the prize is showing from here on.
    Seconds(1.2);
    EXPECT_FALSE(popup->go_img_ScreenBox->activeSelf());
    ASSERT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_EQ(Record(0, 1)[0], 0) << "gun 1 owned at item level 0, whatever the sequence held";
    EXPECT_EQ(manager->GetItemEquipInfo(0, static_cast<int>(EnumList::EQUIPWEAPON::Gun_1)), 1);
    EXPECT_TRUE(popup->go_NewItem->activeSelf());
    EXPECT_TRUE(popup->go_btn_Exit->activeSelf()) << "a new item has no bar to fill: the buttons come at once";
    EXPECT_FALSE(offer->gameObject()->activeSelf()) << "no point offered for a new item";

    Tap(popup->go_GachaBox.get());  // another pull
    Seconds(1.2);
    EXPECT_EQ(Record(4, 1)[0], 0);
    EXPECT_EQ(manager->GetItemEquipInfo(0, static_cast<int>(EnumList::EQUIPWEAPON::Item)), 1);
    EXPECT_FALSE(popup->go_UpgreadBar2->activeSelf()) << "a usable item has one stat";
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::GachaNum), 2);

    Tap(popup->go_btn_Exit.get());
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // One price less than after the first pull, and the seventh field, the prize index, moves from
    // 1 to 2.
    EXPECT_EQ(Saved("BaseInfo"), "0/0/3/3/3000/0/2/0/0/0") << "the second pull's money and index";
}

TEST_F(Gacha, AnOwnedPrizeGainsAPointAndTheFullBarRaisesItsLevel) {
    // Gun 2 at item level 2 needs three points; points bought in one display cost 30, then 60.
    Start(Info::Gacha_1_Price, 100, {12},
          {"ChrItemInfo_0_0_1=0/0/0/0/0", "ChrItemInfo_0_4_1=0/0/0/0/0", "ChrItemInfo_0_0_2=2/0/1/3/0",
           "ChrStar_0_lv0_block0=7/7/7/7/7/7/7/7/7/7"});  // the stars its upgrade levels cost
    PullAndWatch();
    EXPECT_EQ(Record(0, 2), (std::array<int, 5>{2, 1, 1, 3, 0})) << "one point, the upgrade levels untouched";
    EXPECT_EQ(Saved("ChrItemInfo_0_0_2"), "2/1/1/3/0");
    EXPECT_FALSE(popup->go_NewItem->activeSelf());
    ASSERT_TRUE(offer->gameObject()->activeSelf()) << "the next point is offered";
    EXPECT_EQ(offer->Price(), 30);

    Tap(offer->tm_Btn->gameObject());
    // 100 - 30 leaves 70, and the second point at 60 leaves 10.
    EXPECT_EQ(Cash(), 70);
    EXPECT_EQ(Record(0, 2)[1], 2);
    // The cash and the point it bought, saved in one step.
    EXPECT_EQ(Saved("BaseInfo"), "0/0/3/3/0/0/1/0/0/70");
    EXPECT_EQ(Saved("ChrItemInfo_0_0_2"), "2/2/1/3/0");
    EXPECT_FALSE(popup->go_btn_Exit->activeSelf()) << "the buttons wait for the bar";
    Seconds(1.5);
    ASSERT_TRUE(offer->gameObject()->activeSelf());
    EXPECT_EQ(offer->Price(), 60);

    Tap(offer->tm_Btn->gameObject());
    EXPECT_EQ(Cash(), 10);
    Seconds(2.0);
    // Points go 1, 2, 3; the third meets the need of level 2, so the level becomes 3, the points
    // return to 0 and the upgrade levels 1 and 3 stay.
    EXPECT_EQ(Record(0, 2), (std::array<int, 5>{3, 0, 1, 3, 0})) << "the third point fills the bar";
    // The label counts levels from 1, so stored level 3 reads "4"; the word before the space is
    // left out of the comparison.
    EXPECT_EQ(bar->Lable_ItemLv->text.substr(bar->Lable_ItemLv->text.find(' ') + 1), "4");
    EXPECT_FALSE(offer->gameObject()->activeSelf()) << "no offer after a level-up";
    EXPECT_TRUE(popup->go_btn_Exit->activeSelf());

    // The upgrade screen shows the gun at its new item level.
    Tap(popup->go_btn_Exit.get());
    EXPECT_EQ(csKey::GetInt(csKey::ALRAM_UPGREAD), 1) << "the map's upgrade alarm is up";
    Tap(Shown("go_btn_upgrade"));
    // The scene change takes some frames, so the upgrade screen's objects are looked up after it.
    ASSERT_TRUE(RunUntil([&] { return SceneName() == "2_Upgread"; }));
    Frames(2);
    Tap(Shown("btn_UpgreadType@0"));
    Seconds(0.3);
    // The number after the @ is the item, here gun 2 that has just gained its level.
    Tap(Shown("btn_Item@2"));
    Seconds(0.3);
    auto* level = rt::FindObjectOfType<up_ItemLvInfo>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Label_Lv->text, "4");
}

TEST_F(Gacha, APointNeedsTheCashOrAVideoWatchedToTheEnd) {
    // Gun 0 is owned at item level 3 without points, so the pull brings it to one point, and 10
    // cash does not pay for the next.
    Start(Info::Gacha_1_Price, 10, {10}, {"ChrItemInfo_0_0_1=0/0/0/0/0", "ChrItemInfo_0_4_1=0/0/0/0/0", "ChrItemInfo_0_0_0=3/0/0/0/0"});
    PullAndWatch();
    ASSERT_TRUE(offer->gameObject()->activeSelf());
    Tap(offer->tm_Btn->gameObject());
    EXPECT_EQ(Cash(), 10);
    EXPECT_TRUE(offer->go_Alram_CubeLack->activeSelf());
    EXPECT_EQ(Record(0, 0)[1], 1) << "nothing bought";

    // Held by reference, so the later reads see the count as it changes.
    auto& left = TimeController::Instance()->GetIntDailyRefresh(TimeCtrlKey::VideoGachaCount);
    const int before = left.Value();
    ASSERT_GT(before, 0);
    // The answer to the show and the next load are queued before the press that uses them.
    ads.QueueShowSkipped(1);
    ads.QueueLoadReady();
    Tap(offer->free_Btn->gameObject());
    EXPECT_EQ(left.Value(), before - 1) << "spent on the press";
    // The video's outcome reaches the game through this tick, so the point is checked after it.
    ads.Tick();
    Seconds(0.2);
    EXPECT_EQ(Record(0, 0)[1], 1) << "a skipped video gives nothing";

    Seconds(0.5);
    ads.QueueShowCompleted(1);
    ads.QueueLoadReady();
    offer->btn_OnExp(offer->free_Btn->gameObject());
    ads.Tick();
    Seconds(0.2);
    EXPECT_EQ(Record(0, 0)[1], 2) << "a watched video gives the point";
    // Two presses cost two of the day's videos, although the skipped one gave no point.
    EXPECT_EQ(left.Value(), before - 2);
}

TEST_F(Gacha, AfterFivePaidPullsTheBoxOffersAFreePullForAVideo) {
    // Seven prices are paid down to two by the five pulls, then to one by the pull bought from the
    // offer, and the free pull leaves that one.
    Start(7 * Info::Gacha_1_Price, 0, {}, {"ChrItemInfo_0_0_1=0/0/0/0/0", "ChrItemInfo_0_4_1=0/0/0/0/0"});
    // Calls the handler directly, with no frames in between, as the reveals do not matter here.
    for (int pull = 0; pull < Info::Gacha_MaxProgress; ++pull) box->btn_GetItemBox();
    EXPECT_EQ(box->gacha_open_num.Get(), Info::Gacha_MaxProgress);
    EXPECT_EQ(Money(), 2 * Info::Gacha_1_Price);
    // Closes the prize popup so that the box can take a tap again.
    box->btn_GachaClose();

    Tap(box->go_GetItemBox.get());
    EXPECT_EQ(Money(), 2 * Info::Gacha_1_Price) << "the offer costs nothing yet";
    ASSERT_TRUE(box->go_FreeGetItemAskBox->activeSelf());
    Tap(Shown("btn_FreeAskCostBtn"));
    EXPECT_EQ(Money(), Info::Gacha_1_Price) << "paid from the offer";
    EXPECT_EQ(box->gacha_open_num.Get(), Info::Gacha_MaxProgress) << "which leaves the count";
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    box->btn_GachaClose();

    Tap(box->go_GetItemBox.get());
    ads.QueueShowCompleted(1);
    ads.QueueLoadReady();
    Tap(Shown("btn_FreeVideoBox"));
    // The count returns to 0 on the press, before the video has ended.
    EXPECT_EQ(box->gacha_open_num.Get(), 0);
    ads.Tick();
    Seconds(0.2);
    EXPECT_TRUE(popup->gameObject()->activeSelf()) << "the watched video pulls";
    EXPECT_EQ(Money(), Info::Gacha_1_Price) << "for nothing";
}

}  // namespace
