/*
 * Tests the preference store from single values up to whole files: round trips, deletes, when a
 * change is written, and what happens to files that are damaged, unreadable or too large. A
 * typical test opens a store on a path in a temporary folder, changes and saves it, then loads the
 * file through Reopened, a second store that shares only the file. PlayerPrefs calls reach the
 * store of the current world, so tests using them set its path or the data folder first. The data
 * folder and the written hook are static state and are cleared by the tests that set them.
 */
#include "engine/prefs/preferences.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/file_read.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/data_folder.h"
#include "prefs_fixture.h"

using namespace engine;
using prefs_test::ReadFile;
using prefs_test::TempFolder;
using prefs_test::WriteFile;

namespace {

using Stored = std::variant<int32_t, float, std::string>;

struct Entry {
    std::string key;
    Stored value;
};

void Store(PreferenceStore& store, const Entry& e) {
    if (auto* i = std::get_if<int32_t>(&e.value)) store.SetInt(e.key, *i);
    if (auto* f = std::get_if<float>(&e.value)) store.SetFloat(e.key, *f);
    if (auto* s = std::get_if<std::string>(&e.value)) store.SetString(e.key, *s);
}

// The defaults passed here occur in no entry, so a value that is lost or stored as another kind
// shows up as a mismatch.
void ExpectStored(PreferenceStore& store, const Entry& e) {
    SCOPED_TRACE("key \"" + e.key + "\"");
    EXPECT_TRUE(store.HasKey(e.key));
    if (auto* i = std::get_if<int32_t>(&e.value)) {
        EXPECT_EQ(store.GetInt(e.key, 12345), *i);
    } else if (auto* s = std::get_if<std::string>(&e.value)) {
        EXPECT_EQ(store.GetString(e.key, "default"), *s);
    } else {
        float want = std::get<float>(e.value);
        float got = store.GetFloat(e.key, 12345.0f);
        if (std::isnan(want)) {
            EXPECT_TRUE(std::isnan(got));
        } else {
            // Bits are compared because == takes -0.0 and 0.0 as equal. NaN is tested apart, since
            // it equals nothing, itself included.
            EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(want)) << got << " vs " << want;
        }
    }
}

// Loads `path` into a store of its own, as the next start of the game would.
struct Reopened {
    explicit Reopened(const std::filesystem::path& path) : store(world) { store.Open(path); }
    // Declared before the store, which is built from it and must be destroyed first.
    World world;
    PreferenceStore store;
};

// Values that strain a text format: floats at their limits, separators and escapes inside values
// and keys, an empty key, and a text that imitates the end line. The control-byte string gives its
// length, 15, since it would otherwise stop at the nul inside.
const std::vector<Entry>& EveryKind() {
    using L = std::numeric_limits<float>;
    static const std::vector<Entry> entries = {
        {"zero", int32_t{0}},
        {"negative", int32_t{-42}},
        {"int min", std::numeric_limits<int32_t>::min()},
        {"int max", std::numeric_limits<int32_t>::max()},
        {"tenth", 0.1f},
        {"third", 1.0f / 3.0f},
        {"negative zero", -0.0f},
        {"float max", L::max()},
        {"float lowest", L::lowest()},
        {"float min normal", L::min()},
        {"float denormal", L::denorm_min()},
        {"epsilon", L::epsilon()},
        {"infinity", L::infinity()},
        {"minus infinity", -L::infinity()},
        {"not a number", L::quiet_NaN()},
        {"empty text", std::string()},
        {"newline", std::string("line one\nline two\n")},
        {"tab and return", std::string("a\tb\r\nc")},
        {"backslashes", std::string("\\ \\n \\\\ trailing\\")},
        {"utf-8", std::string("caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x99\x82")},
        {"control bytes", std::string("nul\0bell\a del\x7f", 15)},
        {"looks like the end", std::string("x\nend 0 00000000\n")},
        {"date", std::string("2024-05-01T18:04:09.1234567+02:00")},
        {"", int32_t{7}},
        {"key with\nnewline\tand tab\\", std::string("v")},
        {"\xc3\xbc"
         "ber",
         2.5f},
    };
    return entries;
}

