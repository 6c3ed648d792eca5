/*
 * Checks the size of an XML text, moves to its root element and lets that element's name choose
 * the reader.
 */
#include "collection/XmlCollection.h"

#include "collection/XmlInput.h"

namespace velorine {

bool ReadXmlCollection(std::string_view bytes, const CollectionFile& file,
                       const std::shared_ptr<const ZipArchive>& archive, Collection& collection,
                       CollectionReason& error) {
    if (bytes.size() > kMaxCollectionTextBytes) {
        error = CollectionReason(CollectionCode::kTextTooLarge, "XML");
        return false;
    }
    XmlInput xml(bytes);
    if (!xml.ToRoot()) {
        error = xml.Error();
        return false;
    }
    // The reader takes over with xml still on the root, whose namespace or type attribute it
    // checks before going to the children.
    if (xml.Name() == u"tellico") return ReadTellicoDocument(xml, file, archive, collection, error);
    // With an archive this root is refused as unknown: ReadGcstarDocument takes no archive to look
    // for covers in.
    if (xml.Name() == u"collection" && !archive)
        return ReadGcstarDocument(xml, file, collection, error);
    error = CollectionReason(CollectionCode::kUnknownRoot, xml.Name().toString().toStdString());
    return false;
}

bool ReadXmlCollection(std::string_view bytes, const CollectionFile& file,
                       const std::shared_ptr<const ZipArchive>& archive, Collection& collection,
                       std::string& error) {
    return InEnglish(error, [&](CollectionReason& reason) {
        return ReadXmlCollection(bytes, file, archive, collection, reason);
    });
}

}  // namespace velorine
