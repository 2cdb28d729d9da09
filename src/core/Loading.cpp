#include "core/Loading.hpp"

#include "core/DeveloperMode.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/FileSaveLoad.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/csKey.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/files/DataFolder.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/time/Time.hpp"
#include "platform/ui/controls/Controls.hpp"
#include "core/LanguageSetting.hpp"

#include <spdlog/spdlog.h>

#include <string>
#include <utility>
#include <vector>

namespace {
constexpr float kLoadingSeconds = 1.5f;
}

void Loading::Start() { Init(); }

void Loading::Init() {
    EncryptedPlayerPrefs::Init();
    rt::Analytics::SetFolder(rt::DataFolder::Path());
    csKey::PlayInfo_Init();
    csKey::VideoTime_Init();
    Manager* manager = Manager::Instance();
    manager->ModeChange(EnumList::MENU::Loading);
    csKey::SetInt(csKey::PP_SHIELD, 0);
    FileSaveLoad::FinishSaveTogether();
    CreateDataFile();
    // The start reads every other record (the progress, the prize sequence); the tutorial files
    // are read here, so that damage in any record is named and repaired before play.
    for (int n = 0; n < 2; ++n) FileSaveLoad::Load_TutoInfo(n);
    manager->Text_LanguageNum = LanguageSetting::StartLanguageNum();
    PrefsDefaults();
    manager->LoadInfo();
    bUpdate = true;
    spdlog::info("loading screen: start-up done");
}

void Loading::PrefsDefaults() {
    csKey::SetInt(csKey::REVIEWNUM, 2);
    // Both sound switches are on at every start.
    csKey::SetInt(csKey::PP_SOUNDBGM, 1);
    csKey::SetInt(csKey::PP_SOUNDEFFECT, 1);
    if (!csKey::HasKey(csKey::ALRAM_UPGREAD)) csKey::SetInt(csKey::ALRAM_UPGREAD, 0);
}

void Loading::CreateDataFile() {
    using F = FileSaveLoad;
    // A new install has every record to write: that goes on off the main thread while the
    // loading screen shows, and the records read as their defaults meanwhile.
    std::vector<std::pair<std::string, std::string>> missing;
    auto add = [&missing](std::string name, std::string_view text) {
        if (!F::GetFileExists(name)) missing.emplace_back(std::move(name), text);
    };
    if (!F::GetFileExists_GachaInfo()) missing.emplace_back(F::kGachaName, F::DrawGachaInfo());
    for (int n = 0; n < 2; ++n) add(F::TutoInfoName(n), F::kTutoDefault);
    // A new game's base information holds its starting money.
    add(std::string(F::kBaseInfoName), F::kBaseInfoNewGame);
    for (int chr = 0; chr < Info::ChrCount; ++chr) {
        for (int block = 0; block < Info::StageBlockCount; ++block)
            for (int lv = 0; lv < Info::StageLvCount; ++lv)
                add(F::StageStarName(chr, lv, block), F::kStarsDefault);
        add(F::EquipInfoName(chr), F::kEquipDefault);
        for (int type = 0; type < Info::InvenTypeCount; ++type)
            for (int item = 0; item < F::kInventoryFileItems; ++item)
                add(F::InventoryName(chr, type, item), F::InventoryDefault(type, item));
    }
    F::Save_InBackground(missing);
}

void Loading::Update() {
    // A developer's way to start over with the preferences; the save files stay.
    const rt::ui::Controls* controls = rt::ui::Controls::Current();
    if (controls && DeveloperMode::Enabled() && controls->Down("DeletePrefs")) csKey::DeleteAll();
    if (!bUpdate) return;
    // The pools are made one a frame; the wait counts from the frame after the last.
    if (!Manager::Instance()->ObjectPoolCreateEnd()) return;
    LoadingTime += rt::Time::deltaTime();
    if (LoadingTime <= kLoadingSeconds) return;
    // The map and the stages must never wait for a sound to be made: the screen stays on, its
    // frames still coming, until the sound player's clips are. A new install's records are
    // waited for here (they take well under the screen's seconds).
    if (!rt::Audio::Instance().Prepared()) return;
    FileSaveLoad::FinishBackgroundSaves();
    rt::SceneManager::LoadScene("1_Menu");
}

void Loading::OnDestroy() { FileSaveLoad::FinishBackgroundSaves(); }

void Loading::Describe(rt::TypeDescription<Loading>& t) {
    t.Field("go_Loading", &Loading::go_Loading);
}
