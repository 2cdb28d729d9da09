// The in-stage HUD as the loading scene authors it: what health, ammunition, stage, banner,
// stars, cool-downs, counters, shakes and buttons write into its widgets, and that the game
// reaches it through the manager on the real first stage.
#include "core/Entity_Language.hpp"
#include "core/InGamePause.hpp"
#include "core/Manager.hpp"
#include "core/StageHud.hpp"
#include "platform/content/Resources.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/text/Format.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Sprite.hpp"
#include "presentation/ui_InGameInfo.hpp"
#include "units/UnitPlayer.hpp"
#include "presentation/TouchControls.hpp"
#include "presentation/Ctl_Button.hpp"

#include "platform/WarningLog.hpp"
#include "support/GameFixture.hpp"
#include "support/StageRig.hpp"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using BTNLIST = EnumList::BTNLIST;

// Gives the tests the HUD from the loading scene, with the manager pointing at it and the language
// table loaded. No hero or stage is present, so a test calls the HUD directly and what it then
// sees comes from that call.
class InGameInfo : public StageRig {
protected:
    // The set-up is here and not in a constructor because ASSERT_NE returns from the function,
    // which a constructor doesn't allow. When one of them fails, GoogleTest skips the test body,
    // so bodies can use hud without checking it.
    void SetUp() override {
        AddHud();
        hud = rt::FindObjectOfType<ui_InGameInfo>();
        ASSERT_NE(hud, nullptr);
        manager->sc_Ui_InGameInfo = hud;
        manager->Text_Language = rt::Resources::Load<Entity_Language>("Info/Language");
        ASSERT_NE(manager->Text_Language, nullptr);
        // The difficulty names and the banner texts expected below are those of language 0.
        manager->Text_LanguageNum = 0;
        Frames(1);  // its first frame sets the colours
    }
    // A missing object counts as not shown, and so does one whose parent is off. A test that needs
    // the object to exist must check that separately.
    static bool Shown(const rt::Ref<rt::GameObject>& go) { return go && go->activeInHierarchy(); }
    static bool Shown(const rt::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static glm::vec3 At(const rt::Ref<rt::Transform>& tm) { return tm->position(); }

    ui_InGameInfo* hud = nullptr;
};

TEST_F(InGameInfo, HealthAndAmmunitionFillTheirBarsAndWriteCurrentOverTotal) {
    hud->Hp_Init(120);
    EXPECT_FLOAT_EQ(hud->img_Hp->fillAmount, 1.0f);
    EXPECT_EQ(hud->Label_HpAmount->text, "120 / 120");
    // 30 of the 120 given to Hp_Init is a quarter; the total stays until the next Hp_Init.
    hud->Hp_Update(30);
    EXPECT_FLOAT_EQ(hud->img_Hp->fillAmount, 0.25f);
    hud->Hp_Update(0);
    EXPECT_FLOAT_EQ(hud->img_Hp->fillAmount, 0.0f);
    EXPECT_EQ(hud->Label_HpAmount->text, "0 / 120");

    // Each slot has its own total, so 2 in slot 1 is a quarter of 8, not a share of slot 0's 12.
    hud->Bullet_Init(0, 12);
    hud->Bullet_Init(1, 8);
    EXPECT_EQ(hud->Label_BulletAmount[1]->text, "8 / 8");
    hud->Bullet_Update(1, 2);
    EXPECT_FLOAT_EQ(hud->img_BulletEnergy[1]->fillAmount, 0.25f);
    EXPECT_EQ(hud->Label_BulletAmount[1]->text, "2 / 8");
    EXPECT_EQ(hud->Label_BulletAmount[0]->text, "12 / 12") << "the other slot keeps its count";
}

TEST_F(InGameInfo, EachAmmunitionChangeSparklesAtTheBarsNewEndTakingTheSparklesInTurn) {
    // Taken from the scene, so the number of sparkles can change without touching the test. With
    // fewer than two there would be no turn to check.
    const int ring = static_cast<int>(hud->tm_fx_BulletList.size());
    ASSERT_GE(ring, 2);
    hud->Bullet_Init(0, 8);
    const glm::vec3 empty = At(hud->tm_BulletFxPos[0]), full = At(hud->tm_BulletFxPos[1]);
    // One shot more than there are sparkles, so the last pass must come back to the first.
    for (int shot = 0; shot <= ring; ++shot) {
        SCOPED_TRACE(shot);
        // Falls by two a shot: 8, 6, 4 and so on. With a long enough ring it goes below zero,
        // which is why the expected place is held at the empty end.
        const int left = 8 - 2 * shot;
        hud->Bullet_Update(0, left);
        const rt::Ref<rt::Transform>& fx = hud->tm_fx_BulletList[shot % ring];
        EXPECT_TRUE(Shown(fx->gameObject()));
        // A straight line from the empty end to the full end: 6 of 8 left puts the sparkle three
        // quarters of the way along.
        const glm::vec3 expected = empty + (full - empty) * (std::max(left, 0) / 8.0f);
        EXPECT_LT(glm::distance(At(fx), expected), 0.01f);
        EXPECT_EQ(hud->BulletNum, (shot + 1) % ring) << "wraps to the first sparkle";
    }
    hud->Bullet_Update(0, 20);  // more than the total: the sparkle stays at the full end
    // BulletNum already points at the next sparkle, so the one just used is the one before it, or
    // the last of the ring when BulletNum has wrapped to 0.
    EXPECT_LT(glm::distance(At(hud->tm_fx_BulletList[hud->BulletNum == 0 ? ring - 1 : hud->BulletNum - 1]), full), 0.01f);
}

TEST_F(InGameInfo, OneShakeAtATimeAndTheShakenWidgetComesBackToRest) {
    rt::Transform* gun = hud->tm_img_Gun.get();
    rt::Transform* hp = hud->tm_img_Hp.get();
    hud->OnBulletShake();
    hud->OnHpShake();  // ignored while the gun shakes
    // Five frames in, the gun must be off its place and the health bar exactly at rest, which
    // shows that the second request was dropped and not run alongside.
    Frames(5);
    EXPECT_GT(glm::length(gun->localPosition()), 0.0f);
    EXPECT_EQ(hp->localPosition(), glm::vec3(0.0f));
    Frames(60);  // a shake lasts one second
    EXPECT_EQ(gun->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(hp->localPosition(), glm::vec3(0.0f));

    hud->OnHpShake();
    // The health bar is cut off in the middle of its shake. It has to be put back to zero at the
    // takeover, because nothing would move it home afterwards.
    hud->OnShake(gun, 10.0f, 1.0f, true);  // overLap takes over, and the health bar rests again
    Frames(5);
    EXPECT_EQ(hp->localPosition(), glm::vec3(0.0f));
    EXPECT_GT(glm::length(gun->localPosition()), 0.0f);
}

struct StageCase {
    int lv, stage;
    const char* number;
    const char* level;
};

TEST_F(InGameInfo, StageLabelsShowTheNumberFromOneAndTheDifficultyNameWhileThereIsOne) {
    // The rows run in this order on the same HUD. Levels 4 and -1 expect the "Hell" that level 3
    // has already put on the label, so moving them to the front could change what they find. The
    // last row shows that a valid level still replaces it.
    const std::vector<StageCase> cases = {
        {0, 0, "1", "Easy"}, {3, 9, "10", "Hell"}, {4, 11, "12", "Hell"}, {-1, 40, "41", "Hell"}, {1, 2, "3", "Normal"}};
    for (const StageCase& c : cases) {
        SCOPED_TRACE(c.stage);
        // Stages count from 0 inside the game and from 1 on the screen.
        hud->SetStage(c.lv, c.stage);
        EXPECT_EQ(hud->Label_StageNum->text, c.number);
        EXPECT_EQ(hud->Label_StageLevel->text, c.level);
    }
}

TEST_F(InGameInfo, TheBannerNamesBonusStagesFromFortyStandsThreeSecondsAndFadesOverTheFourth) {
    // Index 39 is the last with a number, "40"; from index 40 on the banner says "Bonus". No frame
    // runs between the rows, so the timing below counts from the last banner.
    for (const auto& [stage, expected] : std::vector<std::pair<int, std::string>>{{39, "40"}, {40, "Bonus"}, {52, "Bonus"}}) {
        manager->SetCurrentStageNum(stage);
        hud->OnFade_OutandIn(glm::vec3(0.0f), 2, stage);
        // The texts are held by several labels, and all of them have to change together.
        for (const auto& label : hud->Label_FadeOut_Stage) EXPECT_EQ(label->text, expected) << stage;
        for (const auto& label : hud->Label_FadeOut_Lv) EXPECT_EQ(label->text, "Hard");
    }
    Frames(170);  // 2.83 s
    EXPECT_TRUE(Shown(hud->sc_ft_FadeOut));
    EXPECT_FLOAT_EQ(hud->Label_FadeOut_Stage[0]->alpha, 1.0f);
    // 210 frames in all, halfway through the fourth second, so the alpha has dropped to about one
    // half.
    Frames(40);  // 3.5 s
    EXPECT_NEAR(hud->Label_FadeOut_Lv[0]->alpha, 0.5f, 0.05f);
    Frames(40);  // 4.17 s
    EXPECT_FALSE(Shown(hud->sc_ft_FadeOut));
    // The flag must drop with the banner, not only the object.
    EXPECT_FALSE(hud->bFade);
}

TEST_F(InGameInfo, TheSecondNpcLooksOnFromStageSixteenToTwentyFourAndFromThirtyFour) {
    // The stages are picked on both sides of each border: 15 and 16, 24 and 25, 33 and 34.
    for (const auto& [stage, shown] :
         std::vector<std::pair<int, bool>>{{0, false}, {15, false}, {16, true}, {24, true}, {25, false}, {33, false}, {34, true}}) {
        // The update takes no argument and reads the stage from the manager, so this has to come
        // first.
        manager->SetCurrentStageNum(stage);
        hud->ui_Img_NpcUpdate();
        EXPECT_EQ(Shown(hud->go_Img_Npc02), shown) << stage;
    }
}

TEST_F(InGameInfo, HeldStarsComeOneAfterAnotherAndAResultShowsThemAtOnce) {
    // Puts stars up beforehand, so that the check for all hidden has something to catch.
    hud->ShowStageStar(7);
    // The number is a code and not a set of bits: read as bits, 5 would be the first and third
    // star.
    hud->ui_StageStar_Init(5);  // the second and third star
    for (const auto& star : hud->go_img_StarList) EXPECT_FALSE(Shown(star)) << "all hidden first";
    Frames(21);  // 0.35 s
    EXPECT_FALSE(Shown(hud->go_img_StarList[0]));
    EXPECT_TRUE(Shown(hud->go_img_StarList[1]));
    EXPECT_FALSE(Shown(hud->go_img_StarList[2]));
    // 33 frames in all. The third star was still missing at 21, which shows the two don't come
    // together.
    Frames(12);  // 0.55 s
    EXPECT_TRUE(Shown(hud->go_img_StarList[2]));

    hud->ShowStageStar(1);
    EXPECT_TRUE(Shown(hud->go_img_StarList[0]));
    EXPECT_FALSE(Shown(hud->go_img_StarList[1]));
    EXPECT_FALSE(Shown(hud->go_img_StarList[2]));
}

TEST_F(InGameInfo, CoolDownsFillBackUpOverTheirTimeAndARestartWhileRunningIsIgnored) {
    // The member pointers let one body run both cool-downs. The third entry points at the HUD's
    // own field, hence the double dereference below.
    for (auto [init, start, fill] : {std::tuple{&ui_InGameInfo::OnHammerTimer_Init, &ui_InGameInfo::OnHammerTimer, &hud->img_HammerAmount},
                                     std::tuple{&ui_InGameInfo::OnItemTimer_Init, &ui_InGameInfo::OnItemTimer, &hud->img_ItemAmount}}) {
        (hud->*init)(2.0f);
        EXPECT_FLOAT_EQ((*fill)->fillAmount, 1.0f) << "ready";
        (hud->*start)();
        EXPECT_FLOAT_EQ((*fill)->fillAmount, 0.0f);
        // One of the two seconds. The start called after it must change nothing: a real restart
        // would set the fill back to 0 instead of leaving it at 0.5.
        Frames(60);
        (hud->*start)();
        EXPECT_NEAR((*fill)->fillAmount, 0.5f, 0.02f);
        // 130 frames in all, a little past the two seconds; the five more after it check that the
        // fill doesn't start over.
        Frames(70);
        EXPECT_FLOAT_EQ((*fill)->fillAmount, 1.0f);
        Frames(5);
        EXPECT_FLOAT_EQ((*fill)->fillAmount, 1.0f) << "stopped once full";
    }
}

TEST_F(InGameInfo, CountersGroupThousandsAndTheMagazineRowShowsFullAndEmptyPips) {
    hud->ui_MoneyUpdate(1234567);
    hud->ui_CashUpdate(0);
    EXPECT_EQ(hud->Label_MoneyCount->text, "1,234,567");
    EXPECT_EQ(hud->Label_CashCount->text, "0");

    // Room for four rounds with one left: pips 0 to 3 are shown, only pip 0 in the full colour,
    // and the pips beyond the fourth are hidden.
    hud->SetMagazine(4, 1);
    for (int i = 0; i < static_cast<int>(hud->img_MagazineList.size()); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Shown(hud->img_MagazineList[i].get()), i < 4);
        if (i < 4) {
            EXPECT_EQ(hud->img_MagazineList[i]->color, i < 1 ? hud->Bullet_True : hud->Bullet_False);
        }
    }
}

TEST_F(InGameInfo, ButtonsFollowTheEquipmentAndTheTutorialsHoldOnTheAttackButton) {
    // With an argument these two set the button, without one they report it.
    hud->BtnGunAttack2_Active(false);
    hud->BtnItemActive(false);
    EXPECT_FALSE(Shown(hud->go_BtnAttack_2[0]));
    EXPECT_FALSE(hud->BtnItemActive());
    EXPECT_FALSE(hud->BtnGunAttack2_Active());
    hud->BtnItemActive(true);
    EXPECT_TRUE(hud->BtnItemActive());

    rt::GameObject* attack = hud->img_Btn_Ctl[0]->gameObject();
    // A request for another button must be ignored; the attack button is on before and after.
    hud->CtlBtn_Hide(BTNLIST::btn_Jump, false);
    EXPECT_TRUE(attack->activeSelf()) << "only the attack button answers";
    hud->CtlBtn_Hide(BTNLIST::btn_Attack, false);
    EXPECT_FALSE(attack->activeSelf());
    // Switched on again first, so that the call to hide all attack buttons has something to put
    // away.
    hud->CtlBtn_Hide(BTNLIST::btn_Attack, true);
    hud->ui_btn_AttackAllHide();
    EXPECT_FALSE(attack->activeSelf());
    EXPECT_FALSE(Shown(hud->go_BtnAttack_1[0]));

    // Starts from the state left above, with both attack sets hidden, and must leave the second
    // one showing and the first one off.
    hud->btn_Gun_Init();
    EXPECT_EQ(hud->BtnGunNum, 0);
    EXPECT_TRUE(Shown(hud->go_BtnAttack_2[0]));
    EXPECT_FALSE(Shown(hud->go_BtnAttack_1[0]));

    // The position decides the kind of picture and the value its number: 2 in the first place
    // gives "img_gun2", 1 in the fourth "img_hammer1", 0 in the last "img_item0".
    hud->ui_btn_AttackImg_Update({2, 5, 0, 1, 0});
    EXPECT_EQ(hud->img_Btn_GunImg[0]->spriteName, "img_gun2");
    EXPECT_EQ(hud->img_Btn_GunImg[1]->spriteName, "img_gun5");
    EXPECT_EQ(hud->img_Btn_GunImg[3]->spriteName, "img_hammer1");
    EXPECT_EQ(hud->img_Btn_GunImg[4]->spriteName, "img_item0");
    EXPECT_NE(hud->img_Btn_Color[0]->color, hud->img_Btn_Color[1]->color) << "each gun framed in its own colour";

    hud->ShowBtnKey();
    EXPECT_TRUE(Shown(hud->go_btn_Key));
    hud->HideBtnKey();
    EXPECT_FALSE(Shown(hud->go_btn_Key));
}

// Before the HUD exists (or after it is gone) every relay lands on one that does nothing, and a
// stage played that way says nothing about it frame after frame.
class InGameInfoMissing : public StageRig {};

TEST_F(InGameInfoMissing, RelaysWithoutAHudDoNothingAndSayNothing) {
    // With a hero in a running stage, the game's own calls to the HUD are made too, not only those
    // listed below.
    AddHero();
    Play(glm::vec3(0.0f));
    WarningLog log;
    StageHud& none = manager->Hud();
    // Hud() returns a reference, so a missing HUD can't be seen as null; only the type behind it
    // tells.
    EXPECT_EQ(dynamic_cast<ui_InGameInfo*>(&none), nullptr);
    // Called again on each of the 30 frames, so a warning given once per call or per frame would
    // fill the log.
    Frames(30, [&] {
        none.Hp_Update(3);
        none.Bullet_Update(1, 4);
        none.OnHpShake();
        none.ShowDamageBg();
        none.ui_MoneyUpdate(5);
        none.BtnGunAttack2_Active(true);
    });
    // Still false after being set to true 30 times: nothing is stored.
    EXPECT_FALSE(none.BtnGunAttack2_Active());
    EXPECT_EQ(none.MoneyLabel(), nullptr);
    EXPECT_EQ(none.BulletLabel(0), nullptr);
    EXPECT_EQ(log.Lines(), 0) << log.Text();
}

// The whole game: the first stage sets its HUD up, and a hit on the hero shows on it.
class InGameInfoOnStage : public GameFixture {};

TEST_F(InGameInfoOnStage, TheFirstStageSetsItsHudUpAndTheBannerGoesAfterItsTime) {
    EnterStage0();
    StageHud& reached = manager->Hud();
    auto* hud = dynamic_cast<ui_InGameInfo*>(&reached);
    ASSERT_NE(hud, nullptr) << "the loading scene gives the manager its HUD";
    EXPECT_EQ(hud->Label_StageNum->text, "1");
    const int hp = manager->GetPlayerHpMax();
    EXPECT_EQ(hud->Label_HpAmount->text, std::to_string(hp) + " / " + std::to_string(hp));
    // Formatted the same way as the HUD does it, so the check holds for whatever amount the game
    // starts with.
    EXPECT_EQ(hud->Label_MoneyCount->text, rt::FormatNumber(manager->GetBaseInfo(EnumList::BASEINFOTYPE::Money_0), "#,##0"));
    EXPECT_TRUE(hud->sc_ft_FadeOut->activeInHierarchy());
    EXPECT_FALSE(hud->go_btn_Key->activeSelf());
    EXPECT_FALSE(hud->go_Img_Npc02->activeSelf());
    // Half a second of margin over the banner's four.
    ASSERT_TRUE(RunUntil([&] { return !hud->sc_ft_FadeOut->activeInHierarchy(); }, 4.5));
}

TEST_F(InGameInfoOnStage, AHitOnTheHeroMovesTheHealthBarFlashesAndShakesIt) {
    EnterStage0();
    auto& hud = dynamic_cast<ui_InGameInfo&>(manager->Hud());
    const int total = manager->GetPlayerHpMax();
    ASSERT_FLOAT_EQ(hud.img_Hp->fillAmount, 1.0f);
    ASSERT_FALSE(hud.go_img_DamageBg->activeSelf());
    manager->Damage(5, EnumList::DIR::Left, true);
    // The health left is read from the hero rather than worked out as total minus 5, so the test
    // doesn't depend on how a hit is reduced on its way.
    const int left = manager->sc_Player->CurrentHp;
    ASSERT_LT(left, total);
    EXPECT_FLOAT_EQ(hud.img_Hp->fillAmount, static_cast<float>(left) / static_cast<float>(total));
    EXPECT_EQ(hud.Label_HpAmount->text, std::to_string(left) + " / " + std::to_string(total));
    EXPECT_TRUE(hud.go_img_DamageBg->activeInHierarchy()) << "the flash";
    // A condition that is never true makes this a plain wait of 0.1 s, short enough to catch the
    // shake in motion.
    RunUntil([] { return false; }, 0.1);
    EXPECT_GT(glm::length(hud.tm_img_Hp->localPosition()), 0.0f) << "the shake";
    // 1.1 s after the hit, just past the one second a shake lasts.
    RunUntil([] { return false; }, 1.0);
    EXPECT_FALSE(hud.go_img_DamageBg->activeSelf()) << "the flash goes by itself";
    EXPECT_EQ(hud.tm_img_Hp->localPosition(), glm::vec3(0.0f));
}

TEST_F(InGameInfoOnStage, ThePauseWindowPutsTheBannerAway) {
    EnterStage0();
    auto& hud = dynamic_cast<ui_InGameInfo&>(manager->Hud());
    // Makes sure the banner is still up, or the check after the pause would pass without proving
    // anything.
    ASSERT_TRUE(hud.sc_ft_FadeOut->activeInHierarchy());
    manager->sc_InGamePause->btn_Open_Game();
    EXPECT_FALSE(hud.sc_ft_FadeOut->activeSelf());
    manager->sc_InGamePause->btn_Play();
    RunUntil([] { return false; }, 0.2);
    EXPECT_FALSE(hud.sc_ft_FadeOut->activeSelf()) << "it does not come back with the stage";
}

// The weapon buttons under a finger drive the hero, and what he does shows on the HUD.
class WeaponButtons : public InGameInfo {
protected:
    void SetUp() override {
        // Set before the HUD is built, so that the touch buttons are there whatever the machine
        // has for input. The setting is static, so the destructor has to put it back.
        TouchControls::SetShow(TouchControls::Show::Always);
        InGameInfo::SetUp();
        hero = AddHero();
        AddStageCamera();
        manager->GetItemEquipInfo(0)[ToInt(EnumList::EQUIPWEAPON::Item)] = 0;  // a medkit to use
        Box("BG_COLL", -2.0f, -0.5f, 32.0f, 0.5f);
        // Play comes after the hero, the camera, the item and the ground are in place; two frames
        // then let the stage take them up.
        Play(glm::vec3(0.0f));
        Frames(2);
    }
    // Restored here rather than at the end of a test, so a failed assertion or a thrown exception
    // can't leave the setting to later tests.
    ~WeaponButtons() override { TouchControls::SetShow(TouchControls::Show::Auto); }
    Ctl_Button& Button(const char* name) {
        rt::GameObject* go = rt::GameObject::Find(name);
        // Throws because a function returning a reference can't use ASSERT; GoogleTest reports the
        // exception as a failure with the button's name.
        if (!go) throw std::runtime_error(std::string(name) + " is not on the screen");
        return *go->GetComponent<Ctl_Button>();
    }
    UnitPlayer* hero = nullptr;
};

TEST_F(WeaponButtons, HeldGunButtonShootsAndLettingGoStopsAndTheHammerAndItemStartTheirCoolDowns) {
    const int full = hero->Guns().CurrentBulletCount[0];
    // With an empty gun the check for fewer rounds could never hold.
    ASSERT_GT(full, 0);
    Button("btn_GunAttack0_AutoDir").OnPress(true);
    Frames(40);
    EXPECT_TRUE(hero->bBtnAttack);
    EXPECT_LT(hero->Guns().CurrentBulletCount[0], full);
    // How many shots fit into 40 frames isn't fixed here; the label only has to agree with the
    // gun's own count.
    EXPECT_EQ(hud->Label_BulletAmount[0]->text,
              std::to_string(hero->Guns().CurrentBulletCount[0]) + " / " + std::to_string(hud->TotalBulletCount[0]));
    Button("btn_GunAttack0_AutoDir").OnPress(false);
    Frames(1);
    EXPECT_FALSE(hero->bBtnAttack);
    Frames(60);

    for (auto [name, fill] : {std::pair{"btn_Hammer", hud->img_HammerAmount.get()}, std::pair{"btn_Item", hud->img_ItemAmount.get()}}) {
        SCOPED_TRACE(name);
        // Checked before the press, so that the drop below 1 afterwards is due to this button.
        EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f) << "ready";
        Button(name).OnPress(true);
        Frames(2);
        Button(name).OnPress(false);
        EXPECT_LT(fill->fillAmount, 1.0f) << "cooling down";
        // Keeps the two presses two seconds apart, so the hammer's swing is not still going when
        // the item is used.
        Frames(120);
    }
}

}  // namespace
