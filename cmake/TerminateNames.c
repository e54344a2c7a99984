/* Release builds: the C++ library's terminate message names an uncaught exception's type
   without demangling it. The demangler and the printf it needs would be the largest part
   of the run-time in a GUI program that has no console to print to. */
#include <stddef.h>

char* __wrap___cxa_demangle(const char* mangled, char* buffer, size_t* length, int* status);

char* __wrap___cxa_demangle(const char* mangled, char* buffer, size_t* length, int* status) {
  (void)mangled;
  (void)buffer;
  (void)length;
  if (status) *status = -2; /* "not a valid name": the caller prints it as it is */
  return NULL;
}
