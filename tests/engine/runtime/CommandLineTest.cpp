/*
 * Feeds argument lists to CommandLine and checks the result, the error text and the options it
 * fills in. Parse writes into the EngineOptions given to the constructor, so the values are read
 * from there afterwards.
 */
#include "engine/runtime/CommandLine.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(CommandLine, ParsesOptionsAndRejectsTheRest) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
        const char* error;
    };
    // Both "--frames 120" and "--frames=60" are accepted. A frame count of 0 is refused just like
    // text that is not a number.
    const Case cases[] = {
        {{"app", "--headless", "--frames", "120", "--screenshot", "out.png"}, true, ""},
        {{"app", "--frames=60", "--lang", "zh-CN", "--log-level", "warning"}, true, ""},
        {{"app", "--bogus"}, false, "unknown option --bogus"},
        {{"app", "--frames"}, false, "--frames needs a value"},
        {{"app", "--frames", "ten"}, false, "bad value for --frames: ten"},
        {{"app", "--frames", "0"}, false, "bad value for --frames: 0"},
        {{"app", "--headless=1"}, false, "--headless takes no value"},
        {{"app", "--log-level", "loud"}, false, "bad value for --log-level: loud"},
    };
    for (const auto& c : cases) {
        EngineOptions o;
        CommandLine cl(o);
        // args[0] is the program name, so args[1] labels the row; each row needs at least two
        // entries.
        EXPECT_EQ(cl.Parse(static_cast<int>(c.args.size()), c.args.data()), c.ok) << c.args[1];
        EXPECT_EQ(cl.error(), c.error);
    }
    EngineOptions o;
    CommandLine cl(o);
    const char* args[] = {"app", "--headless", "--frames", "120", "--data-dir", "/tmp/x", "--lang", "ko"};
    ASSERT_TRUE(cl.Parse(8, args));
    EXPECT_TRUE(o.headless);
    // No argument asks for this: --headless turns the virtual clock on as well.
    EXPECT_TRUE(o.virtualClock);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.language, "ko");
    EXPECT_NE(cl.Usage("brambly").find("--screenshot FILE"), std::string::npos);
}
