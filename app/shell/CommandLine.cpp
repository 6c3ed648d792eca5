#include "app/shell/CommandLine.h"

namespace velorine {

namespace {

constexpr const char* kLanguageSwitch = "--language=";

bool Named(const QString& flag, const char* name) {
    return flag.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool KnownSwitch(const QString& flag) {
    for (const char* name :
         {"p", "pt", "dde", "Automation", "Embedding", "Unregister", "Unregserver", "calibrate"})
        if (Named(flag, name)) return true;
    return false;
}

void ParseFlag(const QString& flag, CommandLineInfo& info) {
    if (Named(flag, "pt"))
        info.m_nShellCommand = CommandLineInfo::FilePrintTo;
    else if (Named(flag, "p"))
        info.m_nShellCommand = CommandLineInfo::FilePrint;
    else if (Named(flag, "Unregister") || Named(flag, "Unregserver"))
        info.m_nShellCommand = CommandLineInfo::AppUnregister;
    else if (Named(flag, "dde"))
        info.m_nShellCommand = CommandLineInfo::FileDDE;
    else if (Named(flag, "Embedding"))
        info.m_bRunEmbedded = true;
    else if (Named(flag, "Automation"))
        info.m_bRunAutomated = true;
    else if (Named(flag, "calibrate"))
        info.m_nShellCommand = CommandLineInfo::PrintCalibration;
}

void ParseNotFlag(const QString& param, CommandLineInfo& info) {
    if (info.m_strFileName.isEmpty()) info.m_strFileName = param;
}

// One of the arguments "pt" takes as they come.
void ParsePrintToArgument(const QString& param, CommandLineInfo& info) {
    if (info.m_strFileName.isEmpty()) {
        info.m_strFileName = param;
        return;
    }
    QString* const fields[] = {&info.m_strPrinterName, &info.m_strDriverName, &info.m_strPortName};
    *fields[info.m_nPrintToArguments++] = param;
}

}  // namespace

CommandLineInfo ParseCommandLine(const QStringList& arguments) {
    CommandLineInfo info;
    bool printTo = false;  // the arguments of "pt" are being taken
    for (const QString& argument : arguments) {
        if (printTo) {
            ParsePrintToArgument(argument, info);
            printTo = info.m_nPrintToArguments < 3;
            continue;
        }
        if (argument.startsWith(QLatin1String(kLanguageSwitch))) {
            info.m_strLanguage = argument.mid(int(qstrlen(kLanguageSwitch)));
            continue;
        }
        const QString flag = argument.mid(1);
        if (argument.startsWith('-') || (argument.startsWith('/') && KnownSwitch(flag))) {
            ParseFlag(flag, info);
            printTo = Named(flag, "pt") && info.m_nPrintToArguments == 0;
        } else {
            ParseNotFlag(argument, info);
        }
    }
    return info;
}

}  // namespace velorine
