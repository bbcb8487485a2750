#pragma once
// Pictures are drawn at twice their 96-DPI size and brought to the screen's size at run
// time: shrinking averages the source pixels each target pixel covers, enlarging blends
// the nearest two in each direction, so edges stay smooth at any scale.
#include "platform/jpeg_image.h"

namespace zelvar {

// Channels are weighted alike, so pictures with transparency must be premultiplied
// first. An empty source or target size gives an empty picture of the target size.
Image ResizePicture(const Image& source, int width, int height);

// Straight alpha to premultiplied, the form alpha blending on Windows wants.
void PremultiplyAlpha(Image& picture);

// The picture's columns [x, x + width) as a picture of their own (one glyph of a strip).
Image CropColumns(const Image& picture, int x, int width);

}  // namespace zelvar
