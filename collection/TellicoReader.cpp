// Tellico's XML: <tellico xmlns="http://periapsis.org/tellico/"> holding one <collection>
// whose type 3 is a video collection. Each <entry> holds one element per field, named after
// it; a field of several values is an element named with an added 's' around one element per
// value (<directors><director>...); a table such as the cast is rows of <column>s. <cover>
// holds an image id: the image is in <images> as base64, under images/ in the archive, or in
// the folder NAME_files beside the file.
#include <QLatin1StringView>
#include <map>
#include <memory>
#include <new>
#include <vector>

#include "collection/EntryPictures.h"
#include "collection/EntryText.h"
#include "collection/HtmlText.h"
#include "collection/XmlCollection.h"
#include "collection/XmlInput.h"
#include "collection/ZipArchive.h"

namespace velorine {

namespace {

constexpr QLatin1StringView kNamespace("http://periapsis.org/tellico/");

// The fields of a video entry that a film uses, with several values each.
struct ListField {
    QLatin1StringView name;
    std::vector<std::string> CollectionEntry::*values;
};
constexpr ListField kListFields[] = {
    {QLatin1StringView("year"), &CollectionEntry::years},
    {QLatin1StringView("nationality"), &CollectionEntry::countries},
    {QLatin1StringView("genre"), &CollectionEntry::genres},
    {QLatin1StringView("director"), &CollectionEntry::directors},
};

struct TellicoEntry {
    CollectionEntry entry;
    std::string cover;
};

// The values of a field: its one element, or each element inside its plural one.
void ReadValues(XmlInput& xml, QLatin1StringView name, std::vector<std::string>& values) {
    if (xml.Name() == name) {
        std::string value = OneLine(xml.Text());
        if (!value.empty()) values.push_back(std::move(value));
        return;
    }
    while (xml.NextChild()) {
        if (xml.Name() != name) {
            xml.Skip();
            continue;
        }
        std::string value = OneLine(xml.Text());
        if (!value.empty()) values.push_back(std::move(value));
    }
}

bool IsFieldElement(QStringView element, QLatin1StringView name) {
    return element == name || (element.size() == name.size() + 1 && element.startsWith(name) &&
                               element.endsWith(u's'));
}

TellicoEntry ReadEntry(XmlInput& xml) {
    TellicoEntry read;
    CollectionEntry& entry = read.entry;
    while (xml.NextChild()) {
        const QStringView name = xml.Name();
        const ListField* list = nullptr;
        for (const ListField& field : kListFields)
            if (IsFieldElement(name, field.name)) list = &field;
        if (list) {
            ReadValues(xml, list->name, entry.*(list->values));
        } else if (name == u"title") {
            entry.title = OneLine(xml.Text());
        } else if (name == u"running-time") {
            entry.duration = OneLine(xml.Text());
        } else if (name == u"casts") {
            std::string ignored;
            entry.cast = xml.FirstColumns(u"cast", u"column", ignored);
        } else if (name == u"plot") {
            entry.summary = PlainTextFromHtml(xml.Text());
        } else if (name == u"cover") {
            read.cover = OneLine(xml.Text());
        } else {
            xml.Skip();
        }
    }
    return read;
}

// The images held as base64 in the document, by id.
using HeldImages = std::map<std::string, std::shared_ptr<const std::string>>;

void ReadImages(XmlInput& xml, HeldImages& images) {
    while (xml.NextChild()) {
        if (xml.Name() != u"image") {
            xml.Skip();
            continue;
        }
        const std::string id = xml.Attribute(u"id");
        const QByteArray data = QByteArray::fromBase64(QByteArray::fromStdString(xml.Text()));
        if (!id.empty() && !data.isEmpty())
            images[id] = std::make_shared<const std::string>(data.toStdString());
    }
}

// An image id names a file inside images/ or NAME_files/, never one elsewhere.
bool IsPlainFileName(std::string_view id) {
    return id != "." && id != ".." && id.find_first_of("/\\") == std::string_view::npos;
}

// Packs the entry read as the number-th of the document. Its cover is found once the whole
// document is read, since the images it holds may come after the entries.
void Keep(TellicoEntry& read, std::size_t number, const CollectionFile& file,
          Collection& collection) {
    CollectionEntry& entry = read.entry;
    if (entry.title.empty()) {
        ++collection.skipped;
        return;
    }
    file.Name(entry, false, number);
    const std::string& cover = read.cover;
    if (IsUrl(cover)) {
        entry.picture = PictureAt(cover, file);
    } else if (!cover.empty() && IsPlainFileName(cover)) {
        collection.entries.PushWithCover(entry, cover);
        return;
    } else if (!cover.empty()) {
        AddWarning(collection.warnings, collection.warningReasons,
                   WarningAbout(entry, CollectionReason(CollectionCode::kCoverIdRefused, cover)));
    }
    collection.entries.push_back(entry);
}

}  // namespace

bool ReadTellicoDocument(XmlInput& xml, const CollectionFile& file,
                         const std::shared_ptr<const ZipArchive>& archive, Collection& collection,
                         CollectionReason& error) {
    if (!xml.NamespaceUri().isEmpty() && xml.NamespaceUri() != kNamespace) {
        error = CollectionReason(CollectionCode::kTellicoNamespace,
                                 xml.NamespaceUri().toString().toStdString());
        return false;
    }
    Collection read;
    read.format = "Tellico";
    read.entries = CollectionEntries(file.name);
    CollectionEntries::Covers covers;
    bool found = false;
    std::size_t number = 0;
    try {
        while (xml.NextChild()) {
            if (xml.Name() == u"images") {
                ReadImages(xml, covers.held);
                continue;
            }
            if (xml.Name() != u"collection" || found) {
                xml.Skip();
                continue;
            }
            found = true;
            const std::string type = xml.Attribute(u"type");
            if (type != "3") {
                error = type.empty() ? CollectionReason(CollectionCode::kTellicoNoType)
                                     : CollectionReason(CollectionCode::kTellicoType, type);
                return false;
            }
            while (xml.NextChild()) {
                if (xml.Name() == u"entry") {
                    TellicoEntry entry = ReadEntry(xml);
                    Keep(entry, number + 1, file, read);
                    ++number;
                } else if (xml.Name() == u"images") {
                    ReadImages(xml, covers.held);
                } else {
                    xml.Skip();
                }
            }
        }
    } catch (const std::bad_alloc&) {
        read.cutShort =
            CollectionReason::Numbered(CollectionCode::kMemoryAfterEntry, std::int64_t(number));
    }
    if (!read.cutShort && xml.Failed()) {
        error = xml.Error();
        return false;
    }
    if (!read.cutShort && !found) {
        error = CollectionReason(CollectionCode::kNoTellicoCollection);
        return false;
    }
    covers.archive = archive;
    covers.filesFolder = file.folder + "/" + file.baseName + "_files";
    read.entries.SetCovers(std::move(covers));
    if (read.cutShort) return KeepCutShort(read, collection, error);
    collection = std::move(read);
    return true;
}

}  // namespace velorine