TEST(PreferenceStore, EveryKindRoundTripsThroughTheFile) {
    TempFolder dir;
    {
        World world;
        auto& store = world.Service<PreferenceStore>();
        store.Open(dir / "prefs.dat");
        for (const auto& e : EveryKind()) Store(store, e);
        for (const auto& e : EveryKind()) ExpectStored(store, e);
        ASSERT_TRUE(store.Save());
    }
    LogRecorder log;
    Reopened next(dir / "prefs.dat");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    for (const auto& e : EveryKind()) ExpectStored(next.store, e);
    EXPECT_FALSE(next.store.HasKey("absent"));
    EXPECT_EQ(next.store.GetInt("absent", -3), -3);
    EXPECT_EQ(next.store.GetString("absent", "fallback"), "fallback");
}

TEST(PreferenceStore, KindMismatchReadsAsDefaultAndSetReplacesTheKind) {
    // The folder outlives the world, whose store writes the file once more when it goes.
    TempFolder dir;
    World world;
    auto& store = world.Service<PreferenceStore>();
    store.Open(dir / "prefs.dat");
    store.SetString("text", "5");
    store.SetInt("int", 3);
    store.SetFloat("real", 1.5f);

    // Kinds are not converted: the text "5" is no int, and the int 3 is no float.
    EXPECT_EQ(store.GetInt("text", 9), 9);
    EXPECT_EQ(store.GetFloat("text", 9.0f), 9.0f);
    EXPECT_EQ(store.GetString("int", "d"), "d");
    EXPECT_EQ(store.GetFloat("int", 9.0f), 9.0f);
    EXPECT_EQ(store.GetInt("real", 9), 9);
    // HasKey ignores the kind, so a key can exist and still read as the default.
    EXPECT_TRUE(store.HasKey("text"));

    store.SetInt("text", 4);
    EXPECT_EQ(store.GetInt("text"), 4);
    EXPECT_EQ(store.GetString("text", "d"), "d");
}

TEST(PreferenceStore, DeletesPersist) {
    TempFolder dir;
    {
        World world;
        auto& store = world.Service<PreferenceStore>();
        store.Open(dir / "prefs.dat");
        store.SetInt("keep", 1);
        store.SetInt("drop", 2);
        store.DeleteKey("drop");
        store.DeleteKey("never there");
        EXPECT_FALSE(store.HasKey("drop"));
        EXPECT_EQ(store.GetInt("drop", -1), -1);
        ASSERT_TRUE(store.Save());
    }
    {
        Reopened next(dir / "prefs.dat");
        EXPECT_EQ(next.store.GetInt("keep"), 1);
        EXPECT_FALSE(next.store.HasKey("drop"));
        next.store.DeleteAll();
        EXPECT_FALSE(next.store.HasKey("keep"));
        ASSERT_TRUE(next.store.Save());
    }
    Reopened last(dir / "prefs.dat");
    EXPECT_FALSE(last.store.HasKey("keep"));
    // Saving an emptied store writes a file without entries; it does not remove the file.
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.dat"));
}

// Writes a preference from Update, the way game code does.
class Writer : public Component {
public:
    void Update() override {
        // The pre-increment makes this true in the second frame alone, so the first frame has
        // nothing to write.
        if (++frames == 2) PlayerPrefs::SetInt("frame", frames);
    }
    void OnApplicationQuit() override { PlayerPrefs::SetString("quit", "saved at quit"); }
    int frames = 0;
};

// A world whose store uses a temporary file, with a Writer in it.
struct WorldWithWriter {
    WorldWithWriter() {
        // Opened before any PlayerPrefs call, which would otherwise load the store from the data
        // folder.
        world.Service<PreferenceStore>().Open(path);
        world.CreateGameObject("writer")->AddComponent<Writer>();
    }
    // Order matters: path is built from dir, and world goes first on destruction, while the folder
    // for its last write still exists.
    TempFolder dir;
    const std::filesystem::path path = dir / "prefs.dat";
    World world;
};

