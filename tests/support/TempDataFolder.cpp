/*
 * Moves the process's data folder to a fresh one for one test and back to the shared test folder
 * afterwards.
 */
#include "support/TempDataFolder.hpp"

#include "core/EncryptedPlayerPrefs.hpp"
#include "platform/files/DataFolder.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/store/Prefs.hpp"
#include "support/TestDataFolder.hpp"

TempDataFolder::TempDataFolder() {
    // The store is closed before the folder changes, and the encrypted preferences start only once
    // the new one is set.
    rt::Prefs::Close();
    rt::DataFolder::Set(dir_.path());
    EncryptedPlayerPrefs::Init();
}

TempDataFolder::~TempDataFolder() {
    rt::Prefs::Close();
    rt::Analytics::SetFolder({});  // events after this test must not recreate its folder
    rt::DataFolder::Set(TestDataFolder::Path());
}
