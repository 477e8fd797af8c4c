#pragma once
// The English letters and every star a child has earned in the English games. Stars are saved as
// preferences integers the moment they change and read through a cache:
//   "EN_STAR_" + game + "_" + id                    a letter (20, 21: letter id) or a listen group (19)
//   "EN_STAR_" + game + "_" + type + "_" + small    a word group (23, 25, 26)
//   "EN_EXT_STAR"                                   extra stars of the daily reviews
// The other English games (18, 22, 24, 27) keep no stars. A saved count only grows unless forced.
// OnStarChange (game, id, id2) follows every stored change; its listeners run in the order added: the
// dinosaur check and the task report (both added by Init), then the open English windows.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/entry/SingerObject.h"
#include "core/table/EnglishAlphabet.h"
#include "core/table/EnglishWords.h"
#include "engine/base/Event.h"

class EnglishGameMgr : public SingerObject<EnglishGameMgr> {
public:
    using AlphabetPtr = std::shared_ptr<EnglishAlphabet>;
    static constexpr std::string_view kExtStarKey = "EN_EXT_STAR";

    int extStar = 0;
    std::map<std::string, AlphabetPtr, std::less<>> alphabets;  // capital letter -> row
    std::map<int, AlphabetPtr> alphabetsById;
    // Game -> its cached star sum; -1 marks a sum to compute again.
    std::map<int, int> kownedStar;
    engine::Event<int, int, int> OnStarChange;
    // The distinct listen groups in order of first appearance.
    std::vector<int> listenAlphabetGroups;
    // Star key -> count, filled from the preferences on first read.
    std::unordered_map<std::string, int> stars;

    // Reads the extra stars, indexes the letters and initialises the word, dinosaur, setting and learning
    // managers, once; later calls return at once. Called by the hub's start-up.
    void Init();
    bool isInit() const { return isInit_; }

    // The English star total: the star sums of the English games in the catalogue plus the extra stars.
    int GetStars();
    // The star sum of one game (cached until its next change).
    int GetStar(int game);
    // A letter game reads (game, id, 0), a word-group game (game, id, 1); any other game 0.
    int GetStar(int game, int id);
    // The saved count under the key; 0 for a game without keys.
    int GetStar(int game, int id, int id2);
    // Empty for a game that keeps no stars.
    static std::string GetStarKey(int game, int id, int id2);
    // Stores count when it beats the saved one, or always with forceSet; then raises OnStarChange. A game
    // without keys stores and raises nothing.
    void ChangeStar(int game, int id, int id2, int count, bool forceSet);
    // Extra stars sit outside the per-game sums; raises OnStarChange(NONE, 0, 0).
    void AddExtStar(int star, bool save);

    // The most stars the whole game can give.
    int GetStarTotal(int game);
    // The most stars one unit can give: for the letter games the value of the first letter row, whatever the
    // id; for the others from the game's setting and the word group (id, id2).
    int GetStarTotal(int game, int id, int id2);
    // The sum of GetStarTotal over the set games that the catalogue lists.
    int GetStarsTotal();
    static bool HasStar(int game);

    AlphabetPtr GetAlphabet(std::string_view name) const;
    AlphabetPtr GetAlphabet(int id) const;
    int GetAlphabetId(std::string_view name) const;
    std::shared_ptr<EnglishWords> GetWord(int id) const;

    // Every star of the catalogue's English games back to none: letters and listen groups forced to 0, the
    // word groups' keys deleted (and dropped from the caches).
    void CleanStars();

private:
    // The English games the hub's catalogue lists, in its order.
    std::vector<int> ListedGames() const;
    int getStar(const std::string& key);
    int SumStars(int game);
    void ReportTask(int game, int id, int id2);

    bool isInit_ = false;
};
