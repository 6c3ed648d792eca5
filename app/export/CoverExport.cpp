/*
 * Asks for a file name, settles the format from it and draws covers with the current settings into
 * a PDF, PNG or SVG file. ExportCover writes one film in the format chosen, while ExportAllCovers
 * gathers the films it is given into a single PDF, with one AddPage call for each. A PDF counts as
 * written once Finish succeeds after its pages. Writers report failure through an error string,
 * which TellFailure shows with the path.
 */
#include "app/export/CoverExport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>

#include "app/dialogs/UserInteraction.h"
#include "app/document/FilmDocument.h"
#include "app/export/ExportResolutionDialog.h"
#include "app/export/PdfExport.h"
#include "app/export/WriterFailure.h"
#include "app/resources/ShellResources.h"
#include "film/FilmFileName.h"
#include "render/CoverFiles.h"
#include "settings/BackgroundImage.h"
#include "settings/CoverStyle.h"

namespace velorine {

namespace {

// The words of the export, in the context "CoverExport".
struct CoverExport {
    Q_DECLARE_TR_FUNCTIONS(CoverExport)
};

struct FormatInfo {
    ExportFormat format;
    const char* extension;
    const char* filter;
};
// PDF must stay first, as ExportAllCovers takes its filter from entry 0. The filters are only
// marked for translation here; FilterOf translates them when they are used.
constexpr FormatInfo kFormats[] = {
    {ExportFormat::Pdf, "pdf", QT_TRANSLATE_NOOP("CoverExport", "Document PDF (*.pdf)")},
    {ExportFormat::Png, "png", QT_TRANSLATE_NOOP("CoverExport", "Image PNG (*.png)")},
    {ExportFormat::Svg, "svg", QT_TRANSLATE_NOOP("CoverExport", "Image SVG (*.svg)")},
};

QString FilterOf(const FormatInfo& f) { return CoverExport::tr(f.filter); }

QString Filters() {
    QStringList filters;
    for (const FormatInfo& f : kFormats) filters << FilterOf(f);
    // Qt's file dialogs expect two semicolons between filters.
    return filters.join(QStringLiteral(";;"));
}

// The film's own name, with the extension of the format (a film never saved is named after its
// title, as "Enregistrer sous..." names it), in the folder of the last export, else the film's
// own, else the home folder.
QString Suggested(const FileFolders& folders, const FilmDocument& film, const QString& name,
                  const char* extension) {
    const QFileInfo file(film.PathName());
    // A name given by the caller wins over the film's. completeBaseName drops only the last
    // suffix, so a film saved as "a.b.c" suggests "a.b".
    QString base = name;
    if (base.isEmpty())
        base = film.PathName().isEmpty()
                   ? QString::fromStdString(FilmFileName(film.Edit().Texts().title))
                   : file.completeBaseName();
    const QString folder =
        folders.Last(FileKind::Export)
            .value_or(film.PathName().isEmpty() ? QDir::homePath() : file.path());
    return QDir(folder).filePath(base + u'.' + QString::fromLatin1(extension));
}

CoverJob Job(const PageSize& page, int dpi) {
    CoverJob job;
    job.page = page;
    job.dpi = dpi;
    job.style = CoverStyle;
    // Only pointed to, so the background must stay in place for as long as the job is used.
    job.background = &BackgroundImage;
    return job;
}

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

void TellFailure(UserInteraction& user, const QString& path, const std::string& error) {
    Tell(user, CoverExport::tr("Impossible d'exporter dans « %1 ».\n%2")
                   .arg(QDir::toNativeSeparators(path), WriterReasonText(error)));
}

// The wait cursor while a file is drawn and written.
class Busy {
public:
    Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Busy() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// A known suffix in the typed name wins over the filter, whatever its case: "x.PNG" stays as it is
// and gives PNG even under the PDF filter. Otherwise the filter's extension is added to path, so
// "film.v2" under the SVG filter becomes "film.v2.svg". A filter that matches no entry gives PDF.
ExportFormat ExportFormatFor(QString& path, const QString& filter) {
    const QString suffix = QFileInfo(path).suffix();
    for (const FormatInfo& f : kFormats)
        if (suffix.compare(QLatin1String(f.extension), Qt::CaseInsensitive) == 0) return f.format;
    for (const FormatInfo& f : kFormats)
        if (filter == FilterOf(f)) {
            path += u'.' + QString::fromLatin1(f.extension);
            return f.format;
        }
    path += QStringLiteral(".pdf");
    return ExportFormat::Pdf;
}

void ExportCover(UserInteraction& user, QWidget* parent, const FilmDocument& film,
                 const PageSize& page) {
    QString filter;
    QString path = user.SaveFileName(parent, CoverExport::tr("Exporter la jaquette"),
                                     Suggested(user.Folders(), film, QString(), "pdf"), Filters(),
                                     &filter);
    // An empty path means the person cancelled, and the export folder is not updated.
    if (path.isEmpty()) return;
    user.Folders().Used(FileKind::Export, path);
    const ExportFormat format = ExportFormatFor(path, filter);
    // PNG alone asks for a resolution; PDF and SVG go out with the default one in their job.
    int dpi = ExportResolutionDialog::kDefaultDpi;
    if (format == ExportFormat::Png) {
        ExportResolutionDialog dialog(page, parent);
        if (user.RunModal(dialog) != QDialog::Accepted) return;
        dpi = dialog.Dpi();
    }
    const CoverJob job = Job(page, dpi);
    std::string error;
    bool written = false;
    {
        // The inner block ends the wait cursor before TellFailure can open its message.
        Busy busy;
        switch (format) {
            case ExportFormat::Pdf: {
                PdfExport pdf(LocalPath(path), job);
                // If AddPage fails, Finish is not called and error keeps the page's reason.
                written = pdf.AddPage(film.Doc(), error) && pdf.Finish(error);
                break;
            }
            case ExportFormat::Png:
                written = WritePng(LocalPath(path), film.Doc(), job, error);
                break;
            case ExportFormat::Svg:
                written = WriteSvg(LocalPath(path), film.Doc(), job, error);
                break;
        }
    }
    if (!written) TellFailure(user, path, error);
}

void ExportAllCovers(UserInteraction& user, QWidget* parent,
                     const std::vector<const FilmDocument*>& films, const PageSize& page) {
    if (films.empty()) return;
    const QString pdf = FilterOf(kFormats[0]);
    QString path = user.SaveFileName(
        parent, CoverExport::tr("Exporter tous les films ouverts"),
        Suggested(user.Folders(), *films.front(), CoverExport::tr("jaquettes"), "pdf"), pdf,
        nullptr);
    if (path.isEmpty()) return;
    user.Folders().Used(FileKind::Export, path);
    // Without a known suffix the call has already added ".pdf". A suffix of another format is kept
    // and followed by it: "films.png" becomes "films.png.pdf".
    if (ExportFormatFor(path, pdf) != ExportFormat::Pdf) path += QStringLiteral(".pdf");

    const int count = int(films.size());
    QProgressDialog progress(QString(), CoverExport::tr("Annuler"), 0, count, parent);
    progress.setWindowTitle(QString::fromUtf8(kAppTitle));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // Otherwise reaching count would close the dialog while Finish still has work to do.
    progress.setAutoClose(false);
    // One job serves the whole document, so the films share page size, style and resolution.
    PdfExport writer(LocalPath(path), Job(page, ExportResolutionDialog::kDefaultDpi));
    std::string error;
    for (int i = 0; i < count; ++i) {
        progress.setLabelText(CoverExport::tr("Exportation de « %1 » (%2 sur %3)")
                                  .arg(films[std::size_t(i)]->Title(), QString::number(i + 1),
                                       QString::number(count)));
        // Set to the pages already done: with 3 films it shows 0, 1, 2, and reaches 3 after the
        // loop.
        progress.setValue(i);
        // The loop holds the event loop up, so a click on the cancel button is only seen once
        // events are processed here.
        QApplication::processEvents();
        // Nothing is written: the writer's temporary goes with it.
        if (progress.wasCanceled()) return;
        if (!writer.AddPage(films[std::size_t(i)]->Doc(), error)) {
            // Hidden first, so the progress dialog does not stay up beside the failure message.
            progress.hide();
            TellFailure(user, path, error);
            return;
        }
    }
    progress.setValue(count);
    if (!writer.Finish(error)) {
        progress.hide();
        TellFailure(user, path, error);
    }
}

}  // namespace velorine
