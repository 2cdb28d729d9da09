#pragma once
// The map's popups on their own: the loading scene's time controller, rewarded videos and
// dialogs, and interface camera, on a clock the test sets and a scripted video provider; a
// player's hands tap the popups' buttons. Pictures are drawn offscreen on demand.
#include "platform/ads/ScriptedAdsSdk.hpp"
#include "platform/render/OffscreenBackend.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/services/HeadlessDialogService.hpp"
#include "platform/time/DateTime.hpp"

#include "support/PlayerHands.hpp"
#include "support/StageRig.hpp"

#include <memory>
#include <optional>
#include <string>

class TimeController;

class MapPopupRig : public StageRig {
protected:
    MapPopupRig();
    ~MapPopupRig() override;

    // A copy of the template "Prefab/UI/<name>", not yet shown.
    rt::GameObject& Make(const std::string& name);
    // Frames of 1/60 s, the wall clock keeping pace.
    void Run(double seconds);
    // A finger's tap at the middle of a shown interface object; taken in by the next frame.
    void Tap(const rt::GameObject& target);
    // The same tap where it stands, whether it takes it or not (a disabled button does not).
    void TapOver(const rt::GameObject& target);
    // The game is sent to the background and back `seconds` later.
    void Away(double seconds);
    // The next `n` videos shown are watched to the end, each `ticks` ticks of the provider long
    // (none: it ends on the next frame); the video after each loads too. One is ready from the start.
    void VideosWatched(int n, int ticks = 0);
    // The ready video is spent and the next one fails to load.
    void NoVideoReady();
    // The language of the texts: 0 English, 2 simplified Chinese.
    void Language(int languageNum);
    // This frame drawn (the renderer is made on first use) against tests/fixtures/screens/<file>.
    void ExpectPicture(const std::string& file);

    TimeController& Timer() { return *timer; }
    int Money();
    // A number of the saved base information; -1 before it is first saved.
    int Saved(EnumList::BASEINFOTYPE type);

    rt::DateTime now{2026, 3, 10, 12, 0, 0};
    rt::ScriptedAdsSdk sdk;
    std::shared_ptr<rt::HeadlessDialogService> dialogs = std::make_shared<rt::HeadlessDialogService>();
    PlayerHands hands{engine};
    TimeController* timer = nullptr;

private:
    void Draw();

    rt::OffscreenBackend backend{{1280, 720}};
    std::optional<rt::RenderSystem> renderer;
};
