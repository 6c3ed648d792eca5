/*
 * Imports a picture file as a film's poster, hands it to the document and puts the poster's state
 * into words. UsePictureAsPoster goes through ReadPosterPicture, which fills the edit and the
 * image on success alone, so a failed import leaves the document as it was. The description looks
 * at the pending edit first and falls back on the state of the document's poster when no change is
 * pending.
 */
#include "app/editing/PosterChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "app/dialogs/ReasonText.h"
#include "app/dialogs/UserInteraction.h"
#include "app/document/FilmDocument.h"
#include "image/ImageObject.h"

namespace velorine {

namespace {

// The words of the poster's choice, in the context "PosterChoice".
struct PosterChoice {
    Q_DECLARE_TR_FUNCTIONS(PosterChoice)
};

QString Size(int width, int height) { return QStringLiteral("%1 × %2").arg(width).arg(height); }

QString FileName(const std::string& path) {
    return QFileInfo(QFile::decodeName(path.c_str())).fileName();
}

// The tests run from copied to scaled, so a picture kept as it is mentions no JPEG quality, and a
// scaled one gives both sizes, such as 3000 × 2000 reduced to 900 × 600.
QString ChosenDescription(const PosterEdit& poster) {
    const QString kind = QString::fromStdString(poster.format);
    const QString source = Size(poster.sourceWidth, poster.sourceHeight);
    QString what;
    if (poster.copied)
        what = PosterChoice::tr("%1 de %2 pixels, gardée telle quelle").arg(kind, source);
    else if (poster.scaled)
        what = PosterChoice::tr("%1 de %2 pixels, réduite à %3 pour l'affiche (JPEG, qualité %4)")
                   .arg(kind, source, Size(poster.width, poster.height))
                   .arg(kPosterJpegQuality);
    else
        what = PosterChoice::tr("%1 de %2 pixels, convertie en JPEG (qualité %3)")
                   .arg(kind, source)
                   .arg(kPosterJpegQuality);
    // Both arguments go into one arg call, so a file name that contains %2 is not itself filled
    // in.
    return PosterChoice::tr("« %1 » : %2. Elle sera écrite à côté du film à l'enregistrement.")
        .arg(FileName(poster.source), what);
}

}  // namespace

bool ReadPosterPicture(const QString& path, PosterEdit& edit, std::unique_ptr<CImageObject>& image,
                       QString& message) {
    // Encoded as file names are on this system; FileName undoes it with decodeName.
    const std::string local = QFile::encodeName(path).toStdString();
    Poster poster;
    FailureReason reason;
    if (!ImportPoster(local, poster, reason)) {
        message = PosterChoice::tr("Impossible d'utiliser l'image « %1 » comme affiche.\n%2")
                      .arg(QDir::toNativeSeparators(path), ReasonText(reason));
        return false;
    }
    // The image leaves poster before Chose reads it, so Chose can use the other fields but not the
    // image.
    image = std::move(poster.image);
    edit = PosterEdit::Chose(poster, local);
    return true;
}

bool UsePictureAsPoster(FilmDocument& document, const QString& path, UserInteraction& user) {
    PosterEdit edit;
    std::unique_ptr<CImageObject> image;
    QString message;
    if (!ReadPosterPicture(path, edit, image, message)) {
        Tell(user, message);
        return false;
    }
    document.SetPoster(std::move(edit), std::move(image));
    return true;
}

QString PosterDescription(const FilmDocument& document) {
    const PosterEdit& poster = document.PosterChange();
    const CVelorineDoc& doc = document.Doc();
    const QString besideFilm = FileName(doc.m_strPosterPath);
    switch (poster.change) {
        case PosterEdit::Change::Chosen:
            return ChosenDescription(poster);
        case PosterEdit::Change::Removed:
            return PosterChoice::tr("Retirée : « %1 » sera supprimée à l'enregistrement.")
                .arg(besideFilm);
        // No pending change: the document's own state, below, decides the words.
        case PosterEdit::Change::None:
            break;
    }
    using State = CVelorineDoc::PosterState;
    switch (doc.m_posterState) {
        // This state has to come with an image, since m_pAffiche is dereferenced for its size.
        case State::kShown:
            return PosterChoice::tr("« %1 », %2 pixels.")
                .arg(besideFilm, Size(doc.m_pAffiche->GetWidth(), doc.m_pAffiche->GetHeight()));
        case State::kIncomplete:
            return PosterChoice::tr("« %1 », incomplète : %2.")
                .arg(besideFilm, ReasonText(doc.m_posterProblem, false));
        case State::kUnreadable:
            return PosterChoice::tr("« %1 » ne donne pas d'image : %2.")
                .arg(besideFilm, ReasonText(doc.m_posterProblem, false));
        case State::kAbsent:
            break;
    }
    return PosterChoice::tr("Aucune affiche.");
}

QString PosterPictureFilter() {
    QString patterns = QStringLiteral("*.bmp;*.gif;*.png;*.jpg;*.jpeg");
    // WebP and TIFF depend on the Qt image plugins present, so their patterns are added only when
    // a reader is reported.
    const QList<QByteArray> installed = QImageReader::supportedImageFormats();
    if (installed.contains("webp")) patterns += QStringLiteral(";*.webp");
    if (installed.contains("tiff")) patterns += QStringLiteral(";*.tif;*.tiff");
    // arg replaces both %1, the one in the label and the one in the pattern.
    return PosterChoice::tr("Images (%1)|%1|Tous les fichiers (*.*)|*.*||").arg(patterns);
}

}  // namespace velorine
