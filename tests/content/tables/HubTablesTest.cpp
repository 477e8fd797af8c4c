// The hub's tables and window layouts hold together: every text key, icon, price item, group, badge and
// task they name exists; games ship hidden until their game is built and lists them; video prices are never free;
// each game's badge is a leaf under its group's; the shared windows' bound children exist.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path kContent = fs::path(BRAMBLY_SOURCE_DIR) / "content";

// Parse errors don't throw; they give a discarded value. Callers that go straight to at() on the
// result, such as Icons, will throw on it instead.
nlohmann::json Load(const fs::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    return nlohmann::json::parse(in, nullptr, false);
}

// A bad table is reported but doesn't stop the caller, which carries on with an empty array. Tests
// that compare exact id sets or counts still fail on it.
nlohmann::json Rows(const std::string& table) {
    nlohmann::json root = Load(kContent / "table" / (table + ".json"));
    EXPECT_TRUE(root.is_object() && root.contains("list")) << table;
    return root.is_object() ? root.value("list", nlohmann::json::array()) : nlohmann::json::array();
}

// Serves both as the duplicate check and as the lookup set for references from other tables. A
// repeated id is reported with its row and kept once.
std::set<int> Ids(const nlohmann::json& rows) {
    std::set<int> ids;
    for (const auto& row : rows) EXPECT_TRUE(ids.insert(row.at("id").get<int>()).second) << row;
    return ids;
}

std::set<std::string> LanguageKeys() {
    std::set<std::string> keys;
    for (const auto& row : Rows("Language")) keys.insert(row.at("key").get<std::string>());
    return keys;
}

std::set<std::string> Icons() {
    std::set<std::string> names;
    // The document needs a name of its own: at() returns a reference into it, which would dangle
    // in the loop if Load's result were only a temporary.
    const nlohmann::json sheet = Load(kContent / "icons.sheet.json");
    for (const auto& sprite : sheet.at("sprites")) names.insert(sprite.at("name"));
    return names;
}

// A price is an item of the item table, or -1 for a video, which must cost at least 1 (0 would be free).
void ExpectPrice(const nlohmann::json& row, const std::set<int>& items, const std::string& where) {
    // Only -1 stands for a video. Another negative item goes to the item lookup and fails there
    // unless the table has it. For a real item a value of 0 is allowed, so item 20001 at 0 passes
    // while -1 at 0 fails.
    const int item = row.at("unlock_item");
    const int value = row.at("unlock_value");
    if (item == -1) {
        EXPECT_GE(value, 1) << where << " video price " << row;
    } else {
        EXPECT_TRUE(items.contains(item)) << where << " price item " << row;
        EXPECT_GE(value, 0) << where << row;
    }
}

// The games that play from the hub; every other row ships hidden until its game is built.
const std::set<int> kPlayable{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29};

