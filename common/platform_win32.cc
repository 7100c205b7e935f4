// The Windows side of the platform layer: native Win32 calls, no POSIX
// layer in between. Names are UTF-8 inside the programs and wide at every
// call of the system; a byte of a name that is no UTF-8 is read as its
// Windows-1252 character.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "common/characters.h"
#include "common/platform.h"

namespace zrk::platform {

namespace {

// How long a file that another program holds open may keep the new file
// from being put in place: a virus scanner or an indexer lets go within a
// moment.
constexpr int kPutInPlaceTries = 20;
constexpr DWORD kPutInPlacePauseMs = 50;
constexpr DWORD kIoChunk = 1 << 20;
// How long a lock file that a program which has just ended still holds is
// waited for.
constexpr int kLockTries = 20;
constexpr DWORD kLockPauseMs = 25;
// The lock file of a working folder. The system deletes it when the
// program that holds it ends, however it ends.
constexpr const wchar_t* kLockFileName = L"/.ZRKLock";

// The file size cap of FileSizeCapForTests; negative when there is none.
std::atomic<int64_t> size_cap_for_tests{-1};

// How much of |wanted| bytes fit under the cap of a test, after the |file|'s
// present size.
size_t RoomUnderCap(HANDLE file, size_t wanted) {
  int64_t cap = size_cap_for_tests.load();
  if (cap < 0) return wanted;
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file, &size)) return wanted;
  if (size.QuadPart >= cap) return 0;
  return static_cast<size_t>(
      std::min<int64_t>(cap - size.QuadPart, static_cast<int64_t>(wanted)));
}

std::wstring Wide(std::string_view text) {
  std::string utf8 = ToUtf8(text);
  if (utf8.empty()) return std::wstring();
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(),
                              static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                      wide.data(), n);
  return wide;
}

std::string Narrow(std::wstring_view wide) {
  if (wide.empty()) return std::string();
  int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(),
                              static_cast<int>(wide.size()), nullptr, 0,
                              nullptr, nullptr);
  std::string text(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                      text.data(), n, nullptr, nullptr);
  return text;
}

std::wstring WidePath(const std::string& path) {
  return Wide(path.empty() ? std::string(".") : path);
}

// The platform header keeps a handle as an integer, so that it needs no
// Windows header.
// NOLINTNEXTLINE(performance-no-int-to-ptr)
HANDLE AsHandle(intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
intptr_t FromHandle(HANDLE handle) {
  return reinterpret_cast<intptr_t>(handle);
}

DWORD AttributesOf(const std::string& path) {
  return GetFileAttributesW(WidePath(path).c_str());
}

// Six characters no other run is likely to pick in the same moment.
std::wstring UniqueSuffix(int attempt) {
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  uint64_t seed = static_cast<uint64_t>(counter.QuadPart) ^
                  (static_cast<uint64_t>(GetCurrentProcessId()) << 20) ^
                  (static_cast<uint64_t>(attempt) * 0x9E3779B97F4A7C15ull);
  constexpr wchar_t kLetters[] =
      L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::wstring suffix;
  for (int i = 0; i < 6; ++i) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    suffix.push_back(kLetters[(seed >> 33) % 62]);
  }
  return suffix;
}

HANDLE OpenForWriting(const std::wstring& path, DWORD access,
                      DWORD disposition) {
  return CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr,
                     disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool HeldByAnother(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
         error == ERROR_ACCESS_DENIED;
}

// Moves |from| to |to| with |flags|, trying again for a short while when
// another program holds one of them open.
bool MoveTrying(const std::string& from, const std::string& to, DWORD flags) {
  std::wstring wide_from = WidePath(from);
  std::wstring wide_to = WidePath(to);
  for (int attempt = 1;; ++attempt) {
    if (MoveFileExW(wide_from.c_str(), wide_to.c_str(), flags)) return true;
    if (attempt == kPutInPlaceTries || !HeldByAnother(GetLastError())) {
      return false;
    }
    Sleep(kPutInPlacePauseMs);
  }
}

bool StandardHandleIsConsole(DWORD which) {
  DWORD mode;
  return GetConsoleMode(GetStdHandle(which), &mode) != 0;
}

void WriteToConsole(DWORD which, std::string_view bytes) {
  std::wstring wide = Wide(bytes);
  HANDLE console = GetStdHandle(which);
  const wchar_t* rest = wide.data();
  size_t left = wide.size();
  while (left > 0) {
    DWORD written = 0;
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(left, 1 << 14));
    if (!WriteConsoleW(console, rest, chunk, &written, nullptr) ||
        written == 0) {
      return;
    }
    rest += written;
    left -= written;
  }
}

