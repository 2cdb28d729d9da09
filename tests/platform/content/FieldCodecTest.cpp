/*
 * Checks how single fields are read from JSON and written back, using one Everything component.
 * Two tables drive it: one pairs accepted input with the form it is written in, the other pairs
 * rejected input with the location and wording of the error. The fixture builds a parent and a
 * child object and gives both directions matching ids, through a LocalScope for reading and a
 * WriteContext for writing. Each ReadContext receives the scope before any field is read.
 */
#include "platform/content/ContentTypes.hpp"

#include "platform/content/ContentError.hpp"
#include "platform/content/LocalScope.hpp"
#include "platform/content/ReadContext.hpp"
#include "platform/content/WriteContext.hpp"

#include <gtest/gtest.h>

using content_test::Everything;
using content_test::Probe;
using nlohmann::json;

namespace {

// The input may be a shorthand, while written is the one form the codec puts out for it.
struct Case {
    const char* field;
    json input;
    json written;
};

// The pointer leads to the innermost value at fault, which can lie deeper than the field itself,
// as in "/v3/1" for the second number of v3.
struct BadCase {
    const char* field;
    json input;
    const char* pointer;
    const char* problem;
};

// One Everything on "root", a Probe on its child "child"; ids as a file would give them.
class FieldCodecTest : public content_test::ContentFixture {
protected:
    FieldCodecTest() {
        root = rt::GameObject::Create("root");
        child = rt::GameObject::Create("child");
        child->transform()->SetParent(root->transform());
        everything = root->AddComponent<Everything>();
        probe = child->AddComponent<Probe>();
        objects = {root, child};
        components = {everything, probe};
        // Each pair is an index into objects and one into components, with -1 for the object
        // itself: {1, 1} is child and its probe. The order of the two lists above therefore has to
        // match these numbers.
        ids = {{"root", {0, -1}}, {"child", {1, -1}}, {"peerProbe", {1, 1}}};
        // A reference is written under the name of what it points at, not the id it was read from:
        // "peerProbe" read into an object field comes out as "child".
        written.Name(root, "root");
        written.Name(child, "child");
        written.Name(probe, "peerProbe");
    }

    // Goes through the registry by component name, so it relies on the base fixture having
    // registered the types.
    const rt::FieldInfo& Field(const char* name) {
        const rt::FieldInfo* field = registry.FindComponent("Everything")->fields().Find(name);
        EXPECT_NE(field, nullptr) << name;
        return *field;
    }

