#include "app/shell/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <utility>
#include <vector>

namespace velorine {

namespace {

constexpr const char* kFrench = "fr";
constexpr const char* kEnglish = "en";
constexpr const char* kPrefix = "velorine_";

// The language of a locale name: "fr_FR.UTF-8@euro" is "fr_FR"; empty for "C" and "POSIX",
// which name none.
QString LanguageOfLocale(const QString& locale) {
    QString name = locale.section(u'.', 0, 0).section(u'@', 0, 0).trimmed();
    if (name == QLatin1String("C") || name == QLatin1String("POSIX")) return {};
    return name;
}

// The code among available for a language ("pt_BR", then "pt"), empty for none.
QString Match(const QString& language, const QStringList& available) {
    for (const QString& code : available)
        if (code.compare(language, Qt::CaseInsensitive) == 0) return code;
    const QString base = language.section(u'_', 0, 0);
    for (const QString& code : available)
        if (code.compare(base, Qt::CaseInsensitive) == 0) return code;
    return {};
}

// The program's words where they differ from Qt's translators', asked before them: a letter
// for the keyboard, and in French "Afficher" rather than their "Montrer". The words are the
// program's own texts, in the program's translation when there is one.
class OwnWords : public QTranslator {
public:
    // program: the program's translations, the language's first.
    explicit OwnWords(std::vector<const QTranslator*> program) : program_(std::move(program)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        (void)disambiguation;
        (void)n;
        if (qstrcmp(context, "QMessageBox") != 0) return {};
        if (qstrcmp(sourceText, "Show Details...") == 0)
            return Own(QT_TRANSLATE_NOOP("QtWords", "&Afficher les détails..."));
        if (qstrcmp(sourceText, "Hide Details...") == 0)
            return Own(QT_TRANSLATE_NOOP("QtWords", "&Masquer les détails..."));
        return {};
    }

private:
    QString Own(const char* text) const {
        for (const QTranslator* translation : program_)
            if (QString translated = translation->translate("QtWords", text); !translated.isEmpty())
                return translated;
        return QString::fromUtf8(text);
    }
    std::vector<const QTranslator*> program_;
};

// What SetInterfaceLanguage installed, taken away by the next call.
struct Installed {
    QString language = QString::fromLatin1(kFrench);
    std::vector<std::unique_ptr<QTranslator>> translators;
};
Installed& Current() {
    static Installed installed;
    return installed;
}

// The locale of the language: France's for French, as the program has always had it; for
// another, the system's when it speaks it (an English user in Britain keeps British dates),
// else the language's own.
QLocale LocaleFor(const QString& language) {
    if (language == QLatin1String(kFrench)) return QLocale(QLocale::French, QLocale::France);
    const QLocale system = QLocale::system();
    const QLocale wanted(language);
    return system.language() == wanted.language() ? system : wanted;
}

}  // namespace

QStringList AvailableLanguages(const QStringList& folders) {
    QStringList codes{QString::fromLatin1(kFrench)};
    for (const QString& folder : folders) {
        const QStringList files =
            QDir(folder).entryList({QString::fromLatin1(kPrefix) + "*.qm"}, QDir::Files);
        for (const QString& file : files) {
            const QString code = file.mid(int(qstrlen(kPrefix))).chopped(3);
            if (!code.isEmpty() && !codes.contains(code)) codes << code;
        }
    }
    return codes;
}

QString LanguageFromEnvironment(const std::function<QString(const char*)>& getenv,
                                const QStringList& available) {
    const QString french = QString::fromLatin1(kFrench), english = QString::fromLatin1(kEnglish);
    // A list of languages in order of preference, as gettext reads it.
    if (const QString list = getenv("LANGUAGE"); !list.isEmpty()) {
        for (const QString& entry : list.split(u':', Qt::SkipEmptyParts)) {
            const QString language = LanguageOfLocale(entry);
            if (language.isEmpty()) continue;
            if (const QString code = Match(language, available); !code.isEmpty()) return code;
        }
        return english;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = getenv(variable);
        if (value.isEmpty()) continue;
        const QString language = LanguageOfLocale(value);
        if (language.isEmpty()) return french;
        const QString code = Match(language, available);
        return code.isEmpty() ? english : code;
    }
    return french;
}

QString ChooseLanguage(const QString& asked, const QStringList& available) {
    if (asked.isEmpty())
        return LanguageFromEnvironment([](const char* name) { return qEnvironmentVariable(name); },
                                       available);
    const QString language = LanguageOfLocale(asked);
    if (language.isEmpty()) return QString::fromLatin1(kFrench);
    const QString code = Match(language, available);
    return code.isEmpty() ? QString::fromLatin1(kEnglish) : code;
}

bool SetInterfaceLanguage(const QString& language, const QStringList& folders) {
    Installed& current = Current();
    for (const auto& translator : current.translators)
        QCoreApplication::removeTranslator(translator.get());
    current.translators.clear();
    current.language = language;

    bool complete = true;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto qt = std::make_unique<QTranslator>();
    // Qt's own texts are English: another language needs Qt's translation.
    if (qt->load(QStringLiteral("qtbase_") + language, qtFolder))
        current.translators.push_back(std::move(qt));
    else if (language != QLatin1String(kEnglish))
        complete = false;

    // The program's translation, over the English one for another language: what a translation
    // lacks is said in English rather than in the French of the sources.
    std::vector<const QTranslator*> program;
    const auto load = [&](const QString& code) {
        auto translator = std::make_unique<QTranslator>();
        for (const QString& folder : folders)
            if (translator->load(QString::fromLatin1(kPrefix) + code, folder)) {
                program.insert(program.begin(), translator.get());
                current.translators.push_back(std::move(translator));
                return true;
            }
        return false;
    };
    if (language != QLatin1String(kFrench)) {
        if (language != QLatin1String(kEnglish)) load(QString::fromLatin1(kEnglish));
        if (!load(language)) complete = false;
    }
    current.translators.push_back(std::make_unique<OwnWords>(std::move(program)));
    // Installed in this order, asked in the reverse one: the program's own words first.
    for (const auto& translator : current.translators)
        QCoreApplication::installTranslator(translator.get());
    QLocale::setDefault(LocaleFor(language));
    return complete;
}

QString InterfaceLanguage() { return Current().language; }

}  // namespace velorine
