// XML from other programs and the internet: entities are never expanded beyond XML's own and
// character references, nothing is fetched, and malformed input says where it broke.
#include <gtest/gtest.h>

#include "collection/Collection.h"
#include "collection/XmlCollection.h"
#include "support/Deadline.h"
#include "support/Paths.h"
#include "support/ScratchDir.h"

namespace velorine {
namespace {

const CollectionFile kFile{"films.xml", "/tmp", "films"};

// Builds a document of one entry and adds no line break, so that columns in messages can be
// counted by hand. The title goes in unescaped: references in it reach the parser as they are.
std::string Tellico(const std::string& prolog, const std::string& title) {
    return prolog +
           "<tellico xmlns='http://periapsis.org/tellico/'><collection type='3'>"
           "<entry><title>" +
           title + "</title></entry></collection></tellico>";
}

TEST(HostileXml, DeclaredEntitiesAreRefusedBeforeAnyExpansion) {
    const Deadline deadline(30);
    // Twelve levels of ten references each: 10^12 copies once expanded.
    auto laughs = [](const std::string& percent, const std::string& reference) {
        // The two arguments choose the sort of entity: "" and "&" declare general entities, "% "
        // and "%" parameter entities. The DTD is returned without its closing "]>", so that a
        // caller can still add a use of e12 inside it.
        std::string dtd = "<!DOCTYPE tellico [<!ENTITY " + percent + "e0 'ha'>";
        for (int i = 1; i <= 12; ++i) {
            dtd += "<!ENTITY " + percent + "e" + std::to_string(i) + " '";
            for (int k = 0; k < 10; ++k) dtd += reference + "e" + std::to_string(i - 1) + ";";
            dtd += "'>";
        }
        return dtd;
    };
    // The last case declares no entity at all, so it is the internal subset itself that is
    // refused, not just what it holds.
    const struct {
        std::string xml;
        const char* what;
    } cases[] = {
        {Tellico(laughs("", "&") + "]>", "&e12;"), "a billion laughs"},
        {Tellico(laughs("% ", "%") + "%e12;]>", "x"), "laughs through parameter entities"},
        {Tellico("<!DOCTYPE tellico [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>", "&x;"),
         "an external entity"},
        {Tellico("<!DOCTYPE tellico [<!ELEMENT tellico ANY>]>", "x"), "any internal subset"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Collection collection;
        std::string error;
        EXPECT_FALSE(ReadXmlCollection(c.xml, kFile, nullptr, collection, error));
        EXPECT_TRUE(collection.entries.empty());
        // rfind from position 0 tests how the text starts. The line is known, as the XML has no
        // line break; the column is left open.
        EXPECT_EQ(error.rfind("line 1, column ", 0), 0u) << error;
    }
}

TEST(HostileXml, AnExternalDocumentTypeIsNeverFetchedNorItsEntitiesGuessed) {
    // With an external document type, an undeclared reference need not be an XML error, so the
    // reader has to settle it: &eacute; is an HTML name and gives é, while &root; is not and
    // stays. Without a DOCTYPE the same &eacute; is an error, as the next test shows.
    const std::string xml = Tellico("<!DOCTYPE tellico SYSTEM 'file:///etc/passwd'>",
                                    "&eacute;t&eacute; &root; &#233;&amp;");
    Collection collection;
    std::string error;
    ASSERT_TRUE(ReadXmlCollection(xml, kFile, nullptr, collection, error)) << error;
    ASSERT_EQ(collection.entries.size(), 1u);
    // Unknown to XML, the references are read as HTML's, or kept as written.
    EXPECT_EQ(collection.entries[0].title, "été &root; é&");
}

TEST(HostileXml, MalformedXmlSaysTheLineAndColumn) {
    // For a bad tag or reference the column is that of its last character: Tellico puts 82
    // characters before the title's text and &eacute; adds 8, which gives 90. Empty input is
    // reported at column 0.
    const struct {
        std::string xml;
        const char* error;
    } cases[] = {
        {"<tellico>\n <collection type='3'>\n  <entry></title>\n",
         "line 3, column 17: Opening and ending tag mismatch."},
        {Tellico("", "&eacute;"), "line 1, column 90: Entity 'eacute' not declared."},
        {"", "line 1, column 0: Premature end of document."},
        {"bonjour", "line 1, column 1: Start tag expected."},
    };
    for (const auto& c : cases) {
        Collection collection;
        std::string error;
        EXPECT_FALSE(ReadXmlCollection(c.xml, kFile, nullptr, collection, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(HostileXml, TruncatedDocumentsFailOrReadWhatTheyHold) {
    for (const char* fixture : {"collection/tellico.xml", "collection/films.gcs"}) {
        const std::string xml = ReadBytes(TestDataPath(fixture));
        // The lengths start at 0 and always stop short of the whole document. Success is allowed,
        // since a cut may fall after the end of the root element; a failure has to give a
        // position.
        for (std::size_t cut = 0; cut < xml.size(); cut += 7) {
            Collection collection;
            std::string error;
            if (!ReadXmlCollection(xml.substr(0, cut), kFile, nullptr, collection, error)) {
                EXPECT_EQ(error.rfind("line ", 0), 0u) << cut << ": " << error;
            }
        }
    }
}

}  // namespace
}  // namespace velorine
