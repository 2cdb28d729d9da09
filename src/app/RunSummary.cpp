/*
 * Turns the game flow's stage events into a JSON record. An entered stage waits in playing_ until
 * its end moves it, with its results, to stages_; closing then freezes the list, the frame count
 * and the progress. Writing closes first if needed, so the record can be taken while the manager
 * exists and written later. Once closed, further stage events are ignored.
 */
#include "app/RunSummary.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "platform/files/AtomicFile.hpp"
#include "platform/files/FileError.hpp"
#include "platform/time/Time.hpp"

#include <spdlog/spdlog.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

using BASEINFOTYPE = EnumList::BASEINFOTYPE;

const char* ResultName(StageListener::Outcome outcome) {
    switch (outcome) {
    case StageListener::Outcome::Won: return "won";
    case StageListener::Outcome::Died: return "died";
    case StageListener::Outcome::Left: break;
    }
    return "left";
}

// A file made and removed beside the summary proves the folder takes it, without touching an
// older summary; its name is one the atomic write clears if this run dies before removing it.
void CheckWritable(const std::filesystem::path& file) {
    std::error_code error;
    // Checked separately because the probe is made beside the target and would succeed even if the
    // target itself were a folder.
    if (std::filesystem::is_directory(file, error))
        throw rt::FileError(file, "cannot write the summary", std::make_error_code(std::errc::is_a_directory));
    // A bare file name such as run.json has no parent path, so the current folder is probed.
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::string probe = (folder / (rt::AtomicFile::TempPrefix(file) + "XXXXXX")).string();
    // Replaces the six X characters inside probe itself, so the string afterwards holds the real
    // name that unlink needs.
    const int fd = mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) throw rt::FileError(file, "cannot write the summary", errno);
    close(fd);
    unlink(probe.c_str());
}

nlohmann::ordered_json Progress(Manager& manager) {
    return {{"money", manager.GetBaseInfo(BASEINFOTYPE::Money_0)},
            {"cash", manager.GetBaseInfo(BASEINFOTYPE::CashCount)},
            {"stars", manager.GetStageStarTotal(manager.PlayerNum)},
            {"starsSpent", manager.GetUseStarCount_Total(manager.PlayerNum)},
            {"equipment", manager.GetItemEquipInfo(manager.PlayerNum)},
            {"highestStage", manager.GetMaxStageNum()}};
}

}  // namespace

RunSummary::RunSummary(std::filesystem::path file) : file_(std::move(file)) {
    CheckWritable(file_);
    StageListener::Set(this);
}

RunSummary::~RunSummary() {
    // Another listener may have been set since; only this object's own registration is cleared.
    if (StageListener::Current() == this) StageListener::Set(nullptr);
}

void RunSummary::StageEntered(Manager& manager) {
    if (closed_) return;
    // Entering a stage while another is still open closes the earlier one first, so it is not lost
    // when playing_ is overwritten.
    if (playing_) StageEnded(manager, Outcome::Left);
    playing_ = Stage{.number = manager.GetCurrentStageNum(),
                     .difficulty = manager.GetStageLv(),
                     .firstFrame = rt::Time::frameCount()};
}

void RunSummary::StageEnded(Manager& manager, Outcome outcome) {
    if (closed_ || !playing_) return;
    // Copied out before the reset destroys it. With playing_ empty, a second end for the same
    // stage is ignored by the check above.
    Stage stage = *playing_;
    playing_.reset();
    stage.result = outcome;
    // What the stage holds now: a win has saved the stars picked up, a death or leaving has not.
    stage.stars = Info::GetStar_int_Count(manager.GetCurrentStageStar());
    stage.money = manager.GetObtatinMoney(BASEINFOTYPE::Money_0);
    stage.cash = manager.GetObtatinCash();
    stage.kills = manager.StageKillCount;
    // Entered at frame 100 and ended at frame 700, a stage counts 600 frames.
    stage.frames = rt::Time::frameCount() - stage.firstFrame;
    spdlog::info("summary: stage {} {} after {} frames, {} kills", stage.number, ResultName(outcome), stage.frames,
                 stage.kills);
    stages_.push_back(stage);
}

void RunSummary::Close() {
    if (closed_) return;
    Manager* manager = Manager::Find();
    // Must come before closed_ is set, because StageEnded returns at once on a closed record.
    // Without a manager the open stage is not recorded.
    if (manager && playing_) StageEnded(*manager, Outcome::Left);
    closed_ = true;
    frames_ = rt::Time::frameCount();
    if (manager) progress_ = Progress(*manager);
}

void RunSummary::Write() {
    // Does nothing if the record was already closed, so the values taken then are the ones
    // written.
    Close();
    rt::AtomicFile::Write(file_, Record().dump(2) + "\n");
    spdlog::info("summary written to {}", file_.string());
}

nlohmann::ordered_json RunSummary::Record() const {
    // Starts as an explicit array, so a run that entered no stage gives [] and not null.
    nlohmann::ordered_json stages = nlohmann::ordered_json::array();
    for (const Stage& s : stages_)
        stages.push_back({{"stage", s.number},
                          {"difficulty", s.difficulty},
                          {"result", ResultName(s.result)},
                          {"stars", s.stars},
                          {"money", s.money},
                          {"cash", s.cash},
                          {"kills", s.kills},
                          {"frames", s.frames}});
    // The ordered JSON type keeps keys in the order written here.
    return {{"frames", frames_}, {"stages", std::move(stages)}, {"progress", progress_}};
}
