/*
 * Runs the map's two video offers, each a dialog, then a video, then the reward. Both mark the
 * menu busy before the dialog opens, and each path out has to clear that mark or the map would
 * stay blocked. The unlock pays through a coroutine run on the Menu, which saves the star code and
 * the bonus and then moves to the next level. The health offer adds its reward directly in the
 * video's callback.
 */
#include "meta/MenuVideos.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "core/TimeCtrlKey.hpp"
#include "meta/Menu.hpp"
#include "meta/ui_MapInfo.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/content/Prefab.hpp"
#include "platform/content/Resources.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/text/Format.hpp"
#include "platform/time/Waits.hpp"
#include "platform/ui/AtNumber.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "presentation/MoveMoneyCtl.hpp"
#include "rewards/AdsModify.hpp"
#include "rewards/NativePopupManager.hpp"
#include "rewards/TimeController.hpp"

#include <string>

namespace {

using BASE = EnumList::BASEINFOTYPE;

constexpr float kUnlockDelay = 1.0f;      // seconds between the video's end and the unlock
constexpr float kNoNeedForHealth = 0.9f;  // above it the health video is not offered

}  // namespace

void MenuVideos::btn_LockOff(rt::GameObject* button) {
    Menu& m = menu_;
    if (m.Busy() || !button) return;
    // Number, position and parent are taken now, because the button may be hidden long before the
    // video ends, as Tuto_LockOff does with its hint.
    const int lock = rt::ui::AtNumber(button->name()).value_or(0);
    const glm::vec3 from = button->transform()->position();
    rt::Transform* layer = button->transform()->parent();
    m.SetBusy(true);
    NativePopupManager::Popup(
        "解锁难度", "观看视频可获得大量金币并且解锁该难度", "解锁", "再看看", "",
        [this, &m, lock, from, layer] {
            AdsModify* ads = AdsModify::Instance();
            if (!ads) {
                m.SetBusy(false);
                return;
            }
            // After a watched video the menu stays busy; IE_UnlockWatched clears it once the
            // reward is paid.
            ads->ShowVideo([this, lock, from, layer] { UnlockWatched(lock, from, layer); }, [&m] { m.SetBusy(false); });
        },
        [&m] { m.SetBusy(false); }, [&m] { m.SetBusy(false); });
}

void MenuVideos::UnlockWatched(int lock, glm::vec3 from, rt::Transform* layer) {
    // An unlock still waiting out its delay is stopped, so two cannot run side by side.
    menu_.StopCoroutine(co_Unlock);
    co_Unlock = menu_.StartCoroutine(IE_UnlockWatched(lock, from, layer));
}

rt::Co MenuVideos::IE_UnlockWatched(int lock, glm::vec3 from, rt::Transform* layer) {
    co_await rt::WaitForSeconds{kUnlockDelay};
    Menu& m = menu_;
    Manager* manager = Manager::Instance();
    if (m.sc_ui_MapInfo) {
        m.sc_ui_MapInfo->LockActive(lock, false);
        m.sc_ui_MapInfo->ShowLockOff(-1);
    }
    manager->SetCurrentStageNum(m.CurrentNum);
    // Written for the manager's current level, so it must come before SetStageLv moves that level
    // on to lock + 1. Code 8 is also what LevelOpen looks for below the new level.
    manager->Save_StageStar(0, manager->GetStageLv(), m.CurrentNum, 8);
    PayLevelBonus(from);
    m.SetStageLv(lock + 1);
    // Redrawn only after the code is saved, so the clear marks can take it in.
    m.StageClear_Update();
    m.sc_ObjectShake.OnCameraShake(EnumList::CAMERASHAKE::middle, true, m.tm_MenuCamera.get());
    ShowUnlockEffect(from, layer);
    Sound::Instance()->Play(Sound::SOUNDMENU::UnLock);
    m.SetBusy(false);
}

void MenuVideos::ShowUnlockEffect(const glm::vec3& at, rt::Transform* layer) {
    const auto fx = rt::Resources::Load<rt::Prefab>("Fx/fx_UnLock_01");
    if (!fx || !layer) return;
    rt::GameObject* made = rt::Instantiate(*fx, layer);
    // Placed before it is activated, so the flash does not start at the prefab's own position.
    made->transform()->SetPosition(at);
    made->SetActive(true);
}

void MenuVideos::PayLevelBonus(const glm::vec3& from) {
    Menu& m = menu_;
    Manager* manager = Manager::Instance();
    // Taken before the bonus is added, so it holds the old balance while the coins fly.
    m.ShadowMoney = manager->GetBaseInfo(BASE::Money_0);
    manager->SetBaseInfo(BASE::Money_0, Menu::kLevelBonus, true);
    // Saved with the code 8 it pays for, so a game closed before the coins land keeps both.
    manager->Save_BaseInfo();
    // Without the coin controller or the counter label there is no flight to wait for, and the
    // counter is refreshed at once.
    if (m.sc_MoveMoneyCtl && m.Label_MoneyCount)
        m.sc_MoveMoneyCtl->Show(from, m.Label_MoneyCount->transform(), [&m] { m.MoveMoneyDeathEvent(); });
    else
        m.ui_MoneyCount_Update();
}

void MenuVideos::btn_VideoGetHealth() {
    Menu& m = menu_;
    TimeController* timer = TimeController::Instance();
    if (m.Busy() || !timer) return;
    // The dialog's callback keeps a reference to this counter and uses it after this method has
    // returned, so the counter has to outlive the call.
    rt::Reactive<int>& left = timer->GetIntDailyRefresh(TimeCtrlKey::VideoAddHealthCount);
    rt::Reactive<float>& health = Manager::Instance()->GetInGameInfo().HealthCount();
    const auto done = [&m] { m.SetBusy(false); };
    m.SetBusy(true);
    if (left.Value() <= 0) {
        NativePopupManager::Popup("次数用完", "今日已没有领取体力的机会了", "ok", "", "", done, done, done);
        return;
    }
    // Health of 0.85 still gets the offer, 0.95 gets the refusal.
    if (health.Value() > kNoNeedForHealth) {
        NativePopupManager::Popup("无需领取", "您的体力还很多呢", "ok", "", "", done, done, done);
        return;
    }
    const std::string text = "观看视频后可领取" + rt::FormatNumber(Info::AddHealthCount, "P1") + "体力";
    NativePopupManager::Popup(
        "领取体力", text, "领取", "取消", "",
        [&left, done] {
            AdsModify* ads = AdsModify::Instance();
            if (!ads) return done();
            // The day's count drops as a ready video starts, not when it ends. With no video ready
            // it stays as it was.
            if (ads->IsVideoReady()) left.SetValue(left.Value() - 1);
            ads->ShowVideo(
                [done] {
                    // Read again here, since health may have changed while the video ran.
                    rt::Reactive<float>& hp = Manager::Instance()->GetInGameInfo().HealthCount();
                    hp.SetValue(hp.Value() + Info::AddHealthCount);
                    done();
                },
                done);
        },
        done, done);
}
