// The reading the content checks rely on: if it stopped seeing what the code registers, those checks would
// pass on nothing.

#include <gtest/gtest.h>

#include "CodeScan.h"

namespace content_test {
namespace {

TEST(CodeScan, CommentsAreBlankedAndLiteralsKept) {
    const std::string code =
        "Play(\"se/win\"); // PlaySe(\"se/gone\")\n"
        "/* \"sound/9\"\n */ Open(\"https://a.b//c\", '\"', R\"(x // y)\");";
    const std::string text = CodeScan::WithoutComments(code);
    EXPECT_EQ(text.size(), code.size());
    EXPECT_NE(text.find("Play(\"se/win\");"), std::string::npos);
    EXPECT_EQ(text.find("se/gone"), std::string::npos);
    EXPECT_EQ(text.find("sound/9"), std::string::npos);
    EXPECT_NE(text.find("Open(\"https://a.b//c\", '\"', R\"(x // y)\");"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

// A field of each kind that the code registers today.
TEST(CodeScan, SeesTheFieldsComponentsAndTablesRegister) {
    EXPECT_TRUE(CodeScan::ClipFields().at("ZinButton").contains("ac"));
    EXPECT_TRUE(CodeScan::ClipFields().at("BoomEffect").contains("se"));
    EXPECT_TRUE(CodeScan::TextKeyFields().at("ZinLanguageComponent").contains("key"));
    EXPECT_EQ(CodeScan::TableTextKeyFields().at("Item"), (std::set<std::string>{"name", "desc"}));
    EXPECT_FALSE(CodeScan::Layouts().empty());
}

}  // namespace
}  // namespace content_test
