/*
 * Turns the manager's stored values into the text and bars of the map. Stars go through the totals
 * kept in the menu: StarCount_Update reads them, and the label is written from them afterwards, so
 * a change shows only once both have run. For the flights of stars and money the menu also holds
 * shadow amounts, which rise as pieces land while the real totals are left alone. Health and the
 * timers are not polled but pushed by subscriptions.
 */
#include "meta/MenuCounters.hpp"

#include "core/FileSaveLoad.hpp"
#include "core/InGameInfo.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "core/TimeCtrlKey.hpp"
#include "core/csKey.hpp"
#include "meta/Menu.hpp"
#include "meta/HintBubble.hpp"
#include "meta/UpgradeLevels.hpp"
#include "meta/ui_MapInfo.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/text/Format.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/ProgressBar.hpp"
#include "rewards/TimeController.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

namespace {

using BASE = EnumList::BASEINFOTYPE;

constexpr float kFullHealth = 0.999f;  // the recovery time shows at or below it

int StarsIn(const InGameInfo::StarFlags& flags) { return static_cast<int>(std::count(flags.begin(), flags.end(), true)); }

}  // namespace

// Subscribes in two steps: the inner subscriptions are made only when the clock reports ready, as
// they read its timers. AddTo ties each one to the menu, which the callbacks hold by reference.
// Without a TimeController nothing is subscribed.
void MenuCounters::HealthDisplay_Init() {
    TimeController* timer = TimeController::Instance();
    if (!timer) return;
    Menu& m = menu_;
    timer->IsInitComplete.Subscribe([&m, timer](bool ready) {
        if (!ready) return;
        InGameInfo& info = Manager::Instance()->GetInGameInfo();
        info.HealthCount()
            .Subscribe([&m](float health) {
                if (m.health_progress) m.health_progress->SetValue(health);
                // Health of 0.95 shows the recovery time, 1.0 hides it; the margin below 1 absorbs
                // float rounding.
                if (m.healthRecoverTimeLabel) rt::SetActive(m.healthRecoverTimeLabel->gameObject(), health <= kFullHealth);
            })
            .AddTo(&m);
        timer->GetIntDailyRefresh(TimeCtrlKey::DailyVideoMoney)
            .Subscribe([&m](int left) { rt::SetActive(m.go_showDailyMoneyBtn, left > 0); })
            .AddTo(&m);
        timer->GetCountdown(TimeCtrlKey::RecoverHealthTime)
            .Subscribe([&m](int seconds) {
                if (m.healthRecoverTimeLabel) m.healthRecoverTimeLabel->text = TimeController::GetCountdownStr(seconds);
            })
            .AddTo(&m);
    }).AddTo(&m);
}

// ShowStars takes UseStar from the menu, so this must run before the label is written whenever
// stars were earned or spent.
void MenuCounters::StarCount_Update() {
    Manager* manager = Manager::Instance();
    menu_.UseStar = manager->GetUseStarCount_Total(0);
    menu_.TotalStar = manager->GetStageStarTotal(0);
}

// Writes unspent stars, then the given total: 57 with 20 spent reads "37 / 57", and 3 extra stars
// make it "37 / 57(3)". The total is a parameter so that a flight can show a lower one.
void MenuCounters::ShowStars(int total) {
    if (!menu_.Label_StarCount) return;
    const int extra = Manager::Instance()->GetExtStar().Value();
    std::string text = rt::FormatNumber(total - menu_.UseStar, "#,##0") + " / " + rt::FormatNumber(total, "#,##0");
    if (extra > 0) text += fmt::format("({})", extra);
    menu_.Label_StarCount->text = text;
}

void MenuCounters::ui_StarCount_Update() { ShowStars(menu_.TotalStar); }

// Starts the count below the real total by the stars just won: with a total of 57 and two flags
// set it shows 55, and each landing star adds one.
void MenuCounters::ui_MoveStar() {
    Menu& m = menu_;
    Manager* manager = Manager::Instance();
    if (m.sc_ui_MapInfo) {
        // The landing callback is in place before OnObtainStar is called below.
        m.sc_ui_MapInfo->SetMoveStarDeathEvent([&m] { m.ui_MoveStarDeathEvent(); });
        m.sc_ui_MapInfo->HideMoveStar();
    }
    if (!manager->GetObtainStar()) {
        ui_StarCount_Update();
        return;
    }
    const InGameInfo::StarFlags won = manager->GetObtainStarInfo();
    m.TotalShaodowStar = m.TotalStar - StarsIn(won);
    ShowStars(m.TotalShaodowStar);
    if (m.sc_ui_MapInfo) m.sc_ui_MapInfo->OnObtainStar(manager->GetStageLv(), won);
    // Cleared so that the next call shows the plain total instead of counting the same stars
    // again.
    manager->SetObtainStar(false);
}

void MenuCounters::ui_MoveStarDeathEvent() {
    Menu& m = menu_;
    // The cap keeps extra landings from showing more stars than were earned.
    m.TotalShaodowStar = std::min(m.TotalShaodowStar + 1, m.TotalStar);
    Manager::Instance()->ObtainStar_Init();
    ShowStars(m.TotalShaodowStar);
    Sound::Instance()->Play(Sound::SOUNDMENU::GetStar_0);
}

void MenuCounters::ui_MoneyCount_Update() {
    if (menu_.Label_MoneyCount)
        menu_.Label_MoneyCount->text = rt::FormatNumber(Manager::Instance()->GetBaseInfo(BASE::Money_0), "#,##0");
}

void MenuCounters::ui_CashCount_Update() {
    if (menu_.Label_Cash) menu_.Label_Cash->text = std::to_string(Manager::Instance()->GetBaseInfo(BASE::CashCount));
}

// Raises only the displayed amount; the stored money is not touched here. A level's bonus is ten
// times BonusMoney, so ten landings show one whole bonus.
void MenuCounters::MoveMoneyDeathEvent() {
    Sound::Instance()->Play(Sound::SOUNDMENU::GetMoney_0);
    menu_.ShadowMoney += Info::BonusMoney;
    if (menu_.Label_MoneyCount) menu_.Label_MoneyCount->text = rt::FormatNumber(menu_.ShadowMoney, "#,##0");
}

void MenuCounters::alram_Upgread_Check() {
    if (csKey::GetInt(csKey::ALRAM_UPGREAD) == 1) HintBubble::Show(menu_.go_alram_Upgread);
    else rt::SetActive(menu_.go_alram_Upgread, false);
}

// The hint is moved while hidden and keeps its x and z. With state false it is still moved but
// stays hidden.
void MenuCounters::SetAlarmActive_StarLack(bool state, float posY) {
    const rt::Ref<rt::GameObject>& hint = menu_.go_alram_StarLack;
    if (!hint) return;
    hint->SetActive(false);
    glm::vec3 at = hint->transform()->position();
    at.y = posY;
    hint->transform()->SetPosition(at);
    if (state) HintBubble::Show(hint);
}

void MenuCounters::ResetStar() {
    spdlog::warn("map: {} stars spent of {} earned; every upgrade level goes back to 0", menu_.UseStar, menu_.TotalStar);
    // The order matters: the cleared levels are saved, the inventory is loaded again from them,
    // and only then are the spent stars recounted and shown.
    FileSaveLoad::Save_Together(UpgradeLevels::Cleared([](int) { return true; }));
    Manager::Instance()->Load_Inventory();
    StarCount_Update();
    ui_StarCount_Update();
}
