/*
 * Slips a proxy between Qt's file dialog and its file system model, so that sizes, dates and a
 * folder's kind come out through the default QLocale and the program's translations, while other
 * cells keep the source's text. SpeakInterfaceLanguage installs the proxy, enlarges the dialog,
 * then sets the column widths from sample texts made by the same formatting calls.
 */
#include "app/dialogs/FileDialogWords.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace velorine {

namespace {

// The columns of QFileSystemModel.
enum Column { kName, kSize, kType, kDateModified };

class LanguageFileModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Only displayed text is replaced; other roles, and a source that is no QFileSystemModel,
        // pass straight through.
        if (role != Qt::DisplayRole || !files) return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
            case kSize:
                if (files->isDir(source)) break;
                return QLocale().formattedDataSize(files->size(source));
            case kType:
                if (!files->isDir(source)) break;
                return QCoreApplication::translate("FileDialog", "Dossier");
            case kDateModified:
                return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
            default:
                break;
        }
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

void SpeakInterfaceLanguage(QFileDialog& dialog) {
    // Parented to the dialog, which therefore deletes the proxy with itself.
    dialog.setProxyModel(new LanguageFileModel(&dialog));
    dialog.resize(dialog.sizeHint().expandedTo(QSize(760, 480)));
    // The detail view's columns wide enough for what they now hold.
    if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const QFontMetrics metrics = view->fontMetrics();
        const int padding = metrics.averageCharWidth() * 3;
        // As wide as a size, a kind and a date of the language.
        const QLocale locale;
        // 888 * 1024 + 900 bytes is 888.88 KiB at the default two decimals: as many digits as a
        // size of that unit commonly shows.
        const QString size = locale.formattedDataSize(888 * 1024 + 900);
        const QString kind = QCoreApplication::translate("FileDialog", "document texte brut");
        const QString date =
            locale.toString(QDateTime(QDate(2088, 12, 28), QTime(18, 58)), QLocale::ShortFormat);
        view->header()->resizeSection(kSize, metrics.horizontalAdvance(size) + padding);
        view->header()->resizeSection(kType, metrics.horizontalAdvance(kind) + padding);
        view->header()->resizeSection(kDateModified, metrics.horizontalAdvance(date) + padding);
    }
}

}  // namespace velorine
