// The klova-script program's command line: a script from a file or from
// standard input, the strict-mode switch, and its exit statuses.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "script/script_run.h"

namespace {

struct ProgramRun {
    std::string out;
    std::string err;
    // Stays apart from real exit statuses, which run from 0 to 255.
    int status = -1;
};

// A file that cannot be opened gives an empty text.
std::string Contents(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

class KlovaScriptProgram : public testing::Test {
protected:
    // Runs the program with the arguments (a shell word list) and the text on
    // its standard input.
    ProgramRun Run(const std::string& arguments, const std::string& input = "") {
        // The unnamed stream is destroyed at the end of this statement, so the file is written out
        // and closed before the shell opens it.
        std::ofstream("input") << input;
        // The three redirections name files in the current directory, which directory_ has made a
        // fresh temporary folder.
        std::string command = std::string(KLOVA_SCRIPT_PROGRAM) + " " + arguments + " <input >out 2>err";
        int status = std::system(command.c_str());
        // std::system gives a wait status, not an exit status: on Linux an exit with 2 arrives as
        // 512 and has to be unpacked.
        return ProgramRun{Contents("out"), Contents("err"), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

    // Built anew for each test before Run can be called, and changes the working directory, so
    // relative names in the tests stay inside it.
    script_test::ScriptDirectory directory_;
};

const char SCRIPT[] = "create run\nfill 2\nline 1\n";
const char ANSWERS[] = "create Klova1 = 0\nfill = 2\nline 1 = \"line 1\"\n";

TEST_F(KlovaScriptProgram, RunsAFileOrStandardInput) {
    std::ofstream("script.klova") << SCRIPT;
    // No argument and "-" both mean standard input, with or without the switch before them.
    for (const char* arguments : {"script.klova", "", "-", "--no-strict script.klova", "--no-strict -"}) {
        ProgramRun run = Run(arguments, SCRIPT);
        EXPECT_EQ(run.out, ANSWERS) << arguments;
        EXPECT_EQ(run.err, "") << arguments;
        EXPECT_EQ(run.status, 0) << arguments;
    }
}

TEST_F(KlovaScriptProgram, AScriptErrorExitsWithOne) {
    ProgramRun run = Run("", "create run\nfill two\n");
    EXPECT_EQ(run.out, "create Klova1 = 0\n");
    EXPECT_EQ(run.err, "error: line 2: count must be a number, not two\n");
    EXPECT_EQ(run.status, 1);
}

// Status 2 sets a command line or script file that cannot be used apart from status 1, an error
// inside a script that did start.
TEST_F(KlovaScriptProgram, ABadCommandLineExitsWithTwo) {
    struct BadLine {
        const char* arguments;
        std::string error;
    };
    // Follows mistakes in the options; the two unreadable paths are expected without it.
    const std::string seeHelp = "klova-script: see klova-script --help for the options\n";
    for (const BadLine& line :
         {BadLine{"--bogus", "klova-script: unknown option --bogus\n" + seeHelp},
          BadLine{"a.klova b.klova", "klova-script: one script at a time: a.klova and b.klova\n" + seeHelp},
          BadLine{"missing.klova", "klova-script: cannot read missing.klova: No such file or directory\n"},
          BadLine{".", "klova-script: cannot read .: Is a directory\n"}}) {
        ProgramRun run = Run(line.arguments);
        EXPECT_EQ(run.out, "") << line.arguments;
        EXPECT_EQ(run.err, line.error) << line.arguments;
        EXPECT_EQ(run.status, 2) << line.arguments;
    }
}

TEST_F(KlovaScriptProgram, HelpPrintsTheUsageAndExitsWithZero) {
    for (const char* help : {"--help", "-h", "--no-strict --help"}) {
        ProgramRun run = Run(help);
        // rfind from position 0 can match just at the start, so this checks the first line and
        // leaves the rest of the help free to change.
        EXPECT_EQ(run.out.rfind("usage: klova-script [--no-strict] [FILE | -]\n", 0), 0u) << help << ": " << run.out;
        EXPECT_EQ(run.err, "") << help;
        EXPECT_EQ(run.status, 0) << help;
    }
}

// The first line's answer is kept although the second fails, and the error names the folder, not
// the file alone.
TEST_F(KlovaScriptProgram, AScreenshotIntoAMissingFolderIsOneLineOfError) {
    ProgramRun run = Run("", "create run\nscreenshot missing/shot.png\n");
    EXPECT_EQ(run.out, "create Klova1 = 0\n");
    EXPECT_EQ(run.err, "error: line 2: cannot write missing/shot.png: there is no folder missing\n");
    EXPECT_EQ(run.status, 1);
}

}  // namespace