TEST(PreferenceStore, ChangesAreWrittenAtTheEndOfTheirFrameOnly) {
    WorldWithWriter w;
    auto& world = w.world;
    const auto& path = w.path;

    world.StepBy(1 / 60.);
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing changed in the first frame";
    world.StepBy(1 / 60.);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(Reopened(path).store.GetInt("frame"), 2);

    // Unchanged frames, and setting a value it already has, do not write again.
    std::filesystem::remove(path);
    world.StepBy(1 / 60.);
    PlayerPrefs::SetInt("frame", 2);
    world.StepBy(1 / 60.);
    EXPECT_FALSE(std::filesystem::exists(path));

    PlayerPrefs::SetFloat("volume", 0.25f);
    EXPECT_FALSE(std::filesystem::exists(path)) << "written only at the end of the frame";
    world.StepBy(1 / 60.);
    Reopened next(path);
    EXPECT_EQ(next.store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(next.store.GetInt("frame"), 2);
}

TEST(PreferenceStore, ChangesMadeAtQuitAreWritten) {
    WorldWithWriter w;
    w.world.StepBy(1 / 60.);
    PlayerPrefs::SetInt("outside a frame", 5);

    // Quit runs OnApplicationQuit before the last write, so the file holds the value set there as
    // well as the one set after the last frame.
    w.world.Quit();
    Reopened next(w.path);
    EXPECT_EQ(next.store.GetString("quit"), "saved at quit");
    EXPECT_EQ(next.store.GetInt("outside a frame"), 5);
}

TEST(PreferenceStore, LoadsLazilyFromTheDataFolder) {
    TempFolder dir;
    SetDataFolder(dir / "nested" / "data");
    {
        World world;
        // No Open call: the first use loads prefs.dat from the data folder, and the missing nested
        // folders are created.
        PlayerPrefs::SetString("name", "first");
        PlayerPrefs::Save();
        EXPECT_EQ(world.Service<PreferenceStore>().Path(), dir / "nested" / "data" / "prefs.dat");
    }
    {
        World world;
        EXPECT_EQ(PlayerPrefs::GetString("name"), "first");
    }
    SetDataFolder({});
}

// A valid file to damage in the cases below.
std::string SoundFile(const TempFolder& dir) {
    const auto path = dir / "sound.dat";
    {
        Reopened maker(path);
        maker.store.SetInt("coins", 120);
        maker.store.SetString("date", "2024-05-01T18:04:09.1234567+02:00");
        maker.store.SetFloat("volume", 0.5f);
        EXPECT_TRUE(maker.store.Save());
    }
    std::string data = ReadFile(path);
    std::filesystem::remove(path);
    return data;
}

TEST(PreferenceStore, DamagedFileIsSetAsideLoggedAndKept) {
    TempFolder dir;
    const std::string sound = SoundFile(dir);
    std::string flipped = sound;
    // Turns 120 into 920, which still reads as a number, so it takes the checksum to reveal it.
    flipped[flipped.find("120")] = '9';
    // rfind takes the last marker, so body holds all the entries and lacks just the end line.
    const std::string body = sound.substr(0, sound.rfind("end "));

    // content is written as the file, and reason is a piece of text the logged error must contain.
    struct Case {
        const char* name;
        std::string content;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"garbage", "\x89PNG\r\n\x1a\n not preferences at all", "not a preferences file"},
        {"empty", "", "empty"},
        {"cut in the middle", sound.substr(0, sound.size() / 2), "truncated"},
        {"cut before the end marker", body, "truncated"},
        {"last byte missing", sound.substr(0, sound.size() - 1), "truncated"},
        {"bad checksum", flipped, "checksum"},
        {"data after the end", sound + "i\tx\t1\n", "after the end marker"},
        {"newer version", "lumbrook-prefs 2\nend 0 00000000\n", "version"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir / "prefs.dat";
        WriteFile(path, c.content);

        LogRecorder log;
        World world;
        auto& store = world.Service<PreferenceStore>();
        store.Open(path);
        EXPECT_TRUE(log.Contains(LogLevel::Error, path.string()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason));
        EXPECT_FALSE(store.HasKey("coins"));
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(ReadFile(dir / "prefs.dat.damaged"), c.content);

        // The store goes on working, and the file it writes loads cleanly.
        store.SetInt("coins", 1);
        ASSERT_TRUE(store.Save());
        // Clears the expected error, so the count below covers the reopening alone.
        log.Clear();
        EXPECT_EQ(Reopened(path).store.GetInt("coins"), 1);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        std::filesystem::remove(path);
        // Leaving this behind would send the next case's file to prefs.dat.damaged.1.
        std::filesystem::remove(dir / "prefs.dat.damaged");
    }

    // The sound file itself loads.
    WriteFile(dir / "prefs.dat", sound);
    EXPECT_EQ(Reopened(dir / "prefs.dat").store.GetInt("coins"), 120);
}

TEST(PreferenceStore, EarlierDamagedFilesAreNeverReplaced) {
    TempFolder dir;
    const auto path = dir / "prefs.dat";
    for (std::string content : {"first", "second", "third"}) {
        WriteFile(path, content);
        // Each opening moves the bad file to the first free name: no suffix, then .1, then .2.
        Reopened store(path);
    }
    EXPECT_EQ(ReadFile(dir / "prefs.dat.damaged"), "first");
    EXPECT_EQ(ReadFile(dir / "prefs.dat.damaged.1"), "second");
    EXPECT_EQ(ReadFile(dir / "prefs.dat.damaged.2"), "third");
}

TEST(PreferenceStore, FolderInPlaceOfTheFileIsSetAside) {
    TempFolder dir;
    const auto path = dir / "prefs.dat";
    std::filesystem::create_directory(path);
    WriteFile(path / "inside.txt", "kept");

    LogRecorder log;
    Reopened opened(path);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "folder"));
    EXPECT_FALSE(opened.store.HasKey("anything"));
    // The folder is moved as a whole, so what it holds survives.
    EXPECT_EQ(ReadFile(dir / "prefs.dat.damaged" / "inside.txt"), "kept");
    opened.store.SetInt("a", 1);
    EXPECT_TRUE(opened.store.Save());
    EXPECT_EQ(Reopened(path).store.GetInt("a"), 1);
}

