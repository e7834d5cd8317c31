// A function of a C library that Qt's database driver has loaded already:
// SQLite's for the search's folding, libpq's for the bulk load, so that the
// store links neither library of its own.
//
//   auto exec = libpqFunction<decltype(&PQexec)>("PQexec");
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

// The two libraries the store calls: SQLite's and libpq.
template <class Function>
Function sqliteFunction(const char* name) {
  return loadedFunction<Function>("libsqlite3.so.0", name);
}
template <class Function>
Function libpqFunction(const char* name) {
  return loadedFunction<Function>("libpq.so.5", name);
}

}  // namespace zentarile::store
