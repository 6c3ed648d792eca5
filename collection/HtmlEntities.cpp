/*
 * Turns the text between '&' and ';' into the character it stands for, appended as UTF-8. A name
 * starting with '#' is worked out as a number; any other is looked up first in a table whose
 * positions give the codes, then in a list of pairs. A false result leaves the output untouched,
 * and PlainTextFromHtml relies on that to keep an unknown reference as written.
 */
#include "collection/HtmlEntities.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "film/TextCoding.h"

namespace velorine {

namespace {

// U+00A0 to U+00FF in order.
constexpr std::array<std::string_view, 96> kLatin1 = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

struct NamedCharacter {
    std::string_view name;
    char32_t code;
};

constexpr NamedCharacter kOthers[] = {
    {"quot", 0x22},     {"amp", 0x26},      {"apos", 0x27},     {"lt", 0x3C},
    {"gt", 0x3E},       {"OElig", 0x152},   {"oelig", 0x153},   {"Scaron", 0x160},
    {"scaron", 0x161},  {"Yuml", 0x178},    {"fnof", 0x192},    {"circ", 0x2C6},
    {"tilde", 0x2DC},   {"ensp", 0x2002},   {"emsp", 0x2003},   {"thinsp", 0x2009},
    {"ndash", 0x2013},  {"mdash", 0x2014},  {"lsquo", 0x2018},  {"rsquo", 0x2019},
    {"sbquo", 0x201A},  {"ldquo", 0x201C},  {"rdquo", 0x201D},  {"bdquo", 0x201E},
    {"dagger", 0x2020}, {"Dagger", 0x2021}, {"bull", 0x2022},   {"hellip", 0x2026},
    {"permil", 0x2030}, {"lsaquo", 0x2039}, {"rsaquo", 0x203A}, {"euro", 0x20AC},
    {"trade", 0x2122},
};

// The code of "#233" or "#xE9"; false for anything else, or past U+10FFFF.
bool NumericReference(std::string_view digits, char32_t& code) {
    int base = 10;
    if (!digits.empty() && (digits[0] == 'x' || digits[0] == 'X')) {
        base = 16;
        digits.remove_prefix(1);
    }
    // Eight digits at most, leading zeros included, so that the value below fits 32 bits: eight
    // hex digits reach 0xFFFFFFFF at most. A ninth could wrap, and "#x100000041" would pass for
    // U+0041. "#" and "#x" alone end here too.
    if (digits.empty() || digits.size() > 8) return false;
    std::uint32_t value = 0;
    for (const char c : digits) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        // For "xE9", 14 and then 14 * 16 + 9 = 233.
        value = value * base + digit;
    }
    if (value > 0x10FFFF) return false;
    // Set only once the whole reference is accepted.
    code = value;
    return true;
}

}  // namespace

bool AppendHtmlEntity(std::string& out, std::string_view name) {
    char32_t code = 0;
    if (!name.empty() && name[0] == '#') {
        if (!NumericReference(name.substr(1), code)) return false;
        // NUL and the surrogates stand for no character.
        AppendUtf8(out, code == 0 ? kReplacementCharacter : code);
        return true;
    }
    // Case counts in both tables: "Eacute" and "eacute" are two characters. An empty name, from
    // "&;", matches no row.
    const auto latin = std::find(kLatin1.begin(), kLatin1.end(), name);
    if (latin != kLatin1.end()) {
        // The position is the code, so the table must keep its order without gaps: "eacute" is at
        // 73, and 0xA0 + 73 is 0xE9.
        AppendUtf8(out, char32_t(0xA0 + (latin - kLatin1.begin())));
        return true;
    }
    for (const NamedCharacter& named : kOthers) {
        if (named.name == name) {
            AppendUtf8(out, named.code);
            return true;
        }
    }
    return false;
}

}  // namespace velorine
