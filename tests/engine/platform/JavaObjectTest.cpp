/*
 * Exercises the C++ side of Java calls: objects are made by class name, methods are called by name
 * with a list of values, and the answers and the side effects are checked. The calls leave their
 * traces in StandInRecord, a shared record from which the tests read intents, shares and a textual
 * log of calls. Lookups that fail come back as null or none and leave a warning, which the fixture
 * collects through a log hook. The last test goes through the same interface to a sound plugin and
 * follows one file from disk to a playing channel.
 */
#include "engine/platform/JavaObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/EffectChannels.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaClassRegistry.h"
#include "engine/platform/QVSoundManagerStandIn.h"
#include "engine/platform/StandInRecord.h"

using namespace engine;

namespace {

constexpr const char* kIntent = "android.content.Intent";

// The record is shared by the whole process, so it is emptied before each test; otherwise the
// exact sizes and call counts checked below would include what earlier tests did.
class JavaObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetHeadless(true);
        StandInRecord::Get().Clear();
        // The hook captures this, so TearDown has to remove it before the fixture dies. Only
        // warnings are kept, which lets a test compare the exact number of them.
        hook_ = AddLogHook([this](std::string_view message, std::string_view, LogType type) {
            if (type == LogType::Warning) warnings.emplace_back(message);
        });
    }
    void TearDown() override { RemoveLogHook(hook_); }

    std::vector<std::string> warnings;

private:
    int hook_ = 0;
};

TEST_F(JavaObjectTest, StoreIntentIsRecordedWithActionDataAndPackage) {
    auto intent = JavaObject::New(kIntent);
    ASSERT_TRUE(intent);
    intent->Call("setAction", {JavaObject::GetStatic(kIntent, "ACTION_VIEW")});
    intent->Call("setData", {JavaObject::CallStatic("android.net.Uri", "parse", {"market://details?id=org.x"})});
    intent->Call("setPackage", {"com.huawei.appmarket"});
    JavaObject::CurrentActivity()->Call("startActivity", {intent});

    const auto& intents = StandInRecord::Get().intents;
    ASSERT_EQ(intents.size(), 1u);
    EXPECT_EQ(intents[0].action, "android.intent.action.VIEW");
    EXPECT_EQ(intents[0].data, "market://details?id=org.x");
    EXPECT_EQ(intents[0].package, "com.huawei.appmarket");
    EXPECT_TRUE(intents[0].chooserTitle.empty());
    EXPECT_TRUE(StandInRecord::Get().shares.empty());
    // Recorded calls read as class, dot, method and arguments in parentheses, with string
    // arguments in double quotes. The search text has to follow that form exactly.
    EXPECT_EQ(StandInRecord::Get().CountCalls("android.content.Intent.setPackage(\"com.huawei.appmarket\")"), 1);
}

TEST_F(JavaObjectTest, TextShareThroughAChooserIsRecordedAndShared) {
    // Here the action is passed to the constructor instead of through setAction, and it must reach
    // the recorded intent just the same.
    auto send = JavaObject::New(kIntent, {JavaObject::GetStatic(kIntent, "ACTION_SEND")});
    send->Call("putExtra", {JavaObject::GetStatic(kIntent, "EXTRA_TEXT"), "Title\nContent\nhttps://x"});
    send->Call("setType", {"text/plain"});
    // createChooser wraps the send intent in a second object. The record still holds one intent,
    // with the inner action, type and text, and the wrapper adds only its title.
    auto chooser = JavaObject::CallStatic(kIntent, "createChooser", {send, "share to:"}).object();
    ASSERT_TRUE(chooser);
    JavaObject::CurrentActivity()->Call("startActivity", {chooser});

    const auto& record = StandInRecord::Get();
    ASSERT_EQ(record.intents.size(), 1u);
    EXPECT_EQ(record.intents[0].action, "android.intent.action.SEND");
    EXPECT_EQ(record.intents[0].type, "text/plain");
    EXPECT_EQ(record.intents[0].extra("android.intent.extra.TEXT"), "Title\nContent\nhttps://x");
    EXPECT_EQ(record.intents[0].chooserTitle, "share to:");
    ASSERT_EQ(record.shares.size(), 1u);
    EXPECT_EQ(record.shares[0].text, "Title\nContent\nhttps://x");
    EXPECT_EQ(record.shares[0].chooserTitle, "share to:");
}

