#pragma once
// A data folder of its own for one benchmark, removed afterwards; the log is quietened to
// warnings so it does not drown the figures.
#include <filesystem>

class BenchDataFolder {
public:
    BenchDataFolder();
    ~BenchDataFolder();
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
