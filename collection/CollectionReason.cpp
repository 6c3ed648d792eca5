/*
 * Turns reason codes and their details into the English text that the tools print. A reason's code
 * picks one template from a table, and the placeholders in it are filled from the reason's cause,
 * subject, text and numbers. A warning's line wraps that text: the source goes before it, and the
 * second reason, when there is one, after it. The remaining functions build reasons and warnings,
 * and file a warning both as a line and as a value. Nothing here keeps state between calls.
 */
#include "collection/CollectionReason.h"

#include <utility>

namespace velorine {

namespace {

// Pairs a code with its template. A code that has no row, such as kNone, renders as an empty
// string.
struct Texts {
    CollectionCode code;
    const char* english;
};
// Each code's text: %c the cause, %w the words of the detail or the subject, %s the subject,
// %t the text, %1 and %2 the numbers.
constexpr Texts kTexts[] = {
    {CollectionCode::kCause, "%c"},
    {CollectionCode::kCollectionTooLarge, "%c (a collection of XML or CSV has at most 64 MiB)"},
    {CollectionCode::kNotCollectionFile, "not a collection file (.tc, .gcs, .xml or .csv)"},
    {CollectionCode::kTextTooLarge, "over 64 MiB of %s"},
    {CollectionCode::kTooManyColumns, "more than %1 columns"},
    {CollectionCode::kNoTitleColumn, "no title column (titre or title) in the header line"},
    {CollectionCode::kExtraFields, "line %1: more fields than the %2 of the header line"},
    {CollectionCode::kUnclosedQuote, "line %1: a quoted field is not closed"},
    {CollectionCode::kXml, "line %1, column %2: %t"},
    {CollectionCode::kUnknownRoot, "neither a Tellico nor a GCstar collection: root element <%s>"},
    {CollectionCode::kTellicoNamespace, "not a Tellico document: namespace %s"},
    {CollectionCode::kTellicoNoType, "a Tellico collection of no type, not a video collection"},
    {CollectionCode::kTellicoType, "a Tellico %w (type %s), not a video collection"},
    {CollectionCode::kNoTellicoCollection, "no collection in the Tellico document"},
    {CollectionCode::kGcstarNoType,
     "a GCstar collection of no type, not a film collection (GCfilms)"},
    {CollectionCode::kGcstarType, "a GCstar %s collection, not a film collection (GCfilms)"},
    {CollectionCode::kTooManyMembers, "more than %1 members in the archive"},
    {CollectionCode::kMemberNameRefused, "member name refused: %s"},
    {CollectionCode::kArchiveTruncated, "truncated at the end of the archive"},
    {CollectionCode::kNotInArchive, "not in the archive"},
    {CollectionCode::kMemberTooLarge, "over %1 MiB uncompressed"},
    {CollectionCode::kMemberCompressed, "compressed more than %1 to 1"},
    {CollectionCode::kUrlNotFetched, "a URL, not fetched"},
    {CollectionCode::kNoArchive, "no archive"},
    {CollectionCode::kNoPicture, "no picture"},
    {CollectionCode::kPictureTooLarge, "%c (a picture has at most 64 MiB)"},
    {CollectionCode::kMemoryAfterLine, "not enough memory to read past line %1"},
    {CollectionCode::kMemoryAfterEntry, "not enough memory to read past entry %1"},
    {CollectionCode::kDuplicateMember, "two members named %s in the archive"},
    {CollectionCode::kPictureWorkRefused,
     "the collection's own pictures would take more than %1 million pixels to decode"},
    {CollectionCode::kPosterOutputRefused,
     "the posters of the collection's own pictures would take more than %1 MiB"},
    {CollectionCode::kDanglingLink, "a symbolic link to %s, which does not exist"},
    {CollectionCode::kColumnsIgnored, "columns ignored: %s"},
    {CollectionCode::kCoverIdRefused, "cover id refused: %s"},
    {CollectionCode::kPosterNotShown, "poster %s not shown"},
    {CollectionCode::kCastNameCut,
     "cast name \u00ab %s \u00bb cut at ';', which separates the actors"},
    {CollectionCode::kMixedEncoding,
     "line %1 is in UTF-8 and line %2 in Windows-1252: the whole file is read as Windows-1252"},
};

// Tellico's collection types other than video (3).
constexpr std::pair<const char*, const char*> kTellicoTypes[] = {
    {"1", "custom collection"},
    {"2", "book collection"},
    {"4", "music collection"},
    {"5", "bibliography"},
    {"6", "comic book collection"},
    {"7", "wine collection"},
    {"8", "coin collection"},
    {"9", "stamp collection"},
    {"10", "trading card collection"},
    {"11", "video game collection"},
    {"12", "file catalog"},
    {"13", "board game collection"},
};

// The number is compared as text, so only its exact spelling matches: "2" gives "book collection",
// while "02" or "99" falls back to the plain word "collection", which still fits the kTellicoType
// sentence.
std::string TellicoTypeWords(const std::string& type) {
    for (const auto& [number, words] : kTellicoTypes)
        if (type == number) return words;
    return "collection";
}

// Puts the member's name, if any, before the filled template. With kMemberTooLarge, member
// "images/12.jpeg" and numbers[0] = 64 the result is "images/12.jpeg: over 64 MiB uncompressed".
std::string Render(const CollectionReason& r) {
    const Texts* texts = nullptr;
    // The scan does not stop at a match, so if a code had two rows the last would win; keep one
    // row for each code.
    for (const Texts& t : kTexts)
        if (t.code == r.code) texts = &t;
    // A code without a row leaves the pointer null, and returning here also drops the member
    // prefix, so the whole text is empty.
    if (!texts) return {};
    const std::string member = r.member.empty() ? "" : r.member + ": ";
    // The lambda declares no return type, so every branch must yield a std::string; the subject
    // and the text are returned as copies.
    return member + FillTemplate(texts->english, [&](char c) {
               switch (c) {
                   case 'c':
                       // This overload takes the FailureReason, not the CollectionReason, so the
                       // call does not come back into Render.
                       return velorine::EnglishText(r.cause);
                   case 'w':
                       // Reads the same subject as %s, in words: for kTellicoType, subject "4"
                       // gives "a Tellico music collection (type 4), not a video collection".
                       return TellicoTypeWords(r.subject);
                   case 's':
                       return r.subject;
                   case 't':
                       return r.text;
                   default:  // '1' or '2'
                       // Any letter without a case above ends here and prints the first number, so
                       // a new placeholder needs a case of its own.
                       return std::to_string(r.numbers[c == '2' ? 1 : 0]);
               }
           });
}

}  // namespace

CollectionReason CollectionReason::Numbered(CollectionCode c, std::int64_t first,
                                            std::int64_t second) {
    CollectionReason r(c);
    r.numbers[0] = first;
    r.numbers[1] = second;
    return r;
}

// With the default code the text is the cause's words alone; a code such as kPictureTooLarge adds
// its own words after them.
CollectionReason CollectionReason::Of(const FailureReason& cause, CollectionCode c) {
    CollectionReason r(c);
    r.cause = cause;
    return r;
}

std::string EnglishText(const CollectionReason& reason) { return Render(reason); }

std::string EnglishLine(const CollectionWarning& warning) {
    std::string line = warning.source + ": " + EnglishText(warning.said);
    // A reason with code kNone converts to false, so a warning without a why ends after its first
    // text, with no trailing colon.
    if (warning.why) line += ": " + EnglishText(warning.why);
    return line;
}

// The source and place are copied from the const entry, while both reasons are moved in. The
// braces fill CollectionWarning by position, so they follow the order of its members.
CollectionWarning WarningAbout(const CollectionEntry& entry, CollectionReason said,
                               CollectionReason why) {
    return {entry.source, entry.place, std::move(said), std::move(why)};
}

// Both lists grow by one on each call, so the same index in each is about the same warning as long
// as they are filled only through here.
void AddWarning(std::vector<std::string>& lines, std::vector<CollectionWarning>& warnings,
                CollectionWarning warning) {
    // The line has to be made before the move below, which may leave the warning without its
    // strings.
    lines.push_back(EnglishLine(warning));
    warnings.push_back(std::move(warning));
}

}  // namespace velorine
