/*
 * Keeps preferences in memory and saves them as one checksummed text file, replaced whole.
 * PlayerPrefs forwards to the current world's PreferenceStore, which loads the file on first use.
 * Setters change the map and raise dirty_; the Flush phase, Save, quitting, opening another file
 * or destruction then writes it out. A file that reads but does not decode is moved aside and the
 * store starts empty. One that cannot be read is left alone: changes are also recorded apart, and
 * Save must reread the file and merge them before it writes.
 */
#include "engine/prefs/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

#include "engine/core/charconv_compat.h"
#include "engine/core/file_read.h"
#include "engine/core/log.h"
#include "engine/prefs/data_folder.h"

// The file, one line per entry, sorted by key:
//   lumbrook-prefs 1
//   i<TAB>key<TAB>-12
//   f<TAB>key<TAB>0.1
//   s<TAB>key<TAB>text
//   end <entry count> <CRC-32 of every byte before this line, 8 hex digits>
// Keys and texts escape backslash, newline, tab, carriage return (\\ \n \t \r) and any other
// control byte (\xHH); everything else, UTF-8 included, is kept byte for byte. Reals use the
// shortest text that reads back to the same float, independent of the locale.

namespace engine {
namespace {

// The newline belongs to the header: with no entries it is also the newline that kEndLine starts
// with.
constexpr std::string_view kHeader = "lumbrook-prefs 1\n";
// The header without its version, so that Decode can tell another version of the format from a
// foreign file.
constexpr std::string_view kFormatName = "lumbrook-prefs ";
// Starts with a newline so that "end " inside a key or text cannot match; a real newline there is
// written escaped.
constexpr std::string_view kEndLine = "\nend ";
constexpr char kHexDigits[] = "0123456789abcdef";
// The game stores a few hundred entries; a file far beyond that is no preferences file.
constexpr std::size_t kMaxFileBytes = 4 * kMiB;

using Value = std::variant<int32_t, float, std::string>;
using Values = PreferenceStore::Values;

// The common reflected CRC-32, as used by zip and PNG: the text "123456789" gives cbf43926. The
// table is built once, on the first call.
uint32_t Crc32(std::string_view data) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : data) crc = table[(crc ^ b) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Tabs and newlines separate fields and lines, so none may stay raw in a key or text. Byte 0x1B
// becomes \x1b: the high half gives '1', the low half 11 gives 'b'. Reading bytes as unsigned
// keeps those of UTF-8, 0x80 and up, out of the control range.
void AppendEscaped(std::string& out, std::string_view text) {
    for (unsigned char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    out += "\\x";
                    out += kHexDigits[c >> 4];
                    out += kHexDigits[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
}

// Takes lower-case digits only, the ones AppendEscaped writes; -1 marks anything else.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Undoes AppendEscaped. On false, `out` may hold the part decoded so far, so callers must not use
// it.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // AppendEscaped never leaves such a byte raw, so one here means the text was not written
        // by it.
        if (c == '\t' || static_cast<unsigned char>(c) < 0x20) return false;
        if (c != '\\') {
            out += c;
            continue;
        }
        // A lone backslash at the end escapes nothing.
        if (++i == text.size()) return false;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'x': {
                // Both digits must lie inside the text: for \x1f, i stands on the x at index 1,
                // and the last digit at index 3 needs a size of 4.
                if (i + 2 >= text.size()) return false;
                int hi = HexValue(text[i + 1]);
                int lo = HexValue(text[i + 2]);
                if (hi < 0 || lo < 0) return false;
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

template <class T>
void AppendNumber(std::string& out, T value) {
    char buf[64];
    auto res = engine::compat::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

// The whole text must be the number: "12x" stops before the x and fails, as do an empty text and a
// value that does not fit T.
template <class T>
bool ParseNumber(std::string_view text, T& value, int base = 10) {
    const char* end = text.data() + text.size();
    std::from_chars_result res{};
    if constexpr (std::is_floating_point_v<T>)
        res = engine::compat::from_chars(text.data(), end, value);
    else
        res = engine::compat::from_chars(text.data(), end, value, base);
    return !text.empty() && res.ec == std::errc() && res.ptr == end;
}

std::string Encode(const Values& values) {
    std::string out(kHeader);
    for (const auto& [key, value] : values) {
        // The letter is picked by the variant's index (0 int, 1 float, 2 string), so the order of
        // the alternatives in Value is part of the file format.
        out += "ifs"[value.index()];
        out += '\t';
        AppendEscaped(out, key);
        out += '\t';
        if (auto* i = std::get_if<int32_t>(&value))
            AppendNumber(out, *i);
        else if (auto* f = std::get_if<float>(&value))
            AppendNumber(out, *f);
        else
            AppendEscaped(out, std::get<std::string>(value));
        out += '\n';
    }
    // Taken before the end line is added; Decode checks the same bytes, from the header to the
    // last entry's newline.
    uint32_t crc = Crc32(out);
    out += "end ";
    AppendNumber(out, values.size());
    out += ' ';
    // Highest four bits first and always eight digits, leading zeros included, since Decode
    // insists on eight.
    for (int shift = 28; shift >= 0; shift -= 4) out += kHexDigits[(crc >> shift) & 0xFu];
    out += '\n';
    return out;
}

// Parses a whole file into `out`; returns why it is not a sound file, or nothing.
std::string Decode(std::string_view data, Values& out) {
    // On failure `out` may hold the entries read before the bad one; ReadFile clears it then.
    out.clear();
    if (data.empty()) return "the file is empty";
    if (!data.starts_with(kHeader)) {
        if (data.starts_with(kFormatName)) return "its format version is not supported";
        return "it is not a preferences file";
    }
    // Searched from the back, where the end line must stand. In a file with no entries the match
    // begins at the header's own newline, which the size test below still accepts.
    std::size_t endPos = data.rfind(kEndLine);
    if (endPos == std::string_view::npos || endPos + 1 < kHeader.size())
        return "the end marker is missing (the file is truncated)";
    std::string_view endLine = data.substr(endPos + kEndLine.size());
    std::size_t newline = endLine.find('\n');
    if (newline == std::string_view::npos) return "the end marker is cut short (the file is truncated)";
    // The end line must close the file, so bytes appended after it are noticed.
    if (newline + 1 != endLine.size()) return "there is data after the end marker";
    endLine = endLine.substr(0, newline);

    std::size_t space = endLine.find(' ');
    std::size_t expectedCount = 0;
    uint32_t expectedCrc = 0;
    if (space == std::string_view::npos || endLine.size() - space - 1 != 8 ||
        !ParseNumber(endLine.substr(0, space), expectedCount) ||
        !ParseNumber(endLine.substr(space + 1), expectedCrc, 16))
        return "the end marker is malformed";
    // Up to and including the newline before "end ", the bytes Encode took its checksum over. As
    // it ends in a newline, the loop below finds one for each line.
    std::string_view body = data.substr(0, endPos + 1);
    if (Crc32(body) != expectedCrc) return "the checksum does not match";

    body.remove_prefix(kHeader.size());
    int lineNumber = 1;
    std::string key;
    std::string text;
    while (!body.empty()) {
        ++lineNumber;
        std::size_t eol = body.find('\n');
        std::string_view line = body.substr(0, eol);
        body.remove_prefix(eol + 1);
        std::string where = " on line " + std::to_string(lineNumber);

        // The search starts after the kind letter and its tab, so this is the tab that ends the
        // key. A line too short gives npos and is refused below.
        std::size_t keyEnd = line.find('\t', 2);
        if (line.size() < 3 || line[1] != '\t' || keyEnd == std::string_view::npos)
            return "entry" + where + " is malformed";
        if (!Unescape(line.substr(2, keyEnd - 2), key)) return "key" + where + " is malformed";
        std::string_view valueText = line.substr(keyEnd + 1);
        Value value;
        bool ok = false;
        switch (line[0]) {
            case 'i': {
                int32_t i = 0;
                ok = ParseNumber(valueText, i);
                value = i;
                break;
            }
            case 'f': {
                float f = 0.0f;
                ok = ParseNumber(valueText, f);
                value = f;
                break;
            }
            case 's':
                ok = Unescape(valueText, text);
                value = text;
                break;
            default:
                return "entry" + where + " has an unknown kind";
        }
        if (!ok) return "value" + where + " is malformed";
        // Encode writes a map, where a key stands once, so a repeated key means that the file is
        // not sound.
        if (!out.emplace(key, std::move(value)).second) return "key" + where + " appears twice";
    }
    if (out.size() != expectedCount)
        return "it holds " + std::to_string(out.size()) + " entries where the end marker says " +
               std::to_string(expectedCount);
    return {};
}

// Values of different kinds differ even when the numbers agree: storing 1.0 over the integer 1 is
// a change.
bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    // Bitwise for reals, so -0 replaces 0 and a NaN does not count as a change each time.
    if (auto* f = std::get_if<float>(&a))
        return engine::compat::bit_cast<uint32_t>(*f) ==
               engine::compat::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

// Writes `data` to `fd` whole, retrying short writes and interruptions.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        // A write that takes no bytes counts as a failure, otherwise the loop might never end.
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

PreferenceStore::PreferenceStore(World&) {}

PreferenceStore::~PreferenceStore() {
    // A world torn down without quitting must not lose the last frame's changes.
    if (dirty_) Save();
}

// Pending changes belong to the old file and Load drops them, so they are saved before path_
// changes.
void PreferenceStore::Open(const std::filesystem::path& path) {
    if (dirty_) Save();
    path_ = path;
    Load();
}

// Each public call that needs values comes through here, so the file is read on first use, and
// Open can still choose another path before that.
void PreferenceStore::EnsureLoaded() {
    if (loaded_) return;
    if (path_.empty()) path_ = DataFolder() / "prefs.dat";
    Load();
}

// Starts over from what path_ holds and forgets all earlier state. After a failed read the map is
// empty and getters return their defaults, while readFailed_ makes Save reread before it writes.
void PreferenceStore::Load() {
    loaded_ = true;
    dirty_ = false;
    retryOnFlush_ = true;
    values_.clear();
    readFailed_ = false;
    changesWhileUnread_.clear();
    clearedWhileUnread_ = false;
    if (!ReadFile(values_)) {
        readFailed_ = true;
        Log::Error("Preferences file " + path_.string() + " cannot be read: " + readFailure_ +
                   ". It is left as it is and nothing is saved over it until it can be read; the game "
                   "goes on from default preferences.");
    }
}

// True means that `out` may be used and saving is allowed, also when the file is missing or was
// set aside and `out` is empty. False means that a file may be there with good data that could not
// be reached; readFailure_ then says why.
bool PreferenceStore::ReadFile(Values& out) {
    out.clear();
    std::error_code ec;
    auto status = std::filesystem::status(path_, ec);
    // Tested before `ec`, because a missing file can set `ec` as well, and a first run is no
    // error.
    if (status.type() == std::filesystem::file_type::not_found) return true;
    if (ec) {
        readFailure_ = "it cannot be examined: " + ec.message();
        return false;
    }
    if (status.type() == std::filesystem::file_type::directory) {
        SetAside("it is a folder, not a file");
        return true;
    }
    FileReadResult file = ReadFileCapped(path_, kMaxFileBytes);
    // The file can vanish between the status call and the read.
    if (file.fault == FileReadFault::Missing) return true;
    if (file.fault == FileReadFault::Unreadable) {
        readFailure_ = file.reason;
        return false;
    }
    // Read, and found to be no sound file: only then is it set aside.
    std::string reason = file ? Decode(file.data, out) : file.reason;
    if (!reason.empty()) {
        out.clear();
        SetAside(reason);
    }
    return true;
}

// Example: the file holds coins 5 and level 3, and this run set coins to 9 and deleted level. The
// merge gives coins 9 and no level, and entries this run did not touch keep the file's values. On
// false nothing has changed, and the next Save tries again.
bool PreferenceStore::RereadBeforeSave() {
    Values stored;
    if (!ReadFile(stored)) return false;
    // The file reads again: what it holds is the base, and this run's changes go on top of it.
    if (clearedWhileUnread_) stored.clear();
    // An empty optional stands for a deleted key.
    for (auto& [key, change] : changesWhileUnread_) {
        if (change)
            stored.insert_or_assign(key, std::move(*change));
        else
            stored.erase(key);
    }
    values_ = std::move(stored);
    readFailed_ = false;
    changesWhileUnread_.clear();
    clearedWhileUnread_ = false;
    Log::Info("Preferences file " + path_.string() + " can be read again; saving resumes");
    return true;
}

// Moves the file to path.damaged or, if that is taken, to path.damaged.1, .2 and so on, because
// rename would replace an earlier one. Symlinks are not followed in the test, so a dangling link
// counts as taken too.
void PreferenceStore::SetAside(const std::string& reason) {
    std::filesystem::path target = path_;
    target += ".damaged";
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(target, ec)); ++n) {
        target = path_;
        target += ".damaged." + std::to_string(n);
    }
    std::string head = "Preferences file " + path_.string() + " cannot be used: " + reason + ". ";
    if (::rename(path_.c_str(), target.c_str()) == 0) {
        Log::Error(head + "It was moved to " + target.string() + "; starting from default preferences.");
        return;
    }
    Log::Error(head + "Moving it to " + target.string() + " failed (" + ErrnoText() +
               "); starting from default preferences.");
}

// As in the other getters, an entry of another kind is not converted but gives the default: GetInt
// on a stored float 2.0 returns defaultValue.
int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto* v = std::get_if<int32_t>(&it->second);
    return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    Put(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

// Setting the value already held changes nothing, so a game may set the same preference each frame
// without causing a write.
void PreferenceStore::Put(std::string_view key, Value value) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (SameValue(it->second, value)) return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    // Recorded apart as well, because values_ gives way to the merged map in RereadBeforeSave.
    if (readFailed_) changesWhileUnread_.insert_or_assign(std::string(key), values_.find(key)->second);
    dirty_ = true;
    // A new change allows another try in the Flush phase after a save that failed.
    retryOnFlush_ = true;
}

bool PreferenceStore::HasKey(std::string_view key) {
    EnsureLoaded();
    return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    if (readFailed_) changesWhileUnread_.insert_or_assign(std::string(key), std::nullopt);
    dirty_ = true;
    retryOnFlush_ = true;
}

void PreferenceStore::DeleteAll() {
    EnsureLoaded();
    // With an unread file the empty map says nothing about what the file holds, so the clearing
    // must still be recorded.
    if (values_.empty() && !readFailed_) return;
    values_.clear();
    if (readFailed_) {
        // Changes made before the clearing are void; later ones go on top of an empty base.
        changesWhileUnread_.clear();
        clearedWhileUnread_ = true;
    }
    dirty_ = true;
    retryOnFlush_ = true;
}

namespace {
// One hook for all stores, kept outside them so that it can be set before any store exists.
std::function<void()>& WrittenHook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void PreferenceStore::SetWrittenHook(std::function<void()> hook) {
    WrittenHook() = std::move(hook);
}

// Returns true when there is nothing to write. After a failure dirty_ stays set but retryOnFlush_
// goes down, so a full disk does not bring a write and an error message every frame; the next
// change, a direct Save or quitting tries again.
bool PreferenceStore::Save() {
    EnsureLoaded();
    if (!dirty_) return true;
    if (readFailed_ && !RereadBeforeSave()) {
        Log::Error("Preferences were not saved to " + path_.string() + ": the file there cannot be read (" +
                   readFailure_ + "), and saving over it could lose the progress it holds");
        dirty_ = true;
        retryOnFlush_ = false;
        return false;
    }
    bool ok = Write();
    dirty_ = !ok;
    retryOnFlush_ = ok;
    // Called last, with dirty_ already lowered, so a Save made from inside the hook returns at
    // once.
    if (ok && WrittenHook()) WrittenHook()();
    return ok;
}

// All the changes of a frame share one write here, however many setters were called.
void PreferenceStore::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Flush && dirty_ && retryOnFlush_) Save();
}

// Does not look at retryOnFlush_: quitting gives a failed save one more try.
void PreferenceStore::OnQuit() {
    if (dirty_) Save();
}

// Writes a temporary file, flushes it and renames it over the old one, so at any moment path_
// names either the whole old file or the whole new one.
bool PreferenceStore::Write() {
    auto fail = [&](const std::string& what) {
        Log::Error("Preferences were not saved to " + path_.string() + ": " + what);
        return false;
    };
    std::filesystem::path folder = path_.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    // The error is not looked at here: without the folder, mkostemp fails and that is reported.
    std::filesystem::create_directories(folder, ec);

    // A name of its own per save, so two games on one folder never write into each other's file.
    std::string tempName = path_.string() + ".tmp.XXXXXX";
    std::string data = Encode(values_);
    // Replaces the six X in tempName with a unique ending. The file lies in the target's own
    // folder because rename is atomic only within one file system.
    int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0) return fail("cannot create " + tempName + ": " + ErrnoText());
    const std::filesystem::path temp = tempName;
    // Flushed before the rename; otherwise a power cut could leave the new name on a file whose
    // bytes never reached the disk.
    bool written = WriteAll(fd, data) && ::fsync(fd) == 0;
    // The reason is taken at once, since close and unlink may overwrite errno.
    std::string reason = written ? std::string() : ErrnoText();
    // Some file systems report a failed write only at close. An earlier failure keeps its own
    // reason.
    if (::close(fd) != 0 && written) {
        written = false;
        reason = ErrnoText();
    }
    if (!written) {
        ::unlink(temp.c_str());
        return fail("writing " + temp.string() + " failed: " + reason);
    }
    if (::rename(temp.c_str(), path_.c_str()) != 0) {
        reason = ErrnoText();
        ::unlink(temp.c_str());
        return fail("replacing the file failed: " + reason);
    }
    // The rename itself is only durable once the folder is flushed.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // From here on a failure is at most a warning, because the new file is already in place.
    if (dirFd >= 0) {
        // EINVAL means that this file system cannot flush a folder, which is no failure of the
        // save.
        if (::fsync(dirFd) != 0 && errno != EINVAL)
            Log::Warning("Flushing the folder of " + path_.string() + " failed: " + ErrnoText());
        ::close(dirFd);
    }
    return true;
}

namespace detail {
// Encode and Decode are local to this file; these two wrappers make the format reachable from
// elsewhere without a store or a disk.
std::string EncodePreferences(const PreferenceStore::Values& values) {
    return Encode(values);
}
std::string DecodePreferences(std::string_view data, PreferenceStore::Values& out) {
    return Decode(data, out);
}
}  // namespace detail

// ---------------------------------------------------------------------------------------
// PlayerPrefs

namespace {
// Looked up on each call, so PlayerPrefs follows whichever world is current; there must be one.
PreferenceStore& Store() {
    return World::Current().Service<PreferenceStore>();
}
}  // namespace

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    Store().SetInt(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
// The result is dropped here; a failed save has already been logged by the store.
void PlayerPrefs::Save() {
    Store().Save();
}

}  // namespace engine
