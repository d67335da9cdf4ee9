/*
 * Checks how Main stores progress in the preference store and what it reads back when the stored
 * data is missing, edited or malformed. Guarded values travel in pairs, the value under its key
 * and a hash of its decimal text under the key with "-check" added, and a read falls back to the
 * default when the two disagree. Most tests keep the store in memory; the last two open real files
 * to check what survives closing and reopening.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Main.h"
#include "engine/scene/Scene.h"
#include "engine/services/ServiceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "support/TempDir.h"

namespace {

using hoop::DateTime;
using hoop::Main;

class MainTest : public testing::Test {
  protected:
    // The store is a process-wide singleton, so it is emptied on both sides of each test.
    MainTest() { store().ResetInMemory(); }
    ~MainTest() override { store().ResetInMemory(); }
    static engine::PreferenceStore& store() { return engine::PreferenceStore::Instance(); }
    // Writes the pair directly, bypassing Main, so that a test can plant a check that does not
    // match.
    static void StoreGuarded(const std::string& key, int value, int check) {
        store().SetInt(key, value);
        store().SetInt(key + "-check", check);
    }
    engine::Scene scene;
};

TEST_F(MainTest, FreshInstallReadsTheDefaults) {
    EXPECT_EQ(Main::level(), 1);
    EXPECT_EQ(Main::skin(), 0);
    EXPECT_EQ(Main::background(), 0);
    EXPECT_EQ(Main::scoreBest(), 0);
    EXPECT_EQ(Main::lives(), 0);
    EXPECT_EQ(Main::diamonds(), 0);
    EXPECT_TRUE(Main::vibrate());
    EXPECT_TRUE(Main::challengesWon().empty());
    EXPECT_EQ(Main::dailyRewardsDay(), 1);
    EXPECT_EQ(Main::dailyRewardsTimestamp(), DateTime::MinValue());
}

TEST_F(MainTest, GuardedReadsTrustOnlyAMatchingCheck) {
    struct Case {
        const char* key;
        int stored;
        bool withRightCheck;
        int expected;
    };
    const Case cases[] = {
        {"level", 1, false, 1},  // the default needs no check
        {"level", 7, false, 1},  // edited without its check
        {"level", 7, true, 7},        {"lives", 0, false, 0},
        {"scoreBest", -5, true, -5},  // negative values are fine
        {"diamonds", 250, true, 250}, {"skin", 3, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.stored);
        store().ResetInMemory();
        // The right check hashes the decimal text of the value; 12345 stands in as a wrong one.
        StoreGuarded(c.key, c.stored, c.withRightCheck ? engine::CheckHash(std::to_string(c.stored)) : 12345);
        // The key is compared as a std::string because comparing two char pointers would compare
        // addresses. Only the level defaults to 1, the other keys to 0.
        EXPECT_EQ(Main::GuardedRead(c.key, c.key == std::string("level") ? 1 : 0), c.expected);
    }
}

TEST_F(MainTest, GuardedWritesStoreTheCheckEvenForTheDefault) {
    Main::SetLevel(1);
    EXPECT_EQ(store().GetInt("level-check", 0), engine::CheckHash("1"));
    Main::SetLives(-3);
    EXPECT_EQ(Main::lives(), -3);
    Main::SetVibrate(false);
    EXPECT_FALSE(Main::vibrate());
    store().SetInt("vibrate", 2);
    EXPECT_FALSE(Main::vibrate()) << "only exactly 1 reads as on";
}

// The second win of 5 changes nothing: it keeps its first place, between 0 and 2.
TEST_F(MainTest, ChallengesAreKeptOnceInWinningOrderAsJson) {
    Main::ChallengeWin(0);
    Main::ChallengeWin(5);
    Main::ChallengeWin(2);
    Main::ChallengeWin(5);
    EXPECT_EQ(Main::challengesWon(), (std::vector<std::int32_t>{0, 5, 2}));
    EXPECT_EQ(store().GetString("challengesWon"), R"({"ToWrap":[0,5,2]})");
}

// One bad element discards the whole list, so [1,"a"] reads as empty and not as [1]. The numeric
// cases do not fit an int32: 2147483648 is one above the maximum, and 1e400 exceeds even a double.
TEST_F(MainTest, UnreadableChallengeTextReadsAsNoneAndIsReplacedAtTheNextWin) {
    for (const char* text :
         {"not json", R"({"ToWrap":"x"})", R"([1,2])", R"({"ToWrap":[1,"a"]})", "",
          R"({"ToWrap":[18446744073709551615]})", R"({"ToWrap":[2147483648]})", R"({"ToWrap":[1e400]})"}) {
        SCOPED_TRACE(text);
        engine::Scene fresh;  // Main loads its list when it is made
        // The text must be stored before the first call to Main in the fresh scene, or the list
        // would already be loaded.
        store().SetString("challengesWon", text);
        EXPECT_TRUE(Main::challengesWon().empty());
        Main::ChallengeWin(9);
        EXPECT_EQ(store().GetString("challengesWon"), R"({"ToWrap":[9]})");
    }
}

TEST_F(MainTest, AHugeStoredListOfRepeatsLoadsAsEachIndexOnce) {
    // 150,000 distinct numbers, then all of them again: loading stays linear in the list's length.
    std::string text = R"({"ToWrap":[)";
    std::vector<std::int32_t> expected;
    for (int i = 0; i < 150000; ++i) {
        text += std::to_string(i * 7) + ",";
        expected.push_back(i * 7);
    }
    // The repeats run backwards, so the expected result holds only if the first occurrence decides
    // the order.
    for (int i = 150000; i-- > 0;) text += std::to_string(i * 7) + ",";
    // The closing -7 ends the array without a trailing comma and adds one index not seen before.
    text += "-7]}";
    expected.push_back(-7);
    store().SetString("challengesWon", text);
    engine::Scene fresh;
    EXPECT_EQ(Main::challengesWon(), expected);
}

TEST_F(MainTest, StoredLevelsStayInRange) {
    for (const int stored : {INT32_MAX, Main::maxLevel + 1, -5, 0}) {
        // The check is valid here, so only the range limit can alter the value.
        StoreGuarded("level", stored, engine::CheckHash(std::to_string(stored)));
        const int level = Main::level();
        EXPECT_GE(level, 1) << stored;
        EXPECT_LE(level, Main::maxLevel) << stored;
    }
    Main::SetLevel(INT32_MAX);
    EXPECT_EQ(Main::level(), Main::maxLevel);
}

TEST_F(MainTest, RewardTimestampRoundTripsAndFallsBackToNeverClaimed) {
    const DateTime claimed = DateTime::FromUnixSeconds(1'800'000'000, DateTime::Kind::Utc).ToLocal();
    Main::SetDailyRewardsTimestamp(claimed);
    EXPECT_LT(std::stoll(store().GetString("DailyRewards-timestamp")), 0) << "a local time codes as negative";
    EXPECT_EQ(Main::dailyRewardsTimestamp(), claimed);

    // A mismatched check alone is enough to lose the timestamp, although its text is still intact.
    store().SetInt("DailyRewards-timestamp-check", 1);
    EXPECT_EQ(Main::dailyRewardsTimestamp(), DateTime::MinValue());
    // These texts carry valid checks, so the parser has to refuse them: no number, trailing
    // characters, a number that decodes to no usable moment, and one too large for 64 bits.
    for (const char* text : {"garbage", "12x", "-1", "99999999999999999999"}) {
        store().SetString("DailyRewards-timestamp", text);
        store().SetInt("DailyRewards-timestamp-check", engine::CheckHash(text));
        EXPECT_EQ(Main::dailyRewardsTimestamp(), DateTime::MinValue()) << text;
    }
}

TEST_F(MainTest, AHandEditWithAValidCheckIsHonouredOnTheNextStart) {
    testing_support::TempDir dir;
    const std::string file = dir.File("prefs.sqlite");
    ASSERT_TRUE(store().Open(file));
    Main::SetLevel(2);
    // The file is closed before another process edits it, and reopening makes the store read the
    // edited rows.
    store().Close();

    const std::string check = std::to_string(engine::CheckHash("42"));
    const std::string sql =
        "UPDATE prefs SET int_value = 42 WHERE key = 'level';"
        "UPDATE prefs SET int_value = " +
        check + " WHERE key = 'level-check';";
    // This needs the sqlite3 command-line tool on the machine; without it the command returns
    // non-zero and the test stops here.
    ASSERT_EQ(std::system(("sqlite3 '" + file + "' \"" + sql + "\"").c_str()), 0);

    ASSERT_TRUE(store().Open(file));
    EXPECT_EQ(Main::level(), 42);
}

TEST_F(MainTest, DeletingAllKeysResetsProgressOnDiskAndSparesTheServices) {
    testing_support::TempDir dir;
    const std::string file = dir.File("prefs.sqlite");
    ASSERT_TRUE(store().Open(file));
    // The services keep their own file, which is why deleting the preferences must leave
    // publisher-premium at 1.
    ASSERT_TRUE(engine::ServiceStore().Open(dir.File(engine::serviceStoreFile)));
    Main::SetLevel(9);
    Main::SetDiamonds(150);
    Main::SetVibrate(false);
    Main::SetDailyRewardsDay(3);
    engine::ServiceStore().SetInt("publisher-premium", 1);
    engine::ServiceStore().Save();

    Main::DeleteAllKeys();
    store().Close();
    ASSERT_TRUE(store().Open(file));
    EXPECT_TRUE(store().Keys().empty()) << "saved at once";
    EXPECT_EQ(Main::level(), 1);
    EXPECT_EQ(Main::diamonds(), 0);
    EXPECT_TRUE(Main::vibrate());
    EXPECT_EQ(Main::dailyRewardsDay(), 1);
    EXPECT_EQ(engine::ServiceStore().GetInt("publisher-premium"), 1);
    // The fixture resets only the preference store, so the service store is detached here, before
    // the temporary directory goes away.
    engine::ServiceStore().ResetInMemory();
}

}  // namespace
