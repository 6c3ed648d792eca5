#include "render/PdfMerge.h"

// The library's own smart pointer is not used here: no compatibility layer is wanted.
#define POINTERHOLDER_TRANSITION 4

#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <map>
#include <new>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <set>
#include <stdexcept>
#include <utility>

#include "render/PdfPictures.h"

namespace velorine {

namespace {

std::string Number(double v);

// The objects the joined document holds before any part's.
constexpr int kPageTree = 1;
constexpr int kCatalogue = 2;
constexpr int kInformation = 3;

std::string Reference(int number) { return std::to_string(number) + " 0 R"; }

// Appends what goes through it to a string.
class StringPipeline : public Pipeline {
public:
    explicit StringPipeline(std::string& out) : Pipeline("stream", nullptr), out_(out) {}
    void write(unsigned char const* data, size_t size) override {
        out_.append(reinterpret_cast<const char*>(data), size);
    }
    void finish() override {}

private:
    std::string& out_;
};

// Writes one part's objects, each under the number it gets in the joined document. Numbers
// are handed out in two rounds: the objects the pages use are first counted, walking their
// references, so that the part can take a range of numbers of its own; then they are written
// under base + the order in which they were found.
class PartWriter {
public:
    // Pages are set to widthPoints x heightPoints exactly; stand-ins are written as the
    // pictures they name in pictures, when given.
    PartWriter(std::string& data, double widthPoints, double heightPoints,
               const std::optional<TrimAndBleed>& boxes, const PdfPictures* pictures)
        : data_(data),
          width_(widthPoints),
          height_(heightPoints),
          boxes_(boxes),
          pictures_(pictures) {}

    // The joined document's number of a part's object. While counting, an object seen for the
    // first time joins those to write.
    int NumberOf(QPDFObjectHandle object) {
        if (counting_) {
            const auto [it, added] = numbers_.try_emplace(object.getObjGen(), int(order_.size()));
            if (added) order_.push_back(object);
            return it->second;
        }
        const auto it = numbers_.find(object.getObjGen());
        if (it == numbers_.end()) throw std::logic_error("an object the count did not find");
        return base_ + it->second;
    }
    int AddPage(QPDFObjectHandle page) {
        pages_.insert(page.getObjGen());
        return NumberOf(page);
    }
    // Finds, through their references, every object those found so far use; their number.
    int Count() {
        std::string ignored;
        for (std::size_t i = 0; i < order_.size(); ++i) Object(order_[i], ignored);
        return int(order_.size());
    }
    // From now on objects are written, numbered from base.
    void Number(int base) {
        counting_ = false;
        base_ = base;
    }
    // Every object, each whole ("N 0 obj" to "endobj"), and where each starts.
    void WriteAll(std::string& out, std::vector<std::pair<int, std::size_t>>& objects) {
        for (std::size_t i = 0; i < order_.size(); ++i) {
            objects.emplace_back(base_ + int(i), out.size());
            Object(order_[i], out);
        }
    }

    // A value as it is written: references renumbered.
    void Value(QPDFObjectHandle value, std::string& out) {
        if (value.isIndirect())
            out += Reference(NumberOf(value));
        else
            Direct(value, out);
    }
    // A dictionary's entries but the keys left out, each on a line of its own.
    void Entries(QPDFObjectHandle dict, std::initializer_list<const char*> leftOut,
                 std::string& out) {
        for (auto& [key, value] : dict.ditems()) {
            if (std::find(leftOut.begin(), leftOut.end(), key) != leftOut.end()) continue;
            if (value.isNull()) continue;
            out += '\n';
            out += QPDFObjectHandle::newName(key).unparse();
            out += ' ';
            Value(value, out);
        }
    }

private:
    // One object, whole; while counting, only what it refers to matters (streams' data is not
    // read, pictures are not written).
    void Object(QPDFObjectHandle object, std::string& out) {
        out += std::to_string(counting_ ? 0 : NumberOf(object)) + " 0 obj\n";
        if (const PdfPictures::Picture* picture = StandInFor(object)) {
            if (!counting_) Picture(*picture, out);
        } else if (object.isStream()) {
            // The dictionary with the length of the data as stored, then the data, read into
            // a buffer that is reused from stream to stream.
            std::size_t size = 0;
            if (!counting_) {
                data_.clear();
                StringPipeline into(data_);
                bool filtered = false;
                if (!object.pipeStreamData(&into, &filtered, 0, qpdf_dl_none))
                    throw std::runtime_error("a stream of the part cannot be read");
                size = data_.size();
            }
            Dictionary(object.getDict(), out, false, &size);
            out += "\nstream\n";
            if (!counting_) out += data_;
            out += "\nendstream";
        } else if (object.isDictionary()) {
            Dictionary(object, out, pages_.count(object.getObjGen()) != 0, nullptr);
        } else {
            Direct(object, out);
        }
        out += "\nendobj\n";
        if (counting_) out.clear();
    }

