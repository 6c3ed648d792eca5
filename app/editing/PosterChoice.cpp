#include "app/editing/PosterChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "app/dialogs/ReasonText.h"
#include "app/dialogs/UserInteraction.h"
#include "app/document/FilmDocument.h"
#include "app/editing/FilmPropertiesDialog.h"
#include "cover/CoverLayout.h"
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

QString ChosenDescription(const PosterEdit& poster) {
    const QString kind = QString::fromStdString(poster.format);
    const QString source = Size(poster.sourceWidth, poster.sourceHeight);
    QString what;
    if (poster.framed)
        what = PosterChoice::tr("%1 de %2 pixels, cadrée : %3 pixels en JPEG (qualité %4)")
                   .arg(kind, source, Size(poster.width, poster.height))
                   .arg(kPosterJpegQuality);
    else if (poster.copied)
        what = PosterChoice::tr("%1 de %2 pixels, gardée telle quelle").arg(kind, source);
    else if (poster.scaled)
        what = PosterChoice::tr("%1 de %2 pixels, réduite à %3 pour l'affiche (JPEG, qualité %4)")
                   .arg(kind, source, Size(poster.width, poster.height))
                   .arg(kPosterJpegQuality);
    else
        what = PosterChoice::tr("%1 de %2 pixels, convertie en JPEG (qualité %3)")
                   .arg(kind, source)
                   .arg(kPosterJpegQuality);
    return PosterChoice::tr("« %1 » : %2. Elle sera écrite à côté du film à l'enregistrement.")
        .arg(FileName(poster.source), what);
}

}  // namespace

QSizeF FrontPanelSize(const CoverLayout& layout) {
    return QSizeF(layout.frontPoster.Width(), layout.frontPoster.Height()) / 100;
}

bool ReadPosterPicture(const QString& path, const CoverLayout& layout, ChosenPicture& chosen,
                       QString& message) {
    FailureReason reason;
    if (!ReadChosenPicture(QFile::encodeName(path).toStdString(), FrontPanelSize(layout), chosen,
                           reason)) {
        message = PosterChoice::tr("Impossible d'utiliser l'image « %1 » comme affiche.\n%2")
                      .arg(QDir::toNativeSeparators(path), ReasonText(reason));
        return false;
    }
    return true;
}

bool UsePictureAsPoster(FilmDocument& document, const QString& path, UserInteraction& user,
                        QWidget* parent) {
    const CoverLayout& layout = VideoCassetteLayout();
    ChosenPicture chosen;
    QString message;
    if (!ReadPosterPicture(path, layout, chosen, message)) {
        Tell(user, message);
        return false;
    }
    const std::string source = QFile::encodeName(path).toStdString();
    if (!chosen.pixels.pixels.isNull())
        return EditFilmProperties(document, user, parent, layout,
                                  PictureToFrame{std::move(chosen), source});
    document.FinishEditing();
    document.CommitPreview();
    document.SetPoster(PosterEdit::Chose(chosen.whole, source), std::move(chosen.whole.image));
    document.CommitPreview();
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
        case PosterEdit::Change::None:
            break;
    }
    using State = CVelorineDoc::PosterState;
    switch (doc.m_posterState) {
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
    const QList<QByteArray> installed = QImageReader::supportedImageFormats();
    if (installed.contains("webp")) patterns += QStringLiteral(";*.webp");
    if (installed.contains("tiff")) patterns += QStringLiteral(";*.tif;*.tiff");
    return PosterChoice::tr("Images (%1)|%1|Tous les fichiers (*.*)|*.*||").arg(patterns);
}

}  // namespace velorine
