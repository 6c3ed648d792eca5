// The profile (INI) file: integer and string values in named sections, read and written with
// the platform's profile semantics.
//
// Reading: sections and keys match without regard to ASCII case; a key's value is the text after
// the first '=', with blanks trimmed on both sides and one pair of matching quotes (' or ")
// around it removed. The first section of a name and the first key of a name in it win. Lines
// starting with ';' are comments. A UTF-8 byte-order mark in front of the first line is skipped.
//
// Writing: only the line of the key written changes (or a line is added after the section's
// last key, or a section is added at the end of the file); every other byte of the file stays as
// it was, the byte-order mark included. Save() replaces the file atomically, so a failed or
// interrupted write leaves the old file whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FailureReason.h"

namespace velorine {

class ProfileFile {
public:
    // No profile comes near this; anything larger is refused as unreadable (EFBIG).
    static constexpr std::uint64_t kMaxBytes = 1 << 20;

    ProfileFile() = default;
    // A missing file gives an empty profile. Any other read failure also gives an empty profile,
    // but one that refuses to Save (LoadError() holds the errno, or kNotRegularFile of
    // platform/RegularFile.h for a device or a FIFO): overwriting a file we could not read would
    // lose it. Only a regular file of at most kMaxBytes is read.
    static ProfileFile Load(std::string path);
    static ProfileFile FromText(std::string_view text, std::string path = {});

    const std::string& Path() const { return path_; }
    int LoadError() const { return loadError_; }
    // Load found no file at the path.
    bool Missing() const { return missing_; }
    // Why the file could not be read, worded as every reader words it; empty when it was read.
    FailureReason LoadFailure() const;
    std::string LoadReason() const { return EnglishText(LoadFailure()); }
    // The whole file as Save() would write it.
    std::string Text() const;

    // The value as read, or nothing when the section or key is absent.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    // Leading blanks, an optional sign and decimal digits; no digits reads 0, an absent key or
    // an empty value gives def. Digits beyond 32 bits wrap around modulo 2^32, as the
    // platform's conversion does ("4294967295" reads -1).
    int GetInt(std::string_view section, std::string_view key, int def) const;
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view def) const;

    // The value is stored unchanged, without quotes, unless it starts or ends with a blank or a
    // quote (' or "): it is then put in double quotes, so that it reads back exactly (a path
    // that ends in a space). Refused (false, nothing changed) when the text would change the
    // file's structure: a line break anywhere, ']' in the section name, '=' in the key, an
    // empty key or a key starting with '[' or ';'.
    bool SetString(std::string_view section, std::string_view key, std::string_view value);
    // Signed decimal, as "%d".
    bool SetInt(std::string_view section, std::string_view key, int value);

    // Writes the file through a temporary in the same folder (created if missing), flushed to
    // disk before it replaces the old one (platform/AtomicFile.h: the old file's permissions are
    // kept, a link is followed, anything but a regular file is refused). Returns false on any
    // failure, with errno set (or kNotRegularFile), and leaves no temporary behind.
    bool Save();
    bool SaveAs(const std::string& path);

private:
    struct Line {
        std::string text;  // without its terminator
        std::string end;   // "\n", "\r\n" or "" for a last line without one
    };
    // Index of the header line of the section, or -1.
    int FindSection(std::string_view section) const;
    // Index of the key's line in the section that starts at header, or -1.
    int FindKey(int header, std::string_view key) const;
    std::string NewLineEnd() const;

    std::string path_;
    int loadError_ = 0;
    bool missing_ = false;
    bool utf8Mark_ = false;  // the file starts with the UTF-8 byte-order mark
    std::vector<Line> lines_;
};

// One-shot forms on a file: each read loads it, each write loads, changes one key and saves.
// For several keys at once, use a ProfileFile.
int GetProfileInt(const std::string& path, std::string_view section, std::string_view key, int def);
std::string GetProfileString(const std::string& path, std::string_view section,
                             std::string_view key, std::string_view def);
bool WriteProfileInt(const std::string& path, std::string_view section, std::string_view key,
                     int value);
bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value);

// The profile shared by the desktop program and the renderer: $XDG_CONFIG_HOME/velorine.INI, or
// $HOME/.config/velorine.INI when XDG_CONFIG_HOME is unset or empty (the home directory comes
// from the password database when HOME is unset too).
std::string DefaultProfilePath();

}  // namespace velorine
