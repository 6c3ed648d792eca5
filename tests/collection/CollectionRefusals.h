// Refusals of the collection readers, as a reader gives them, with the words each language
// says them in: the English the tools print and the desktop program's French.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "collection/CollectionReason.h"
#include "collection/CsvCollection.h"
#include "collection/EntryPictures.h"
#include "collection/XmlCollection.h"
#include "collection/ZipArchive.h"
#include "collection/ZipFixture.h"

namespace velorine {

inline const CollectionFile kRefusalFile{"films", "/home/moi", "films"};

inline CollectionReason CsvRefusal(const std::string& text) {
    Collection collection;
    CollectionReason reason;
    EXPECT_FALSE(ReadCsvCollection(text, kRefusalFile, collection, reason)) << text;
    return reason;
}

inline CollectionReason XmlRefusal(const std::string& xml) {
    Collection collection;
    CollectionReason reason;
    EXPECT_FALSE(ReadXmlCollection(xml, kRefusalFile, nullptr, collection, reason)) << xml;
    return reason;
}

struct CollectionRefusal {
    const char* what;
    std::function<CollectionReason()> refusal;
    std::string english, french;
};

inline std::vector<CollectionRefusal> CollectionRefusals() {
    return {
        {"a record wider than the header", [] { return CsvRefusal("Titre;Ann\u00e9e\nA;1;x\n"); },
         "line 2: more fields than the 2 of the header line",
         "ligne 2 : plus de champs que les 2 de la ligne d'en-t\u00eate"},
        {"a quote left open", [] { return CsvRefusal("Titre\nA\n\"B\n"); },
         "line 3: a quoted field is not closed",
         "ligne 3 : un champ entre guillemets n'est pas ferm\u00e9"},
        // Qt's own English stays for the tools; French says the kind of fault.
        {"malformed XML",
         [] { return XmlRefusal("<tellico>\n<collection type=\"3\"><entry></collection>"); },
         "line 2, column 41: Opening and ending tag mismatch.",
         "ligne 2, colonne 41 : XML mal form\u00e9"},
        {"XML cut short", [] { return XmlRefusal("<tellico><collection type=\"3\">"); },
         "line 1, column 30: Premature end of document.",
         "ligne 1, colonne 30 : le document s'arr\u00eate avant sa fin"},
        {"declarations of its own",
         [] { return XmlRefusal("<!DOCTYPE t [<!ENTITY a \"b\">]>\n<tellico/>"); },
         "line 1, column 30: a document type declaration with declarations of its own is not read",
         "ligne 1, colonne 30 : une d\u00e9claration de type de document qui d\u00e9clare ses "
         "propres entit\u00e9s n'est pas lue"},
        {"a book collection",
         [] {
             return XmlRefusal(
                 "<tellico xmlns=\"http://periapsis.org/tellico/\"><collection type=\"2\"/>"
                 "</tellico>");
         },
         "a Tellico book collection (type 2), not a video collection",
         "une collection de livres Tellico (type 2), et non une collection vid\u00e9o"},
        {"a member too large, named",
         [] {
             std::string archive = ZipOf({{"images/a.jpeg", "small", true}});
             DeclareUncompressedSize(archive, (64u << 20) + 1);
             CollectionReason reason;
             std::string bytes;
             const auto zip = ZipArchive::OpenBytes(archive, reason);
             EXPECT_TRUE(zip && !zip->Read("images/a.jpeg", bytes, reason));
             return reason;
         },
         "images/a.jpeg: over 64 MiB uncompressed",
         "images/a.jpeg : plus de 64 Mio une fois d\u00e9compress\u00e9"},
        {"a poster on the web",
         [] {
             CollectionReason reason;
             std::string bytes;
             EXPECT_FALSE(
                 LoadEntryPicture(PictureAt("https://example.org/a.jpg", kRefusalFile), bytes, reason));
             return reason;
         },
         "a URL, not fetched", "une URL, jamais t\u00e9l\u00e9charg\u00e9e"},
        {"two members of one name",
         [] {
             std::string archive = ZipOf({{"tellico.xml", "a"}, {"tellico.xm#", "b"}});
             archive.replace(archive.find("tellico.xm#"), 11, "tellico.xml");
             archive.replace(archive.find("tellico.xm#"), 11, "tellico.xml");
             CollectionReason reason;
             EXPECT_FALSE(ZipArchive::OpenBytes(archive, reason));
             return reason;
         },
         "two members named tellico.xml in the archive",
         "deux fichiers nomm\u00e9s tellico.xml dans l'archive"},
        {"memory run out",
         [] { return CollectionReason::Numbered(CollectionCode::kMemoryAfterLine, 12000); },
         "not enough memory to read past line 12000",
         "pas assez de m\u00e9moire pour lire au-del\u00e0 de la ligne 12000"},
    };
}

}  // namespace velorine
