#include "platform/content/ContentLibrary.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

// A crate stack as a designer would author it: a solid crate behind an area and a switched-off box.
constexpr const char* kCrates = R"({
  "name": "Crates",
  "children": [
    {"name": "off", "layer": "BG", "transform": {"position": [1, 0, 0]},
     "components": [{"component": "BoxCollider", "enabled": false}]},
    {"name": "area", "layer": "BG", "transform": {"position": [2, 0, 0]},
     "components": [{"component": "BoxCollider", "isTrigger": true}]},
    {"name": "solid", "layer": "BG", "transform": {"position": [4, 0, 0]},
     "components": [{"component": "BoxCollider", "center": [0, 0.5, 0], "size": [2, 1, 1]}]}
  ]
})";

TEST(BoxColliderContent, FieldsReadFromATemplate) {
    const fs::path root = fs::temp_directory_path() / ("kestrune-physics-" + std::to_string(std::random_device{}()));
    fs::create_directories(root / "Stage");
    std::ofstream(root / "Stage" / "Crates.prefab.json") << kCrates;

    rt::Engine engine;
    rt::TypeRegistry registry;
    registry.Component<rt::BoxCollider>("BoxCollider");
    rt::ContentLibrary library(registry, root);
    auto prefab = library.Load<rt::Prefab>("Stage/Crates");
    ASSERT_TRUE(prefab);
    rt::Instantiate(*prefab);

    rt::RaycastHit hit;
    ASSERT_TRUE(rt::Physics::Raycast({0, 0.1f, 0}, {1, 0, 0}, 10, rt::LayerMask::GetMask("BG"), hit));
    EXPECT_EQ(hit.gameObject()->name(), "solid");
    EXPECT_FLOAT_EQ(hit.point.x, 3.0f);
    EXPECT_FALSE(rt::Physics::Raycast({0, -0.1f, 0}, {1, 0, 0}, 10, rt::LayerMask::GetMask("BG")))
        << "the centre did not lift the box";
    fs::remove_all(root);
}

}  // namespace