    // The picture a stand-in names, or null for any other object.
    const PdfPictures::Picture* StandInFor(QPDFObjectHandle object) {
        if (!pictures_ || !object.isStream()) return nullptr;
        QPDFObjectHandle dict = object.getDict();
        if (!dict.getKey("/Subtype").isNameAndEquals("/Image") ||
            !dict.getKey("/Width").isInteger() || dict.getKey("/Width").getIntValue() != 2 ||
            !dict.getKey("/Height").isInteger() || dict.getKey("/Height").getIntValue() != 1)
            return nullptr;
        std::string pixels;
        StringPipeline into(pixels);
        if (!object.pipeStreamData(&into, 0, qpdf_dl_generalized)) return nullptr;
        return pictures_->Find(pixels);
    }
    // An image of indices into a colour table.
    static void Picture(const PdfPictures::Picture& picture, std::string& out) {
        static const char digits[] = "0123456789abcdef";
        std::string table;
        for (unsigned char c : picture.palette) {
            table += digits[c >> 4];
            table += digits[c & 15];
        }
        out += "<<\n/Type /XObject\n/Subtype /Image\n/Width " + std::to_string(picture.width) +
               "\n/Height " + std::to_string(picture.height) +
               "\n/BitsPerComponent 8\n/ColorSpace [/Indexed /DeviceRGB " +
               std::to_string(picture.colours - 1) + " <" + table +
               ">]\n/Filter /FlateDecode\n/Length " + std::to_string(picture.data.size()) +
               "\n>>\nstream\n";
        out += picture.data;
        out += "\nendstream";
    }

    void Direct(QPDFObjectHandle object, std::string& out) {
        if (object.isArray()) {
            out += '[';
            for (QPDFObjectHandle item : object.aitems()) {
                out += ' ';
                Value(item, out);
            }
            out += " ]";
        } else if (object.isDictionary()) {
            Dictionary(object, out, false, nullptr);
        } else {
            out += object.unparse();
        }
    }
    // A page's parent is the joined page tree and its box the exact page; a stream's length is
    // its data's.
    void Dictionary(QPDFObjectHandle dict, std::string& out, bool page, const std::size_t* length) {
        if (page && !dict.getKey("/MediaBox").isArray())
            throw std::runtime_error("a page without its box");
        out += "<<";
        for (auto& [key, value] : dict.ditems()) {
            if (value.isNull()) continue;
            // The joiner's own boxes are written below.
            if (page && boxes_ && (key == "/TrimBox" || key == "/BleedBox")) continue;
            out += '\n';
            out += QPDFObjectHandle::newName(key).unparse();
            out += ' ';
            if (page && key == "/Parent")
                out += Reference(kPageTree);
            else if (page && key == "/MediaBox")
                out += Box(value);
            else if (length && key == "/Length")
                out += std::to_string(*length);
            else
                Value(value, out);
        }
        if (page && boxes_) {
            out += "\n/TrimBox " + PrintBox(boxes_->trim);
            out += "\n/BleedBox " + PrintBox(boxes_->bleed);
        }
        out += "\n>>";
    }
    std::string Box(QPDFObjectHandle box) {
        std::vector<double> numbers;
        for (QPDFObjectHandle item : box.aitems()) {
            if (!item.isNumber()) throw std::runtime_error("a page box that is not four numbers");
            numbers.push_back(item.getNumericValue());
        }
        std::string exact, error;
        if (!ExactPageBox(numbers, width_, height_, exact, error)) throw std::runtime_error(error);
        top_ = numbers[3];
        return exact;
    }
    // A box from the page's top left corner, in the page's space: the exact page's top is the
    // MediaBox's written just before.
    std::string PrintBox(const PagePointBox& b) const {
        using velorine::Number;  // not the member, which numbers objects
        return "[" + Number(b.left) + " " + Number(top_ - b.bottom) + " " + Number(b.right) + " " +
               Number(top_ - b.top) + "]";
    }

