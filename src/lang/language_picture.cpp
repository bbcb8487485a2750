/*
 * Finds the picture file a language names, and reads its bytes from the language folder. A name is
 * accepted only when it is a plain file name and ends in one of the listed extensions. Any
 * refusal, missing file or unreadable file yields nullopt, without a report.
 */
#include "lang/language_picture.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "lang/language_keys.h"
#include "lang/plain_file_name.h"
#include "platform/name_case.h"

namespace zelvar {
namespace {

constexpr std::array<std::wstring_view, 6> kPictureExtensions{L"bmp", L"ico", L"emf", L"wmf", L"jpg", L"jpeg"};

bool HasPictureExtension(std::wstring_view name) {
  const std::size_t dot = name.rfind(L'.');
  // Only the last dot counts, so "flag.bmp.txt" is refused. A dot at position 0 leaves no stem, so
  // ".bmp" is refused too.
  if (dot == std::wstring_view::npos || dot == 0) return false;
  const std::wstring_view extension = name.substr(dot + 1);
  // The extension is compared without its dot and without regard to case, so "Flag.JPEG" passes.
  return std::ranges::any_of(kPictureExtensions,
                             [&](std::wstring_view known) { return EqualIgnoringCase(extension, known); });
}

}  // namespace

std::optional<std::wstring> LanguagePictureFile(const LanguageTexts& language) {
  std::wstring name = language.Text(TextOf(LanguageTarget::LanguagePicture));
  // The plain-name test runs first, so a name such as "..\flag.bmp" is refused even though its
  // extension is valid.
  if (!IsPlainFileName(name) || !HasPictureExtension(name)) return std::nullopt;
  return name;
}

std::optional<std::string> ReadLanguagePicture(const LanguageFolder& folder, const LanguageTexts& language) {
  const std::optional<std::wstring> file = LanguagePictureFile(language);
  if (!file) return std::nullopt;
  FileContent read = folder.Read(*file);
  // Missing and unreadable files are treated alike here; read.error is dropped.
  if (read.outcome != ReadOutcome::kRead) return std::nullopt;
  return std::move(read.bytes);
}

}  // namespace zelvar
