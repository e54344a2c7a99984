/* Release builds of the shipped programs: the run-time's thread support (the lock of the
   exception unwinder's frame tables, the emulated thread-local data) makes its locks with
   CreateSemaphoreW, which Windows 95/98/Me do not implement: there the call fails and the
   lock is none. The programs give the run-time's call its ANSI counterpart instead: this
   defines the import the run-time's objects call through, so the import library's entry
   for it is never linked. */
#include <windows.h>

static HANDLE WINAPI CreateSemaphoreAnsi(LPSECURITY_ATTRIBUTES attributes, LONG initial, LONG maximum,
                                         LPCWSTR name) {
  char ansi[MAX_PATH];
  if (name && !WideCharToMultiByte(CP_ACP, 0, name, -1, ansi, sizeof ansi, NULL, NULL)) return NULL;
  return CreateSemaphoreA(attributes, initial, maximum, name ? ansi : NULL);
}

#ifdef _WIN64
#define CREATE_SEMAPHORE_IMPORT "__imp_CreateSemaphoreW"
#else
#define CREATE_SEMAPHORE_IMPORT "__imp__CreateSemaphoreW@16"
#endif
HANDLE(WINAPI* const CreateSemaphoreImport)(LPSECURITY_ATTRIBUTES, LONG, LONG, LPCWSTR) __asm__(
    CREATE_SEMAPHORE_IMPORT) = CreateSemaphoreAnsi;
