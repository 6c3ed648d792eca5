// The XML collection files: Tellico's (tellico.xml in a .tc archive, or its .xml export) and
// GCstar's (.gcs), told apart by their root element.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "collection/Collection.h"
#include "collection/CollectionFile.h"

namespace velorine {

class XmlInput;
class ZipArchive;

// Reads the document in bytes into collection (replaced; left as it was on failure). archive
// is the .tc archive the document came from, whose images/ the entries' covers may be in;
// then the document must be Tellico's.
bool ReadXmlCollection(std::string_view bytes, const CollectionFile& file,
                       const std::shared_ptr<const ZipArchive>& archive, Collection& collection,
                       CollectionReason& error);
bool ReadXmlCollection(std::string_view bytes, const CollectionFile& file,
                       const std::shared_ptr<const ZipArchive>& archive, Collection& collection,
                       std::string& error);

// The readers behind it, each on an input standing on its root element.
bool ReadTellicoDocument(XmlInput& xml, const CollectionFile& file,
                         const std::shared_ptr<const ZipArchive>& archive, Collection& collection,
                         CollectionReason& error);
bool ReadGcstarDocument(XmlInput& xml, const CollectionFile& file, Collection& collection,
                        CollectionReason& error);

}  // namespace velorine