// Puts something at `path` that is there but cannot be read: a socket (even root cannot read one).
void MakeUnreadable(const std::filesystem::path& path) {
    // bind fails if the path already exists.
    std::filesystem::remove(path);
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less, which leaves room for the terminating nul that strcpy adds to the fixed-size
    // array.
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Closing the descriptor leaves the socket's entry in the folder.
    close(fd);
}

TEST(PreferenceStore, UnreadableFileIsLeftAloneAndNotSavedOverUntilItReads) {
    TempFolder dir;
    const auto path = dir / "prefs.dat";
    const std::string saved = SoundFile(dir);  // holds coins = 120
    MakeUnreadable(path);

    LogRecorder log;
    World world;
    auto& store = world.Service<PreferenceStore>();
    store.Open(path);
    EXPECT_TRUE(log.Contains(LogLevel::Error, path.string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be opened"));
    // A file that cannot be opened may still be good, so unlike a damaged one it is not moved
    // away.
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.dat.damaged"));

    // The run goes on; its changes are not written over the file it could not read.
    store.SetInt("level", 5);
    store.SetInt("gone", 1);
    world.StepBy(1 / 60.);
    // Saving now would replace contents the store has not seen, so it fails and the values stay in
    // memory.
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not saved"));
    EXPECT_TRUE(std::filesystem::is_socket(path));
    EXPECT_EQ(store.GetInt("level"), 5);

    // Once the file reads again, its progress is kept and this run's changes go on top.
    std::filesystem::remove(path);
    WriteFile(path, saved);
    store.DeleteKey("gone");
    store.SetInt("level", 6);
    // This save takes in the file's contents and applies the run's own sets and deletes on top:
    // coins = 120 comes from the file, level = 6 from memory, and "gone" stays absent.
    EXPECT_TRUE(store.Save());
    Reopened next(path);
    EXPECT_EQ(next.store.GetInt("coins"), 120);
    EXPECT_EQ(next.store.GetInt("level"), 6);
    EXPECT_FALSE(next.store.HasKey("gone"));
}

TEST(PreferenceStore, FileFarTooLargeIsSetAsideWithoutReadingItAll) {
    TempFolder dir;
    const auto path = dir / "prefs.dat";
    // /dev/zero reports no size and has no end, so the limit has to hold while reading as well.
    for (bool endless : {false, true}) {
        SCOPED_TRACE(endless ? "a link to /dev/zero" : "a 5 MiB file");
        if (endless)
            std::filesystem::create_symlink("/dev/zero", path);
        else
            WriteFile(path, std::string(5 * kMiB, 'x'));
        LogRecorder log;
        Reopened opened(path);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "larger than 4 MiB"));
        // symlink_status looks at the link itself; a plain exists would follow it to /dev/zero.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
        opened.store.SetInt("a", 1);
        EXPECT_TRUE(opened.store.Save());
        std::filesystem::remove(path);
        std::filesystem::remove(dir / "prefs.dat.damaged");
    }
}

