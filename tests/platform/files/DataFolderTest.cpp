/*
 * Checks how the data folder is chosen and created: an explicitly set path comes first, then an
 * absolute XDG_DATA_HOME, then a folder under HOME. The explicit path is process-wide state, so
 * the tests that set it clear it again, while EnvVar restores the environment.
 */
#include "platform/files/DataFolder.hpp"

#include "platform/files/FileError.hpp"

#include "platform/files/ScratchFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace {

// Sets or clears an environment variable for one test and puts it back afterwards.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string before Apply runs, because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        Apply(value);
    }
    ~EnvVar() { Apply(old_); }

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) setenv(name_, value->c_str(), 1);
        else unsetenv(name_);
    }
    // Not copied, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, DefaultFollowsXdgDataHomeElseHome) {
    ScratchFolder home;
    const EnvVar homeVar("HOME", home.Path().string());
    const struct { std::optional<std::string> xdg; std::filesystem::path expected; } kCases[] = {
        {home.Path().string() + "/xdg", home / "xdg" / "kestrune"},
        {std::nullopt, home / ".local/share/kestrune"},
        {"", home / ".local/share/kestrune"},
        {"relative/data", home / ".local/share/kestrune"},  // not absolute: ignored
    };
    for (const auto& c : kCases) {
        // Destroyed at the end of each pass, so no case sees the value of the one before.
        const EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(rt::DataFolder::Default(), c.expected) << c.xdg.value_or("(unset)");
    }
}

TEST(DataFolder, ExplicitFolderWinsAndIsCreatedOnDemand) {
    ScratchFolder scratch;
    const EnvVar xdg("XDG_DATA_HOME", (scratch / "xdg").string());
    rt::DataFolder::Set(scratch / "given" / "deeper");
    EXPECT_EQ(rt::DataFolder::Path(), scratch / "given" / "deeper");
    EXPECT_TRUE(std::filesystem::is_directory(scratch / "given" / "deeper"));

    // An empty path drops the explicit choice, and the next Path() falls back to the XDG folder.
    rt::DataFolder::Set({});
    EXPECT_EQ(rt::DataFolder::Path(), scratch / "xdg" / "kestrune");
    EXPECT_TRUE(std::filesystem::is_directory(scratch / "xdg" / "kestrune"));
}

TEST(DataFolder, FolderThatCannotBeCreatedIsReported) {
    ScratchFolder scratch;
    std::ofstream(scratch / "file") << "x";
    // The parent is a regular file, so creating the folder fails even for root.
    rt::DataFolder::Set(scratch / "file" / "sub");
    EXPECT_THROW(rt::DataFolder::Path(), rt::FileError);
    rt::DataFolder::Set({});
}

}  // namespace
