#include "app/dialogs/FrenchFileDialog.h"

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

class FrenchFileModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files) return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
            case kSize:
                if (files->isDir(source)) break;
                return QLocale().formattedDataSize(files->size(source));
            case kType:
                if (!files->isDir(source)) break;
                return QStringLiteral("Dossier");
            case kDateModified:
                return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
            default:
                break;
        }
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

void MakeFileDialogFrench(QFileDialog& dialog) {
    dialog.setProxyModel(new FrenchFileModel(&dialog));
    dialog.resize(dialog.sizeHint().expandedTo(QSize(760, 480)));
    // The detail view's columns wide enough for what they now hold.
    if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const QFontMetrics metrics = view->fontMetrics();
        const int padding = metrics.averageCharWidth() * 3;
        view->header()->resizeSection(kSize, metrics.horizontalAdvance("888,8 Kio") + padding);
        view->header()->resizeSection(kType,
                                      metrics.horizontalAdvance("document texte brut") + padding);
        view->header()->resizeSection(kDateModified,
                                      metrics.horizontalAdvance("88/88/8888 88:88") + padding);
    }
}

}  // namespace velorine
