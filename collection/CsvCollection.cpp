/*
 * Reads a CSV text into a collection, one entry per record that has a title. The bytes are checked
 * for size, decoded and cut into records; the first record that is not blank fixes what each
 * column means, and later records are mapped to entries by position. All results gather in a local
 * collection, which replaces the caller's only when the end is reached without error. When memory
 * runs out, KeepCutShort gets what was read so far and decides the result.
 */
#include "collection/CsvCollection.h"

#include <new>
#include <vector>

#include "collection/CsvColumns.h"
#include "collection/CsvRecords.h"
#include "collection/EntryPictures.h"
#include "collection/EntryText.h"
#include "collection/TextDecoding.h"

namespace velorine {

namespace {

// Fields are compared after OneLine, so a record of separators and spaces alone counts as blank,
// just as an empty line does.
bool IsBlank(const std::vector<std::string>& fields) {
    for (const std::string& field : fields)
        if (!OneLine(field).empty()) return false;
    return true;
}

// Needs fields to be no longer than columns, because columns[i] is not checked; the caller refuses
// longer records first. A shorter record is fine: the members for its missing columns keep their
// defaults.
CollectionEntry EntryOf(const std::vector<std::string>& fields,
                        const std::vector<CsvColumn>& columns, const CollectionFile& file) {
    CollectionEntry entry;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string& field = fields[i];
        switch (columns[i]) {
            case CsvColumn::kTitle:
                entry.title = OneLine(field);
                break;
            case CsvColumn::kDirector:
                entry.directors = SplitList(field, kNameSeparators);
                break;
            case CsvColumn::kYear:
                // Split at line breaks only, so a cell holding "1954, 1956" stays one item.
                entry.years = SplitList(field, "\n\r");
                break;
            case CsvColumn::kCountry:
                entry.countries = SplitList(field, kWordSeparators);
                break;
            case CsvColumn::kGenre:
                entry.genres = SplitList(field, kWordSeparators);
                break;
            case CsvColumn::kDuration:
                entry.duration = OneLine(field);
                break;
            case CsvColumn::kCast:
                entry.cast = SplitList(field, kNameSeparators);
                break;
            case CsvColumn::kSummary:
                entry.summary = TidyLines(field);
                break;
            case CsvColumn::kPicture:
                // OneLine turns a cell of spaces into an empty reference, which PictureAt takes as
                // no picture.
                entry.picture = PictureAt(OneLine(field), file);
                break;
            case CsvColumn::kUnknown:
                break;
        }
    }
    return entry;
}

}  // namespace

bool ReadCsvCollection(std::string_view bytes, const CollectionFile& file, Collection& collection,
                       CollectionReason& error) {
    if (bytes.size() > kMaxCollectionTextBytes) {
        error = CollectionReason(CollectionCode::kTextTooLarge, "CSV");
        return false;
    }
    // Must stay a named local that outlives the records, since CsvRecords holds only a view of it.
    const std::string text = DecodeText(bytes);
    CsvRecords records(text, DetectSeparator(text));
    std::vector<std::string> fields;
    // The header is the first line that is not blank.
    while (records.Next(fields, kMaxCsvColumns) && IsBlank(fields)) {
    }
    // Next stops after kMaxCsvColumns + 1 = 16385 fields, so a header that is too wide shows here
    // without being read to its end.
    if (fields.size() > kMaxCsvColumns) {
        error = CollectionReason::Numbered(CollectionCode::kTooManyColumns,
                                           std::int64_t(kMaxCsvColumns));
        return false;
    }
    std::vector<CsvColumn> columns;
    std::string ignored;
    bool titled = false;
    for (const std::string& name : fields) {
        CsvColumn column = CsvColumnNamed(name);
        // The first column of a name wins: with "titre;title" the second becomes kUnknown, and its
        // name is listed as ignored.
        for (const CsvColumn earlier : columns)
            if (column == earlier) column = CsvColumn::kUnknown;
        // Unknown columns are kept in the list too, so that columns[i] stays in step with
        // fields[i].
        columns.push_back(column);
        titled = titled || column == CsvColumn::kTitle;
        if (column == CsvColumn::kUnknown && !OneLine(name).empty())
            ignored += (ignored.empty() ? "" : ", ") + OneLine(name);
    }
    // An empty text ends here, having no title column. A quote left open in the header may hide
    // the title, so that case goes on: the record loop ends at once and the open quote is reported
    // instead.
    if (!titled && !records.Unclosed()) {
        error = CollectionReason(CollectionCode::kNoTitleColumn);
        return false;
    }
    Collection read;
    read.format = "CSV";
    read.entries = CollectionEntries(file.name);
    // The first empty braces are the place, number 0 for the whole file; the second are the why,
    // which this warning lacks.
    if (!ignored.empty())
        AddWarning(read.warnings, read.warningReasons,
                   {file.name, {}, CollectionReason(CollectionCode::kColumnsIgnored, ignored), {}});
    // Looks at the raw bytes, since the decoded text no longer shows which encoding a line had.
    if (const MixedLines mixed = MixedEncodingLines(bytes); mixed.utf8)
        AddWarning(
            read.warnings, read.warningReasons,
            {file.name,
             {},
             CollectionReason::Numbered(CollectionCode::kMixedEncoding, std::int64_t(mixed.utf8),
                                        std::int64_t(mixed.notUtf8)),
             {}});
    // Starts at the header's line, which is the one named if memory runs out before the first
    // entry is stored.
    std::size_t lastLine = records.Line();
    try {
        while (records.Next(fields, columns.size())) {
            // Must come before EntryOf, which indexes columns by field. It also comes before the
            // blank test, so with 4 columns a record of 4 separators and nothing else has 5 fields
            // and is refused.
            if (fields.size() > columns.size()) {
                error = CollectionReason::Numbered(CollectionCode::kExtraFields,
                                                   std::int64_t(records.Line()),
                                                   std::int64_t(columns.size()));
                return false;
            }
            if (IsBlank(fields)) continue;
            CollectionEntry entry = EntryOf(fields, columns, file);
            if (entry.title.empty()) {
                ++read.skipped;
                continue;
            }
            file.Name(entry, true, records.Line());
            read.entries.push_back(entry);
            // Moves on only once the entry is stored, so the line reported when memory runs out is
            // that of the last entry really in the list.
            lastLine = records.Line();
        }
    } catch (const std::bad_alloc&) {
        read.cutShort =
            CollectionReason::Numbered(CollectionCode::kMemoryAfterLine, std::int64_t(lastLine));
    }
    if (read.cutShort) return KeepCutShort(read, collection, error);
    // Next returns false both at the end of the text and on an open quote; this test tells them
    // apart. Line() then gives the line where the quoted field opens, not where its record starts.
    if (records.Unclosed()) {
        error = CollectionReason::Numbered(CollectionCode::kUnclosedQuote,
                                           std::int64_t(records.Line()));
        return false;
    }
    collection = std::move(read);
    return true;
}

bool ReadCsvCollection(std::string_view bytes, const CollectionFile& file, Collection& collection,
                       std::string& error) {
    // The lambda passes a CollectionReason, which selects the overload above, so this one does not
    // call itself.
    return InEnglish(error, [&](CollectionReason& reason) {
        return ReadCsvCollection(bytes, file, collection, reason);
    });
}

}  // namespace velorine
