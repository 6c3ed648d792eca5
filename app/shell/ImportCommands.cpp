/*
 * Takes a collection from a chosen path to films on disk in one straight run (read, folder,
 * writing, opening, message), in which a refused file or a cancelled dialog ends the run before
 * ImportCollection is called.
 */
#include "app/shell/ImportCommands.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "app/dialogs/UserInteraction.h"
#include "app/importing/CollectionImport.h"
#include "app/shell/MainFrame.h"
#include "app/shell/VelorineApp.h"

namespace velorine {

void OnFileImportCollection(CVelorineApp& app) {
    FileFolders& folders = app.Interaction().Folders();
    const QString path = app.Interaction().OpenFileName(
        app.MainFrame(), QCoreApplication::translate("ImportCommands", "Importer une collection"),
        QCoreApplication::translate("ImportCommands",
                                    "Collections (*.tc *.gcs *.xml *.csv);;Tous les fichiers (*)"),
        folders.Start(FileKind::Collection));
    if (path.isEmpty()) return;
    // Recorded before the file is read, so a path that turns out to be refused still counts as
    // used, while a cancelled dialog records nothing.
    folders.Used(FileKind::Collection, path);
    ImportCollectionFile(app, path);
}

void ImportCollectionFile(CVelorineApp& app, const QString& path) {
    // Read first: a collection that cannot be imported costs no choice of a folder.
    Collection collection;
    CollectionImport refusal;
    if (!ReadCollectionToImport(path, collection, refusal)) {
        Tell(app.Interaction(), refusal.message, refusal.details);
        return;
    }
    // The films beside the collection unless the person makes or chooses another folder.
    const QString folder = app.Interaction().ChooseFolder(
        app.MainFrame(),
        QCoreApplication::translate("ImportCommands", "Dossier des films importés"),
        ImportFolderStart(path));
    if (folder.isEmpty()) return;
    const CollectionImport done = ImportCollection(path, collection, folder, app.MainFrame());
    // A warning does not prevent the opening: the film opens whenever one is named, and the
    // message, warning or not, comes after it.
    if (!done.firstFilm.isEmpty()) app.OpenDocumentFile(done.firstFilm);
    if (done.warns)
        Tell(app.Interaction(), done.message, done.details);
    else
        Inform(app.Interaction(), done.message, done.details);
}

}  // namespace velorine
