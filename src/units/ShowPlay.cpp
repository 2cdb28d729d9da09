/*
 * Runs a show by moving its timed items from Stand to Start to End as PlayTime passes their times.
 * OnShowPlay sets the show and rewinds it; Update then advances the clock and has Advance step the
 * animations, pooled objects, keys and sounds in that order. An item's progress is written into
 * the show data itself, which is held through a shared pointer, so whoever shares that data shares
 * the progress too.
 */
#include "units/ShowPlay.hpp"

#include "core/Manager.hpp"
#include "core/Sound.hpp"
#include "platform/animation/LegacyAnimation.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"
#include "units/UnitAnimation.hpp"

namespace {

// Puts the items back to Stand without running their end actions, notes in any whether there are
// some, and returns their number.
template <class Item>
int Restart(std::vector<Item>& items, bool& any) {
    for (Item& item : items) item.State = SHOWPLAY_STATE::Stand;
    any = !items.empty();
    return static_cast<int>(items.size());
}

// One step a frame for each item: due to start, it starts; started and due to end, it ends.
template <class Item, class OnStart, class OnEnd>
void Step(std::vector<Item>& items, float time, OnStart onStart, OnEnd onEnd) {
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        Item& item = items[i];
        // The else lets an item take one step a frame: with start and end both at 2 seconds it
        // starts in one frame and ends in the next, so its start action is not skipped after a
        // long frame.
        if (item.State == SHOWPLAY_STATE::Stand && item.StartTime <= time) {
            item.State = SHOWPLAY_STATE::Start;
            onStart(i, item);
        } else if (item.State == SHOWPLAY_STATE::Start && item.EndTime <= time) {
            item.State = SHOWPLAY_STATE::End;
            onEnd(i, item);
        }
    }
}

}  // namespace

// A repeated call with the show already playing must not rewind it. Once Clear has dropped the
// show, the same data can be started again. ShowData has to be set before Reset, which reads its
// lists.
void ShowPlay::OnShowPlay(std::shared_ptr<Info_ShowInfo> showData) {
    if (!showData || ShowData == showData) return;
    bShowPlay = true;
    ShowData = std::move(showData);
    Length = ShowData->Length;
    Reset();
}

// PlayNum names the clip started last. Its state is tested too, since a clip that has reached End
// was stopped then and whatever the object plays now is not the show's.
void ShowPlay::ShowStop() {
    if (!ShowData) return;
    // Stopped from outside, the show takes the clip it started with it.
    const auto& clips = ShowData->AnimationList;
    if (PlayNum >= 0 && PlayNum < static_cast<int>(clips.size()) && clips[PlayNum].State == SHOWPLAY_STATE::Start)
        StopAnimation();
    Clear();
}

void ShowPlay::Clear() {
    ShowData.reset();
    bShowPlay = false;
}

// On a loop the time beyond Length is dropped: the new round begins at exactly 0, and Advance in
// the same frame starts the items due at 0.
void ShowPlay::Reset() {
    PlayTime = 0.0f;
    PlayNum = -1;
    AnimationPlayListCount = Restart(ShowData->AnimationList, bAnimation);
    SpawnObjectPoolCount = Restart(ShowData->SpawnObjetPoolList, bSpawnObject);
    EventKeyCount = Restart(ShowData->EventKey, bEventKey);
    SoundCount = Restart(ShowData->Sound, bSound);
}

void ShowPlay::Update() {
    if (!ShowData) return;
    PlayTime += rt::Time::deltaTime();
    // Tested before Advance, so the frame that crosses Length performs nothing more of the old
    // round.
    if (PlayTime > Length) {
        if (!ShowData->Loop) return Clear();  // its last clip plays on
        Reset();
    }
    Advance(*ShowData);
}

void ShowPlay::Advance(Info_ShowInfo& show) {
    const auto nothing = [](int, const auto&) {};
    Step(
        show.AnimationList, PlayTime,
        [this](int i, const ShowData_Animation& item) {
            PlayNum = i;
            PlayAnimation(item.Ani_Name);
        },
        [this](int i, const ShowData_Animation&) {
            // Clips may overlap. If clip 0 runs from 0 to 3 and clip 1 starts at 2, PlayNum is 1
            // by then, and the end of clip 0 at 3 must not stop clip 1.
            if (PlayNum == i) StopAnimation();
        });
    Step(
        show.SpawnObjetPoolList, PlayTime, [this](int i, const ShowData_SpawnObjetPool& item) { SpawnObject(i, item); },
        [this](int i, const ShowData_SpawnObjetPool&) {
            if (rt::GameObject* go = SpawnObjectPoolList[i].get()) go->SetActive(false);
        });
    Step(
        show.EventKey, PlayTime,
        [](int, const ShowDta_EventKey& item) {
            // Other event keys pass through their states without effect. Keys and sounds have
            // nothing to undo, hence the empty end action.
            if (item.EventKey == EnumList::TRIGGERITEMKEY::Key) Manager::Instance()->AddItemKey(item.EventKey, 1);
        },
        nothing);
    Step(
        show.Sound, PlayTime, [](int, const ShowData_Sound& item) { Sound::Instance()->Play(item.SoundFx); }, nothing);
}

void ShowPlay::PlayAnimation(const std::string& name) {
    if (AnimationType == ANITYPE::Legacy) {
        if (Ani_Legacy) Ani_Legacy->Play(name);
    } else if (Ani_Humanoid) {
        Ani_Humanoid->Play(name);
    }
}

void ShowPlay::StopAnimation() {
    if (AnimationType == ANITYPE::Legacy) {
        if (Ani_Legacy) Ani_Legacy->Stop();
    } else if (Ani_Humanoid) {
        Ani_Humanoid->Stop();
    }
}

// SpawnPos is an offset from where this object stands at the moment the item starts. The result is
// kept under the item's index so that its end can switch the same object off.
void ShowPlay::SpawnObject(int index, const ShowData_SpawnObjetPool& item) {
    SpawnObjectPoolList[index] =
        pools_.Show(*this, "SpawnObjetPoolList", item.SpawnName, item.SpawnPos + transform()->position());
}

void ShowPlay::Describe(rt::TypeDescription<ShowPlay>& t) {
    t.Field("AnimationType", &ShowPlay::AnimationType)
        .Field("Ani_Legacy", &ShowPlay::Ani_Legacy)
        .Field("Ani_Humanoid", &ShowPlay::Ani_Humanoid)
        .Field("Length", &ShowPlay::Length)
        .Field("PlayTime", &ShowPlay::PlayTime)
        .Field("bShowPlay", &ShowPlay::bShowPlay)
        .Field("PlayNum", &ShowPlay::PlayNum);
}
