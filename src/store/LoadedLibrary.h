// A function of a C library that Qt's database driver has loaded already:
// SQLite's for the search's folding, libpq's for the bulk load, so that the
// store links neither library of its own.
//
//   auto exec = loadedFunction<decltype(&PQexec)>("libpq.so.5", "PQexec");
//   if (!exec) ...;  // no such library loaded, or no such function in it
//
// Internal to the store; not part of its interface.
#pragma once

namespace zentarile::store {

// The function `name` of the library `soname`, or nullptr.
void* loadedSymbol(const char* soname, const char* name);

template <class Function>
Function loadedFunction(const char* soname, const char* name) {
  return reinterpret_cast<Function>(loadedSymbol(soname, name));
}

}  // namespace zentarile::store