TEST(HubTables, TheCatalogueNamesOnlyWhatExistsAndShipsUnbuiltGamesHidden) {
    const auto texts = LanguageKeys();
    const auto icons = Icons();
    const auto items = Ids(Rows("Item"));
    const auto taskTypes = Ids(Rows("TaskClassify"));
    const auto games = Rows("OtherGame");
    const auto groups = Rows("OtherGameGroup");
    // An exact match, so adding or removing a group means changing this set as well.
    EXPECT_EQ(Ids(groups), (std::set<int>{1, 2, 3, 4, 5}));
    std::set<int> expectedGames;
    for (int t = 1; t <= 29; ++t) expectedGames.insert(t);
    EXPECT_EQ(Ids(games), expectedGames);
    for (const auto& g : groups) {
        EXPECT_TRUE(texts.contains(g.at("desc"))) << g;
        EXPECT_TRUE(icons.contains(g.at("icon"))) << g;
    }
    std::map<int, std::set<int>> sortsByGroup;
    for (const auto& game : games) {
        const std::string where = "game " + std::to_string(game.at("id").get<int>());
        EXPECT_TRUE(texts.contains(game.at("desc"))) << where;
        EXPECT_TRUE(icons.contains(game.at("icon"))) << where << " " << game.at("icon");
        // The check works both ways: ids 10, 17 and 24 are outside kPlayable and must ship with 0,
        // and the others must ship with 1. The table and the set therefore have to change
        // together.
        EXPECT_EQ(game.at("available"), kPlayable.contains(game.at("id").get<int>()) ? 1 : 0) << where;
        EXPECT_TRUE(Ids(groups).contains(game.at("group"))) << where;
        const int task = game.at("taskId");
        // A taskId of 0 means the game counts towards no task type; other values must name a row.
        EXPECT_TRUE(task == 0 || taskTypes.contains(task)) << where;
        ExpectPrice(game, items, where);
        // Sort positions must differ within a group only. Two games in group 1 can't both have
        // position 3, but a game in group 2 may have it as well.
        EXPECT_TRUE(sortsByGroup[game.at("group")].insert(game.at("group_sort").get<int>()).second) << where;
    }
    for (const auto& price : Rows("OtherGameHardUnlock")) {
        // A difficulty price may name a game that is still hidden, because the lookup is against
        // the full range 1 to 29 and not kPlayable.
        EXPECT_TRUE(expectedGames.contains(price.at("game_id"))) << price;
        // Three difficulty titles: 0 to 2.
        EXPECT_GE(price.at("hard").get<int>(), 0) << price;
        EXPECT_LE(price.at("hard").get<int>(), 2) << price;
        ExpectPrice(price, items, "difficulty price");
    }
    for (const auto& grid : Rows("SchultCube")) {
        EXPECT_TRUE(texts.contains(grid.at("title"))) << grid;
        ExpectPrice(grid, items, "grid");
    }
    for (const auto& task : Rows("OtherGameDailyTask")) {
        EXPECT_TRUE(texts.contains(task.at("desc"))) << task;
        EXPECT_TRUE(items.contains(task.at("rewardId"))) << task;
        EXPECT_GT(task.at("rewardCount").get<int>(), 0) << task;
    }
    for (const char* key : {"Easy", "Normal", "Hard"}) EXPECT_TRUE(texts.contains(key)) << key;
}

TEST(HubTables, GameBadgesAreLeavesUnderTheirGroupsBadge) {
    std::map<int, int> parent;
    // Root badges are kept here too, along with their parent value, so finding an id in the map
    // means that the badge has a row.
    for (const auto& badge : Rows("RedPoint")) parent[badge.at("id")] = badge.at("parent");
    std::map<int, int> groupBadge;
    for (const auto& g : Rows("OtherGameGroup")) {
        groupBadge[g.at("id")] = g.at("redPoint");
        EXPECT_TRUE(parent.contains(g.at("redPoint"))) << g;
    }
    // Holds each number that some badge names as its parent. A badge is a leaf exactly when its id
    // is not in this set.
    std::set<int> parents;
    for (const auto& [id, p] : parent) parents.insert(p);
    for (const auto& game : Rows("OtherGame")) {
        const int badge = game.at("redPoint");
        // Fatal, because parent[badge] on the next line would otherwise quietly create a row for
        // an unknown badge and compare its 0.
        ASSERT_TRUE(parent.contains(badge)) << game;
        EXPECT_EQ(parent[badge], groupBadge[game.at("group")]) << game;
        EXPECT_FALSE(parents.contains(badge)) << "badge " << badge << " has children";
    }
}

// Every path a layout names: the references inside it and the children its window binds.
std::set<std::string> Paths(const nlohmann::json& node, const std::string& prefix) {
    // Builds full paths from the root's children downwards, leaving out the root's own name. A
    // child "tw" that holds "content" gives "tw" and "tw/content". Siblings with the same name
    // share one entry, and a child without a name throws.
    std::set<std::string> paths;
    const std::string here = prefix.empty() ? "" : prefix;
    paths.insert(here);
    for (const auto& child : node.value("children", nlohmann::json::array())) {
        const std::string name = child.at("name");
        for (const auto& p : Paths(child, here.empty() ? name : here + "/" + name)) paths.insert(p);
    }
    return paths;
}

