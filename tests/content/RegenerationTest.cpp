// The committed outputs are what the tools make: each tool reruns into a temporary folder and every file
// it writes must match the committed one byte for byte. Skipped where a tool's programs are missing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "ContentFiles.h"

namespace content_test {
namespace {

namespace fs = std::filesystem;

// The shell's "command -v" exits with 0 only when it finds the name. Its output is discarded, so a
// probe leaves nothing in the test log.
bool HasProgram(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Gives each test a scratch folder of its own. A test passes out_ to its tool through Run, then
// hands ExpectSame the relative paths to compare between that folder and the content root. The
// same relative path must therefore be valid under both.
class Regeneration : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep tests that run at the same time in
        // separate processes out of each other's folders.
        out_ = fs::temp_directory_path() / ("brambly_regen_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an interrupted run could have this name.
        // Clearing it keeps old output from being taken for new.
        fs::remove_all(out_);
        fs::create_directories(out_);
    }
    void TearDown() override { fs::remove_all(out_); }

    // Runs a command from the repository root as on a machine where nothing ran before: an empty home and no
    // session folders, so state a program keeps there between runs cannot hide a difference. Its standard
    // output goes to `output` when given; the rest goes to a log shown on failure.
    void Run(const std::string& command, const fs::path& output = {}) {
        // The log, the empty home and any listing live inside out_ next to the tool's files. They
        // do no harm there, because only the paths given to ExpectSame are compared.
        const fs::path log = out_ / "run.log";
        const fs::path stdoutFile = output.empty() ? log : output;
        const fs::path home = out_ / "home";
        fs::create_directories(home);
        // The cd lets commands use paths relative to the repository, such as tools/make_sounds.sh.
        // The env prefix and the redirections are wrapped around the command text, so it should be
        // one simple command: in a chain of several, they would not cover each part.
        const std::string line = "cd '" + ContentFiles::Repo().string() +
                                 "' && env -u XDG_CONFIG_HOME -u XDG_RUNTIME_DIR HOME='" + home.string() + "' " +
                                 command + " >'" + stdoutFile.string() + "' 2>>'" + log.string() + "'";
        // A fatal failure here returns from Run only. The test body goes on to its comparison
        // unless it checks for the failure itself.
        ASSERT_EQ(std::system(line.c_str()), 0) << command << "\n" << ContentFiles::ReadText(log);
    }

    void ExpectSame(const std::vector<std::string>& relPaths) {
        // An empty list would make the loop below pass without comparing anything, for instance
        // when a tool printed no file names.
        ASSERT_FALSE(relPaths.empty());
        for (const std::string& rel : relPaths) {
            const std::string made = ContentFiles::ReadText(out_ / rel);
            // ReadText returns an empty string for a missing file, so this separates "not written"
            // from "different". It ends the comparison at the first such file, while differing
            // files are reported one by one.
            ASSERT_FALSE(made.empty()) << "the tool did not write " << rel;
            EXPECT_TRUE(made == ContentFiles::ReadText(ContentFiles::Root() / rel))
                << rel << " differs from what the tools make";
        }
    }

    // The tool lists name clips without an extension, so "se/win" becomes "se/win.ogg" before the
    // files are compared.
    std::vector<std::string> Ogg(const std::vector<std::string>& paths) {
        std::vector<std::string> files;
        for (const std::string& p : paths) files.push_back(p + ".ogg");
        return files;
    }

    // Set in SetUp and deleted with all its contents in TearDown, so a tool's output does not
    // outlast its test.
    fs::path out_;
};

TEST_F(Regeneration, SheetsMatchTheCommittedOnes) {
#ifndef BRAMBLY_SHEETPACK
    // The build defines the macro with the tool's path when it includes the tool. Without it the
    // test is reported as skipped, not as passed.
    GTEST_SKIP() << "the sheet packer is not part of this build";
#else
    if (!fs::exists(BRAMBLY_SHEETPACK)) GTEST_SKIP() << "the sheet packer is not built";
    // Letters are drawn from installed fonts, which scripts/setup installs.
    auto manifest = ContentFiles::LoadJson("src/sheets.json");
    ASSERT_TRUE(manifest);
    // Only sheets that name a font need this check. One absent font skips the whole test, since a
    // single run of the packer makes all the sheets.
    for (const auto& sheet : (*manifest)["sheets"]) {
        const std::string font = sheet.value("font", "");
        if (!font.empty() && !fs::exists(font)) GTEST_SKIP() << font << " is not installed";
    }
    // The packer's standard output is caught here and read back as one relative path per line. The
    // set of files to compare thus comes from the tool itself, not from a list kept in the test.
    const fs::path listing = out_ / "written.txt";
    Run(std::string("'") + BRAMBLY_SHEETPACK + "' --manifest content/src/sheets.json --src content/src --out '" +
            out_.string() + "'",
        listing);
    std::vector<std::string> written;
    std::ifstream in(listing);
    for (std::string line; std::getline(in, line);) written.push_back(line);
    ExpectSame(written);
#endif
}

TEST_F(Regeneration, SudokuPuzzlesMatchTheCommittedOnes) {
#ifndef BRAMBLY_SUDOKUGEN
    GTEST_SKIP() << "the sudoku generator is not part of this build";
#else
    const fs::path listing = out_ / "written.txt";
    Run(std::string("'") + BRAMBLY_SUDOKUGEN + "' --out '" + out_.string() + "'", listing);
    std::vector<std::string> written;
    std::ifstream in(listing);
    for (std::string line; std::getline(in, line);) written.push_back(line);
    // The listing comes from the generator, so comparing it alone would not show that a file had
    // dropped out. The fixed count does.
    EXPECT_EQ(written.size(), 6u);
    ExpectSame(written);
#endif
}

TEST_F(Regeneration, BoardsMatchTheCommittedOnes) {
#ifndef BRAMBLY_ROADGEN
    GTEST_SKIP() << "the road generator is not part of this build";
#else
    if (!fs::exists(BRAMBLY_ROADGEN)) GTEST_SKIP() << "the road generator is not built";
    // As with the sheets, the generator prints the files it wrote and that listing decides what is
    // compared.
    const fs::path listing = out_ / "written.txt";
    Run(std::string("'") + BRAMBLY_ROADGEN + "' --out '" + out_.string() + "'", listing);
    std::vector<std::string> written;
    std::ifstream in(listing);
    for (std::string line; std::getline(in, line);) written.push_back(line);
    ExpectSame(written);
#endif
}

TEST_F(Regeneration, WeightLevelsMatchTheCommittedOnes) {
#ifndef BRAMBLY_WEIGHTLVLS
    GTEST_SKIP() << "the weight level generator is not part of this build";
#else
    if (!fs::exists(BRAMBLY_WEIGHTLVLS)) GTEST_SKIP() << "the weight level generator is not built";
    // No listing is requested, so the tool's standard output goes to the run log and the single
    // expected file is named below.
    Run(std::string("'") + BRAMBLY_WEIGHTLVLS + "' --out '" + out_.string() + "'");
    ExpectSame({"lvls_Weight.json"});
#endif
}

TEST_F(Regeneration, LinkPointModelsMatchTheCommittedOnes) {
#ifndef BRAMBLY_LINKTRACE
    GTEST_SKIP() << "the dot tracer is not part of this build";
#else
    if (!fs::exists(BRAMBLY_LINKTRACE)) GTEST_SKIP() << "the dot tracer is not built";
    // The tracer gets the sheet manifest and the picture sources besides its own manifest, so a
    // change to any of these inputs can change the models.
    Run(std::string("'") + BRAMBLY_LINKTRACE + "' --manifest content/src/linkpoint/models.json --sheets " +
        "content/src/sheets.json --src content/src --out '" + out_.string() + "'");
    ExpectSame({"LinkPoint/models.json"});
#endif
}

TEST_F(Regeneration, SoundsMatchTheCommittedOnes) {
    if (!HasProgram("sox")) GTEST_SKIP() << "sox is not installed";
    Run("bash tools/make_sounds.sh --out '" + out_.string() + "'");
    // The expected clips come from the committed list, so a listed sound that the script fails to
    // write is reported as missing.
    ExpectSame(Ogg(ContentFiles::ListedPaths(ContentFiles::Root() / "src/sound/sounds.tsv")));
}

TEST_F(Regeneration, VoicesMatchTheCommittedOnes) {
    if (!HasProgram("sox") || !HasProgram("espeak-ng")) GTEST_SKIP() << "sox or espeak-ng is not installed";
    Run("bash tools/make_voices.sh --out '" + out_.string() + "'");
    // One run of the script covers all the voice lists, so their paths are gathered first and
    // compared together.
    std::vector<std::string> paths;
    for (const auto& list : ContentFiles::VoiceLists()) {
        for (const std::string& p : ContentFiles::ListedPaths(list)) paths.push_back(p);
    }
    ExpectSame(Ogg(paths));
}

TEST_F(Regeneration, WindowLayoutsMatchTheCommittedOnes) {
    if (!HasProgram("python3")) GTEST_SKIP() << "python3 is not installed";
    Run("python3 tools/make_layouts.py --out '" + out_.string() + "'");
    // One run writes all the files named in the three calls. A missing file ends only its own
    // call, so the later groups are still compared.
    ExpectSame({"commonpasswindow.json", "exitgamewindow.json", "playruleogwindow.json", "lockscreenwindow.json"});
    // Settings and achievements.
    ExpectSame({"settingwindow.json", "achievementwindow.json"});
    // The home screen, its puzzle and win windows and the picture book.
    ExpectSame({"mainpanel.json", "gamepanel.json", "passwindow.json", "tavobookwindow.json",
                "tavobookshowwindow.json"});
}

TEST_F(Regeneration, PuzzleLayoutsMatchTheCommittedOnes) {
    if (!HasProgram("python3")) GTEST_SKIP() << "python3 is not installed";
    Run("python3 tools/make_puzzle_layouts.py --out '" + out_.string() + "'");
    // These are the same seven windows whose sprites the puzzle content test looks up; a window
    // added to the script has to be added here to be compared.
    ExpectSame({"sudokuwindow.json", "schultcubewindow.json", "kidfindgameeasywindow.json", "kidmemorygamewindow.json",
                "kidmatchwindow.json", "linknumberwindow.json", "draglinewindow.json"});
}

TEST_F(Regeneration, PartyLayoutsMatchTheCommittedOnes) {
    if (!HasProgram("python3")) GTEST_SKIP() << "python3 is not installed";
    Run("python3 tools/make_party_layouts.py --out '" + out_.string() + "'");
    ExpectSame({"setplayerpartygamepanel.json", "infopartygamepanel.json", "youdoiguestwindow.json",
                "rankpartygamepanel.json"});
}

TEST_F(Regeneration, ClawMachineLayoutsMatchTheCommittedOnes) {
    if (!HasProgram("python3")) GTEST_SKIP() << "python3 is not installed";
    Run("python3 tools/make_claw_layouts.py --out '" + out_.string() + "'");
    // The paths with a folder are relative to the output folder, so the script has to make the
    // clawmachine subfolder there itself.
    ExpectSame({"catchdollwindow.json", "dollcollectionwindow.json", "dollheadselectwindow.json",
                "clawmachine/mechine1.json", "clawmachine/egg1.json", "clawmachine/egg2.json", "clawmachine/egg3.json",
                "clawmachine/egg4.json"});
}

TEST_F(Regeneration, ServiceLayoutsMatchTheCommittedOnes) {
    if (!HasProgram("python3")) GTEST_SKIP() << "python3 is not installed";
    Run("python3 tools/make_service_layouts.py --out '" + out_.string() + "'");
    // The nested paths must match the committed folder structure exactly, letter case included on
    // file systems that distinguish it.
    ExpectSame({"shopwindow.json", "UI/Window/parentcenterenterwindow.json", "UI/Services/servicesbar.json",
                "UI/Services/housebanner.json", "morewindow.json", "giftwindow.json"});
}

TEST_F(Regeneration, EnglishLayoutsMatchTheCommittedOnes) {
    if (!HasProgram("python3")) GTEST_SKIP() << "python3 is not installed";
    Run("python3 tools/make_english_layouts.py --out '" + out_.string() + "'");
    ExpectSame({"englishlistenwindow.json", "englishpicguestwindow.json", "englishgamepasswindow.json",
                "elementfindwindow.json", "alphabetlearnwindow.json", "wordlearnwindow.json",
                "englishlistitems.json"});
}

TEST_F(Regeneration, StrokeLayoutsMatchTheCommittedOnes) {
    if (!HasProgram("python3")) GTEST_SKIP() << "python3 is not installed";
    // The contact picture is an extra output. It is sent into the scratch folder so the run leaves
    // nothing in the repository, and it is not compared.
    Run("python3 tools/make_stroke_layouts.py --out '" + out_.string() + "' --contact '" +
        (out_ / "strokes_contact.png").string() + "'");
    // The expected names come from the committed draw folder, so a committed file that the script
    // no longer makes is reported as not written.
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(ContentFiles::Root() / "draw"))
        files.push_back("draw/" + entry.path().filename().string());
    // Guards the committed folder itself: adding or losing a file there changes the count, and
    // this number has to be updated with it.
    EXPECT_EQ(files.size(), 62u);
    ExpectSame(files);
}

TEST_F(Regeneration, MathLayoutsMatchTheCommittedOnes) {
    if (!HasProgram("python3")) GTEST_SKIP() << "python3 is not installed";
    Run("python3 tools/make_math_layouts.py --out '" + out_.string() + "'");
    ExpectSame({"othergamepanel.json", "calothergameoverpanel.json", "gameWeight.json", "gameSort.json",
                "gameCube.json", "gameMulNums.json", "gameFind.json"});
}

}  // namespace
}  // namespace content_test
