// "Importer une collection...": a collection file chosen, or dropped on the window, then the
// folder its films go to; the films written there (ImportCollection), the first one opened, and
// a message saying how many were written.
#pragma once

#include <QString>

namespace velorine {

class CVelorineApp;

void OnFileImportCollection(CVelorineApp& app);
// The import of the collection at path: asks only the folder.
void ImportCollectionFile(CVelorineApp& app, const QString& path);

}  // namespace velorine
