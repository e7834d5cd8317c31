#include "store/LoadedLibrary.h"

#include <dlfcn.h>

namespace zentarile::store {

void* loadedSymbol(const char* soname, const char* name) {
  if (void* symbol = ::dlsym(RTLD_DEFAULT, name)) return symbol;
  // Qt loads its drivers, and their libraries with them, privately
  // (RTLD_LOCAL): ask that copy itself, without loading another one.
  void* symbol = nullptr;
  if (void* library = ::dlopen(soname, RTLD_LAZY | RTLD_NOLOAD)) {
    symbol = ::dlsym(library, name);
    ::dlclose(library);  // only the reference NOLOAD took; Qt's stays
  }
  return symbol;
}

}  // namespace zentarile::store
