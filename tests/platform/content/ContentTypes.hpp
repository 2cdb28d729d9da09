/*
 * Gives the content tests a shared set of types and a fixture that loads them from a folder of
 * test files. Types with fields list them in a static Describe, RegisterTypes binds the types to
 * the names that content uses, and ContentFixture sets up a registry and a library before each
 * test. Probe reports its lifecycle calls to the list behind Calls(), which outlives a single
 * test, so the fixture empties it every time. Near compares written JSON with the expected form.
 */
#pragma once
// Test support: small component, record and data-asset types covering every field kind, a
// fixture with a registry and a library over the test content, and a JSON comparison that
// tolerates float rounding.
#include "platform/Color.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace content_test {

// The numbers are part of the file format the tests check: an enum may be read by name or number
// and is written as the number, so "Zombie" comes back as 1.
enum class Kind { Player = 0, Zombie = 1, Npc = 2 };

struct Stats {
    int Hp = 0;
    float Speed = 0.0f;
    Kind kind = Kind::Player;
    static void Describe(rt::TypeDescription<Stats>& t) {
        t.Field("Hp", &Stats::Hp).Field("Speed", &Stats::Speed).Field("Kind", &Stats::kind);
    }
};

struct Table {
    std::vector<int> Hp;
    std::vector<glm::vec2> Power;
    Kind kind = Kind::Player;
    // Names another record by path, so loading one Table can bring in a second.
    std::shared_ptr<Table> Next;
    static void Describe(rt::TypeDescription<Table>& t) {
        t.Field("Hp", &Table::Hp).Field("Power", &Table::Power).Field("Kind", &Table::kind).Field("Next", &Table::Next);
    }
};

struct Other {
    int Value = 0;
    static void Describe(rt::TypeDescription<Other>& t) { t.Field("Value", &Other::Value); }
};

// What the probes saw, in order: "<object>.<entry point>(<Hp>)".
inline std::vector<std::string>& Calls() {
    // A local static in an inline function is one object for the whole program, so all test files
    // that include this header append to the same list.
    static std::vector<std::string> calls;
    return calls;
}

class Probe : public rt::Behaviour {
public:
    int Hp = 0;
    float Speed = 0.0f;
    rt::Ref<rt::GameObject> Target;
    rt::Ref<Probe> Peer;
    rt::Ref<rt::Transform> Anchor;
    std::shared_ptr<rt::Prefab> Spawn;
    std::shared_ptr<Table> Info;

    static void Describe(rt::TypeDescription<Probe>& t) {
        t.Field("Hp", &Probe::Hp).Field("Speed", &Probe::Speed).Field("Target", &Probe::Target);
        t.Field("Peer", &Probe::Peer).Field("Anchor", &Probe::Anchor).Field("Spawn", &Probe::Spawn).Field("Info", &Probe::Info);
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }

private:
    // Hp is taken at the moment of the call, so "Linked.Awake(5)" proves the field was filled
    // before Awake ran; a field filled later would show the default 0.
    void Note(const char* what) { Calls().push_back(name() + "." + what + "(" + std::to_string(Hp) + ")"); }
};

class Boss : public Probe {
public:
    int Rage = 0;
    static void Describe(rt::TypeDescription<Boss>& t) {
        // Takes in the fields Probe describes, so content can set Hp or Target on a Boss beside
        // its own Rage.
        t.Base<Probe>();
        t.Field("Rage", &Boss::Rage);
    }
};

// A component with no fields and no enabled flag.
class Marker : public rt::Component {};

// Needs what it watches, and a marker beside it.
class Guard : public rt::Behaviour {
public:
    rt::Ref<Probe> Watched;
    static void Describe(rt::TypeDescription<Guard>& t) {
        t.Field("Watched", &Guard::Watched).Required("Watched").Accompanied<Marker>("Marker");
    }
};

