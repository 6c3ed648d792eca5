// Joining PDF documents page by page: the parts that worker threads draw, each a document of
// its own, become one document, written part after part as the parts come and in whatever order
// they come, so nothing but the part at hand is held. The pages take their places in the
// document from the caller, not from the order of the parts.
//
// The joiner also gives every page its exact box: the PDF writer sizes pages in whole points,
// so an A4 page would come out 0.1 mm too wide and 0.1 mm too short. The box is set on the page
// dictionaries as objects, never by looking into the bytes of streams (a picture's pixels may
// spell anything).
#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class QIODevice;

namespace velorine {

class PdfPictures;

// The most a classic cross-reference table can address: ten digits per offset.
inline constexpr std::int64_t kMaxPdfOffset = 9999999999;

// The table's entries for objects 1 to offsets.size(), after the entry of object 0. False, with
// the reason in error, when an offset does not fit its ten digits.
bool CrossReferenceEntries(const std::vector<std::int64_t>& offsets, std::string& entries,
                           std::string& error);

// The exact box of a page the PDF writer laid out as [0 0 W H] for a page of widthPoints x
// heightPoints (W x H that page to the nearest whole point): its content is placed from the top
// left corner (0, H), which the exact box keeps: "[0 (H - height) width H]". False, with the
// reason in error, for any other box.
bool ExactPageBox(const std::vector<double>& box, double widthPoints, double heightPoints,
                  std::string& exact, std::string& error);

class PdfPageJoiner {
public:
    // Pages of widthPoints x heightPoints, exactly.
    PdfPageJoiner(QIODevice& out, double widthPoints, double heightPoints)
        : out_(out), width_(widthPoints), height_(heightPoints) {}

    // Writes every page of the document in part, with everything its pages use; the part's
    // i-th page takes place places[i] in the joined document. The first part's document
    // information and catalogue entries are the document's. Streams are copied as they are,
    // never decoded or compressed again; a picture's stand-in is written as the picture it
    // names in pictures (which may be null). False with the reason in error when the part
    // cannot be read, is not what the writer makes, or the output cannot be written.
    bool Append(const QByteArray& part, const std::vector<std::size_t>& places,
                const PdfPictures* pictures, std::string& error);
    // The page tree (the pages in the order of their places), catalogue, cross-reference table
    // and trailer. False when no page was appended or a write failed.
    bool Finish(std::string& error);

    int Pages() const { return pageCount_; }

private:
    bool Write(const std::string& bytes);
    bool WriteFailed(std::string& error);

    QIODevice& out_;
    double width_, height_;
    std::int64_t written_ = 0;
    bool failed_ = false;
    bool hasInformation_ = false;
    std::vector<std::int64_t> offsets_;  // of objects 1, 2, ...; 0 until written
    std::vector<int> pages_;             // object of the page at each place; 0: none
    int pageCount_ = 0;
    std::string pageTreeEntries_, catalogueEntries_, information_;
    std::string streamData_, object_;  // reused from object to object
};

}  // namespace velorine
