#include "collection/CsvCollection.h"

#include <vector>

#include "collection/CsvColumns.h"
#include "collection/CsvRecords.h"
#include "collection/EntryPictures.h"
#include "collection/EntryText.h"
#include "collection/TextDecoding.h"

namespace velorine {

namespace {

bool IsBlank(const std::vector<std::string>& fields) {
    for (const std::string& field : fields)
        if (!OneLine(field).empty()) return false;
    return true;
}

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
                       std::string& error) {
    if (bytes.size() > kMaxCollectionTextBytes) {
        error = "over 64 MiB of CSV";
        return false;
    }
    const std::string text = DecodeText(bytes);
    CsvRecords records(text, DetectSeparator(text));
    std::vector<std::string> fields;
    // The header is the first line that is not blank.
    while (records.Next(fields, kMaxCsvColumns) && IsBlank(fields)) {
    }
    if (fields.size() > kMaxCsvColumns) {
        error = "more than " + std::to_string(kMaxCsvColumns) + " columns";
        return false;
    }
    std::vector<CsvColumn> columns;
    std::string ignored;
    bool titled = false;
    for (const std::string& name : fields) {
        CsvColumn column = CsvColumnNamed(name);
        for (const CsvColumn earlier : columns)
            if (column == earlier) column = CsvColumn::kUnknown;
        columns.push_back(column);
        titled = titled || column == CsvColumn::kTitle;
        if (column == CsvColumn::kUnknown && !OneLine(name).empty())
            ignored += (ignored.empty() ? "" : ", ") + OneLine(name);
    }
    if (!titled && !records.Unclosed()) {
        error = "no title column (titre or title) in the header line";
        return false;
    }
    Collection read;
    read.format = "CSV";
    if (!ignored.empty()) read.warnings.push_back(file.name + ": columns ignored: " + ignored);
    while (records.Next(fields, columns.size())) {
        if (fields.size() > columns.size()) {
            error = "line " + std::to_string(records.Line()) + ": more fields than the " +
                    std::to_string(columns.size()) + " of the header line";
            return false;
        }
        if (IsBlank(fields)) continue;
        CollectionEntry entry = EntryOf(fields, columns, file);
        if (entry.title.empty()) {
            ++read.skipped;
            continue;
        }
        entry.source = file.EntrySource("line", records.Line(), entry.title);
        read.entries.push_back(std::move(entry));
    }
    if (records.Unclosed()) {
        error = "line " + std::to_string(records.Line()) + ": a quoted field is not closed";
        return false;
    }
    collection = std::move(read);
    return true;
}

}  // namespace velorine