// Holds the members that FieldCodecTest reads and writes one at a time. The test tables pick them
// by the strings given in Describe, so a renamed field has to be renamed there too.
class Everything : public rt::Behaviour {
public:
    bool b = false;
    int i = 0;
    std::uint8_t u8 = 0;
    float f = 0.0f;
    double d = 0.0;
    std::string s;
    Kind e = Kind::Player;
    glm::vec2 v2{0.0f};
    glm::vec3 v3{0.0f};
    glm::vec4 v4{0.0f};
    glm::ivec2 iv{0};
    // glm takes w first, so this is the identity rotation; in content the order is [x, y, z, w].
    glm::quat q{1.0f, 0.0f, 0.0f, 0.0f};
    rt::Color c;
    rt::Ref<rt::GameObject> go;
    rt::Ref<rt::Transform> tm;
    rt::Ref<Probe> probe;
    std::shared_ptr<Table> table;
    std::shared_ptr<rt::Prefab> tpl;
    Stats stats;
    std::vector<Stats> statsList;
    std::vector<rt::Ref<rt::GameObject>> refs;
    // A fixed length sets an upper limit only: [4, 5] reads as 4, 5, 0, while four elements are
    // refused.
    std::array<int, 3> arr{};
    std::vector<bool> flags;
    std::vector<Kind> kinds;

    static void Describe(rt::TypeDescription<Everything>& t) {
        t.Field("b", &Everything::b).Field("i", &Everything::i).Field("u8", &Everything::u8).Field("f", &Everything::f);
        t.Field("d", &Everything::d).Field("s", &Everything::s).Field("e", &Everything::e).Field("v2", &Everything::v2);
        t.Field("v3", &Everything::v3).Field("v4", &Everything::v4).Field("iv", &Everything::iv).Field("q", &Everything::q);
        t.Field("c", &Everything::c).Field("go", &Everything::go).Field("tm", &Everything::tm);
        t.Field("probe", &Everything::probe).Field("table", &Everything::table).Field("tpl", &Everything::tpl);
        t.Field("stats", &Everything::stats).Field("statsList", &Everything::statsList).Field("refs", &Everything::refs);
        t.Field("arr", &Everything::arr).Field("flags", &Everything::flags).Field("kinds", &Everything::kinds);
    }
};

// These names appear in content and in error texts, such as "expected a Table asset", so changing
// one affects the fixture files and the expected messages alike.
inline void RegisterTypes(rt::TypeRegistry& registry) {
    registry.Enum<Kind>("Kind", {{"Player", Kind::Player}, {"Zombie", Kind::Zombie}, {"Npc", Kind::Npc}});
    registry.Component<Probe>("Probe");
    registry.Component<Boss>("Boss");
    registry.Component<Marker>("Marker");
    registry.Component<Guard>("Guard");
    registry.Component<Everything>("Everything");
    registry.Asset<Table>("Table");
    registry.Asset<Other>("Other");
}

inline std::string FixtureRoot(const char* name) { return std::string(KESTRUNE_TEST_DIR) + "/fixtures/" + name; }

class ContentFixture : public ::testing::Test {
protected:
    // The library is built before the body runs, so its constructor sees none of the test types;
    // they are registered before anything is loaded.
    explicit ContentFixture(const char* root = "content") : library(registry, FixtureRoot(root)) {
        RegisterTypes(registry);
        Calls().clear();
    }

    std::shared_ptr<rt::Prefab> Template(const std::string& path) {
        auto prefab = library.Load<rt::Prefab>(path);
        // ADD_FAILURE does not end the test and the null is still returned, so callers assert on
        // the result before using it.
        if (!prefab) ADD_FAILURE() << "no template " << path;
        return prefab;
    }

    // Order matters here: library is constructed from registry, so registry has to be declared
    // first, and it is then also destroyed after library.
    rt::Engine engine;
    rt::TypeRegistry registry;
    rt::ContentLibrary library;
};

// Equal structure, numbers within 1e-6 (floats written back may differ in the last digits).
inline bool Near(const nlohmann::json& a, const nlohmann::json& b) {
    // Numbers are compared before types, because JSON keeps integers and floats as different types
    // and 2 must still match 2.0.
    if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) < 1e-6;
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!Near(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object()) {
        // Looking up the keys of one side is enough: the sizes are already known to be equal, so b
        // cannot hold a key that a lacks.
        for (const auto& [key, value] : a.items())
            if (!b.contains(key) || !Near(value, b[key])) return false;
        return true;
    }
    return a == b;
}

}  // namespace content_test
