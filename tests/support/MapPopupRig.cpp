/*
 * Lets tests work the map's popups with a clock and an ad service they control. The constructor
 * installs both, builds the few scene objects the popups need and runs until the time controller
 * is ready. From then on Run moves clock and frames together, while Away moves the clock with the
 * engine paused. Results are read from the manager, from the save file or from a drawn picture.
 */
#include "support/MapPopupRig.hpp"

#include "core/Entity_Language.hpp"
#include "core/Manager.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/content/Resources.hpp"
#include "platform/render/PngFile.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/icons/IconAtlas.hpp"
#include "presentation/GameArt.hpp"
#include "rewards/AdsModify.hpp"
#include "rewards/NativePopupManager.hpp"
#include "rewards/TimeController.hpp"

#include "support/ContentObjects.hpp"
#include "support/PictureMatch.hpp"
#include "support/RecordBytes.hpp"

#include <fmt/format.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <stdexcept>

// The clock and the ad service are set before the objects are built, so components find them as
// soon as they become active.
MapPopupRig::MapPopupRig() {
    rt::DateTime::SetClock([this] { return now; });
    sdk.QueueLoadReady();
    AdsModify::SetSdk(&sdk);
    const auto built = BuildObjectsOf(library, "0_Loading", {"TimeController", "AdsModify", "NativePopupManager", "UiCamera"});
    timer = built.at(0)->GetComponent<TimeController>();
    built.at(2)->GetComponent<NativePopupManager>()->UseService(dialogs);
    built.at(3)->SetActive(true);
    manager->go_Camera = {rt::Ref<rt::GameObject>(), built.at(3)};  // what bubbles are placed through
    if (auto atlas = rt::Resources::Load<rt::ui::IconAtlas>("UI/Icons")) atlas->AddTo(hands.ui().icons());
    manager->Text_Language = rt::Resources::Load<Entity_Language>("Info/Language");
    // 2 is also the number the full game holds once it reaches the map with no language chosen.
    Language(2);
    Run(0.1);
    if (!timer->IsInitComplete.Value()) throw std::runtime_error("the time controller never got ready");
}

// The clock and the service are reached through static setters and refer to this rig, so both are
// cleared before its members go.
MapPopupRig::~MapPopupRig() {
    AdsModify::SetSdk(nullptr);
    rt::DateTime::SetClock({});
}

rt::GameObject& MapPopupRig::Make(const std::string& name) {
    const auto popup = library.LoadTemplate("Prefab/UI/" + name);
    if (!popup) throw std::runtime_error("no template Prefab/UI/" + name);
    return *rt::Instantiate(*popup);
}

// Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not lose
// one. The clock moves before each frame, which therefore sees the new time; a tick is 100 ns,
// hence 1e7 to the second.
void MapPopupRig::Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
        now = rt::DateTime::FromTicks(now.Ticks() + static_cast<std::int64_t>(kFrame * 1e7));
        Frames(1);
    }
}

// The topmost object at that pixel must be the target itself; a cover, or even a child that takes
// the touch, makes this throw. TapOver sends the same touch without the check.
void MapPopupRig::Tap(const rt::GameObject& target) {
    const rt::GameObject* hit = hands.ui().HitTest(PlayerHands::PixelOf(target));
    if (hit != &target) throw std::runtime_error(target.name() + " does not take the tap: " + (hit ? hit->name() : "nothing"));
    TapOver(target);
}

void MapPopupRig::TapOver(const rt::GameObject& target) {
    const glm::vec2 p = PlayerHands::PixelOf(target);
    hands.Next(fmt::format("touch 4 down {} {}\ntouch 4 up {} {}", p.x, p.y, p.x, p.y));
}

// Away(3600) adds 36,000,000,000 ticks in one jump with no frame in between, then Run adds another
// 0.1 s.
void MapPopupRig::Away(double seconds) {
    engine.SetApplicationPaused(true);
    now = rt::DateTime::FromTicks(now.Ticks() + static_cast<std::int64_t>(seconds * 1e7));
    engine.SetApplicationPaused(false);
    Run(0.1);
}

// Each video shown is followed by a loaded one. The constructor queued the first load, so one is
// still ready after the last.
void MapPopupRig::VideosWatched(int n, int ticks) {
    for (int i = 0; i < n; ++i) {
        sdk.QueueShowCompleted(ticks);
        sdk.QueueLoadReady();
    }
}

// Uses up the loaded video with a skipped show and queues no further load, so nothing is ready
// afterwards.
void MapPopupRig::NoVideoReady() {
    sdk.QueueShowSkipped();
    AdsModify::Instance()->ShowVideo({}, {});
    Run(0.1);
}

void MapPopupRig::Language(int languageNum) { manager->Text_LanguageNum = languageNum; }

int MapPopupRig::Money() { return manager->GetBaseInfo(EnumList::BASEINFOTYPE::Money_0); }

// Reads the file, not the manager as Money does, so it tells what was really saved; -1 means no
// file or one that does not decode.
int MapPopupRig::Saved(EnumList::BASEINFOTYPE type) {
    const std::filesystem::path file = data.saves() / "BaseInfo.dat";
    if (!std::filesystem::exists(file)) return -1;
    const auto record = record_bytes::Decode(record_bytes::ReadFile(file));
    if (!record) return -1;
    std::stringstream numbers(*record);
    std::string number;
    // The loop leaves the field at the type's index in `number`: for 0/0/0/10/3000 and index 4,
    // five reads end on 3000.
    for (int i = 0; i <= static_cast<int>(type) && std::getline(numbers, number, '/'); ++i) {
    }
    return std::stoi(number);
}

void MapPopupRig::Draw() {
    if (renderer) return;
    renderer.emplace(engine, backend);
    GameArt::HandTo(*renderer);
}

void MapPopupRig::ExpectPicture(const std::string& file) {
    Draw();
    // Frames, unlike Run, leaves the rig's clock where it is, so a countdown in the picture does
    // not move on.
    Frames(1);
    const auto expectedFile = std::filesystem::path(KESTRUNE_TEST_DIR) / "fixtures" / "screens" / file;
    if (TakingNewPictures()) {
        rt::PngFile::Write(expectedFile, backend.image());
        // The skip also returns from here, so a run that takes new pictures is reported as
        // skipped, not passed.
        GTEST_SKIP() << "took a new " << file;
    }
    const rt::Image expected = rt::PngFile::Read(expectedFile);
    ASSERT_EQ(backend.image().width(), expected.width());
    ASSERT_EQ(backend.image().height(), expected.height());
    const PictureDifference d = ComparePictures(backend.image(), expected);
    EXPECT_EQ(d.differing, 0) << file << ": first at (" << d.firstX << ", " << d.firstY << ")";
}
