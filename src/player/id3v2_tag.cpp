#include "player/id3v2_tag.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "player/id3v2_text.h"

namespace zelvar {
namespace {

constexpr std::string_view kMarker = "ID3";
constexpr std::size_t kFrameHeaderSize = 10;

// Header flags.
constexpr unsigned kUnsynchronised = 0x80;
constexpr unsigned kExtendedHeader = 0x40;
// Frame format flags of version 2.3.
constexpr unsigned kCompressed23 = 0x80;
constexpr unsigned kEncrypted23 = 0x40;
constexpr unsigned kGrouped23 = 0x20;
// Frame format flags of version 2.4.
constexpr unsigned kGrouped24 = 0x40;
constexpr unsigned kCompressed24 = 0x08;
constexpr unsigned kEncrypted24 = 0x04;
constexpr unsigned kUnsynchronised24 = 0x02;
constexpr unsigned kDataLength24 = 0x01;

struct Header {
  unsigned version;
  unsigned flags;
  std::uint32_t size;  // of what follows the header
};

unsigned Byte(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

std::uint32_t BigEndian(std::string_view four) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | Byte(four, i);
  return value;
}

// Seven bits a byte; a byte with its top bit set is no size.
std::optional<std::uint32_t> SyncSafe(std::string_view four) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    if (Byte(four, i) & 0x80) return std::nullopt;
    value = (value << 7) | Byte(four, i);
  }
  return value;
}

std::optional<Header> ReadHeader(std::string_view fileStart) {
  if (fileStart.size() < kId3v2HeaderSize || !fileStart.starts_with(kMarker)) return std::nullopt;
  const unsigned version = Byte(fileStart, 3);
  if ((version != 3 && version != 4) || Byte(fileStart, 4) == 0xFF) return std::nullopt;
  const std::optional<std::uint32_t> size = SyncSafe(fileStart.substr(6, 4));
  if (!size) return std::nullopt;
  return Header{version, Byte(fileStart, 5), *size};
}

// Undoes the stuffing that keeps a tag free of false sync signals: a zero byte after
// every 0xFF.
std::string Resynchronised(std::string_view bytes) {
  std::string plain;
  plain.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    plain.push_back(bytes[i]);
    if (Byte(bytes, i) == 0xFF && i + 1 < bytes.size() && bytes[i + 1] == '\0') ++i;
  }
  return plain;
}

bool IsFrameId(std::string_view id) {
  return std::ranges::all_of(id, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// The frame's text, or nothing for a frame whose content cannot be read here.
std::optional<std::wstring> FrameText(const Header& header, unsigned format, std::string_view data) {
  if (header.version == 3) {
    if (format & (kCompressed23 | kEncrypted23)) return std::nullopt;
    if (format & kGrouped23) {
      if (data.empty()) return std::nullopt;
      data.remove_prefix(1);
    }
    return DecodeTextFrame(data);
  }
  if (format & (kCompressed24 | kEncrypted24)) return std::nullopt;
  const std::size_t extra = ((format & kGrouped24) ? 1 : 0) + ((format & kDataLength24) ? 4 : 0);
  if (data.size() < extra) return std::nullopt;
  data.remove_prefix(extra);
  if ((header.flags & kUnsynchronised) || (format & kUnsynchronised24)) return DecodeTextFrame(Resynchronised(data));
  return DecodeTextFrame(data);
}

// Where the frames begin in `body`; nothing when the extended header does not fit.
std::optional<std::size_t> FramesStart(const Header& header, std::string_view body) {
  if (!(header.flags & kExtendedHeader)) return 0;
  if (body.size() < 4) return std::nullopt;
  // Version 2.3 counts the extended header without its size field, 2.4 with it.
  std::uint64_t length = 0;
  if (header.version == 3) {
    length = std::uint64_t{4} + BigEndian(body.substr(0, 4));
  } else {
    const std::optional<std::uint32_t> size = SyncSafe(body.substr(0, 4));
    if (!size || *size < 6) return std::nullopt;
    length = *size;
  }
  if (length > body.size()) return std::nullopt;
  return static_cast<std::size_t>(length);
}

}  // namespace

std::size_t Id3v2TagLength(std::string_view fileStart) {
  const std::optional<Header> header = ReadHeader(fileStart);
  return header ? kId3v2HeaderSize + header->size : 0;
}

std::optional<TrackNames> ReadId3v2Names(std::string_view fileStart) {
  const std::optional<Header> header = ReadHeader(fileStart);
  if (!header) return std::nullopt;

  std::string_view body = fileStart.substr(kId3v2HeaderSize);
  body = body.substr(0, std::min<std::size_t>(body.size(), header->size));
  // Version 2.3 stuffs the whole tag, 2.4 each frame by itself.
  std::string resynchronised;
  if (header->version == 3 && (header->flags & kUnsynchronised)) {
    resynchronised = Resynchronised(body);
    body = resynchronised;
  }

  TrackNames names;
  std::optional<std::size_t> at = FramesStart(*header, body);
  if (!at) return names;
  bool haveArtist = false, haveTitle = false;
  while (body.size() - *at >= kFrameHeaderSize && !(haveArtist && haveTitle)) {
    const std::string_view frameHeader = body.substr(*at, kFrameHeaderSize);
    const std::string_view id = frameHeader.substr(0, 4);
    if (!IsFrameId(id)) break;  // padding, or bytes that are no frame
    const std::optional<std::uint32_t> size =
        header->version == 3 ? BigEndian(frameHeader.substr(4, 4)) : SyncSafe(frameHeader.substr(4, 4));
    if (!size || *size > body.size() - *at - kFrameHeaderSize) break;
    const std::string_view data = body.substr(*at + kFrameHeaderSize, *size);
    *at += kFrameHeaderSize + *size;

    const bool artist = id == "TPE1" && !haveArtist;
    const bool title = id == "TIT2" && !haveTitle;
    if (!artist && !title) continue;
    std::optional<std::wstring> text = FrameText(*header, Byte(frameHeader, 9), data);
    if (!text) continue;
    (artist ? names.artist : names.title) = std::move(*text);
    (artist ? haveArtist : haveTitle) = true;
  }
  return names;
}

}  // namespace zelvar
