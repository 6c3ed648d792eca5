// GCstar's XML: <collection type="GCfilms"> holding one <item> per film. Short fields are the
// item's attributes (title, date, time, director, country, image); long ones and lists are its
// child elements (<synopsis>, <genre> and <actors> as <line><col>...</col></line> rows, the
// first column the name, an actor's second the role). A field is taken from either place, and
// a list written as one text is split where GCstar's own list display joins it.
#include <new>
#include <vector>

#include "collection/EntryPictures.h"
#include "collection/EntryText.h"
#include "collection/HtmlText.h"
#include "collection/XmlCollection.h"
#include "collection/XmlInput.h"

namespace velorine {

namespace {

constexpr std::string_view kListSeparators = ",;|\n\r";

struct Item {
    CollectionEntry entry;
    std::string image;
};

// The cast held in one text, as GCstar's list display joins its rows: "Famke Janssen (Marnie
// Watson), Bobby Cannavale (Shanks)". The names are split at the separators outside brackets, and
// the role in brackets after a name is dropped, as the rows' second column is.
std::vector<std::string> CastFrom(std::string_view text) {
    std::vector<std::string> names;
    auto keep = [&](std::string_view item) {
        std::string name = OneLine(item);
        if (!name.empty() && name.back() == ')') {
            int depth = 0;
            for (std::size_t i = name.size(); i-- > 0;) {
                depth += name[i] == ')' ? 1 : name[i] == '(' ? -1 : 0;
                if (depth > 0) continue;
                // A name that is all brackets is kept as it is.
                if (std::string before = OneLine(std::string_view(name).substr(0, i));
                    !before.empty())
                    name = std::move(before);
                break;
            }
        }
        if (!name.empty()) names.push_back(std::move(name));
    };
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && depth > 0) --depth;
        if (depth == 0 && kListSeparators.find(text[i]) != std::string_view::npos) {
            keep(text.substr(start, i - start));
            start = i + 1;
        }
    }
    keep(text.substr(start));
    return names;
}

// A list field from one text, or from its element's rows.
std::vector<std::string> ListFrom(XmlInput& xml, std::string_view separators) {
    std::string text;
    std::vector<std::string> values = xml.FirstColumns(u"line", u"col", text);
    return values.empty() ? SplitList(text, separators) : values;
}

std::vector<std::string> CastFrom(XmlInput& xml) {
    std::string text;
    std::vector<std::string> values = xml.FirstColumns(u"line", u"col", text);
    return values.empty() ? CastFrom(text) : values;
}

Item ReadItem(XmlInput& xml) {
    Item item;
    CollectionEntry& entry = item.entry;
    entry.title = OneLine(xml.Attribute(u"title"));
    if (std::string date = OneLine(xml.Attribute(u"date")); !date.empty())
        entry.years.push_back(std::move(date));
    entry.duration = OneLine(xml.Attribute(u"time"));
    if (std::string director = OneLine(xml.Attribute(u"director")); !director.empty())
        entry.directors.push_back(std::move(director));
    entry.countries = SplitList(xml.Attribute(u"country"), kWordSeparators);
    entry.genres = SplitList(xml.Attribute(u"genre"), kWordSeparators);
    entry.cast = CastFrom(xml.Attribute(u"actors"));
    entry.summary = PlainTextFromHtml(xml.Attribute(u"synopsis"));
    item.image = OneLine(xml.Attribute(u"image"));
    while (xml.NextChild()) {
        const QStringView name = xml.Name();
        if (name == u"title") {
            entry.title = OneLine(xml.Text());
        } else if (name == u"date") {
            entry.years = SplitList(xml.Text(), "\n\r");
        } else if (name == u"time") {
            entry.duration = OneLine(xml.Text());
        } else if (name == u"director") {
            entry.directors = ListFrom(xml, kNameSeparators);
        } else if (name == u"country") {
            entry.countries = ListFrom(xml, kWordSeparators);
        } else if (name == u"genre") {
            entry.genres = ListFrom(xml, kWordSeparators);
        } else if (name == u"actors") {
            entry.cast = CastFrom(xml);
        } else if (name == u"synopsis") {
            entry.summary = PlainTextFromHtml(xml.Text());
        } else if (name == u"image") {
            item.image = OneLine(xml.Text());
        } else {
            xml.Skip();
        }
    }
    return item;
}

}  // namespace

bool ReadGcstarDocument(XmlInput& xml, const CollectionFile& file, Collection& collection,
                        CollectionReason& error) {
    const std::string type = xml.Attribute(u"type");
    if (type != "GCfilms") {
        error = type.empty() ? CollectionReason(CollectionCode::kGcstarNoType)
                             : CollectionReason(CollectionCode::kGcstarType, type);
        return false;
    }
    Collection read;
    read.format = "GCstar";
    read.entries = CollectionEntries(file.name);
    std::size_t number = 0;
    try {
        while (xml.NextChild()) {
            if (xml.Name() != u"item") {
                xml.Skip();
                continue;
            }
            Item item = ReadItem(xml);
            if (item.entry.title.empty()) {
                ++read.skipped;
            } else {
                file.Name(item.entry, false, number + 1);
                item.entry.picture = PictureAt(item.image, file);
                read.entries.push_back(item.entry);
            }
            ++number;
        }
    } catch (const std::bad_alloc&) {
        read.cutShort =
            CollectionReason::Numbered(CollectionCode::kMemoryAfterEntry, std::int64_t(number));
    }
    if (read.cutShort) return KeepCutShort(read, collection, error);
    if (xml.Failed()) {
        error = xml.Error();
        return false;
    }
    collection = std::move(read);
    return true;
}

}  // namespace velorine
