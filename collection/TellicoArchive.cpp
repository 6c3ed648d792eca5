#include "collection/TellicoArchive.h"

#include "collection/XmlCollection.h"
#include "collection/ZipArchive.h"

namespace velorine {

bool ReadTellicoArchive(const std::shared_ptr<const ZipArchive>& archive,
                        const CollectionFile& file, Collection& collection, std::string& error) {
    std::string xml;
    if (!archive->Read("tellico.xml", xml, error)) return false;
    if (ReadXmlCollection(xml, file, archive, collection, error)) return true;
    error = "tellico.xml: " + error;
    return false;
}

}  // namespace velorine
