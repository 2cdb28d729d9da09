#pragma once
// A fresh data folder for one test: save files, preference stores and settings all go there,
// never to the user's own folder. The stores are closed again when it goes.
#include "support/TempDir.hpp"

#include <filesystem>

class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return dir_.path(); }
    // The save folder inside it.
    std::filesystem::path saves() const { return dir_.path() / "Kestrune"; }

private:
    TempDir dir_;
};