    std::string& data_;
    double width_, height_;
    const std::optional<TrimAndBleed>& boxes_;
    double top_ = 0;  // the last page box's top
    const PdfPictures* pictures_;
    bool counting_ = true;
    int base_ = 0;
    std::map<QPDFObjGen, int> numbers_;  // the place of each in order_
    std::vector<QPDFObjectHandle> order_;
    std::set<QPDFObjGen> pages_;
};

std::string BeyondTheTableReason() {
    return "the document passes " + std::to_string(kMaxPdfOffset) +
           " bytes, the most its cross-reference table can address";
}

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", v);
    return text;
}

}  // namespace

bool CrossReferenceEntries(const std::vector<std::int64_t>& offsets, std::string& entries,
                           std::string& error) {
    entries.reserve(entries.size() + offsets.size() * 20);
    char entry[32];
    for (std::int64_t offset : offsets) {
        if (offset < 0) {
            entries += "0000000000 65535 f \n";
            continue;
        }
        if (offset > kMaxPdfOffset) {
            error = BeyondTheTableReason();
            return false;
        }
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(offset));
        entries += entry;
    }
    return true;
}

bool ExactPageBox(const std::vector<double>& box, double widthPoints, double heightPoints,
                  std::string& exact, std::string& error) {
    std::string text;
    for (double v : box) text += (text.empty() ? "" : " ") + Number(v);
    if (box.size() != 4) {
        error = "a page box that is not four numbers: [" + text + "]";
        return false;
    }
    const double urx = box[2], ury = box[3];
    if (box[0] != 0 || box[1] != 0 || !(std::fabs(urx - widthPoints) < 1) ||
        !(std::fabs(ury - heightPoints) < 1)) {
        error = "a page box other than the page in whole points: [" + text + "]";
        return false;
    }
    exact =
        "[0 " + Number(ury - heightPoints) + " " + Number(widthPoints) + " " + Number(ury) + "]";
    return true;
}

