// The records of a CSV text as spreadsheets write it (RFC 4180): fields between separators; a
// field in double quotes holds separators, line breaks and doubled quotes (""); a record ends
// at CR LF, LF or CR outside quotes. Leniently, a quote inside an unquoted field is text, and
// text after a closing quote belongs to the field.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velorine {

// The separator of the header line: whichever of ',', ';' and tab it holds most often
// outside quotes, ',' when it holds none (ties go in that order).
char DetectSeparator(std::string_view text);

class CsvRecords {
public:
    // text must outlive the records.
    CsvRecords(std::string_view text, char separator) : text_(text), separator_(separator) {}

    // The next record's fields, at most maxFields + 1 of them (reading stops there: a caller
    // that allows maxFields has its answer). False at the end of the text, or on a quoted field
    // left open (Unclosed()).
    bool Next(std::vector<std::string>& fields, std::size_t maxFields);
    // The line the record that Next gave last starts on, from 1.
    std::size_t Line() const { return recordLine_; }
    bool Unclosed() const { return unclosed_; }

private:
    // Moves past a line break at pos_ when there is one.
    bool SkipLineBreak();

    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::size_t recordLine_ = 0;
    bool unclosed_ = false;
};

}  // namespace velorine
