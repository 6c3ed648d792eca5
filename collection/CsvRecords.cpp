/*
 * Cuts a CSV text into records in one forward pass. The separator is found from the first line
 * alone; each call of Next then moves one shared position past a record. Lines are counted only in
 * SkipLineBreak, so breaks inside and outside quotes both go through it.
 */
#include "collection/CsvRecords.h"

namespace velorine {

char DetectSeparator(std::string_view text) {
    static constexpr char kCandidates[] = {',', ';', '\t'};
    std::size_t counts[3] = {};
    bool quoted = false;
    for (const char c : text) {
        // A doubled quote flips the state twice, so it leaves a quoted field quoted.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' || c == '\r') break;
        for (int i = 0; i < 3; ++i)
            if (c == kCandidates[i]) ++counts[i];
    }
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (counts[i] > counts[best]) best = i;
    return kCandidates[best];
}

bool CsvRecords::SkipLineBreak() {
    if (pos_ >= text_.size()) return false;
    if (text_[pos_] == '\r') {
        ++pos_;
        // CR LF is one break, so the line count goes up once for the pair.
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    } else if (text_[pos_] == '\n') {
        ++pos_;
    } else {
        return false;
    }
    ++line_;
    return true;
}

bool CsvRecords::Next(std::vector<std::string>& fields, std::size_t maxFields) {
    fields.clear();
    // Once a quote was left open, every later call returns false here.
    if (pos_ >= text_.size() || unclosed_) return false;
    recordLine_ = line_;
    std::string field;
    for (;;) {
        const bool quoted = pos_ < text_.size() && text_[pos_] == '"';
        if (quoted) {
            const std::size_t openedOn = line_;
            ++pos_;
            for (;;) {
                if (pos_ >= text_.size()) {
                    unclosed_ = true;
                    recordLine_ = openedOn;
                    return false;
                }
                const char c = text_[pos_];
                if (c == '"') {
                    if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                        field += '"';
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                if (SkipLineBreak()) {
                    field += '\n';
                    continue;
                }
                field += c;
                ++pos_;
            }
        }
        // Reads a whole unquoted field, or what follows a closing quote: "ab"c gives abc. It stops
        // at a separator, a line break or the end.
        while (pos_ < text_.size() && text_[pos_] != separator_ && text_[pos_] != '\n' &&
               text_[pos_] != '\r')
            field += text_[pos_++];
        fields.push_back(std::move(field));
        field.clear();
        // Leaves the position inside the record, so another call would go on from there and not
        // from the next line.
        if (fields.size() > maxFields) return true;
        if (pos_ < text_.size() && text_[pos_] == separator_) {
            ++pos_;
            // Goes round again even at the end of the text, so "a," gives two fields, the second
            // empty.
            continue;
        }
        SkipLineBreak();
        return true;
    }
}

}  // namespace velorine
