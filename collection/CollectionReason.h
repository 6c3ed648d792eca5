// Why a collection could not be read, and what reading it and importing it went past, kept as a
// code and its details. English is what velorine-import and velorine-render print (scripts read
// it, so its words never change); the desktop program words the codes in its interface's
// language. Neither names the file: a refusal comes after it, a warning after the file or the
// entry it is about (CollectionWarning).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "collection/CollectionEntry.h"
#include "platform/FailureReason.h"

namespace velorine {

enum class CollectionCode : std::uint8_t {
    kNone,
    kCause,               // cause alone: the system's or a library's reason, or the poster's
    kCollectionTooLarge,  // cause: EFBIG; an XML or CSV collection over 64 MiB
    kNotCollectionFile,
    kTextTooLarge,    // subject: "CSV" or "XML"
    kTooManyColumns,  // numbers[0]: the most a header may have
    kNoTitleColumn,
    kExtraFields,       // numbers: the line, the header's fields
    kUnclosedQuote,     // numbers[0]: the line the field starts on
    kXml,               // numbers: line, column; detail: the QXmlStreamReader::Error; text: Qt's
    kUnknownRoot,       // subject: the root element's name
    kTellicoNamespace,  // subject: the namespace
    kTellicoNoType,
    kTellicoType,  // subject: the type's number
    kNoTellicoCollection,
    kGcstarNoType,
    kGcstarType,         // subject: the type
    kTooManyMembers,     // numbers[0]: the most an archive may have
    kMemberNameRefused,  // subject: the name
    kArchiveTruncated,
    kNotInArchive,
    kMemberTooLarge,    // numbers[0]: the most, in MiB
    kMemberCompressed,  // numbers[0]: the highest ratio
    kUrlNotFetched,
    kNoArchive,
    kNoPicture,
    kPictureTooLarge,      // cause: EFBIG; a picture over 64 MiB
    kMemoryAfterLine,      // numbers[0]: the last line read
    kMemoryAfterEntry,     // numbers[0]: the last entry read
    kDuplicateMember,      // subject: the name
    kPictureWorkRefused,   // numbers[0]: the most, in millions of pixels
    kPosterOutputRefused,  // numbers[0]: the most, in MiB
    kDanglingLink,         // subject: where the link leads
    // Warnings, each after the file or the entry it is about.
    kColumnsIgnored,  // subject: their names, joined by ", "
    kCoverIdRefused,  // subject: the id
    kPosterNotShown,  // subject: where the picture is; the warning's why says why
    kCastNameCut,     // subject: the name
    kMixedEncoding,   // numbers: a line in UTF-8, a line in Windows-1252
};

struct CollectionReason {
    CollectionCode code = CollectionCode::kNone;
    int detail = 0;
    std::int64_t numbers[2] = {};
    std::string subject;
    std::string text;
    // Said first: the archive's member the reason is about ("images/12.jpeg").
    std::string member;
    FailureReason cause;

    CollectionReason() = default;
    explicit CollectionReason(CollectionCode c, std::string s = {})
        : code(c), subject(std::move(s)) {}
    static CollectionReason Numbered(CollectionCode c, std::int64_t first, std::int64_t second = 0);
    static CollectionReason Of(const FailureReason& cause,
                               CollectionCode c = CollectionCode::kCause);
    explicit operator bool() const { return code != CollectionCode::kNone; }
};

// "line 3: more fields than the 4 of the header line", "images/a.jpeg: over 64 MiB
// uncompressed", "a URL, not fetched", "libzip: Not a zip archive".
std::string EnglishText(const CollectionReason& reason);

// What read(reason) gives, its reason in English into error when that is false or null: the
// readers' overloads for the tools and the tests.
template <typename Read>
auto InEnglish(std::string& error, Read&& read) {
    CollectionReason reason;
    auto result = read(reason);
    if (!result) error = EnglishText(reason);
    return result;
}

// Something a reader or the import went past.
struct CollectionWarning {
    // What the tools name first: the collection's path, or the entry's source.
    std::string source;
    // The entry it is about; none (number 0) for the whole file.
    EntryPlace place;
    CollectionReason said;
    CollectionReason why;  // kPosterNotShown: why the poster is not shown
};

// source + ": " + the English text, and ": " + why when there is one: the line the tools print.
std::string EnglishLine(const CollectionWarning& warning);

// A warning about entry (named by its source and its place).
CollectionWarning WarningAbout(const CollectionEntry& entry, CollectionReason said,
                               CollectionReason why = {});

// Adds warning to both lists: its English line to lines, itself to warnings.
void AddWarning(std::vector<std::string>& lines, std::vector<CollectionWarning>& warnings,
                CollectionWarning warning);

}  // namespace velorine