// Reads what the officer types at the console, in UTF-8, until a line is
// complete; false at end of input (Ctrl-Z, or a console that gives nothing).
bool ReadTypedLine(std::string* typed) {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  while (typed->find('\n') == std::string::npos) {
    wchar_t buffer[512];
    DWORD got = 0;
    if (!ReadConsoleW(input, buffer, 512, &got, nullptr) || got == 0) {
      return false;
    }
    std::wstring_view text(buffer, got);
    if (text.front() == L'\x1a') return false;
    *typed += Narrow(text);
  }
  return true;
}

// One argument as the program's own start-up code splits its command line
// back into words (backslashes doubled before a quote).
void AppendQuoted(const std::wstring& word, std::wstring* line) {
  if (!word.empty() && word.find_first_of(L" \t\"") == std::wstring::npos) {
    *line += word;
    return;
  }
  line->push_back(L'"');
  size_t backslashes = 0;
  for (wchar_t c : word) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    if (c == L'"')
      line->append(backslashes * 2 + 1, L'\\');
    else
      line->append(backslashes, L'\\');
    backslashes = 0;
    line->push_back(c);
  }
  line->append(backslashes * 2, L'\\');
  line->push_back(L'"');
}

// The program file for |name|: a path as it stands, a bare name looked up
// in the folders of PATH only (never the working folder, where a file of
// that name could have been put).
std::wstring FindProgram(const std::wstring& name) {
  if (name.find_first_of(L"\\/:") != std::wstring::npos) return name;
  DWORD size = GetEnvironmentVariableW(L"PATH", nullptr, 0);
  if (size == 0) return std::wstring();
  std::wstring folders(size, L'\0');
  folders.resize(GetEnvironmentVariableW(L"PATH", folders.data(), size));
  wchar_t found[MAX_PATH * 4];
  DWORD n = SearchPathW(folders.c_str(), name.c_str(), L".exe", MAX_PATH * 4,
                        found, nullptr);
  if (n == 0 || n >= MAX_PATH * 4) return std::wstring();
  return std::wstring(found, n);
}

}  // namespace

