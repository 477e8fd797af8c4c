#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/RuntimeLibrary.h"
#include "engine/testing/LogCapture.h"

namespace engine {
namespace {

using CosFn = double (*)(double);

struct Case {
    const char* soname;
    const char* symbol;
    bool ready;
    const char* logged;  // part of the one error logged; null for none
};

// Loaded in the background or on the caller, a library that is missing or lacks a symbol is reported once,
// in its owner's words, and a complete one gives working functions.
TEST(RuntimeLibrary, ReportsWhatIsMissingOnceAndBindsWhatIsThere) {
    const Case cases[] = {
        {"libm.so.6", "cos", true, nullptr},
        {"libbrambly-not-there.so.0", "cos", false, "Maths: cannot load libbrambly-not-there.so.0 ("},
        {"libm.so.6", "brambly_not_a_function", false, "(it lacks brambly_not_a_function); computing nothing"},
    };
    for (const Case& c : cases) {
        for (bool background : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.soname << " " << c.symbol << (background ? " in the background" : ""));
            CosFn cosine = nullptr;
            RuntimeLibrary library(c.soname, "Maths", "computing nothing", [&](void* handle, std::string& error) {
                std::string missing;
                RuntimeLibrary::Bind(handle, c.symbol, cosine, missing);
                if (!missing.empty()) error = "it lacks " + missing;
                return missing.empty();
            });
            engine::testing::LogCapture log;
            if (background) library.StartLoading();
            EXPECT_EQ(library.Ready(), c.ready);
            EXPECT_EQ(library.Ready(), c.ready);
            if (c.logged) {
                ASSERT_EQ(log.errors().size(), 1u);
                EXPECT_NE(log.errors()[0].find(c.logged), std::string::npos) << log.errors()[0];
            } else {
                EXPECT_TRUE(log.errors().empty());
                ASSERT_NE(cosine, nullptr);
                EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
            }
        }
    }
}

}  // namespace
}  // namespace engine