const std::set<std::string> kRefFields = {"light",    "stars",    "item", "group", "content",
                                          "viewport", "fillRect", "txt",  "tw_in", "tw_out"};

// The values of the reference fields among `fields`, in node and below.
void References(const nlohmann::json& node, std::set<std::string>& refs,
                const std::set<std::string>& fields = kRefFields) {
    // Looks only at the direct fields of a component. A listed field may hold one path or an array
    // of paths; numbers, nulls and nested objects under it are passed over without complaint.
    for (const auto& component : node.value("components", nlohmann::json::array())) {
        for (const auto& [field, value] : component.items()) {
            if (!fields.contains(field)) continue;
            if (value.is_string()) refs.insert(value.get<std::string>());
            if (value.is_array())
                for (const auto& v : value)
                    if (v.is_string()) refs.insert(v.get<std::string>());
        }
    }
    // fields has to be handed on. Left out, the default would apply and the children would be
    // searched for the shared names only.
    for (const auto& child : node.value("children", nlohmann::json::array())) References(child, refs, fields);
}

// Each layout (by name) has the children its window binds, and every reference among `fields` names one of
// its objects.
void ExpectBoundAndReferred(const std::map<std::string, std::vector<std::string>>& bound,
                            const std::set<std::string>& fields) {
    // The layout's file name and its root's name must both equal the map key. A layout that
    // doesn't load ends this helper with its remaining layouts unchecked, but the calling test
    // goes on after it.
    for (const auto& [name, paths] : bound) {
        const nlohmann::json layout = Load(kContent / (name + ".json"));
        ASSERT_TRUE(layout.is_object()) << name;
        EXPECT_EQ(layout.at("name"), name);
        const auto have = Paths(layout, "");
        for (const auto& p : paths) EXPECT_TRUE(have.contains(p)) << name << ": " << p;
        std::set<std::string> refs;
        References(layout, refs, fields);
        // References are full paths from the layout's root, not relative to the object that holds
        // them, so moving or renaming an object means updating each reference to it.
        for (const auto& r : refs) EXPECT_TRUE(have.contains(r)) << name << " refers to " << r;
    }
}

// The lists name the children that must exist. Extra children are fine, but a renamed or moved one
// fails here.
TEST(HubTables, TheSharedWindowsHaveEveryChildTheyBind) {
    const std::map<std::string, std::vector<std::string>> bound = {
        {"commonpasswindow",
         {"content/eff/icon", "content/eff/gameStarShow", "content/fire/fire", "content/btns/btns/btnResume",
          "content/btns/btns/btnClose"}},
        {"exitgamewindow", {"btns/btnResume", "btns/btnClose", "imgs", "interAdNative"}},
        {"playruleogwindow",
         {"tw", "tw/content/list", "tw/content/list/Viewport/Content", "tw/content/points", "tw/btnClose"}},
        {"lockscreenwindow", {"circle", "lockCom"}},
    };
    ExpectBoundAndReferred(bound, kRefFields);
    // Ten rule pages: 0-3 sudoku, 4 Schulte, 5 animal chess, 6-8 board, 9 party.
    const auto pages = Load(kContent / "playruleogwindow.json");
    const auto have = Paths(pages, "");
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(have.contains("tw/content/list/Viewport/Content/page" + std::to_string(i))) << i;
    // Together with the loop this fixes the number of pages: 0 to 9 are present and the next one
    // is not.
    EXPECT_FALSE(have.contains("tw/content/list/Viewport/Content/page10"));
}

// ---- settings and achievements windows ----

