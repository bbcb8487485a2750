/*
 * Picks the folders from facts passed in, so the choice needs no disk access. Wraps a file store
 * so that files missing from the chosen folder are read from the fallback folder.
 */
#include "app/file_places.h"

#include "lang/language_folder.h"

namespace zelvar {
namespace {

std::wstring LanguageFolderOf(const std::wstring& folder) { return folder + std::wstring(kLanguageFolderName); }

}  // namespace

FilePlaces ChooseFilePlaces(const std::wstring& programFolder, const std::wstring& dataFolder,
                            const FolderFacts& facts) {
  if (facts.programFolderWritable) return {programFolder, L"", LanguageFolderOf(programFolder)};
  std::wstring languageFolder = LanguageFolderOf(dataFolder);
  if (!facts.folderExists(languageFolder) && facts.folderExists(LanguageFolderOf(programFolder))) {
    languageFolder = LanguageFolderOf(programFolder);
  }
  return {dataFolder, programFolder, std::move(languageFolder)};
}

FileContent FilesWithFallback::Read(const std::wstring& path) {
  FileContent content = files_.Read(path);
  const std::wstring& folder = places_.folder;
  // Only a missing file under `folder` is retried: with folder "D\" and fallback "P\", "D\x.ini"
  // is read from "P\x.ini". Other outcomes are returned as they are.
  if (content.outcome != ReadOutcome::kMissing || places_.fallbackFolder.empty() ||
      path.compare(0, folder.size(), folder) != 0) {
    return content;
  }
  return files_.Read(places_.fallbackFolder + path.substr(folder.size()));
}

std::optional<FileProblem> FilesWithFallback::Write(const std::wstring& path, std::string_view bytes) {
  return files_.Write(path, bytes);
}

}  // namespace zelvar
