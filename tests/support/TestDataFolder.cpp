/*
 * Registers a googletest environment during static initialization; its set-up makes the folder
 * that Path returns, so Path may be called only between set-up and tear-down.
 */
#include "support/TestDataFolder.hpp"

#include "platform/files/DataFolder.hpp"
#include "platform/store/Prefs.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Environment : public ::testing::Environment {
public:
    void SetUp() override {
        dir = std::make_unique<TempDir>();
        rt::DataFolder::Set(dir->path());
    }
    void TearDown() override {
        // The store closes and the folder setting is cleared before the folder itself is deleted.
        rt::Prefs::Close();
        rt::DataFolder::Set({});
        dir.reset();
    }

    std::unique_ptr<TempDir> dir;
};

// googletest owns the environment and deletes it; this pointer only finds it again.
Environment* const environment =
    static_cast<Environment*>(::testing::AddGlobalTestEnvironment(new Environment));

}  // namespace

const std::filesystem::path& TestDataFolder::Path() { return environment->dir->path(); }
