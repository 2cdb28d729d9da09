// --input on the real program: a broken script stops it before the run with one line.
#include "support/Program.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

TEST(InputOption, ScriptIsCheckedBeforeTheRun) {
    TempDir dir;
    const auto good = dir.path() / "good.input";
    const auto bad = dir.path() / "bad.input";
    std::ofstream(good) << "# walk, then jump\n0 press RightArrow\n1 release RightArrow\n1 tap UpArrow\n";
    std::ofstream(bad) << "0 press RightArrow\n0.5 press Foo\n";
    const std::string dataDir = (dir.path() / "data").string();
    struct Case {
        std::string script;
        int exitCode;
        std::string err;  // all of stderr, or for a good run a line of its log
    };
    const Case cases[]{
        {good.string(), 0, "[I] input script " + good.string() + ": 3 events\n"},
        {bad.string(), 2, "kestrune: " + bad.string() + ":2: unknown key 'Foo'\n"},
        {(dir.path() / "none.input").string(), 2,
         "kestrune: cannot read input script '" + (dir.path() / "none.input").string() + "'\n"},
    };
    for (const Case& c : cases) {
        const auto run = RunKestrune({"--headless", "--frames", "1", "--input", c.script, "--data-dir", dataDir}, dir.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << c.script;
        if (c.exitCode == 0)
            EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        else
            EXPECT_EQ(run.err, c.err);
    }
}
