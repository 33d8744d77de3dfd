#pragma once
// Loads the library at run time, as the ERP's executable does (dlopen; LoadLibrary on Windows).
#include <string>

namespace darvo::host {

class LoadedLibrary {
public:
    explicit LoadedLibrary(const std::string& path);
    ~LoadedLibrary();
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    // The address of an exported entry point; throws darvo::Error when it is missing.
    void* symbol(const char* name) const;
    template <class Fn>
    Fn entry(const char* name) const { return reinterpret_cast<Fn>(symbol(name)); }
    void unload();
    bool loaded() const { return handle_ != nullptr; }

private:
    void* handle_ = nullptr;
    std::string path_;
};

// The library beside the host executable, else the one of the build tree.
std::string defaultLibraryPath();

}  // namespace darvo::host
