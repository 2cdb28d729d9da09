/*
 * Shows dialogs without a screen: the tests open them, press buttons by code and read which
 * callbacks ran. The service writes a dialog's title and content to the default logger, which is
 * replaced in the one test that compares the text. Open dialogs stack up, and a press goes to the
 * one in front.
 */
#include "platform/services/HeadlessDialogService.hpp"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using rt::DialogChoice;

// Catches what the default logger writes while a test runs.
class LogCapture {
public:
    LogCapture() : previous_(spdlog::default_logger()) {
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(text_);
        // Message alone, without time or level, so the text can be compared exactly.
        sink->set_pattern("%v");
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink));
    }
    // The sink refers to text_, so the old logger goes back before the members are destroyed.
    ~LogCapture() { spdlog::set_default_logger(previous_); }
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::shared_ptr<spdlog::logger> previous_;
};

rt::DialogRequest NotReady(std::vector<std::string>& pressed) {
    // The first slot is the positive choice. An empty label means the button is not offered. The
    // callback keeps a reference to the list, which must still exist when the button is pressed.
    return {"播放失败", "广告还没准备好", {{{"好的", [&pressed] { pressed.push_back("ok"); }}, {"", {}}, {"", {}}}}};
}

TEST(HeadlessDialogService, LogsTitleAndContent) {
    LogCapture log;
    rt::HeadlessDialogService dialogs;
    std::vector<std::string> pressed;
    dialogs.Show(NotReady(pressed));
    EXPECT_EQ(log.Text(), "TITLE:播放失败\nContent:广告还没准备好\n");
}

TEST(HeadlessDialogService, OnlyOfferedButtonsPressAndEachPressClosesOnce) {
    rt::HeadlessDialogService dialogs;
    std::vector<std::string> pressed;
    dialogs.Show(NotReady(pressed));
    EXPECT_FALSE(dialogs.Press(DialogChoice::Negative));
    EXPECT_FALSE(dialogs.Press(DialogChoice::Neutral));
    EXPECT_EQ(dialogs.OpenCount(), 1u);

    EXPECT_TRUE(dialogs.Press(DialogChoice::Positive));
    EXPECT_EQ(dialogs.OpenCount(), 0u);
    EXPECT_FALSE(dialogs.Press(DialogChoice::Positive));
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok"}));
}

TEST(HeadlessDialogService, PressActsOnTheFrontDialogAndItsCallbackMayOpenAnother) {
    rt::HeadlessDialogService dialogs;
    std::vector<std::string> pressed;
    dialogs.Show(NotReady(pressed));
    dialogs.Show({"领取体力", "", {{{"领取", [&] {
                                         pressed.push_back("claim");
                                         // Runs inside Press. The claimed dialog has to be the one
                                         // that closes, not this new one, which leaves two open:
                                         // the new one and the first.
                                         dialogs.Show({"领取成功", "", {{{"ok", {}}, {}, {}}}});
                                     }},
                                    {"取消", [&] { pressed.push_back("cancel"); }},
                                    {}}}});
    ASSERT_EQ(dialogs.Front()->title, "领取体力");
    EXPECT_TRUE(dialogs.Press(DialogChoice::Positive));
    ASSERT_EQ(dialogs.OpenCount(), 2u);
    EXPECT_EQ(dialogs.Front()->title, "领取成功");
    EXPECT_TRUE(dialogs.Press(DialogChoice::Positive));  // a button without a callback still closes
    EXPECT_EQ(dialogs.Front()->title, "播放失败");
    EXPECT_EQ(pressed, (std::vector<std::string>{"claim"}));
}

}  // namespace
