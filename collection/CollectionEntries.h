// A collection's entries kept packed, one after the other in large blocks of bytes, and unpacked
// one at a time when they are wanted. An entry unpacked holds some fifteen strings and vectors of
// its own, a kilobyte or more; packed, it takes its texts and a few bytes: two million entries
// read from a 16 MiB spreadsheet hold tens of megabytes, not gigabytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collection/CollectionEntry.h"

namespace velorine {

class CollectionEntries {
public:
    // What the entries' Tellico covers are looked up in when an entry is unpacked: the images
    // held in the document by id, the archive's images/, then the folder NAME_files/.
    struct Covers {
        std::map<std::string, std::shared_ptr<const std::string>> held;
        std::shared_ptr<const ZipArchive> archive;
        std::string filesFolder;  // the absolute folder NAME_files, without a trailing '/'
    };

    // collection: the collection's path as given, which an entry's source names first.
    explicit CollectionEntries(std::string collection = {}) : collection_(std::move(collection)) {}

    std::size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }
    // The entry unpacked; operator[] does not check i, at throws std::out_of_range.
    CollectionEntry operator[](std::size_t i) const;
    CollectionEntry at(std::size_t i) const;
    CollectionEntry front() const { return (*this)[0]; }
    CollectionEntry back() const { return (*this)[size() - 1]; }

    // Packs entry after the others. Throws std::bad_alloc when memory runs out, the entries
    // already packed kept.
    void push_back(const CollectionEntry& entry);
    // Packs an entry whose picture is the Tellico cover of that id, found when it is unpacked.
    void PushWithCover(const CollectionEntry& entry, const std::string& coverId);
    void SetCovers(Covers covers) { covers_ = std::move(covers); }
    // The bytes the packed entries take, with their index.
    std::size_t PackedBytes() const;

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = CollectionEntry;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = CollectionEntry;
        const_iterator(const CollectionEntries* entries, std::size_t i)
            : entries_(entries), i_(i) {}
        CollectionEntry operator*() const { return (*entries_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return i_ == other.i_; }

    private:
        const CollectionEntries* entries_;
        std::size_t i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    void Push(const CollectionEntry& entry, const std::string* coverId);
    std::size_t HeldIndex(const std::shared_ptr<const std::string>& bytes);
    std::size_t ArchiveIndex(const std::shared_ptr<const ZipArchive>& archive);
    EntryPicture CoverNamed(const std::string& id) const;

    std::string collection_;
    std::vector<std::string> blocks_;
    std::vector<std::uint64_t> starts_;  // block << 32 | offset in the block
    // What the entries' pictures share, each kept once.
    std::vector<std::shared_ptr<const std::string>> held_;
    std::vector<std::shared_ptr<const ZipArchive>> archives_;
    Covers covers_;
};

}  // namespace velorine
