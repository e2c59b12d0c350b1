// The key-value preference store: integers, reals and texts by key, kept in one file in the
// data folder. Every write replaces the whole file atomically (new file, fsync, rename, fsync
// of the folder), so a crash at any moment leaves either the old or the new state.
// PlayerPrefs is the static face that game code uses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/world.h"

namespace engine {

class PreferenceStore : public WorldService {
public:
    explicit PreferenceStore(World& world);
    ~PreferenceStore() override;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Uses `path` instead of DataFolder()/prefs.dat and loads it now. Unsaved changes of the
    // file used so far are written to it first.
    void Open(const std::filesystem::path& path);
    // The file in use (empty until the first access or Open).
    const std::filesystem::path& Path() const { return path_; }

    // A key stored with another kind reads as the default.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store now if it has unsaved changes; false when the write failed (logged).
    bool Save();
    bool HasUnsavedChanges() const { return dirty_; }
    // Called after each write that reached the file (the browser build copies the data folder
    // to its storage then); none by default.
    static void SetWrittenHook(std::function<void()> hook);

    void OnPhase(FramePhase phase) override;
    void OnQuit() override;

    using Value = std::variant<int32_t, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

private:
    void EnsureLoaded();
    void Load();
    // Reads the file into `out` (empty when there is none); a file read and found bad is set
    // aside. False, with the reason in readFailure_, when the file is there but cannot be read.
    bool ReadFile(Values& out);
    // After a failed read: reads again and puts this run's changes on top; false if it still fails.
    bool RereadBeforeSave();
    void SetAside(const std::string& reason);
    void Put(std::string_view key, Value value);
    bool Write();

    std::filesystem::path path_;
    Values values_;
    bool loaded_ = false;
    // The file could not be read (not: read and found bad), so it must not be saved over; the
    // changes made meanwhile are kept to apply once it reads again.
    bool readFailed_ = false;
    std::string readFailure_;
    std::map<std::string, std::optional<Value>, std::less<>> changesWhileUnread_;
    bool clearedWhileUnread_ = false;
    bool dirty_ = false;
    // After a failed write the end-of-frame flush waits for the next change, so a full disk
    // logs once per change rather than once per frame.
    bool retryOnFlush_ = true;
};

namespace detail {
// The file format on its own, for the format's tests and fuzzing: the file text of `values`, and
// the reason a text is no sound file (empty when it decodes, into `out`).
std::string EncodePreferences(const PreferenceStore::Values& values);
std::string DecodePreferences(std::string_view data, PreferenceStore::Values& out);
}  // namespace detail

// Static access to the current world's preference store.
class PlayerPrefs {
public:
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes unsaved changes now (they are written at the end of the frame anyway).
    static void Save();
};

}  // namespace engine
