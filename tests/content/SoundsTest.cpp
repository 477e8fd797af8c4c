// Every sound the tools list and the code or a layout plays is packaged as mono 44.1 kHz Ogg Vorbis.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "CodeScan.h"
#include "ContentFiles.h"

namespace content_test {
namespace {

struct OggInfo {
    int channels = 0;
    long rate = 0;
};

// Reads the Vorbis identification header of the first page; none for anything else.
std::optional<OggInfo> ReadOgg(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(128, '\0');
    in.read(head.data(), head.size());
    // Cut to the bytes really read, so a short file is not searched in its zero padding. A file
    // that cannot be opened gives an empty string and fails the next test.
    head.resize(in.gcount());
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    if (head.rfind("OggS", 0) != 0) return std::nullopt;
    const size_t at = head.find("\x01vorbis");
    // The fields used end at byte 15 after the marker's start, so 16 bytes must be there before
    // any is read.
    if (at == std::string::npos || at + 16 > head.size()) return std::nullopt;
    // The cast to unsigned matters: a plain char may be signed, and 0xAC would then turn negative
    // and fill the upper bits of the rate.
    auto byte = [&](size_t i) { return static_cast<unsigned char>(head[at + i]); };
    // The marker takes 7 bytes and the version 4, which puts the channel count at 11 and the rate,
    // low byte first, at 12 to 15. Bytes 44 AC 00 00 in hex give 68 + 172 * 256 = 44100.
    return OggInfo{byte(11), static_cast<long>(byte(12) | (byte(13) << 8) | (byte(14) << 16) | (byte(15) << 24))};
}

void ExpectClips(const std::vector<std::string>& paths, const std::string& source) {
    for (const std::string& path : paths) {
        const auto info = ReadOgg(ContentFiles::Root() / (path + ".ogg"));
        if (!info) {
            ADD_FAILURE() << source << ": no Ogg Vorbis clip at " << path;
            continue;
        }
        EXPECT_EQ(info->channels, 1) << path;
        EXPECT_EQ(info->rate, 44100) << path;
    }
}

TEST(ContentSounds, EveryClipTheToolsListExists) {
    const auto effects = ContentFiles::ListedPaths(ContentFiles::Root() / "src/sound/sounds.tsv");
    EXPECT_FALSE(effects.empty());
    ExpectClips(effects, "sounds.tsv");
    for (const auto& list : ContentFiles::VoiceLists()) ExpectClips(ContentFiles::ListedPaths(list), list.string());
}

TEST(ContentSounds, EveryClipTheCodeAndLayoutsNameExists) {
    const auto names = CodeScan::ClipNames();
    // An empty scan would make the loop below pass without checking a clip.
    ASSERT_FALSE(names.empty());
    for (const auto& [path, where] : names) ExpectClips({path}, where);
}

TEST(ContentBudget, PackagedContentStaysWithinBudget) {
    // The shifts give mebibytes: 41943040 bytes in total and 4194304 for one file. Both
    // comparisons are strict, so a file of exactly the limit fails.
    constexpr std::uintmax_t kTotalLimit = 40u << 20, kFileLimit = 4u << 20;
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentFiles::Root())) {
        if (!entry.is_regular_file()) continue;
        total += entry.file_size();
        EXPECT_LT(entry.file_size(), kFileLimit) << entry.path();
    }
    EXPECT_LT(total, kTotalLimit) << "content/ holds " << (total >> 20) << " MB";
}

}  // namespace
}  // namespace content_test
