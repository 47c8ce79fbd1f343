// Runs a script in-process inside a directory of its own, which is also where
// the list files go, and gives back what it printed in a form that compares
// from run to run: the directory reads $DIR and every list file's unique
// part reads ??????.
#pragma once

#include <filesystem>
#include <string>

#include "script/script_runner.h"
#include "platform/common/kernel/temporary_folder.h"

namespace script_test {

struct ScriptRun {
    std::string out;
    std::string err;
    int status = 0;

    // The standard output, then "--- stderr" and the standard error when
    // there is any, then "--- exit N" when N is not 0.
    std::string Transcript() const;
};

// The working directory and TMPDIR for one run; removed afterwards.
class ScriptDirectory {
public:
    ScriptDirectory();
    ScriptDirectory(const ScriptDirectory&) = delete;
    ScriptDirectory& operator=(const ScriptDirectory&) = delete;
    ~ScriptDirectory();

    const std::filesystem::path& Path() const { return directory_.Path(); }
    ScriptRun Run(const std::string& script, bool strict = true) const;
    ScriptRun Run(const std::string& script, const script::RunOptions& options) const;

private:
    platform::kernel::TemporaryFolder directory_{"klova-script"};
    platform::kernel::TempFolderSetting tmpdir_{directory_.Path()};
    std::filesystem::path previousDirectory_;
};

// Runs the script in a fresh directory.
ScriptRun RunScriptText(const std::string& script, bool strict = true);

}  // namespace script_test
