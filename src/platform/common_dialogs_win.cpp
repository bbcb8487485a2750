/*
 * Forwards the three common-dialog calls to comdlg32, which is loaded from the system folder only
 * on first use. Each entry point is looked up once and kept, and a missing library or function
 * makes that call answer FALSE.
 */
#include "platform/common_dialogs_win.h"

#include "platform/unique_handle.h"

namespace zelvar {
namespace {

HMODULE CommonDialogs() {
  // A function-local static: loaded on the first call only, so a failed load stays null for the
  // rest of the run.
  static const UniqueModule module(::LoadLibraryExW(L"comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
  return module.get();
}

template <typename Function>
Function* Find(const char* name) {
  const HMODULE module = CommonDialogs();
  // The FARPROC is cast through void* to the exact type taken from the system's own declaration.
  return module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(::GetProcAddress(module, name))) : nullptr;
}

}  // namespace

BOOL ChooseColourDialog(CHOOSECOLORW* chooser) {
  static auto* const function = Find<decltype(::ChooseColorW)>("ChooseColorW");
  return function ? function(chooser) : FALSE;
}

BOOL OpenFileDialog(OPENFILENAMEW* dialog) {
  static auto* const function = Find<decltype(::GetOpenFileNameW)>("GetOpenFileNameW");
  return function ? function(dialog) : FALSE;
}

BOOL SaveFileDialog(OPENFILENAMEW* dialog) {
  static auto* const function = Find<decltype(::GetSaveFileNameW)>("GetSaveFileNameW");
  return function ? function(dialog) : FALSE;
}

}  // namespace zelvar