    rt::GameObject* root;
    rt::GameObject* child;
    Everything* everything;
    Probe* probe;
    std::vector<rt::GameObject*> objects;
    std::vector<rt::Component*> components;
    rt::LocalScope::IdMap ids;
    // The base class is fully constructed before this initializer runs, so library already exists,
    // and the constructor body can then add names.
    rt::WriteContext written{&library};
};

TEST_F(FieldCodecTest, EveryFieldKindReadsAndWritesBackItsCanonicalForm) {
    // The sine and cosine of 45 degrees, about 0.7071: a quarter turn about y is [0, half, 0,
    // half].
    const float half = std::sqrt(0.5f);
    // Euler angles mean what they mean on a transform.
    child->transform()->SetLocalEulerAngles({90, 0, 90});
    // With two axes turned, the order of the rotations matters, so the expected value is taken
    // from a transform instead of being worked out here.
    const glm::quat turned = child->transform()->localRotation();
    // Shorthands come back in full: Stats without Speed writes Speed 0, and a colour of three
    // parts gains alpha 1. Each pair of hex digits is divided by 255, so #FF8000 gives 1, 128/255
    // (about 0.502) and 0, and the last pair of eight digits is alpha. A braced list made up of
    // string-led pairs becomes a JSON object, whereas {"Npc", 0} on its own is an array.
    const Case cases[] = {
        {"b", true, true},
        {"i", -7, -7},
        {"i", 3.0, 3},
        {"u8", 255, 255},
        {"f", 0.3, 0.3},
        {"f", 2, 2.0},
        {"d", 0.1, 0.1},
        {"s", "Zombie_001", "Zombie_001"},
        {"e", 2, 2},
        {"e", "Zombie", 1},
        {"kinds", {"Npc", 0}, {2, 0}},
        {"v2", {1.5, -2}, {1.5, -2.0}},
        {"v3", {1, 2, 3}, {1, 2, 3}},
        {"v4", {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"iv", {-1, 9}, {-1, 9}},
        {"q", {0, half, 0, half}, {0, half, 0, half}},
        {"q", {0, 90, 0}, {0, half, 0, half}},
        {"q", {90, 0, 90}, {turned.x, turned.y, turned.z, turned.w}},
        {"c", "#FF8000", {1.0, 128 / 255.0, 0.0, 1.0}},
        {"c", "#00000080", {0.0, 0.0, 0.0, 128 / 255.0}},
        {"c", {0.25, 0.5, 0.75}, {0.25, 0.5, 0.75, 1.0}},
        {"go", "child", "child"},
        {"go", "peerProbe", "child"},  // a component id names its object
        {"go", nullptr, nullptr},
        {"tm", "child", "child"},
        {"probe", "peerProbe", "peerProbe"},
        {"probe", "child", "peerProbe"},  // an object id names its component of the field's type
        {"table", "Info/Table", "Info/Table"},
        {"table", nullptr, nullptr},
        {"tpl", "Prefab/Inactive", "Prefab/Inactive"},
        {"stats", {{"Hp", 3}, {"Kind", "Npc"}}, {{"Hp", 3}, {"Speed", 0}, {"Kind", 2}}},
        {"statsList", json::array({{{"Hp", 1}}, {{"Speed", 2.5}}}),
         json::array({{{"Hp", 1}, {"Speed", 0}, {"Kind", 0}}, {{"Hp", 0}, {"Speed", 2.5}, {"Kind", 0}}})},
        {"refs", {"child", nullptr, "root"}, {"child", nullptr, "root"}},
        {"arr", {4, 5}, {4, 5, 0}},
        {"flags", {true, false, true}, {true, false, true}},
    };
    rt::LocalScope scope(ids, objects, components);
    rt::ReadContext ctx(registry, &library, "codec");
    ctx.SetScope(&scope);
    // The cases share one component, so a member keeps its value until the next case for it. The
    // null cases for go and table follow cases that set them, which shows that null clears a
    // reference.
    for (const Case& c : cases) {
        const rt::FieldInfo& field = Field(c.field);
        field.Read(everything, c.input, ctx);
        const json out = field.Write(everything, written);
        // An exact comparison would fail: 0.3 held as a float and widened again differs from the
        // double 0.3 by about 1e-8.
        EXPECT_TRUE(content_test::Near(out, c.written)) << c.field << ": " << c.input << " wrote " << out;
    }
}

// A mistake made the same way in reading and writing would cancel out in a round trip, so this
// test looks at the members directly.
TEST_F(FieldCodecTest, ReadValuesLandInTheMembers) {
    rt::LocalScope scope(ids, objects, components);
    rt::ReadContext ctx(registry, &library, "codec");
    ctx.SetScope(&scope);
    Field("probe").Read(everything, "child", ctx);
    Field("tm").Read(everything, "child", ctx);
    Field("table").Read(everything, "Info/Table", ctx);
    Field("e").Read(everything, "Npc", ctx);
    Field("c").Read(everything, "#336699", ctx);
    EXPECT_EQ(everything->probe.get(), probe);
    EXPECT_EQ(everything->tm.get(), child->transform());
    ASSERT_TRUE(everything->table);
    EXPECT_EQ(everything->table->Hp, (std::vector<int>{10, 20}));
    EXPECT_EQ(everything->e, content_test::Kind::Npc);
    // 0x33, 0x66 and 0x99 are 51, 102 and 153, which over 255 give 0.2, 0.4 and 0.6; alpha is
    // filled in as 1.
    EXPECT_EQ(everything->c, (rt::Color{0.2f, 0.4f, 0.6f, 1.0f}));
}

TEST_F(FieldCodecTest, BadValuesNameTheirPointerAndTheExpectation) {
    // The two integer messages tell different mistakes apart: 2.5 is not whole, while 1e12 is
    // whole but does not fit an int. Texts that list names or fields follow the order of
    // registration and of Describe, so reordering those changes the expected strings.
    const BadCase cases[] = {
        {"i", 2.5, "/i", "expected an integer, got 2.5"},
        {"i", 1e12, "/i", "expected an integer from -2147483648 to 2147483647, got 1000000000000.0"},
        {"u8", -1, "/u8", "expected an integer from 0 to 255, got -1"},
        {"b", 1, "/b", "expected true or false, got a number"},
        {"f", "fast", "/f", "expected a number, got a string"},
        {"v3", {1, 2}, "/v3", "expected an array of 3 numbers, got an array"},
        {"v3", {1, "x", 3}, "/v3/1", "expected a number, got a string"},
        {"q", {1, 2}, "/q", "expected a quaternion [x, y, z, w] or Euler angles in degrees [x, y, z], got an array"},
        {"c", "#GG0000", "/c", "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got '#GG0000'"},
        {"e", "Zombi", "/e", "expected a Kind name (Player, Zombie, Npc) or number, got 'Zombi'"},
        {"e", true, "/e", "expected a Kind name (Player, Zombie, Npc) or number, got a boolean"},
        {"e", 7, "/e", "expected a Kind member (Player = 0, Zombie = 1, Npc = 2), got 7"},
        {"kinds", {0, -1}, "/kinds/1", "expected a Kind member (Player = 0, Zombie = 1, Npc = 2), got -1"},
        {"arr", {1, 2, 3, 4}, "/arr", "expected at most 3 elements, got 4"},
        {"stats", {{"Hpp", 1}}, "/stats/Hpp", "unknown field 'Hpp' (known fields: Hp Speed Kind)"},
        {"statsList", json::array({json::object(), {{"Hp", "x"}}}), "/statsList/1/Hp", "expected an integer, got a string"},
        {"go", 5, "/go", "expected a local id or null, got a number"},
        {"go", "ghost", "/go", "dangling local reference 'ghost': nothing in this file has that id"},
        {"table", "Info/Other", "/table", "expected a Table asset, 'Info/Other' is a Other"},
        {"tpl", 3, "/tpl", "expected a resource path or null, got a number"},
    };
    rt::LocalScope scope(ids, objects, components);
    for (const BadCase& c : cases) {
        // Read is handed only the value, so the context starts with the field's own pointer and
        // nested reads extend it, "/v3" to "/v3/1". A new context for each case keeps a throw from
        // halfway down out of the next one.
        rt::ReadContext ctx(registry, &library, "codec.json", std::string("/") + c.field);
        ctx.SetScope(&scope);
        try {
            Field(c.field).Read(everything, c.input, ctx);
            // Reached only when Read did not throw. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << c.field << ": " << c.input << " was accepted";
        } catch (const rt::ContentError& e) {
            EXPECT_EQ(e.file(), "codec.json");
            EXPECT_EQ(e.location(), c.pointer) << c.input;
            EXPECT_EQ(e.problem(), c.problem) << c.input;
        }
    }
}

}  // namespace