TEST_F(JavaObjectTest, UnknownClassesAndMethodsLogAndAnswerNone) {
    EXPECT_EQ(JavaObject::New("com.example.Missing", {1}), nullptr);
    // Making a known class must not warn: the four warnings counted below are one each for the
    // missing class, method, static call and static field, in that order.
    auto intent = JavaObject::New(kIntent);
    EXPECT_TRUE(intent->Call("noSuchMethod").isNone());
    EXPECT_TRUE(JavaObject::CallStatic("com.example.Missing", "f").isNone());
    EXPECT_TRUE(JavaObject::GetStatic(kIntent, "NO_SUCH_FIELD").isNone());
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_NE(warnings[0].find("com.example.Missing"), std::string::npos);
    EXPECT_NE(warnings[1].find("noSuchMethod"), std::string::npos);
    // Calls are recorded whether or not anything stands behind them.
    EXPECT_EQ(StandInRecord::Get().CountCalls("new com.example.Missing(1)"), 1);
}

TEST_F(JavaObjectTest, RegisteredStandInsAnswerByClassName) {
    struct Echo : JavaStandIn {
        // Returning nullopt means the method is not handled here, which is different from a
        // handled method that answers with a value.
        std::optional<JavaValue> Call(JavaObject&, std::string_view method, const std::vector<JavaValue>& args) override {
            if (method == "twice") return JavaValue(args.at(0).asInt() * 2);
            return std::nullopt;
        }
    };
    // The registry outlives the test, so the class is unregistered again at the end, and New then
    // answers null as for a class that was never known.
    JavaClassRegistry::Register("test.Echo", {[](const std::vector<JavaValue>&) { return std::make_unique<Echo>(); }});
    auto echo = JavaObject::New("test.Echo");
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->Call("twice", {21}).asInt(), 42);
    // The argument is narrowed before it is doubled: 2.6 becomes 2 and gives 4, whereas doubling
    // first would give 5.2 and then 5.
    EXPECT_EQ(echo->Call("twice", {2.6f}).asInt(), 4);  // numbers convert like Java's narrowing
    JavaClassRegistry::Unregister("test.Echo");
    EXPECT_EQ(JavaObject::New("test.Echo"), nullptr);
}

// Writes a mono 16-bit PCM file with a 44-byte header. For 0.2 seconds that is 0.2 * 22050 = 4410
// samples, or 8820 bytes of sound data.
void WriteWav(const std::filesystem::path& path, float seconds) {
    const int rate = 22050;
    auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    // Emits the lowest byte first whatever the byte order of the machine, as WAV requires: 22050
    // is 0x5622 and goes out as 22 56 00 00 in four bytes.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(v >> (8 * i)));
    };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so 36 bytes of remaining header are added to
    // the samples: 8856 for 4410 samples.
    put(36 + samples * 2, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    out.write("data", 4);
    put(samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) put(static_cast<std::uint16_t>(4000 * std::sin(i * 0.1)), 2);
}

TEST_F(JavaObjectTest, NativeSoundPluginLoadsFilesToIdsAndPlaysThem) {
    ASSERT_TRUE(AudioDevice::Open(true));
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // folder.
    auto folder = std::filesystem::temp_directory_path() / ("qv-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    WriteWav(folder / "ding.wav", 0.2f);
    QVSoundManagerStandIn::SetSoundFolder(folder.string());

    auto plugin = JavaObject::New(QVSoundManagerStandIn::kClassName, {5, JavaObject::CurrentActivity()});
    ASSERT_TRUE(plugin);
    int id = plugin->Call("loadSound", {"ding.mp3"}).asInt();  // the packaged file is a WAV
    EXPECT_GT(id, 0);
    // The failed load answers -1, so a caller can tell it from a real id, which is above 0.
    EXPECT_EQ(plugin->Call("loadSound", {"missing.mp3"}).asInt(), -1);
    plugin->Call("playSound", {id, 0.5f});
    EXPECT_EQ(EffectChannels::playingCount(), 1);
    EXPECT_NEAR(EffectChannels::volume(0), 0.5f, 0.01f);
    plugin->Call("unloadSound", {id});
    EXPECT_EQ(plugin->standIn<QVSoundManagerStandIn>()->loadedCount(), 0u);
    // Without an argument list the search text matches both loads, the failed one included.
    EXPECT_EQ(StandInRecord::Get().CountCalls(std::string(QVSoundManagerStandIn::kClassName) + ".loadSound"), 2);

    // The sound folder is a static setting, so it is changed back before the directory it names is
    // deleted.
    QVSoundManagerStandIn::SetSoundFolder("");
    AudioDevice::Close();
    std::filesystem::remove_all(folder);
}

}  // namespace
