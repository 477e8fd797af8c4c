// The packaged advert content: the settings layout with its component, and the adverts' texts in every
// language.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/assets/AssetsManager.h"
#include "core/entry/SingletonRegistry.h"
#include "core/language/LanguageManager.h"
#include "engine/testing/Harness.h"
#include "services/ads/AdmobAdsHelper.h"

namespace {

// Clears the singletons on both sides of each test, so nothing loaded by one is seen by the next.
// The harness is a member, so it is built before the constructor's reset runs and still exists
// while the destructor's reset runs; moving the resets elsewhere would change that order.
class AdvertContentTest : public ::testing::Test {
protected:
    AdvertContentTest() { SingletonRegistry::ResetForTests(); }
    ~AdvertContentTest() override { SingletonRegistry::ResetForTests(); }
    engine::testing::Harness harness;
};

TEST_F(AdvertContentTest, TheSettingsLayoutLoadsWithItsComponent) {
    const AdmobAdsHelper* helper = AssetsManager::inst().Load<AdmobAdsHelper>(AdmobAdsHelper::kLayoutPath);
    // Ends the test on a failed load, since the lines below read through the pointer.
    ASSERT_NE(helper, nullptr);
    EXPECT_TRUE(helper->hasReward);
    EXPECT_TRUE(helper->hasInterAd);
    EXPECT_TRUE(helper->hasOpenAd);
    // Native adverts are switched off, yet their two identifiers are still required to be filled
    // in and distinct below.
    EXPECT_FALSE(helper->hasNativeAd);
    // One identifier for each kind and platform.
    const std::string ids[] = {helper->bannerIdAnd, helper->InterIdAnd,  helper->videoIdAnd, helper->openIdAnd,
                               helper->nativeIdAnd, helper->bannerIdIos, helper->InterIdIos, helper->videoIdIos,
                               helper->openIdIos,   helper->nativeIdIOS};
    // A set drops repeats, so its size equals the ten entries only if no identifier is used for
    // two kinds or platforms.
    std::set<std::string> distinct;
    for (const std::string& id : ids) {
        EXPECT_FALSE(id.empty());
        distinct.insert(id);
    }
    EXPECT_EQ(distinct.size(), std::size(ids));
}

TEST_F(AdvertContentTest, TheAdvertTextsAreInAllTwelveLanguages) {
    auto& language = LanguageManager::inst();
    for (const char* key : {"广告视频加载中，请稍候再试", "是否有家长陪同观看视频广告"}) {
        std::set<std::string> texts;
        // Walks the language enum by number, so a language added to kLanguageTypeCount is checked
        // without a change here.
        for (int type = 0; type < kLanguageTypeCount; ++type) {
            const std::string text = language.GetTxt(key, static_cast<LanguageType>(type));
            EXPECT_FALSE(text.empty()) << key << " " << type;
            texts.insert(text);
        }
        // Not the key echoed back for a missing row: the languages differ.
        EXPECT_GE(texts.size(), 10u) << key;
    }
}

}  // namespace
