/*
 * Wraps a Windows handle in a move-only owner whose Traits type supplies the handle type, its
 * empty value and its release call. reset is the one place a held handle is closed, and the
 * destructor, move assignment and explicit replacement all go through it. The handle_traits
 * templates cover handles that are empty when null and closed by a given function, handles that
 * are empty when INVALID_HANDLE_VALUE, and GDI objects freed with DeleteObject.
 */
#pragma once
// One move-only owner per kind of Windows handle. Each kind names its empty value and
// how it is released, so no handle outlives its owner on any path.
#include <windows.h>

#include <utility>

namespace zelvar {

template <typename Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() noexcept = default;
  explicit UniqueHandle(Handle handle) noexcept : handle_(handle) {}
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  // Taking the handle through release leaves the source empty, so its destructor closes nothing.
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  ~UniqueHandle() { reset(); }

  Handle get() const noexcept { return handle_; }
  // Tests against the traits' empty value: a UniqueFile holding null counts as holding a handle,
  // while one holding INVALID_HANDLE_VALUE counts as empty.
  explicit operator bool() const noexcept { return handle_ != Traits::Empty(); }

  // Gives up ownership without closing; the caller becomes responsible for the returned handle.
  Handle release() noexcept { return std::exchange(handle_, Traits::Empty()); }
  // The new handle is stored before the old one is closed, and closing an empty old value is
  // skipped.
  void reset(Handle handle = Traits::Empty()) noexcept {
    const Handle old = std::exchange(handle_, handle);
    if (old != Traits::Empty()) Traits::Close(old);
  }

 private:
  Handle handle_ = Traits::Empty();
};

namespace handle_traits {

// Each close function gives its own owner type; Empty is the value-initialised handle, which is
// null for pointer handles and 0 for ATOM.
template <typename H, auto CloseFn>
struct Simple {
  using Handle = H;
  static constexpr Handle Empty() noexcept { return Handle{}; }
  static void Close(Handle h) noexcept { CloseFn(h); }
};

// Handles whose empty value is INVALID_HANDLE_VALUE rather than null.
template <auto CloseFn>
struct InvalidWhenEmpty {
  using Handle = HANDLE;
  // Not constexpr, because INVALID_HANDLE_VALUE is a pointer made from -1 by a cast, which a
  // constant expression cannot contain.
  static Handle Empty() noexcept { return INVALID_HANDLE_VALUE; }
  static void Close(Handle h) noexcept { CloseFn(h); }
};

// Every kind of GDI object is released by the same DeleteObject call.
template <typename H>
struct GdiObject {
  using Handle = H;
  static constexpr Handle Empty() noexcept { return nullptr; }
  static void Close(Handle h) noexcept { ::DeleteObject(h); }
};

// The close function of UniqueWindow.
inline void DestroyWindowQuietly(HWND h) noexcept {
  // A window may already be gone with its parent; that is not an error here.
  if (::IsWindow(h)) ::DestroyWindow(h);
}

}  // namespace handle_traits

using UniqueWindow = UniqueHandle<handle_traits::Simple<HWND, handle_traits::DestroyWindowQuietly>>;
using UniqueMenu = UniqueHandle<handle_traits::Simple<HMENU, ::DestroyMenu>>;
using UniqueIcon = UniqueHandle<handle_traits::Simple<HICON, ::DestroyIcon>>;
using UniqueRegKey = UniqueHandle<handle_traits::Simple<HKEY, ::RegCloseKey>>;
using UniqueAtom = UniqueHandle<handle_traits::Simple<ATOM, ::GlobalDeleteAtom>>;
using UniqueHook = UniqueHandle<handle_traits::Simple<HHOOK, ::UnhookWindowsHookEx>>;
using UniqueWinEventHook = UniqueHandle<handle_traits::Simple<HWINEVENTHOOK, ::UnhookWinEvent>>;
using UniqueModule = UniqueHandle<handle_traits::Simple<HMODULE, ::FreeLibrary>>;
using UniqueKernelHandle = UniqueHandle<handle_traits::Simple<HANDLE, ::CloseHandle>>;
using UniqueFile = UniqueHandle<handle_traits::InvalidWhenEmpty<::CloseHandle>>;
using UniqueFileSearch = UniqueHandle<handle_traits::InvalidWhenEmpty<::FindClose>>;
using UniqueEnhMetaFile = UniqueHandle<handle_traits::Simple<HENHMETAFILE, ::DeleteEnhMetaFile>>;
using UniqueRegion = UniqueHandle<handle_traits::GdiObject<HRGN>>;
using UniqueBitmap = UniqueHandle<handle_traits::GdiObject<HBITMAP>>;
using UniqueFont = UniqueHandle<handle_traits::GdiObject<HFONT>>;
using UniqueBrush = UniqueHandle<handle_traits::GdiObject<HBRUSH>>;
using UniquePen = UniqueHandle<handle_traits::GdiObject<HPEN>>;

}  // namespace zelvar
