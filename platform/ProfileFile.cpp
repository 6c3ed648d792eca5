#include "platform/ProfileFile.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "platform/AsciiCase.h"
#include "platform/AtomicFile.h"
#include "platform/FailureReason.h"
#include "platform/RegularFile.h"

namespace velorine {

namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

// The name of a "[name]" line, or nothing when the line is not a section header.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    const auto close = line.rfind(']');
    if (close == std::string_view::npos || close == 0) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() == ';' || line.front() == '[') return std::nullopt;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return KeyLine{Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// The value as written: a value the reader would change (blanks at either end are trimmed, a
// pair of quotes around it removed) is put inside one more pair of quotes, which the reader
// takes off again.
std::string Written(std::string_view value) {
    const auto changed = [](char c) {
        return kBlanks.find(c) != std::string_view::npos || c == '"' || c == '\'';
    };
    if (value.empty() || (!changed(value.front()) && !changed(value.back())))
        return std::string(value);
    return '"' + std::string(value) + '"';
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

ProfileFile ProfileFile::Load(std::string path) {
    std::string text;
    int error = ReadRegularFile(path, kMaxBytes, text);
    const bool missing = error == ENOENT;
    if (missing) error = 0;
    ProfileFile profile = FromText(text, std::move(path));
    profile.loadError_ = error;
    profile.missing_ = missing;
    return profile;
}

ProfileFile ProfileFile::FromText(std::string_view text, std::string path) {
    ProfileFile profile;
    profile.path_ = std::move(path);
    // The mark some editors put first is no part of the first line, and is written back.
    if (text.starts_with(kUtf8Mark)) {
        text.remove_prefix(kUtf8Mark.size());
        profile.utf8Mark_ = true;
    }
    while (!text.empty()) {
        const auto lf = text.find('\n');
        if (lf == std::string_view::npos) {
            profile.lines_.push_back({std::string(text), ""});
            break;
        }
        const bool crlf = lf > 0 && text[lf - 1] == '\r';
        profile.lines_.push_back(
            {std::string(text.substr(0, crlf ? lf - 1 : lf)), crlf ? "\r\n" : "\n"});
        text.remove_prefix(lf + 1);
    }
    return profile;
}

FailureReason ProfileFile::LoadFailure() const {
    return loadError_ != 0 ? FileFailure(loadError_, SizeLimit::kProfile) : FailureReason();
}

std::string ProfileFile::Text() const {
    std::string text(utf8Mark_ ? kUtf8Mark : std::string_view());
    for (const Line& line : lines_) text += line.text + line.end;
    return text;
}

int ProfileFile::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionName(lines_[i].text);
        if (name && AsciiEqualsNoCase(*name, Trim(section))) return int(i);
    }
    return -1;
}

int ProfileFile::FindKey(int header, std::string_view key) const {
    for (std::size_t i = std::size_t(header) + 1; i < lines_.size(); ++i) {
        if (SectionName(lines_[i].text)) break;
        const auto line = ParseKeyLine(lines_[i].text);
        if (line && AsciiEqualsNoCase(line->key, Trim(key))) return int(i);
    }
    return -1;
}

std::optional<std::string> ProfileFile::Find(std::string_view section, std::string_view key) const {
    const int header = FindSection(section);
    if (header < 0) return std::nullopt;
    const int at = FindKey(header, key);
    if (at < 0) return std::nullopt;
    return std::string(Unquote(ParseKeyLine(lines_[std::size_t(at)].text)->value));
}

int ProfileFile::GetInt(std::string_view section, std::string_view key, int def) const {
    const auto value = Find(section, key);
    if (!value || value->empty()) return def;
    std::size_t i = 0;
    while (i < value->size() && kBlanks.find((*value)[i]) != std::string_view::npos) ++i;
    bool negative = false;
    if (i < value->size() && ((*value)[i] == '-' || (*value)[i] == '+'))
        negative = (*value)[i++] == '-';
    std::uint32_t n = 0;
    for (; i < value->size() && (*value)[i] >= '0' && (*value)[i] <= '9'; ++i)
        n = n * 10u + std::uint32_t((*value)[i] - '0');
    if (negative) n = 0u - n;
    return static_cast<int>(n);
}

std::string ProfileFile::GetString(std::string_view section, std::string_view key,
                                   std::string_view def) const {
    auto value = Find(section, key);
    return value ? *value : std::string(def);
}

std::string ProfileFile::NewLineEnd() const {
    for (const Line& line : lines_)
        if (!line.end.empty()) return line.end;
    return "\n";
}

bool ProfileFile::SetString(std::string_view section, std::string_view key,
                            std::string_view value) {
    section = Trim(section);
    key = Trim(key);
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) ||
        section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos ||
        key.empty() || key.front() == '[' || key.front() == ';')
        return false;

    const std::string end = NewLineEnd();
    const int header = FindSection(section);
    if (header < 0) {
        if (!lines_.empty()) {
            if (lines_.back().end.empty()) lines_.back().end = end;
            if (!Trim(lines_.back().text).empty()) lines_.push_back({"", end});
        }
        lines_.push_back({"[" + std::string(section) + "]", end});
        lines_.push_back({std::string(key) + "=" + Written(value), end});
        return true;
    }
    if (const int at = FindKey(header, key); at >= 0) {
        Line& line = lines_[std::size_t(at)];
        // Keep the key as the file spells it.
        line.text = std::string(ParseKeyLine(line.text)->key) + "=" + Written(value);
        return true;
    }
    // After the section's last key, so that blank lines and comments before the next section
    // stay where they are.
    std::size_t last = std::size_t(header);
    for (std::size_t i = last + 1; i < lines_.size() && !SectionName(lines_[i].text); ++i)
        if (ParseKeyLine(lines_[i].text)) last = i;
    if (lines_[last].end.empty()) lines_[last].end = end;
    lines_.insert(lines_.begin() + std::ptrdiff_t(last) + 1,
                  {std::string(key) + "=" + Written(value), end});
    return true;
}

bool ProfileFile::SetInt(std::string_view section, std::string_view key, int value) {
    return SetString(section, key, std::to_string(value));
}

bool ProfileFile::Save() { return SaveAs(path_); }

bool ProfileFile::SaveAs(const std::string& path) {
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    if (loadError_ != 0) {
        errno = loadError_;
        return false;
    }
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    int error = 0;
    if (WriteFileAtomically(path, Text(), error)) return true;
    errno = error;
    return false;
}

int GetProfileInt(const std::string& path, std::string_view section, std::string_view key,
                  int def) {
    return ProfileFile::Load(path).GetInt(section, key, def);
}

std::string GetProfileString(const std::string& path, std::string_view section,
                             std::string_view key, std::string_view def) {
    return ProfileFile::Load(path).GetString(section, key, def);
}

bool WriteProfileInt(const std::string& path, std::string_view section, std::string_view key,
                     int value) {
    ProfileFile profile = ProfileFile::Load(path);
    return profile.SetInt(section, key, value) && profile.Save();
}

bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
    ProfileFile profile = ProfileFile::Load(path);
    return profile.SetString(section, key, value) && profile.Save();
}

std::string DefaultProfilePath() {
    constexpr const char* kName = "velorine.INI";
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::string(xdg) + "/" + kName;
    std::string home;
    if (const char* h = std::getenv("HOME"); h && *h) {
        home = h;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        home = pw->pw_dir;
    }
    if (home.empty()) return kName;
    return home + "/.config/" + kName;
}

}  // namespace velorine
