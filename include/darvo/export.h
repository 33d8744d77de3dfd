#pragma once
// Marks the library's entry points: C linkage, visible outside the shared object.
#if defined(_WIN32)
#define DARVO_EXPORT extern "C" __declspec(dllexport)
#else
#define DARVO_EXPORT extern "C" __attribute__((visibility("default")))
#endif
