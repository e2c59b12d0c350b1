/*
 * Checks how the data folder is chosen: a folder set by the program first, then XDG_DATA_HOME,
 * then HOME, with missing folders created on the way.
 */
#include "engine/prefs/data_folder.h"

#include <stdlib.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "prefs_fixture.h"

using engine::DataFolder;
using engine::SetDataFolder;
using prefs_test::TempFolder;

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because the pointer from getenv may not outlive setenv. An empty
        // old_ means the variable was unset, and the destructor unsets it again.
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Not copied, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, ChosenFolderComesFirstAndIsCreatedWithParents) {
    TempFolder dir;
    ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
    SetDataFolder(dir / "a" / "b");
    EXPECT_EQ(DataFolder(), dir / "a" / "b");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b"));
    // The chosen folder is process-wide, so it is cleared for the tests that follow.
    SetDataFolder({});
}

TEST(DataFolder, FollowsXdgDataHomeThenHome) {
    TempFolder dir;
    ScopedEnv home("HOME", (dir / "home").c_str());
    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
        EXPECT_EQ(DataFolder(), dir / "xdg" / "lumbrook");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "lumbrook"));
    }
    // Unset, empty and relative values all fall back to the home folder.
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        ScopedEnv xdg("XDG_DATA_HOME", value);
        EXPECT_EQ(DataFolder(), dir / "home" / ".local" / "share" / "lumbrook");
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "home" / ".local" / "share" / "lumbrook"));
}

}  // namespace
