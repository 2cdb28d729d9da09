/*
 * Loads deliberately broken content and checks that each fault surfaces as a ContentError naming
 * the file, the place in it and the problem. A table pairs each broken file with its expected
 * report, and the fixture's Load picks the library call from the file's ending. Further tests
 * cover an exception from the JSON library inside a codec, a scene that fails during a frame,
 * repeated loading of a broken template and the check of a whole folder. The last one needs no
 * fixture content and looks at the content root itself.
 */
#include "platform/content/ContentTypes.hpp"

#include "platform/content/ContentError.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneManager.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

struct Broken {
    const char* kind;
    const char* file;  // under the broken content root
    const char* location;
    const char* problem;  // the start of the message
    // Null means the error is expected in the loaded file itself. In the loop of data assets,
    // LoopA is loaded but the reference that closes the loop stands in LoopB.
    const char* reportedIn = nullptr;  // when the fault is in a file the loaded one names
};

class ContentErrorTest : public content_test::ContentFixture {
protected:
    ContentErrorTest() : ContentFixture("broken-content") {}

    // Loads the file the way the game would meet it.
    void Load(const std::string& file) {
        // Cuts the ending by length alone, so it is called only once ends_with has matched.
        // Templates and assets keep their folder, as in Prefab/Dangling, while scenes also lose
        // the leading Scenes/ and are built by bare name, as in WrongKind.
        auto strip = [&](const std::string& suffix) { return file.substr(0, file.size() - suffix.size()); };
        if (file.ends_with(".prefab.json"))
            library.LoadTemplate(strip(".prefab.json"));
        else if (file.ends_with(".scene.json"))
            library.BuildScene(rt::SceneManager::GetActiveScene(), strip(".scene.json").substr(std::string("Scenes/").size()));
        else
            library.Load<content_test::Table>(strip(".asset.json"));
    }
};

TEST_F(ContentErrorTest, EachKindOfBrokenContentNamesFileLocationAndExpectation) {
    // Locations are paths into the JSON, with list positions counted from 0:
    // /children/0/components/0/Speed is a field of the first component of the first child. Text
    // that cannot be parsed has no such path, so those two cases give line and column. A component
    // that lacks a required reference or companion is reported at the component, not at a field.
    const Broken cases[] = {
        {"unknown component type", "Prefab/UnknownComponent.prefab.json", "/components/1/component",
         "unknown component type 'Nope'"},
        {"unknown field", "Prefab/UnknownField.prefab.json", "/components/0/Hpp", "unknown field 'Hpp' of Probe"},
        {"wrong type", "Prefab/WrongType.prefab.json", "/children/0/components/0/Speed",
         "expected a number, got a string"},
        {"dangling local reference", "Prefab/Dangling.prefab.json", "/components/0/Target",
         "dangling local reference 'ghost'"},
        {"reference to the wrong kind", "Scenes/WrongKind.scene.json", "/objects/2/components/0/Peer",
         "expected a reference to a Probe, object 'plain' has none"},
        {"missing data asset", "Prefab/MissingAsset.prefab.json", "/components/0/Info",
         "missing resource: no data asset 'Info/Nowhere'"},
        {"missing template", "Prefab/MissingTemplate.prefab.json", "/children/1/prefab",
         "missing resource: no template 'Prefab/Nowhere'"},
        {"template inside itself", "Prefab/ContainsItself.prefab.json", "/children/0/prefab",
         "template 'Prefab/ContainsItself' contains itself"},
        {"unknown enumeration member", "Info/BadEnum.asset.json", "/Kind",
         "expected a Kind name (Player, Zombie, Npc) or number, got 'Zombi'"},
        {"duplicate local id", "Prefab/DuplicateId.prefab.json", "/children/1/id", "duplicate local id 'a'"},
        {"key given twice", "Prefab/DuplicateKey.prefab.json", "/children/0/components/0/Hp",
         "duplicate key 'Hp'"},
        {"unknown key", "Prefab/UnknownKey.prefab.json", "/childs", "unknown key 'childs' in an object"},
        {"data assets in a loop", "Info/LoopA.asset.json", "/Next",
         "data assets refer to each other in a loop: Info/LoopA -> Info/LoopB -> Info/LoopA", "Info/LoopB.asset.json"},
        {"required reference left out", "Scenes/RequiredUnset.scene.json", "/objects/1/components/1",
         "object 'Gate': Guard needs its field Watched set"},
        {"required reference set to null", "Prefab/RequiredNull.prefab.json", "/components/1",
         "object 'RequiredNull': Guard needs its field Watched set"},
        {"companion component missing", "Prefab/Unaccompanied.prefab.json", "/children/0/components/0",
         "object 'Lone': Guard needs a Marker on the same object"},
        {"unparsable JSON", "Prefab/Unparsable.prefab.json", "line 3, column 31", "unparsable JSON: syntax error"},
        {"number too large for a double", "Info/Overflow.asset.json", "line 1, column 40",
         "unparsable JSON: number overflow parsing '1e999'"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.kind);
        // The error carries the full path under the fixture's root, not the short name passed to
        // Load.
        const std::string file = content_test::FixtureRoot("broken-content") + "/" + (c.reportedIn ? c.reportedIn : c.file);
        try {
            Load(c.file);
            ADD_FAILURE() << "loaded";
        } catch (const rt::ContentError& e) {
            EXPECT_EQ(e.file(), file);
            EXPECT_EQ(e.location(), c.location);
            EXPECT_TRUE(e.problem().starts_with(c.problem)) << e.problem();
            // The text of what() must be made of the same three parts, so a log line alone is
            // enough to find the fault.
            EXPECT_EQ(std::string(e.what()), file + ": " + e.location() + ": " + e.problem());
        }
    }
}

