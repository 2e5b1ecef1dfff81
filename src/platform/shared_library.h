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

// A library's table of functions, or why it could not be had.
template <class Table>
struct OpenedLibrary {
  Table table{};
  bool ok = false;
  std::string why;
  // The table, or null; why (when asked for) says what is missing.
  const Table* get(const char** whyOut) const {
    if (whyOut) *whyOut = why.c_str();
    return ok ? &table : nullptr;
  }
};

// Opens soname for the life of the process and fills its table with take(library, table), which
// answers whether every function was there; a library without one "lacks " + lacks.
template <class Table, class Take>
OpenedLibrary<Table> OpenLibrary(const char* soname, const char* lacks, Take&& take) {
  OpenedLibrary<Table> o;
  void* h = OpenSharedLibrary(soname, o.why);
  if (!h) return o;
  o.ok = take(h, o.table);
  if (!o.ok) o.why = std::string(soname) + " lacks " + lacks;
  return o;
}

}  // namespace quillon
