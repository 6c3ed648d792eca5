/*
 * Takes the one XML document out of the archive as a string and parses it, with the archive passed
 * along so that covers can be found in it.
 */
#include "collection/TellicoArchive.h"

#include "collection/XmlCollection.h"
#include "collection/ZipArchive.h"

namespace velorine {

bool ReadTellicoArchive(const std::shared_ptr<const ZipArchive>& archive,
                        const CollectionFile& file, Collection& collection,
                        CollectionReason& error) {
    static const std::string kDocument = "tellico.xml";
    std::string xml;
    if (!archive->Read(kDocument, xml, error)) return false;
    if (ReadXmlCollection(xml, file, archive, collection, error)) return true;
    // Only a failure past the extraction is marked with the document's name; one from Read is
    // returned as Read left it.
    error.member = kDocument;
    return false;
}

bool ReadTellicoArchive(const std::shared_ptr<const ZipArchive>& archive,
                        const CollectionFile& file, Collection& collection, std::string& error) {
    return InEnglish(error, [&](CollectionReason& reason) {
        return ReadTellicoArchive(archive, file, collection, reason);
    });
}

}  // namespace velorine
