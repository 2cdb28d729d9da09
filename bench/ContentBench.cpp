// Copying a template the size of a character: 20 objects, 40 components with references, a data
// asset and a nested record each. Also the cost of reading and checking that template from disk.
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/time/Engine.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The data asset, which every unit of the template names by the same path, Info/BenchInfo.
struct BenchInfo {
    std::vector<int> Hp;
    static void Describe(rt::TypeDescription<BenchInfo>& t) { t.Field("Hp", &BenchInfo::Hp); }
};

struct BenchStats {
    int Hp = 0;
    float Speed = 0.0f;
    static void Describe(rt::TypeDescription<BenchStats>& t) { t.Field("Hp", &BenchStats::Hp).Field("Speed", &BenchStats::Speed); }
};

// Holds one field of each kind a copy has to deal with: plain values, a string, a nested record,
// references to an object and to a transform, and a shared asset. The names given in Describe are
// the keys that Character() writes, so a field renamed here has to be renamed there too.
class BenchUnit : public rt::Behaviour {
public:
    int Hp = 0;
    float Speed = 0.0f;
    glm::vec3 Size{0.0f};
    std::string Label;
    BenchStats Stats;
    rt::Ref<rt::GameObject> Target;
    rt::Ref<rt::Transform> Anchor;
    std::shared_ptr<BenchInfo> Info;
    static void Describe(rt::TypeDescription<BenchUnit>& t) {
        t.Field("Hp", &BenchUnit::Hp).Field("Speed", &BenchUnit::Speed).Field("Size", &BenchUnit::Size);
        t.Field("Label", &BenchUnit::Label).Field("Stats", &BenchUnit::Stats).Field("Target", &BenchUnit::Target);
        t.Field("Anchor", &BenchUnit::Anchor).Field("Info", &BenchUnit::Info);
    }
};

class BenchPart : public rt::Behaviour {
public:
    std::vector<rt::Ref<BenchUnit>> Units;
    // glm's constructor takes w first, so this default is no rotation.
    glm::quat Turn{1.0f, 0.0f, 0.0f, 0.0f};
    static void Describe(rt::TypeDescription<BenchPart>& t) { t.Field("Units", &BenchPart::Units).Field("Turn", &BenchPart::Turn); }
};

// A root with 19 descendants, two levels deep, two components on each object.
nlohmann::json Character() {
    // The number i runs through all ids and values: object(7) is o7 with unit u7 and Hp 17. Target
    // and the first entry of Units point at the root's o0 and u0, while Anchor and the second
    // entry stay within the object, so a copy has both kinds of reference to resolve.
    auto object = [](int i) {
        const std::string id = "o" + std::to_string(i);
        return nlohmann::json{
            {"id", id},
            {"name", "Bone" + std::to_string(i)},
            {"transform", {{"position", {i, 0, 0}}, {"rotation", {0, 10 * i, 0}}}},
            {"components",
             {{{"component", "BenchUnit"}, {"id", "u" + std::to_string(i)}, {"Hp", 10 + i}, {"Speed", 1.5},
               {"Size", {1, 2, 1}}, {"Label", id}, {"Stats", {{"Hp", i}, {"Speed", 0.5}}}, {"Target", "o0"},
               {"Anchor", id}, {"Info", "Info/BenchInfo"}},
              {{"component", "BenchPart"}, {"Units", {"u0", "u" + std::to_string(i)}}, {"Turn", {0, 0, 0, 1}}}}},
            {"children", nlohmann::json::array()}};
    };
    nlohmann::json root = object(0);
    // Three limbs of six objects: o1 to o6, o7 to o12 and o13 to o18, the first of each being the
    // parent of the other five. With the root o0 and the lone o19 that makes 20.
    for (int group = 0; group < 3; ++group) {
        nlohmann::json limb = object(1 + group * 6);
        // The limb is filled before it joins the root, because push_back stores a copy and
        // children added later would not reach it.
        for (int j = 2; j <= 6; ++j) limb["children"].push_back(object(group * 6 + j));
        root["children"].push_back(limb);
    }
    root["children"].push_back(object(19));
    return root;
}

// Writes the template and its asset to disk, registers their types, and deletes the folder at the
// end. The process id keeps runs at the same time apart, but two of these alive in one process
// would share a path, and the first to go would delete the other's files.
class ContentFolder {
public:
    ContentFolder() : root_(std::filesystem::temp_directory_path() / ("kestrune-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(root_ / "Info");
        std::filesystem::create_directories(root_ / "Prefab");
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // anything reads it.
        std::ofstream(root_ / "Info/BenchInfo.asset.json") << R"({"asset": "BenchInfo", "Hp": [1, 2, 3]})";
        std::ofstream(root_ / "Prefab/Character.prefab.json") << Character().dump(2);
        registry.Component<BenchUnit>("BenchUnit");
        registry.Component<BenchPart>("BenchPart");
        registry.Asset<BenchInfo>("BenchInfo");
    }
    ~ContentFolder() { std::filesystem::remove_all(root_); }
    const std::filesystem::path& root() const { return root_; }

    rt::TypeRegistry registry;

private:
    std::filesystem::path root_;
};

void BM_InstantiateCharacter(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the library that was given its registry.
    ContentFolder folder;
    rt::Engine engine;
    rt::ContentLibrary library(folder.registry, folder.root());
    auto character = library.Load<rt::Prefab>("Prefab/Character");
    for (auto _ : state) {
        rt::GameObject* copy = rt::Instantiate(*character, {1, 2, 0}, glm::quat(1, 0, 0, 0));
        benchmark::DoNotOptimize(copy);
        // Destroyed on the spot, since no frame is stepped in this loop and the copies would
        // otherwise pile up.
        rt::DestroyImmediate(copy);
    }
    state.SetLabel("20 objects, 40 components; includes destroying the copy");
}
BENCHMARK(BM_InstantiateCharacter);

void BM_LoadAndCheckCharacter(benchmark::State& state) {
    ContentFolder folder;
    for (auto _ : state) {
        // A new library for each iteration, so that the template is loaded again and not taken
        // from an earlier one.
        rt::ContentLibrary library(folder.registry, folder.root());
        benchmark::DoNotOptimize(library.Load<rt::Prefab>("Prefab/Character"));
    }
}
BENCHMARK(BM_LoadAndCheckCharacter);

}  // namespace
