#pragma once
// Every test process starts on a data folder of its own, made before the first test and removed
// after the last, so no test ever writes into the user's own folder, even one that never asks
// for a folder (a scene that saves, a manager made on demand).
#include <filesystem>

class TestDataFolder {
public:
    // The process's folder.
    static const std::filesystem::path& Path();
};
