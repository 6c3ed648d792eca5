// Tellico's own file, a .tc ZIP archive: tellico.xml, and the covers under images/. Nothing else
// in the archive is ever read.
#pragma once

#include <memory>
#include <string>

#include "collection/Collection.h"
#include "collection/CollectionFile.h"

namespace velorine {

class ZipArchive;

// Reads the collection in archive (see ReadXmlCollection); the entries whose covers are in it
// keep it open.
bool ReadTellicoArchive(const std::shared_ptr<const ZipArchive>& archive,
                        const CollectionFile& file, Collection& collection,
                        CollectionReason& error);
bool ReadTellicoArchive(const std::shared_ptr<const ZipArchive>& archive,
                        const CollectionFile& file, Collection& collection, std::string& error);

}  // namespace velorine
