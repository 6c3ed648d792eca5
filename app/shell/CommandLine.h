// The command line of the program: an optional film file and the switches a desktop shell passes.
//
// A switch starts with '-' or '/', its name compared without regard to ASCII case. Since an
// absolute path also starts with '/', an argument starting with '/' is a switch only when its
// name is one of the switches below; any other such argument is a path. The first argument that
// is not a switch is the file name. "pt" takes the arguments after it as they come, whatever
// they start with: the file name when none came before it, then the printer, driver and port.
// "--language=CODE" chooses the interface's language over the environment's.
#pragma once

#include <QString>
#include <QStringList>

namespace velorine {

struct CommandLineInfo {
    // PrintCalibration: "calibrate", the printer's calibration page on the default printer.
    enum ShellCommand {
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppUnregister,
        PrintCalibration
    };
    ShellCommand m_nShellCommand = FileOpen;
    bool m_bRunEmbedded = false;   // "Embedding"
    bool m_bRunAutomated = false;  // "Automation"
    QString m_strFileName;
    QString m_strPrinterName;
    QString m_strDriverName;
    QString m_strPortName;
    // How many of the printer, driver and port the command line gave "pt" (0 to 3).
    int m_nPrintToArguments = 0;
    // The language asked for by "--language=CODE"; empty: the environment's.
    QString m_strLanguage;
};

// arguments without the program's own name.
CommandLineInfo ParseCommandLine(const QStringList& arguments);

}  // namespace velorine