TEST(PreferenceStore, TwoStoresOnOneFileBothSave) {
    TempFolder dir;
    const auto path = dir / "prefs.dat";
    // Two games on one data folder, saving at the same time.
    Reopened first(path), second(path);
    std::atomic<int> failures{0};
    auto saveOften = [&](PreferenceStore& store, int32_t who) {
        for (int32_t i = 0; i < 300; ++i) {
            // Writer 1 stores 1000 to 1299 and writer 2 stores 2000 to 2299, so the number tells
            // who wrote it.
            store.SetInt("writer", who * 1000 + i);
            if (!store.Save()) ++failures;
        }
    };
    std::thread other(saveOften, std::ref(second.store), 2);
    saveOften(first.store, 1);
    other.join();
    EXPECT_EQ(failures.load(), 0);
    const int32_t last = Reopened(path).store.GetInt("writer");
    // The last save of all is the final one of either writer, so the value ends in 299; anything
    // else means older data won.
    EXPECT_TRUE(last == 1299 || last == 2299) << last;
}

TEST(PreferenceStore, FailedWriteIsReportedOncePerChange) {
    TempFolder dir;
    // A regular file where a folder is needed makes the write fail, for root as well.
    WriteFile(dir / "not a folder", "x");
    const auto path = dir / "not a folder" / "prefs.dat";

    LogRecorder log;
    World world;
    auto& store = world.Service<PreferenceStore>();
    store.Open(path);
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, path.string()));
    EXPECT_TRUE(store.HasUnsavedChanges());

    world.StepBy(1 / 60.);
    world.StepBy(1 / 60.);
    // The failed save logged once; the two frames after it add nothing, as the change is the same.
    // A new value brings a new attempt and a second entry.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    store.SetInt("a", 2);
    world.StepBy(1 / 60.);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(store.GetInt("a"), 2);
}

TEST(PreferenceStore, TheWrittenHookHearsOnlyWritesThatReachedTheFile) {
    TempFolder dir;
    WriteFile(dir / "not a folder", "x");
    int written = 0;
    // The hook is static and refers to a local, so it has to be cleared before the test returns.
    PreferenceStore::SetWrittenHook([&] { ++written; });
    {
        LogRecorder log;
        World world;
        auto& store = world.Service<PreferenceStore>();
        store.Open(dir / "not a folder" / "prefs.dat");
        store.SetInt("a", 1);
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(written, 0) << "a failed write is never reported as saved";
        // The same store moves to a path that can be written, so the hook fires for this save and
        // not for the repeat, which has no changes.
        store.Open(dir / "prefs.dat");
        store.SetInt("b", 2);
        EXPECT_TRUE(store.Save());
        EXPECT_TRUE(store.Save()) << "nothing left to write";
    }
    // Cleared after the scope, so a write made while the world goes away would be counted too.
    PreferenceStore::SetWrittenHook(nullptr);
    EXPECT_EQ(written, 1);
}

}  // namespace
