/*
 * Opens a shared library, looks up its entry points by name and closes it with the object. A
 * failed load or a missing entry point throws an Error.
 */
#include "library_loader.h"

#include <dlfcn.h>

#include <filesystem>

#include <QCoreApplication>

#include "platform/errors.h"

namespace darvo::host {

LoadedLibrary::LoadedLibrary(const std::string& path) : path_(path) {
    // RTLD_NOW resolves every function at load time, so an unresolved one fails here and not at
    // its first call.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) throw Error("cannot load the library " + path + ": " + dlerror());
}

LoadedLibrary::~LoadedLibrary() { unload(); }

void* LoadedLibrary::symbol(const char* name) const {
    if (!handle_) throw Error(std::string("the library is not loaded (asked for ") + name + ")");
    dlerror();
    void* address = dlsym(handle_, name);
    if (!address) throw Error("the library " + path_ + " has no entry point " + name);
    return address;
}

void LoadedLibrary::unload() {
    if (handle_) dlclose(handle_);
    // Makes a second unload, or the destructor after one, do nothing.
    handle_ = nullptr;
}

std::string defaultLibraryPath() {
    namespace fs = std::filesystem;
    // applicationDirPath needs an application object.
    if (QCoreApplication::instance()) {
        fs::path beside = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "libdarvofin.so";
        if (fs::exists(beside)) return beside.string();
    }
    return DARVO_LIBRARY_PATH;
}

}  // namespace darvo::host