TEST(HubTables, TheSettingsAndAchievementsWindowsHaveEveryChildTheyBindAndRefer) {
    const std::map<std::string, std::vector<std::string>> bound = {
        {"settingwindow", {"tw", "tw/btnClose", "tw/lan/pop_LAN", "tw/btnPrivateUrl"}},
        {"achievementwindow",
         {"bg", "bg/bg", "bg (1)/listTask", "topMenu/top/btns/btnClose", "topMenu/top/btnSet",
          "topMenu/top/money/diamond/txtMoney", "topMenu/top/money/hint/txtHint", "topMenu/top/money/hint/btnAddHint",
          "topMenu/top/money/diamond/btnAddMoney"}},
    };
    // Their drop-down, toggle, list item and tween references beside the shared ones.
    std::set<std::string> fields = kRefFields;
    // Extends a copy, so the shared set stays as it is for the other tests. A name added here is
    // treated as a reference in both windows.
    fields.insert({"template", "captionText", "itemText", "dropDown", "targetGraphic", "graphic", "slider", "txtTitle",
                   "txtProgress", "txtCount", "icon", "btnGetGoList", "tween"});
    ExpectBoundAndReferred(bound, fields);
    // One option per language, in LanguageType order (the languages' own names).
    const auto settings = Load(kContent / "settingwindow.json");
    std::vector<std::string> options;
    // Held in a std::function so that the lambda can call itself through its capture. Each
    // drop-down met overwrites options, so the result is that of the last one in the tree.
    std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& node) {
        for (const auto& c : node.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "Dropdown") options = c.value("options", std::vector<std::string>{});
        for (const auto& child : node.value("children", nlohmann::json::array())) find(child);
    };
    find(settings);
    // Fatal, because the checks below index up to 11. They test the first two, the eighth and the
    // last entry, enough to notice a shift in the order.
    ASSERT_EQ(options.size(), 12u);
    EXPECT_EQ(options[0], "简体中文");
    EXPECT_EQ(options[1], "English");
    EXPECT_EQ(options[7], "العربية");
    EXPECT_EQ(options[11], "हिन्दी");
}

// ---- the hub window and its list windows ----

// The components of a layout node by type, with the path of the node.
void Components(const nlohmann::json& node, const std::string& path, const std::string& type,
                std::vector<std::pair<std::string, nlohmann::json>>& out) {
    // Appends to out without clearing it, parents before children. A node with two components of
    // the type gives two entries with the same path.
    for (const auto& c : node.value("components", nlohmann::json::array()))
        if (c.value("type", "") == type) out.emplace_back(path, c);
    for (const auto& child : node.value("children", nlohmann::json::array())) {
        const std::string name = child.at("name");
        Components(child, path.empty() ? name : path + "/" + name, type, out);
    }
}

// Loads the layout and starts the search at its root. The result holds copies, so it outlives the
// loaded document.
std::vector<std::pair<std::string, nlohmann::json>> Components(const std::string& layout, const std::string& type) {
    std::vector<std::pair<std::string, nlohmann::json>> out;
    Components(Load(kContent / (layout + ".json")), "", type, out);
    return out;
}

TEST(HubTables, TheHubScreensHaveEveryChildTheyBindAndRefer) {
    // The two list windows share one list of children, so a change to it is demanded of both
    // layouts.
    const std::vector<std::string> listWindow = {"btnCloseR",
                                                 "list",
                                                 "list/item",
                                                 "money/hint/txtHint",
                                                 "money/hint/btnAddHint",
                                                 "money/diamond/txtMoney",
                                                 "money/diamond/btnAddMoney"};
    const std::map<std::string, std::vector<std::string>> bound = {
        // The services fill the two empty anchors of the hub window.
        {"morefunwindow",
         {"btnClose2", "tw", "tw/bg/btnClose", "tw/bg/btnAchiment", "top/servicesBar", "bottom/houseBanner",
          "top/btnSet"}},
        {"commongamegroupwindow", listWindow},
        {"commonlvlwindow", listWindow},
    };
    std::set<std::string> fields = kRefFields;
    // These come on top of the shared names, again in a local copy. A component field missing from
    // both sets is not checked, so a new reference field has to be added to one of them.
    fields.insert({"btn", "icon", "txtTitle", "redPoint", "txtAdd", "twAdd", "btnAdd", "tw", "txtCount", "lockGo",
                   "videoGo", "itemGo", "tween", "newGo", "selfRtf", "img", "rtfImg"});
    ExpectBoundAndReferred(bound, fields);
    // They follow the landscape window: no orientation rows.
    for (const auto& dir : Rows("WindowDirSetting"))
        for (const char* window :
             {"MoreFunWindow", "CommonGameGroupWindow", "CommonLvlWindow", "SettingWindow", "AchievementWindow"})
            EXPECT_NE(dir.value("window", ""), window);
}