bool PdfPageJoiner::Prepare(const QByteArray& part, const std::vector<std::size_t>& places,
                            const PdfPictures* pictures, PreparedPdfPart& prepared,
                            std::string& error) {
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("part", part.constData(), std::size_t(part.size()));
        pdf.pushInheritedAttributesToPage();
        const std::vector<QPDFObjectHandle> pages = pdf.getAllPages();
        if (pages.size() != places.size()) {
            error = "the part has " + std::to_string(pages.size()) + " pages, not " +
                    std::to_string(places.size());
            return false;
        }
        std::string streamData;
        PartWriter writer(streamData, width_, height_, boxes_, pictures);
        for (QPDFObjectHandle page : pages) writer.AddPage(page);
        // The first part prepared gives the joined document its information, catalogue and
        // page-tree entries; what they refer to is written with the part.
        const bool describes = !described_.exchange(true);
        QPDFObjectHandle root = pdf.getRoot(), info = pdf.getTrailer().getKey("/Info");
        const auto describe = [&](std::string& catalogue, std::string& tree, std::string& about) {
            writer.Entries(root, {"/Type", "/Pages"}, catalogue);
            writer.Entries(root.getKey("/Pages"), {"/Type", "/Kids", "/Count", "/Parent"}, tree);
            if (info.isDictionary()) writer.Entries(info, {}, about);
        };
        std::string ignored;
        if (describes) describe(ignored, ignored, ignored);
        const int count = writer.Count();
        writer.Number(nextNumber_.fetch_add(count));
        if (describes) describe(catalogueEntries_, pageTreeEntries_, information_);
        prepared = {};
        prepared.version = pdf.getPDFVersion();
        for (std::size_t i = 0; i < pages.size(); ++i)
            prepared.pages.emplace_back(places[i], writer.NumberOf(pages[i]));
        writer.WriteAll(prepared.bytes, prepared.objects);
    } catch (const std::bad_alloc&) {
        throw;  // the caller's to handle: the part may be drawn again
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

bool PdfPageJoiner::Write(const PreparedPdfPart& part, std::string& error) {
    for (const auto& [place, page] : part.pages)
        if (place < pages_.size() && pages_[place] != 0) {
            error = "two pages for place " + std::to_string(place);
            return false;
        }
    if (written_ == 0) {
        // Bytes above 127 on the second line mark the file as binary.
        if (!Put("%PDF-" + part.version + "\n%\xE2\xE3\xCF\xD3\n")) return WriteFailed(error);
    }
    // Stopped here rather than after gigabytes more that no table could address.
    if (written_ + std::int64_t(part.bytes.size()) > kMaxPdfOffset) {
        error = BeyondTheTableReason();
        return false;
    }
    for (const auto& [number, start] : part.objects) {
        if (std::size_t(number) > offsets_.size()) offsets_.resize(std::size_t(number), -1);
        offsets_[std::size_t(number) - 1] = written_ + std::int64_t(start);
    }
    for (const auto& [place, page] : part.pages) {
        if (place >= pages_.size()) pages_.resize(place + 1, 0);
        pages_[place] = page;
        ++pageCount_;
    }
    if (!Put(part.bytes)) return WriteFailed(error);
    return true;
}

bool PdfPageJoiner::Append(const QByteArray& part, const std::vector<std::size_t>& places,
                           const PdfPictures* pictures, std::string& error) {
    PreparedPdfPart prepared;
    return Prepare(part, places, pictures, prepared, error) && Write(prepared, error);
}

bool PdfPageJoiner::Put(const std::string& bytes) {
    if (failed_) return false;
    if (out_.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) failed_ = true;
    written_ += qint64(bytes.size());
    return !failed_;
}

bool PdfPageJoiner::WriteFailed(std::string& error) {
    error = out_.errorString().toStdString();
    return false;
}

bool PdfPageJoiner::Finish(std::string& error) {
    if (pageCount_ == 0) {
        error = "no page to write";
        return false;
    }
    if (offsets_.size() < std::size_t(kInformation)) offsets_.resize(kInformation, -1);
    offsets_[kPageTree - 1] = written_;
    std::string tree = std::to_string(kPageTree) + " 0 obj\n<<\n/Type /Pages\n/Kids [";
    for (int page : pages_)
        if (page != 0) tree += '\n' + Reference(page);
    tree += "\n]\n/Count " + std::to_string(pageCount_) + pageTreeEntries_ + "\n>>\nendobj\n";
    Put(tree);
    offsets_[kCatalogue - 1] = written_;
    Put(std::to_string(kCatalogue) + " 0 obj\n<<\n/Type /Catalog\n/Pages " + Reference(kPageTree) +
        catalogueEntries_ + "\n>>\nendobj\n");
    offsets_[kInformation - 1] = written_;
    Put(std::to_string(kInformation) + " 0 obj\n<<" + information_ + "\n>>\nendobj\n");
    const std::int64_t table = written_;
    const std::string size = std::to_string(offsets_.size() + 1);
    std::string xref = "xref\n0 " + size + "\n0000000000 65535 f \n";
    if (table > kMaxPdfOffset) {
        error = BeyondTheTableReason();
        return false;
    }
    if (!CrossReferenceEntries(offsets_, xref, error)) return false;
    xref += "trailer\n<<\n/Size " + size + "\n/Root " + Reference(kCatalogue) + "\n/Info " +
            Reference(kInformation) + "\n>>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
    if (!Put(xref)) return WriteFailed(error);
    return true;
}

}  // namespace velorine
