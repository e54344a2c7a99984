/*
 * Collects OutputDebugString text by acting as the debug-output listener. The constructor creates
 * or opens the two named ready events and the shared 4096-byte section, maps the section for
 * reading and starts a thread running Listen. Listen hands out the buffer, waits for data and
 * stores each message with its writer's pid under FLock. Of filters those messages by pid. The
 * destructor stops the thread before the view is unmapped.
 */
#include "DebugOutput.h"

namespace winetest {

namespace {
// The shared buffer of the debug-output protocol: the writer's process id, then the text.
struct DebugBuffer {
  DWORD Pid;
  char Text[4096 - sizeof(DWORD)];
};
} // namespace

DebugOutput::DebugOutput() {
  FBufferReady.reset(CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_BUFFER_READY"));
  FDataReady.reset(CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_DATA_READY"));
  FMapping.reset(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(DebugBuffer),
                                    L"DBWIN_BUFFER"));
  // If any handle is missing, no thread starts, Listening stays false and Of always returns an
  // empty list.
  if (!FBufferReady || !FDataReady || !FMapping) return;
  FView = MapViewOfFile(FMapping.get(), FILE_MAP_READ, 0, 0, sizeof(DebugBuffer));
  if (!FView) return;
  FListening = true;
  FThread = std::thread([this] { Listen(); });
}

DebugOutput::~DebugOutput() {
  if (FThread.joinable()) {
    {
      std::lock_guard<std::mutex> lock(FLock);
      FEnd = true;
    }
    // The listening thread is blocked on this event, so FEnd alone would not wake it; after waking
    // it sees FEnd under the lock and returns, and join can finish.
    SetEvent(FDataReady.get());
    FThread.join();
  }
  if (FView) UnmapViewOfFile(FView);
}

void DebugOutput::Listen() {
  const auto* buffer = static_cast<const DebugBuffer*>(FView);
  for (;;) {
    SetEvent(FBufferReady.get());
    WaitForSingleObject(FDataReady.get(), INFINITE);
    std::lock_guard<std::mutex> lock(FLock);
    if (FEnd) return;
    // strnlen caps the copy at the text field, so a writer that fills the field without a
    // terminating zero still yields a bounded string.
    FTexts.emplace_back(buffer->Pid, std::string(buffer->Text, strnlen(buffer->Text, sizeof(buffer->Text))));
  }
}

std::vector<std::string> DebugOutput::Of(DWORD pid) const {
  std::lock_guard<std::mutex> lock(FLock);
  std::vector<std::string> texts;
  for (const auto& [from, text] : FTexts)
    if (from == pid) texts.push_back(text);
  return texts;
}

} // namespace winetest
