#include "script/script_run.h"

#include <unistd.h>

#include <cstdlib>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "script/script_runner.h"

namespace script_test {
namespace {

std::string Normalised(std::string text, const std::filesystem::path& directory) {
    const std::string dir = directory.string();
    for (std::size_t at; (at = text.find(dir)) != std::string::npos;) text.replace(at, dir.size(), "$DIR");
    static const std::regex listFile(R"(~KLOVA[A-Za-z0-9]{6}\.TMP)");
    return std::regex_replace(text, listFile, "~KLOVA??????.TMP");
}

}  // namespace

std::string ScriptRun::Transcript() const {
    std::string transcript = out;
    if (!err.empty()) transcript += "--- stderr\n" + err;
    if (status != 0) transcript += "--- exit " + std::to_string(status) + "\n";
    return transcript;
}

ScriptDirectory::ScriptDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "klova-script-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a directory for a script");
    path_ = pattern;
    previousDirectory_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
    if (const char* tmpdir = std::getenv("TMPDIR")) {
        hadTmpdir_ = true;
        previousTmpdir_ = tmpdir;
    }
    ::setenv("TMPDIR", path_.c_str(), 1);
}

ScriptDirectory::~ScriptDirectory() {
    std::filesystem::current_path(previousDirectory_);
    if (hadTmpdir_)
        ::setenv("TMPDIR", previousTmpdir_.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

ScriptRun ScriptDirectory::Run(const std::string& script, bool strict) const {
    std::istringstream in(script);
    std::ostringstream out, err;
    ScriptRun run;
    run.status = script::RunScript(in, out, err, script::RunOptions{strict});
    run.out = Normalised(out.str(), path_);
    run.err = Normalised(err.str(), path_);
    return run;
}

ScriptRun RunScriptText(const std::string& script, bool strict) {
    return ScriptDirectory().Run(script, strict);
}

}  // namespace script_test
