#include "list_file_directory.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fuzz {
namespace {

std::string& Directory() {
    static std::string directory;
    return directory;
}

void RemoveDirectory() {
    std::filesystem::remove_all(Directory());
}

}  // namespace

void UseOwnListFileDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "klova-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    Directory() = pattern;
    ::setenv("TMPDIR", pattern.c_str(), 1);
    std::atexit(RemoveDirectory);
}

const std::string& ListFileDirectory() {
    return Directory();
}

void ExpectNoListFiles() {
    for (const auto& entry : std::filesystem::directory_iterator(Directory()))
        Broken("the list file " + entry.path().string() + " outlived its control");
}

void Broken(const std::string& what) {
    std::fprintf(stderr, "klova fuzzer: %s\n", what.c_str());
    std::abort();
}

}  // namespace fuzz
