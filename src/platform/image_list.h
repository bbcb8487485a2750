#pragma once
// A list of same-sized pictures (the frames of an animated tray icon, toolbar images).
#include <windows.h>
#include <commctrl.h>

#include "platform/unique_handle.h"

namespace zelvar {

using UniqueImageList = UniqueHandle<handle_traits::Simple<HIMAGELIST, ::ImageList_Destroy>>;

class ImageList {
 public:
  ImageList(int width, int height);

  int Count() const;
  // Adds a copy of the picture; answers its index, or -1.
  int Add(HICON picture);
  // A new icon made from the picture at the index; empty when there is none.
  UniqueIcon Icon(int index) const;

 private:
  UniqueImageList list_;
};

}  // namespace zelvar
