#include "app/shell/FrenchUi.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <optional>

namespace velorine {

namespace {

// The program's own words where they differ from Qt's translators', asked before them.
class OwnWords : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        (void)disambiguation;
        (void)n;
        if (qstrcmp(context, "QMessageBox") != 0) return {};
        // A letter for the keyboard, and "Afficher" rather than their "Montrer".
        if (qstrcmp(sourceText, "Show Details...") == 0)
            return QStringLiteral("&Afficher les d\u00e9tails...");
        if (qstrcmp(sourceText, "Hide Details...") == 0)
            return QStringLiteral("&Masquer les d\u00e9tails...");
        return {};
    }
};

}  // namespace

bool InstallFrenchUi(QCoreApplication& app) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Once per run: a second call says what the first found.
    static std::optional<bool> found;
    if (found) return *found;
    auto* loaded = new QTranslator(&app);
    found = loaded->load(QStringLiteral("qtbase_fr"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (*found)
        QCoreApplication::installTranslator(loaded);
    else
        delete loaded;
    QCoreApplication::installTranslator(new OwnWords(&app));
    return *found;
}

}  // namespace velorine
