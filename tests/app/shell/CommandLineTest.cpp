// Parsing the command line: switches by '-' or '/', a path that starts with '/', the print
// switches and their arguments.
#include <gtest/gtest.h>

#include "QStringPrinting.h"
#include "app/shell/CommandLine.h"

using namespace velorine;

namespace {

using Command = CommandLineInfo::ShellCommand;

TEST(CommandLineTest, Table) {
    struct Case {
        QStringList arguments;
        Command command;
        QString file, printer, driver, port;
        int printToArguments = 0;
    };
    const Case cases[] = {
        {{}, Command::FileOpen, "", "", "", ""},
        {{"/home/léa/Le Voyage.Film"}, Command::FileOpen, "/home/léa/Le Voyage.Film", "", "", ""},
        {{"voyage.Film", "autre.Film"}, Command::FileOpen, "voyage.Film", "", "", ""},
        {{"/p", "/films/a.Film"}, Command::FilePrint, "/films/a.Film", "", "", ""},
        {{"-P", "a.Film"}, Command::FilePrint, "a.Film", "", "", ""},
        {{"/pt", "a.Film", "Bureau", "pilote", "lp0"},
         Command::FilePrintTo,
         "a.Film",
         "Bureau",
         "pilote",
         "lp0",
         3},
        // The arguments of "pt" as they come, switch-like or empty.
        {{"/pt", "a.Film", "-o", "DRV", "PORT"},
         Command::FilePrintTo,
         "a.Film",
         "-o",
         "DRV",
         "PORT",
         3},
        {{"/pt", "a.Film", "/p", "", "/dev/lp0", "b.Film"},
         Command::FilePrintTo,
         "a.Film",
         "/p",
         "",
         "/dev/lp0",
         3},
        {{"a.Film", "-PT", "Bureau"}, Command::FilePrintTo, "a.Film", "Bureau", "", "", 1},
        {{"-pt", "a.Film"}, Command::FilePrintTo, "a.Film", "", "", "", 0},
        {{"/dde"}, Command::FileDDE, "", "", "", ""},
        {{"/calibrate"}, Command::PrintCalibration, "", "", "", ""},
        {{"-Calibrate", "a.Film"}, Command::PrintCalibration, "a.Film", "", "", ""},
        {{"-unregister"}, Command::AppUnregister, "", "", "", ""},
        {{"/Unregserver", "a.Film"}, Command::AppUnregister, "a.Film", "", "", ""},
        // Unknown switches starting with '-' are dropped; with '/', they are paths.
        {{"-x", "a.Film"}, Command::FileOpen, "a.Film", "", "", ""},
        {{"/pdf"}, Command::FileOpen, "/pdf", "", "", ""},
        {{"/P/a.Film"}, Command::FileOpen, "/P/a.Film", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLineInfo info = ParseCommandLine(c.arguments);
        EXPECT_EQ(info.m_nShellCommand, c.command);
        EXPECT_EQ(info.m_strFileName, c.file);
        EXPECT_EQ(info.m_strPrinterName, c.printer);
        EXPECT_EQ(info.m_strDriverName, c.driver);
        EXPECT_EQ(info.m_strPortName, c.port);
        EXPECT_EQ(info.m_nPrintToArguments, c.printToArguments);
    }
}

TEST(CommandLineTest, EmbeddingAndAutomationAreFlags) {
    const CommandLineInfo info = ParseCommandLine({"/Embedding", "-automation"});
    EXPECT_TRUE(info.m_bRunEmbedded);
    EXPECT_TRUE(info.m_bRunAutomated);
    EXPECT_EQ(info.m_nShellCommand, Command::FileOpen);
    EXPECT_TRUE(info.m_strFileName.isEmpty());
}

}  // namespace
