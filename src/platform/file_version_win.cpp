#include <windows.h>

#include <vector>

#include "platform/file_version.h"
#include "platform/module_path_win.h"

namespace zelvar {
namespace {

std::wstring LoadedPath(const std::wstring& library) {
  const HMODULE module = ::GetModuleHandleW(library.c_str());
  if (!module) return library;
  std::wstring path = ModulePath(module);
  return path.empty() ? library : path;
}

}  // namespace

std::optional<FileVersion> LibraryFileVersion(const std::wstring& library) {
  const std::wstring path = LoadedPath(library);
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), &ignored);
  if (size == 0) return std::nullopt;
  std::vector<BYTE> data(size);
  if (!::GetFileVersionInfoW(path.c_str(), 0, size, data.data())) return std::nullopt;
  VS_FIXEDFILEINFO* info = nullptr;
  UINT infoSize = 0;
  if (!::VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&info), &infoSize) ||
      infoSize < sizeof *info) {
    return std::nullopt;
  }
  return FileVersion{HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS)};
}

}  // namespace zelvar
