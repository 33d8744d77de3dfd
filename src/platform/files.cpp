#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/errors.h"

namespace darvo::files {

bool taken(const std::string& path) {
    std::error_code ec;
    const auto st = std::filesystem::symlink_status(std::filesystem::path(path), ec);
    return !ec && st.type() != std::filesystem::file_type::not_found;
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(path), ec);
}

bool placeWithoutReplacing(const std::string& from, const std::string& to) {
#ifdef _WIN32
    std::error_code ec;
    if (taken(to)) return false;
    std::filesystem::rename(from, to, ec);
    if (ec) throw Error("Não foi possível gravar o arquivo " + to + ": " + ec.message() + ".");
    return true;
#else
    // A hard link is made only where nothing is, and never follows a link at the new name.
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST) return false;
#ifdef RENAME_NOREPLACE
        // A file system without hard links: the same promise from the rename.
        if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS) {
            if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
            if (errno == EEXIST) return false;
        }
#endif
        throw Error("Não foi possível gravar o arquivo " + to + ": " + std::strerror(errno) + ".");
    }
    ::unlink(from.c_str());
    return true;
#endif
}

void removeQuietly(const std::string& path) noexcept {
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(path), ec);
}

}  // namespace darvo::files