// A record whose codec uses the JSON library's checked access.
struct Pair {
    int first = 0;
};

// Gives Pair a named field to sit in, so that a failure in its codec has a location to be reported
// at.
struct Holder {
    Pair pair;
    static void Describe(rt::TypeDescription<Holder>& t) { t.Field("Pair", &Holder::pair); }
};

}  // namespace

// Stands outside the unnamed namespace, which is closed above and opened again below, because a
// template of rt can be specialized only in rt or a namespace around it.
template <>
struct rt::Codec<Pair> {
    // Both at() and get<int>() throw the JSON library's own exceptions, on a missing key and on a
    // value of the wrong type. The codec does not catch them; the field reader that calls it has
    // to.
    static void Read(const nlohmann::json& j, Pair& out, ReadContext&) { out.first = j.at("first").get<int>(); }
    static nlohmann::json Write(const Pair& v, WriteContext&) { return {{"first", v.first}}; }
};

namespace {

// The object has "second" where the codec asks for "first", so at() throws. The reader must turn
// that into a ContentError at /Pair and keep the library's text in the problem.
TEST_F(ContentErrorTest, JsonLibraryErrorWhileReadingAFieldIsAContentErrorAtTheField) {
    Holder holder;
    // The path only labels errors here, as the JSON is given directly below.
    rt::ReadContext ctx(registry, nullptr, "Info/Holder.asset.json");
    try {
        rt::RecordFields<Holder>().ReadObject(&holder, nlohmann::json::parse(R"({"Pair": {"second": 2}})"), ctx, "Holder");
        ADD_FAILURE() << "read";
    } catch (const rt::ContentError& e) {
        EXPECT_EQ(e.file(), "Info/Holder.asset.json");
        EXPECT_EQ(e.location(), "/Pair");
        EXPECT_NE(e.problem().find("'first' not found"), std::string::npos) << e.problem();
    }
}

// LoadScene only asks for the scene; the load and its error come in the next Step. The faulty
// object is the third in the file, so the two before it must not be left in the active scene.
TEST_F(ContentErrorTest, BrokenSceneStopsTheFrameAndLeavesNothingBehind) {
    rt::ContentLibrary::UseForSceneLoads();
    rt::SceneManager::LoadScene("WrongKind");
    EXPECT_THROW(engine.Step(1.0 / 60.0), rt::ContentError);
    EXPECT_EQ(rt::SceneManager::GetActiveScene().rootCount(), 0);
}

// The second call must fail as the first did and not hand out a half-built template kept from it.
TEST_F(ContentErrorTest, BrokenTemplateStaysBrokenOnTheNextLoad) {
    EXPECT_THROW(library.LoadTemplate("Prefab/Dangling"), rt::ContentError);
    EXPECT_THROW(library.LoadTemplate("Prefab/Dangling"), rt::ContentError);
}

TEST_F(ContentErrorTest, CheckingTheWholeFolderReportsTheFirstBrokenFile) {
    try {
        library.CheckAll();
        ADD_FAILURE() << "broken content passed";
    } catch (const rt::ContentError& e) {
        // Of the broken files in the table above this one comes first by path, so the check has to
        // go through the folder in a fixed order.
        EXPECT_EQ(e.file(), content_test::FixtureRoot("broken-content") + "/Info/BadEnum.asset.json");
    }
}

TEST(ContentFolder, AMissingFolderAndAFileInItsPlaceAreToldApart) {
    TempDir dir;
    std::ofstream(dir.path() / "passwd") << "root:x:0:0\n";
    struct Case {
        std::filesystem::path root;
        const char* problem;
    };
    const Case cases[] = {
        {dir.path() / "nowhere", "the content folder does not exist"},
        {dir.path() / "passwd", "is not a folder; the content folder must be one"},
    };
    // Left empty, as a bad root is reported before any type is needed.
    rt::TypeRegistry registry;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        // Built outside the try block: a bad root must not throw here but only when CheckAll looks
        // at the folder.
        rt::ContentLibrary library(registry, c.root);
        try {
            library.CheckAll();
            ADD_FAILURE() << "checked";
        } catch (const rt::ContentError& e) {
            EXPECT_EQ(e.file(), c.root.string());
            // Compared whole, since the two messages are what tells a missing folder from a file
            // in its place.
            EXPECT_EQ(e.problem(), c.problem);
        }
    }
}

}  // namespace
