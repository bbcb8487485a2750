/*
 * Wraps a comctl32 image list in an owning handle. Each method checks the handle first, so after a
 * failed creation Count answers 0, Add answers -1 and Icon answers empty.
 */
#include "platform/image_list.h"

namespace zelvar {

ImageList::ImageList(int width, int height)
    : list_(::ImageList_Create(width, height, ILC_COLOR32 | ILC_MASK, 4, 4)) {}

int ImageList::Count() const { return list_ ? ::ImageList_GetImageCount(list_.get()) : 0; }

int ImageList::Add(HICON picture) { return list_ ? ::ImageList_AddIcon(list_.get(), picture) : -1; }

UniqueIcon ImageList::Icon(int index) const {
  // Indexes outside 0 to Count() - 1 are refused before the list is asked.
  if (!list_ || index < 0 || index >= Count()) return UniqueIcon();
  return UniqueIcon(::ImageList_GetIcon(list_.get(), index, ILD_NORMAL));
}

}  // namespace zelvar