EntryKind EntryAt(const std::string& path) {
  DWORD attributes = AttributesOf(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return EntryKind::kMissing;
  // The system finds a name in any letter case; the entry counts only when
  // it is stored in this very spelling, so that the letter-case lookup
  // above keeps the officer's spelling of the files it rewrites, as on
  // POSIX. A name the search cannot check (a folder's "." or a drive) is
  // taken as it stands.
  size_t slash = path.find_last_of("/\\");
  std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  if (!last.empty() && last != "." && last != ".." &&
      last.find_first_of("*?:") == std::string::npos) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(WidePath(path).c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      FindClose(search);
      if (Narrow(found.cFileName) != ToUtf8(last)) return EntryKind::kMissing;
    }
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return EntryKind::kFolder;
  return EntryKind::kFile;
}

EntryKind TargetAt(const std::string& path) { return EntryAt(path); }

bool CanRead(const std::string& path) {
  HANDLE file =
      CreateFileW(WidePath(path).c_str(), GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

bool IsReadOnly(const std::string& path) {
  DWORD attributes = AttributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
         (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

int64_t SizeOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard,
                            &data)) {
    return -1;
  }
  return (static_cast<int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((WidePath(folder) + L"/*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    std::wstring_view name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    names.push_back(Narrow(name));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

bool IsLink(const std::string& path) {
  DWORD attributes = AttributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

std::string RealPathOf(const std::string& path) {
  HANDLE entry =
      CreateFileW(WidePath(path).c_str(), 0,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (entry == INVALID_HANDLE_VALUE) return std::string();
  std::wstring real(MAX_PATH, L'\0');
  DWORD n = 0;
  while (true) {
    n = GetFinalPathNameByHandleW(entry, real.data(),
                                  static_cast<DWORD>(real.size()),
                                  FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (n < real.size()) break;
    real.resize(n + 1);
  }
  CloseHandle(entry);
  if (n == 0) return std::string();
  real.resize(n);
  // The system's own prefix for long paths goes: "\\?\C:\..." is
  // "C:\...", "\\?\UNC\server\..." is "\\server\...".
  std::wstring_view view = real;
  if (view.substr(0, 8) == L"\\\\?\\UNC\\") {
    return "\\\\" + Narrow(view.substr(8));
  }
  if (view.substr(0, 4) == L"\\\\?\\") return Narrow(view.substr(4));
  return Narrow(view);
}

bool CanWriteInFolder(const std::string& folder) {
  return EntryAt(folder) == EntryKind::kFolder;
}

bool ReadWholeFile(const std::string& path, std::string* bytes) {
  bytes->clear();
  HANDLE file =
      CreateFileW(WidePath(path).c_str(), GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size;
  if (GetFileSizeEx(file, &size) && size.QuadPart > 0) {
    bytes->reserve(static_cast<size_t>(size.QuadPart));
  }
  bool ok = true;
  std::string chunk(kIoChunk, '\0');
  while (true) {
    DWORD got = 0;
    if (!ReadFile(file, chunk.data(), kIoChunk, &got, nullptr)) {
      ok = false;
      break;
    }
    if (got == 0) break;
    bytes->append(chunk.data(), got);
  }
  CloseHandle(file);
  if (!ok) bytes->clear();
  return ok;
}

WriteHandle::~WriteHandle() {
  if (IsOpen()) CloseHandle(AsHandle(handle_));
}

bool WriteHandle::CreateBeside(const std::string& target, std::string* temp) {
  size_t slash = target.find_last_of("/\\");
  std::string folder =
      slash == std::string::npos ? "." : target.substr(0, slash);
  std::string base =
      slash == std::string::npos ? target : target.substr(slash + 1);
  const std::wstring stem = Wide(folder + "/." + base + ".");
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::wstring name = stem + UniqueSuffix(attempt);
    HANDLE file = OpenForWriting(name, GENERIC_WRITE, CREATE_NEW);
    if (file != INVALID_HANDLE_VALUE) {
      handle_ = FromHandle(file);
      *temp = Narrow(name);
      return true;
    }
    DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
  }
  return false;
}

bool WriteHandle::CreateNew(const std::string& path) {
  HANDLE file = OpenForWriting(WidePath(path), GENERIC_WRITE, CREATE_NEW);
  if (file == INVALID_HANDLE_VALUE) return false;
  handle_ = FromHandle(file);
  return true;
}

bool WriteHandle::OpenDevice(const std::string& path) {
  HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  handle_ = FromHandle(file);
  return true;
}

bool WriteHandle::OpenForAppending(const std::string& path) {
  // Append access alone: every write goes to the end of the file.
  HANDLE file = OpenForWriting(WidePath(path), FILE_APPEND_DATA, OPEN_ALWAYS);
  if (file == INVALID_HANDLE_VALUE) return false;
  handle_ = FromHandle(file);
  return true;
}

bool WriteHandle::Write(std::string_view bytes) {
  if (!IsOpen()) return false;
  size_t room = RoomUnderCap(AsHandle(handle_), bytes.size());
  bool capped = room < bytes.size();
  bytes = bytes.substr(0, room);
  while (!bytes.empty()) {
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), kIoChunk));
    DWORD written = 0;
    if (!WriteFile(AsHandle(handle_), bytes.data(), chunk, &written, nullptr) ||
        written == 0) {
      return false;
    }
    bytes.remove_prefix(written);
  }
  return !capped;
}

bool WriteHandle::Sync() {
  return IsOpen() && FlushFileBuffers(AsHandle(handle_)) != 0;
}

bool WriteHandle::Close() {
  if (!IsOpen()) return false;
  bool ok = CloseHandle(AsHandle(handle_)) != 0;
  handle_ = kNone;
  return ok;
}

bool PutInPlace(const std::string& temp, const std::string& target) {
  // A file the officer has made read-only stays as it is, at once.
  if (IsReadOnly(target)) return false;
  return MoveTrying(temp, target,
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

// The rename itself is written through to the disk (MOVEFILE_WRITE_THROUGH):
// the folder holds nothing more to wait for.
bool SyncFolder(const std::string&) { return true; }

bool SyncFolderTree(const std::string& folder) {
  for (const std::string& name : FolderEntries(folder)) {
    std::string path = PathIn(folder, name);
    if (EntryAt(path) == EntryKind::kFolder) {
      if (!SyncFolderTree(path)) return false;
      continue;
    }
    HANDLE file = OpenForWriting(WidePath(path), GENERIC_WRITE, OPEN_EXISTING);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool synced = FlushFileBuffers(file) != 0;
    CloseHandle(file);
    if (!synced) return false;
  }
  return true;
}

bool RenameEntry(const std::string& from, const std::string& to) {
  if (EntryAt(from) == EntryKind::kFolder) {
    // A folder takes the place of an empty folder, as on POSIX; Windows
    // moves a folder only to a free name.
    if (EntryAt(to) == EntryKind::kFolder &&
        !RemoveDirectoryW(WidePath(to).c_str())) {
      return false;
    }
    return MoveTrying(from, to, MOVEFILE_WRITE_THROUGH);
  }
  return MoveTrying(from, to,
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

bool RemoveFile(const std::string& path) {
  return DeleteFileW(WidePath(path).c_str()) != 0;
}

bool Truncate(const std::string& path, int64_t size) {
  HANDLE file = OpenForWriting(WidePath(path), GENERIC_WRITE, OPEN_EXISTING);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER at;
  at.QuadPart = size;
  bool ok =
      SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && SetEndOfFile(file);
  CloseHandle(file);
  return ok;
}

bool MakeFolder(const std::string& path) {
  return CreateDirectoryW(WidePath(path).c_str(), nullptr) != 0;
}

std::string MakeUniqueFolder(const std::string& prefix) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::wstring name = Wide(prefix) + UniqueSuffix(attempt);
    if (CreateDirectoryW(name.c_str(), nullptr)) return Narrow(name);
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  return std::string();
}

void RemoveTree(const std::string& path) {
  std::wstring wide = WidePath(path);
  DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
      (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    // A file, or a link to a folder: the link goes, never what it shows.
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!DeleteFileW(wide.c_str())) RemoveDirectoryW(wide.c_str());
    return;
  }
  for (const std::string& name : FolderEntries(path)) {
    RemoveTree(PathIn(path, name));
  }
  RemoveDirectoryW(wide.c_str());
}

bool RemoveEmptyFolder(const std::string& path) {
  return RemoveDirectoryW(WidePath(path).c_str()) != 0;
}

// Windows cannot exchange two folders in one step.
bool SwapFolders(const std::string&, const std::string&) { return false; }

FolderLockHandle::~FolderLockHandle() {
  if (handle_ != kNone) CloseHandle(AsHandle(handle_));
}

FolderLockHandle::FolderLockHandle(FolderLockHandle&& other) noexcept
    : handle_(other.handle_) {
  other.handle_ = kNone;
}

FolderLockHandle::Result FolderLockHandle::Take(const std::string& folder) {
  // A lock file that nobody else may open while this program runs, deleted
  // by the system when the program ends. It works across machines on a
  // shared folder too, and unlike a handle on the folder itself it never
  // stands in the way of renaming the program's own files. Not inherited
  // by the editor that ZRKPrep starts.
  //
  // A program that has just ended may hold the file for a moment longer
  // while the system closes its handles and deletes it: that moment is
  // waited for before the folder counts as taken.
  std::wstring name = WidePath(folder) + kLockFileName;
  for (int attempt = 1;; ++attempt) {
    HANDLE file =
        CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0,
                    nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      handle_ = FromHandle(file);
      return Result::kHeld;
    }
    DWORD error = GetLastError();
    if (attempt == kLockTries || !HeldByAnother(error)) {
      return error == ERROR_SHARING_VIOLATION ? Result::kRefused
                                              : Result::kUnavailable;
    }
    Sleep(kLockPauseMs);
  }
}

void PrepareStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

bool OutputIsConsole() { return StandardHandleIsConsole(STD_OUTPUT_HANDLE); }

void WriteOutput(std::string_view bytes) {
  if (OutputIsConsole()) {
    WriteToConsole(STD_OUTPUT_HANDLE, bytes);
    return;
  }
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void FlushOutput() { std::fflush(stdout); }

void WriteError(std::string_view bytes) {
  if (StandardHandleIsConsole(STD_ERROR_HANDLE)) {
    WriteToConsole(STD_ERROR_HANDLE, bytes);
    return;
  }
  std::fwrite(bytes.data(), 1, bytes.size(), stderr);
  std::fflush(stderr);
}

bool InputLines::Read(std::string* line) {
  if (ended_) return false;
  line->clear();
  if (StandardHandleIsConsole(STD_INPUT_HANDLE)) {
    if (!ReadTypedLine(&typed_)) {
      ended_ = true;
      return false;
    }
    size_t end = typed_.find('\n');
    line->assign(typed_, 0, end);
    typed_.erase(0, end + 1);
  } else if (!ReadStandardInputLine(line, &ended_)) {
    return false;
  }
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return true;
}

void SetUpWindow(std::string_view title) {
  if (!OutputIsConsole()) return;
  HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  // The buffer of 100 x 100 characters; the visible part must fit into it
  // first.
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(output, &info)) {
    SMALL_RECT view = info.srWindow;
    view.Right =
        static_cast<SHORT>(view.Left + std::min(view.Right - view.Left, 99));
    view.Bottom =
        static_cast<SHORT>(view.Top + std::min(view.Bottom - view.Top, 99));
    view.Right = std::min<SHORT>(view.Right, 99);
    view.Bottom = std::min<SHORT>(view.Bottom, 99);
    SetConsoleWindowInfo(output, TRUE, &view);
    SetConsoleScreenBufferSize(output, COORD{100, 100});
  }
  if (HWND window = GetConsoleWindow()) {
    SetWindowPos(window, nullptr, 0, 0, 639, 415,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  SetWindowTitle(title);
}

void SetWindowTitle(std::string_view title) {
  if (OutputIsConsole()) SetConsoleTitleW(Wide(title).c_str());
}

void ClearWindow() {
  if (!OutputIsConsole()) return;
  HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(output, &info)) return;
  DWORD cells =
      static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  DWORD done = 0;
  FillConsoleOutputCharacterW(output, L' ', cells, COORD{0, 0}, &done);
  FillConsoleOutputAttribute(output, info.wAttributes, cells, COORD{0, 0},
                             &done);
  SetConsoleCursorPosition(output, COORD{0, 0});
}

bool ShowMessageBox(std::string_view text) {
  // A script that drives the program through pipes has nobody to close a
  // window: it gets the framed box on standard error, as on a terminal.
  if (!OutputIsConsole()) return false;
  MessageBoxW(GetConsoleWindow(), Wide(text).c_str(), L"ZRK",
              MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
  return true;
}

std::string RunningProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  while (true) {
    DWORD n = GetModuleFileNameW(nullptr, path.data(),
                                 static_cast<DWORD>(path.size()));
    if (n == 0) return std::string();
    if (n < path.size()) {
      path.resize(n);
      return Narrow(path);
    }
    path.resize(path.size() * 2);
  }
}

std::tm LocalTimeNow() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  std::tm local{};
  local.tm_year = now.wYear - 1900;
  local.tm_mon = now.wMonth - 1;
  local.tm_mday = now.wDay;
  local.tm_hour = now.wHour;
  local.tm_min = now.wMinute;
  local.tm_sec = now.wSecond;
  local.tm_wday = now.wDayOfWeek;
  return local;
}

bool StartProgram(const std::vector<std::string>& words) {
  if (words.empty()) return false;
  std::wstring program = FindProgram(Wide(words[0]));
  if (program.empty()) return false;
  std::wstring line;
  for (const std::string& word : words) {
    if (!line.empty()) line.push_back(L' ');
    AppendQuoted(Wide(word), &line);
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  // A console editor gets a window of its own; the run goes on without
  // waiting for it, and nothing of the program's is handed down to it.
  DWORD flags = OutputIsConsole() ? CREATE_NEW_CONSOLE : 0;
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE,
                      flags, nullptr, nullptr, &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

FileSizeCapForTests::FileSizeCapForTests(int64_t bytes) {
  saved_limit_ = size_cap_for_tests.exchange(bytes);
}

FileSizeCapForTests::~FileSizeCapForTests() {
  size_cap_for_tests.store(saved_limit_);
}

bool MakeFullDeviceForTests(const std::string&) { return false; }

}  // namespace zrk::platform
