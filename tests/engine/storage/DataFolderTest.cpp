/*
 * Checks the order in which the default data folder is chosen: an absolute XDG_DATA_HOME, then an
 * absolute HOME, then the home of the user's account. Empty and relative values count as unset.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <string>

#include "engine/storage/DataFolder.h"
#include "support/ScopedEnv.h"

namespace {

using testing_support::ScopedEnv;

TEST(DataFolder, FollowsAnAbsoluteXdgDataHomeAndIgnoresARelativeOne) {
    struct Case {
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"/srv/play/data", "/srv/play/data/hooprun"},
        {"relative/data", "/home/player/.local/share/hooprun"},
        {"./data", "/home/player/.local/share/hooprun"},
        {"", "/home/player/.local/share/hooprun"},
        {nullptr, "/home/player/.local/share/hooprun"},
    };
    ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        // Lives for one round, so no case sees the value of the one before.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(engine::DefaultDataFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(DataFolder, WithoutAnAbsoluteHomeItIsTheAccountsHome) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::string expected = std::string(user->pw_dir) + "/.local/share/hooprun";
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    // The cast gives the list a single element type; a bare nullptr beside string literals would
    // not compile.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        ScopedEnv scopedHome("HOME", home);
        EXPECT_EQ(engine::DefaultDataFolder(), expected) << (home ? home : "(unset)");
    }
}

}  // namespace
