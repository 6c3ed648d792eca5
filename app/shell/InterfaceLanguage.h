// The language the interface speaks: French, the source of every text, or a language the
// program has a translation for (translations/velorine_CODE.ts, compiled beside the program).
// It follows the user's preferences as desktop programs do: LANGUAGE (a list, the first entry
// with a translation), then LC_ALL, LC_MESSAGES and LANG; English for a language without a
// translation, French where the locale names no language ("C", "POSIX"). Qt's own dialogs and
// buttons and the C library's reasons follow it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>


namespace velorine {

// The languages folders hold a translation for, by code ("en", "pt_BR"), French first.
QStringList AvailableLanguages(const QStringList& folders);

// The language of the environment's variables (getenv gives a variable's value, empty for
// none), among available.
QString LanguageFromEnvironment(const std::function<QString(const char*)>& getenv,
                                const QStringList& available);
// The same for a language asked for by name (a code or a locale: "en", "fr_FR.UTF-8"), English
// for one without a translation; the environment's when asked is empty.
QString ChooseLanguage(const QString& asked, const QStringList& available);

// The interface in language from now on: the program's translation found in folders (above
// the English one, which says what it lacks), Qt's own, the default locale (dates, sizes and
// numbers) and the C library's reasons. What an earlier call installed is taken away first. Returns whether every translation the language needs was
// found (French needs Qt's alone). Call before any window is made; the program's texts are
// translated as they are made.
bool SetInterfaceLanguage(const QString& language, const QStringList& folders);
// The language set last ("fr" before any).
QString InterfaceLanguage();

}  // namespace velorine
