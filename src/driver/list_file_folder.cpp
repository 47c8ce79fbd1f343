/*
 * Adds advice to the host's text when the list file could not be opened, and passes every other
 * refusal's text through unchanged. The advice comes from looking at the folder at that moment.
 */
#include "driver/list_file_folder.h"

#include <filesystem>
#include <system_error>

#include "host/errors.h"
#include "platform/common/kernel/temporary_folder.h"

namespace driver {
namespace {

std::string ListFileFolderNote() {
    namespace kernel = platform::kernel;
    const std::filesystem::path folder = kernel::TempFilesFolder();
    const std::string variable = kernel::TEMP_FOLDER_VARIABLE;
    const std::string where = "the list files are made in " + folder.string() + " (" + variable + ")";
    // With an error code passed in, a failed look at the folder does not throw, and the host's
    // text still reaches the caller.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    // Existence is tested first, since a missing path is no directory either and would get the
    // wrong advice.
    if (!std::filesystem::exists(status))
        return where + ", which does not exist: make that folder, or set " + variable + " to one that does";
    if (!std::filesystem::is_directory(status))
        return where + ", which is no folder: set " + variable + " to a folder";
    return where + ": see that it can be written, or set " + variable + " to a folder that can";
}

}  // namespace

std::string CreationRefusalText(LONG answer, const std::string& hostText) {
    if (answer != ERR_OPEN_LIST_FILE) return hostText;
    return hostText + ": " + ListFileFolderNote();
}

}  // namespace driver
