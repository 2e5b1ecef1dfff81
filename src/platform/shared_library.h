// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Libraries the program opens when a feature first needs them rather than at its start: a run
// that never reads a sound file or detects beats maps none of their pages.
#include <dlfcn.h>

#include <string>

namespace quillon {

// Opens soname for the life of the process; null, and why in why, when it cannot be opened.
inline void* OpenSharedLibrary(const char* soname, std::string& why) {
  void* h = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    const char* e = dlerror();
    why = e ? e : std::string(soname) + " cannot be opened";
  }
  return h;
}

// The function name of an opened library into f: whether the library has it.
template <class F>
bool TakeFunction(void* library, const char* name, F& f) {
  f = reinterpret_cast<F>(dlsym(library, name));
  return f != nullptr;
}

}  // namespace quillon
