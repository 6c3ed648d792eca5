// Joining PDF documents page by page: the runs of pages that worker threads draw each into a
// document of their own become one document, written part after part as the parts come, so
// nothing but the part at hand is held.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <string>
#include <vector>

class QIODevice;

namespace velorine {

class PdfPageJoiner {
public:
    explicit PdfPageJoiner(QIODevice& out) : out_(out) {}

    // Writes every page of the document in part, with everything its pages use; the first
    // part's document information and catalogue entries are the document's. Streams are copied
    // as they are, never decoded or compressed again. False with the reason in error when the
    // part cannot be read or the output cannot be written.
    bool Append(const QByteArray& part, std::string& error);
    // The page tree, catalogue, cross-reference table and trailer. False when no page was
    // appended or a write failed.
    bool Finish(std::string& error);

    int Pages() const { return int(pages_.size()); }

private:
    bool Write(const std::string& bytes);
    bool WriteFailed(std::string& error);

    QIODevice& out_;
    std::int64_t written_ = 0;
    bool failed_ = false;
    bool hasInformation_ = false;
    std::vector<std::int64_t> offsets_;  // of objects 1, 2, ...; 0 until written
    std::vector<int> pages_;
    std::string pageTreeEntries_, catalogueEntries_, information_;
    std::string streamData_, object_;  // reused from object to object
};

}  // namespace velorine