TEST(HubTables, TheHubWindowHasEveryGroupTwoIconRotationsAndButtonsOnlyForFreeGames) {
    // Gathering into a set allows several buttons for the same group, while a group without a
    // button, or a button for an unknown group, makes the sets differ.
    std::set<int> groups;
    for (const auto& [path, c] : Components("morefunwindow", "OtherGameGroupBtn"))
        groups.insert(c.at("groupType").get<int>());
    EXPECT_EQ(groups, Ids(Rows("OtherGameGroup")));
    std::set<int> displays;
    for (const auto& [path, c] : Components("morefunwindow", "MoreFunIcons"))
        displays.insert(c.at("displayGroup").get<int>());
    EXPECT_EQ(displays, (std::set<int>{1, 2}));
    // A game button launches without the unlock test, so it must not skip a price.
    std::map<int, nlohmann::json> games;
    // Keyed by id so that a button's gameType can be looked up directly.
    for (const auto& game : Rows("OtherGame")) games[game.at("id")] = game;
    const auto buttons = Components("morefunwindow", "OtherGameBtn");
    // Without this the loop below would pass on a layout that has no game buttons.
    EXPECT_FALSE(buttons.empty());
    for (const auto& [path, c] : buttons) {
        const int type = c.at("gameType");
        ASSERT_TRUE(games.contains(type)) << path;
        // A value of 0 or less is free. The price item plays no part here, so a video game with -1
        // and a value of 1 is refused as well.
        EXPECT_LE(games[type].at("unlock_value").get<int>(), 0) << path << " launches a priced game";
    }
    // Money counters: diamonds and hints at the top.
    std::set<int> money;
    // A counter without a moneyType counts as type 0, so leaving the field out is as good as
    // writing 0.
    for (const auto& [path, c] : Components("morefunwindow", "MoneyComponent")) money.insert(c.value("moneyType", 0));
    EXPECT_EQ(money, (std::set<int>{0, 1}));
}

}  // namespace

// ---- home screen, puzzle, win window and picture book ----

// Every sprite a layout names, in node and below.
void Sprites(const nlohmann::json& node, std::set<std::string>& out) {
    // Collects what is stored under "sprite" directly in a component, if it is a string. Pictures
    // held under other field names are not gathered and so not checked.
    for (const auto& component : node.value("components", nlohmann::json::array()))
        if (component.contains("sprite") && component.at("sprite").is_string()) out.insert(component.at("sprite"));
    for (const auto& child : node.value("children", nlohmann::json::array())) Sprites(child, out);
}

// A sprite path resolves to a one-picture PNG or to a sprite of the sheet named by its folder.
bool Resolves(const std::string& path) {
    // The single picture is tried first. For "3/7" that is 3/7.png; failing that, the sheet
    // 3.sheet.json must list a sprite "7". Only the last slash splits the path, so "a/b/c" means
    // sprite "c" of a/b.sheet.json.
    if (fs::exists(kContent / (path + ".png"))) return true;
    const auto slash = path.rfind('/');
    // A path without a folder names no sheet, so its PNG was the only chance.
    if (slash == std::string::npos) return false;
    const fs::path sheet = kContent / (path.substr(0, slash) + ".sheet.json");
    if (!fs::exists(sheet)) return false;
    // Kept in a variable so that the array the loop walks stays alive; the sheet is loaded again
    // on each call.
    const nlohmann::json sprites = Load(sheet);
    for (const auto& sprite : sprites.at("sprites"))
        if (sprite.at("name") == path.substr(slash + 1)) return true;
    return false;
}

