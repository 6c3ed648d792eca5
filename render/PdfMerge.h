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
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QIODevice;

namespace velorine {

class PdfPictures;

// The most a classic cross-reference table can address: ten digits per offset.
inline constexpr std::int64_t kMaxPdfOffset = 9999999999;

// The table's entries for objects 1 to offsets.size(), after the entry of object 0; a negative
// offset is a free entry (a number no object took: a part prepared but not written). False,
// with the reason in error, when an offset does not fit its ten digits.
bool CrossReferenceEntries(const std::vector<std::int64_t>& offsets, std::string& entries,
                           std::string& error);

// The exact box of a page the PDF writer laid out as [0 0 W H] for a page of widthPoints x
// heightPoints (W x H that page to the nearest whole point): its content is placed from the top
// left corner (0, H), which the exact box keeps: "[0 (H - height) width H]". False, with the
// reason in error, for any other box.
bool ExactPageBox(const std::vector<double>& box, double widthPoints, double heightPoints,
                  std::string& exact, std::string& error);

// A part made ready to be written: its objects under numbers of the joined document.
struct PreparedPdfPart {
    std::string version;                               // of the PDF, "1.4"
    std::string bytes;                                 // every object, whole, one after the other
    std::vector<std::pair<int, std::size_t>> objects;  // each one's number and start in bytes
    std::vector<std::pair<std::size_t, int>> pages;    // each page's place and number
};

// A box on a page in points from the page's top left corner, y growing downward.
struct PagePointBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};
// The TrimBox and BleedBox of every page (a print shop's).
struct TrimAndBleed {
    PagePointBox trim, bleed;
};

class PdfPageJoiner {
public:
    // Pages of widthPoints x heightPoints, exactly; with boxes, each page also gets them.
    PdfPageJoiner(QIODevice& out, double widthPoints, double heightPoints,
                  std::optional<TrimAndBleed> boxes = std::nullopt)
        : out_(out), width_(widthPoints), height_(heightPoints), boxes_(boxes) {}

    // Reads the document in part and makes ready every object its pages use, under numbers of
    // the joined document of its own: the part's i-th page takes place places[i]. Streams are
    // copied as they are, never decoded or compressed again; a picture's stand-in becomes the
    // picture it names in pictures (which may be null). The first part prepared gives the
    // document its information and catalogue entries. Any number of threads may prepare parts
    // at once. False with the reason in error when the part cannot be read or is not what the
    // writer makes.
    bool Prepare(const QByteArray& part, const std::vector<std::size_t>& places,
                 const PdfPictures* pictures, PreparedPdfPart& prepared, std::string& error);
    // Writes a prepared part, in whatever order the parts come; one thread at a time. False
    // when a place is taken twice, the document would pass what its table can address, or
    // the output cannot be written.
    bool Write(const PreparedPdfPart& part, std::string& error);
    // Both, for one thread.
    bool Append(const QByteArray& part, const std::vector<std::size_t>& places,
                const PdfPictures* pictures, std::string& error);
    // The page tree (the pages in the order of their places), catalogue, cross-reference table
    // and trailer. False when no page was written or a write failed.
    bool Finish(std::string& error);

    int Pages() const { return pageCount_; }

private:
    bool Put(const std::string& bytes);
    bool WriteFailed(std::string& error);

    // The objects the joined document holds before any part's: the page tree, the catalogue,
    // the document information.
    static constexpr int kFirstPartObject = 4;

    QIODevice& out_;
    double width_, height_;
    std::optional<TrimAndBleed> boxes_;
    std::atomic<int> nextNumber_{kFirstPartObject};
    std::atomic<bool> described_{false};
    std::string pageTreeEntries_, catalogueEntries_, information_;  // of the first part prepared
    std::int64_t written_ = 0;
    bool failed_ = false;
    std::vector<std::int64_t> offsets_;  // of objects 1, 2, ...; -1 until written
    std::vector<int> pages_;             // object of the page at each place; 0: none
    int pageCount_ = 0;
};

}  // namespace velorine
