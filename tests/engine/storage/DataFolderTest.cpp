/*
 * Checks how the default data and cache folders are chosen: an absolute XDG variable comes first,
 * then an absolute HOME, then the home in the account database. ScopedEnv holds a variable, or its
 * absence when given null, until the scope ends, so the declarations in force at a call decide the
 * folder.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <string>

#include "engine/storage/DataFolder.h"
#include "support/ScopedEnv.h"

namespace {

using testing_support::ScopedEnv;

TEST(DataFolder, TheDataAndCacheFoldersFollowAnAbsoluteXdgVariableAndIgnoreARelativeOne) {
    struct Case {
        const char* xdg;
        const char* data;
        const char* cache;
    };
    const Case cases[] = {
        {"/srv/play/here", "/srv/play/here/hooprun", "/srv/play/here/hooprun"},
        {"relative/here", "/home/player/.local/share/hooprun", "/home/player/.cache/hooprun"},
        {"./here", "/home/player/.local/share/hooprun", "/home/player/.cache/hooprun"},
        {"", "/home/player/.local/share/hooprun", "/home/player/.cache/hooprun"},
        {nullptr, "/home/player/.local/share/hooprun", "/home/player/.cache/hooprun"},
    };
    ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        {
            ScopedEnv data("XDG_DATA_HOME", c.xdg);
            // The other variable points elsewhere, so a function that read the wrong one would
            // return /elsewhere/hooprun.
            ScopedEnv cache("XDG_CACHE_HOME", "/elsewhere");
            EXPECT_EQ(engine::DefaultDataFolder(), c.data);
        }
        ScopedEnv data("XDG_DATA_HOME", "/elsewhere");
        ScopedEnv cache("XDG_CACHE_HOME", c.xdg);
        EXPECT_EQ(engine::DefaultCacheFolder(), c.cache);
    }
}

TEST(DataFolder, WithoutAnAbsoluteHomeItIsTheAccountsHome) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv xdgCache("XDG_CACHE_HOME", nullptr);
    // The cast gives all three entries one type; a bare nullptr beside string literals would not
    // form a list.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        ScopedEnv scopedHome("HOME", home);
        EXPECT_EQ(engine::DefaultDataFolder(), std::string(user->pw_dir) + "/.local/share/hooprun")
            << (home ? home : "(unset)");
        EXPECT_EQ(engine::DefaultCacheFolder(), std::string(user->pw_dir) + "/.cache/hooprun")
            << (home ? home : "(unset)");
    }
}

}  // namespace