TEST(HubTables, TheHomeWindowsBindTheirChildrenAndEveryPictureResolves) {
    const std::map<std::string, std::vector<std::string>> bound = {
        {"mainpanel",
         {"top/topLeftP/left", "top/topLeftP/left/btnMoreGame", "top/topLeftP/left/btnStar",
          "top/topLeftP/left/btn_se", "top/topLeftP/left/btnTuJian", "games/btnEasy/btnEasy",
          "games/btnNormal/btnNormal", "games/btnHard/btnHard"}},
        {"gamepanel",
         {"top/topLeftP/left/btnExit", "games", "top/topLeftP/left", "top/topLeftP/left/btnStar",
          "top/topLeftP/left/btn_se", "top/topLeftP/left/btnTuJian", "games/bg/btnCloseOrigin", "games/top", "target", "bottom/houseBanner",
          "games/list/content/tile/Image", "games/list/content/tile/line", "games/list/content/tile/selected"}},
        {"passwindow",
         {"thing", "thing2", "txt", "stars (1)/starList", "top", "airBall/balls", "airBall/start", "airBall/end",
          "btns/btnNext", "btns/btnHome", "btnTuJian"}},
        {"tavobookwindow", {"top/btnHome", "Tab", "listView"}},
        {"tavobookshowwindow", {"btnClose", "img"}},
    };
    // As in the other window tests, these extend a copy. Each name must hold object paths wherever
    // it occurs in these five layouts, since a string under it that names no object is reported.
    std::set<std::string> fields = kRefFields;
    fields.insert({"list", "originImg", "bg", "top", "clickFinger", "airBallSrc", "effBomb", "effPar", "img", "btn",
                   "ts", "tp", "start", "target", "BeselectedTexture", "forward", "sv", "itemSources", "itemParent",
                   "noSe", "btnSe"});
    ExpectBoundAndReferred(bound, fields);
    // Sprites need their own pass: they name picture files rather than objects of the layout, so
    // the reference check above doesn't cover them.
    for (const auto& [name, paths] : bound) {
        std::set<std::string> sprites;
        Sprites(Load(kContent / (name + ".json")), sprites);
        for (const auto& s : sprites) EXPECT_TRUE(Resolves(s)) << name << " names " << s;
    }
}

TEST(HubTables, ThePictureBookListsThirtyPagesOfThePuzzlesPictures) {
    const auto texts = LanguageKeys();
    std::set<std::pair<int, int>> pages;
    for (const auto& row : Rows("TavoBook")) {
        const int type = row.at("type"), tid = row.at("tid");
        // A (type, tid) pair may appear once. The same tid under another type is a different page:
        // (0, 7) shows picture "3/7" and (1, 7) shows "4/7".
        EXPECT_TRUE(pages.insert({type, tid}).second) << row;
        EXPECT_TRUE(texts.contains(row.at("name_key"))) << row;
        EXPECT_TRUE(type >= 0 && type <= 2 && tid >= 1 && tid <= 10) << row;
        // The page's picture is the puzzle's: cells per side, "/", picture number.
        EXPECT_TRUE(Resolves(std::to_string(type + 3) + "/" + std::to_string(tid))) << row;
    }
    // With 3 types and 10 numbers there are just 30 pairs in range. Distinct pairs, all within
    // range, that number 30 must therefore cover each picture of each type.
    EXPECT_EQ(pages.size(), 30u);
    // The row ids are checked apart from the pairs, because two rows could show different pages
    // and still share an id.
    EXPECT_EQ(Ids(Rows("TavoBook")).size(), 30u);
    for (int type = 1; type <= 5; ++type) EXPECT_TRUE(Resolves("airBall/" + std::to_string(type))) << type;
}
