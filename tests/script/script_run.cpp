/*
 * Runs a script against string streams and makes its output comparable. ScriptDirectory enters its
 * temporary folder on construction and goes back on destruction, and Run passes both outputs
 * through Normalised before returning them. The working directory belongs to the whole process, so
 * two of these must not overlap on different threads.
 */
#include "script/script_run.h"

#include <regex>
#include <sstream>


namespace script_test {
namespace {

std::string Normalised(std::string text, const std::filesystem::path& directory) {
    const std::string dir = directory.string();
    // Ends because "$DIR" does not contain the absolute path it replaces.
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

ScriptDirectory::ScriptDirectory() : previousDirectory_(std::filesystem::current_path()) {
    std::filesystem::current_path(Path());
}

// Back out of the directory before it is removed.
ScriptDirectory::~ScriptDirectory() {
    std::filesystem::current_path(previousDirectory_);
}

ScriptRun ScriptDirectory::Run(const std::string& script, bool strict) const {
    return Run(script, script::RunOptions{strict, {}});
}

ScriptRun ScriptDirectory::Run(const std::string& script, const script::RunOptions& options) const {
    std::istringstream in(script);
    std::ostringstream out, err;
    ScriptRun run;
    run.status = script::RunScript(in, out, err, options);
    run.out = Normalised(out.str(), Path());
    run.err = Normalised(err.str(), Path());
    return run;
}

ScriptRun RunScriptText(const std::string& script, bool strict) {
    // The temporary directory lasts until Run has returned its copy of the texts.
    return ScriptDirectory().Run(script, strict);
}

}  // namespace script_test
