/*
 * Packs each entry into a run of bytes at the end of the last block and rebuilds it from there on
 * request. Push writes a header, the texts and lists, then the optional parts the header
 * announces; operator[] must read them back in exactly that order, as the bytes carry no field
 * names. Pictures' bytes and archives stay outside the blocks, in shared tables that the packed
 * entry refers to by index. Tellico covers are stored as an id and looked up at unpacking, so
 * SetCovers must have been called before such an entry is read, not before it is pushed.
 */
#include "collection/CollectionEntries.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "collection/CollectionFile.h"
#include "collection/ZipArchive.h"

namespace velorine {

namespace {

// A new block holds this much; an entry larger than that has a block of its own.
constexpr std::size_t kBlockBytes = std::size_t(1) << 20;

// The header's bits, then the picture's kind above them.
constexpr std::uint64_t kLine = 1;
constexpr std::uint64_t kOwnSource = 2;      // a source that is not the one the place gives
constexpr std::uint64_t kOwnPlaceTitle = 4;  // a place titled otherwise than the entry
constexpr int kKindShift = 3;
// Beyond EntryPicture::Kind: a Tellico cover id, resolved when the entry is unpacked.
constexpr std::uint64_t kCoverIdKind = 7;

// Seven bits a byte, lowest first, the top bit set on each byte but the last: 300 becomes 0xAC
// 0x02. Numbers below 128 take one byte, which suits the many short lengths.
void PutNumber(std::string& out, std::uint64_t n) {
    while (n >= 0x80) {
        out += char(0x80 | (n & 0x7F));
        n >>= 7;
    }
    out += char(n);
}

void PutText(std::string& out, std::string_view text) {
    PutNumber(out, text.size());
    out.append(text);
}

void PutList(std::string& out, const std::vector<std::string>& list) {
    PutNumber(out, list.size());
    for (const std::string& item : list) PutText(out, item);
}

// Reads what Put* wrote, from a block the store made itself.
class Unpacker {
public:
    // Nothing here checks for the end of the block: at must point to the start of a packed entry,
    // and the calls must follow the order in which Push wrote.
    explicit Unpacker(const char* at) : at_(at) {}
    std::uint64_t Number() {
        std::uint64_t n = 0;
        for (int shift = 0;; shift += 7) {
            const auto byte = std::uint8_t(*at_++);
            n |= std::uint64_t(byte & 0x7F) << shift;
            if (byte < 0x80) return n;
        }
    }
    std::string Text() {
        const std::size_t size = std::size_t(Number());
        std::string text(at_, size);
        at_ += size;
        return text;
    }
    std::vector<std::string> List() {
        std::vector<std::string> list(static_cast<std::size_t>(Number()));
        for (std::string& item : list) item = Text();
        return list;
    }

private:
    const char* at_;
};

}  // namespace

void CollectionEntries::push_back(const CollectionEntry& entry) { Push(entry, nullptr); }

void CollectionEntries::PushWithCover(const CollectionEntry& entry, const std::string& coverId) {
    Push(entry, &coverId);
}

// Compares pointers, not contents, so equal bytes held by two different pointers get two slots.
// The search runs from the newest slot back, which finds a picture shared with a recent entry
// quickly. Slots are never removed, as packed entries keep their index.
std::size_t CollectionEntries::HeldIndex(const std::shared_ptr<const std::string>& bytes) {
    for (std::size_t i = held_.size(); i-- > 0;)
        if (held_[i] == bytes) return i;
    held_.push_back(bytes);
    return held_.size() - 1;
}

std::size_t CollectionEntries::ArchiveIndex(const std::shared_ptr<const ZipArchive>& archive) {
    for (std::size_t i = 0; i < archives_.size(); ++i)
        if (archives_[i] == archive) return i;
    archives_.push_back(archive);
    return archives_.size() - 1;
}

void CollectionEntries::Push(const CollectionEntry& entry, const std::string* coverId) {
    const EntryPicture& picture = entry.picture;
    const std::uint64_t kind = coverId ? kCoverIdKind : std::uint64_t(picture.kind);
    // The source is normally the collection's path, place and title put together, so it is rebuilt
    // at unpacking and stored only when it differs.
    const bool ownSource = entry.source != EntrySourceOf(collection_, entry.place);
    const bool ownPlaceTitle = entry.place.title != entry.title;
    std::string packed;
    // A CSV entry with a kUrl picture (kind 4) and nothing of its own gives 1 | 4 << 3 = 33. Even
    // kind 7 with all three flags gives 63, so the header fits in one byte.
    PutNumber(packed, (entry.place.line ? kLine : 0) | (ownSource ? kOwnSource : 0) |
                          (ownPlaceTitle ? kOwnPlaceTitle : 0) | kind << kKindShift);
    PutNumber(packed, entry.place.number);
    PutText(packed, entry.title);
    PutText(packed, entry.duration);
    PutText(packed, entry.summary);
    PutText(packed, coverId ? *coverId : picture.location);
    for (const auto* list :
         {&entry.directors, &entry.years, &entry.countries, &entry.genres, &entry.cast})
        PutList(packed, *list);
    // A cover id has kind 7, so it matches neither test and no index is written for it.
    if (kind == std::uint64_t(EntryPicture::Kind::kBytes))
        PutNumber(packed, HeldIndex(picture.bytes));
    if (kind == std::uint64_t(EntryPicture::Kind::kArchive))
        PutNumber(packed, ArchiveIndex(picture.archive));
    if (ownSource) PutText(packed, entry.source);
    if (ownPlaceTitle) PutText(packed, entry.place.title);

    // An entry never spans two blocks, since unpacking follows a single pointer. Keeping within
    // the reserved capacity also means that the append below does not reallocate. The room left in
    // the previous block stays unused.
    if (blocks_.empty() || blocks_.back().size() + packed.size() > blocks_.back().capacity()) {
        blocks_.emplace_back();
        blocks_.back().reserve(std::max(kBlockBytes, packed.size()));
    }
    // Room first, so that nothing below can fail half done; doubled, as push_back would.
    if (starts_.size() == starts_.capacity())
        starts_.reserve(std::max<std::size_t>(64, 2 * starts_.size()));
    std::string& block = blocks_.back();
    // Taken before the append, while the block's size is still the entry's offset: block 2, offset
    // 100 gives 2 << 32 | 100.
    const std::uint64_t start = std::uint64_t(blocks_.size() - 1) << 32 | block.size();
    block.append(packed);
    starts_.push_back(start);
}

// Tries the images held in the document, then the archive, then falls back to a path in
// filesFolder without checking that the file exists.
EntryPicture CollectionEntries::CoverNamed(const std::string& id) const {
    EntryPicture picture;
    if (const auto held = covers_.held.find(id); held != covers_.held.end()) {
        picture.kind = EntryPicture::Kind::kBytes;
        picture.location = id;
        picture.bytes = held->second;
    } else if (covers_.archive && covers_.archive->Contains("images/" + id)) {
        picture.kind = EntryPicture::Kind::kArchive;
        picture.location = "images/" + id;
        picture.archive = covers_.archive;
    } else {
        picture.kind = EntryPicture::Kind::kFile;
        picture.location = covers_.filesFolder + "/" + id;
    }
    return picture;
}

CollectionEntry CollectionEntries::operator[](std::size_t i) const {
    const std::uint64_t start = starts_[i];
    // The upper 32 bits give the block, the lower 32 the offset in it.
    Unpacker in(blocks_[std::size_t(start >> 32)].data() + (start & 0xFFFFFFFFu));
    CollectionEntry entry;
    const std::uint64_t header = in.Number();
    entry.place.line = (header & kLine) != 0;
    entry.place.number = std::size_t(in.Number());
    entry.title = in.Text();
    entry.duration = in.Text();
    entry.summary = in.Text();
    std::string location = in.Text();
    for (auto* list :
         {&entry.directors, &entry.years, &entry.countries, &entry.genres, &entry.cast})
        *list = in.List();
    const std::uint64_t kind = header >> kKindShift;
    if (kind == kCoverIdKind) {
        // The text read as location is the bare id here; CoverNamed turns it into a member name or
        // a path where needed.
        entry.picture = CoverNamed(location);
    } else {
        entry.picture.kind = EntryPicture::Kind(kind);
        entry.picture.location = std::move(location);
        if (entry.picture.kind == EntryPicture::Kind::kBytes)
            entry.picture.bytes = held_[std::size_t(in.Number())];
        if (entry.picture.kind == EntryPicture::Kind::kArchive)
            entry.picture.archive = archives_[std::size_t(in.Number())];
    }
    const bool ownSource = (header & kOwnSource) != 0;
    if (ownSource) entry.source = in.Text();
    entry.place.title = (header & kOwnPlaceTitle) ? in.Text() : entry.title;
    // Must come after place.title is set, because EntrySourceOf includes that title.
    if (!ownSource) entry.source = EntrySourceOf(collection_, entry.place);
    return entry;
}

// Counts capacity rather than use, so a single small entry already counts for a whole block.
// Shared pictures, archives and the covers' table are left out.
std::size_t CollectionEntries::PackedBytes() const {
    std::size_t bytes = starts_.capacity() * sizeof(std::uint64_t);
    for (const std::string& block : blocks_) bytes += block.capacity();
    return bytes;
}

CollectionEntry CollectionEntries::at(std::size_t i) const {
    if (i >= size()) throw std::out_of_range("CollectionEntries::at");
    return (*this)[i];
}

}  // namespace velorine
