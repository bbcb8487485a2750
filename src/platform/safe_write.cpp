#include "platform/safe_write.h"

#include "platform/device_name.h"

namespace zelvar {

std::optional<FileProblem> WriteWholeFile(FileLayer& layer, const std::wstring& target, std::string_view bytes) {
  // The rename would put the bytes on the device, or fail late and obscurely.
  if (IsDeviceName(target)) return FileProblem{target, {FileFailure::kDevice, 0}};

  FileLayer::Created created = layer.CreateTemporaryBeside(target);
  if (!created.file) return FileProblem{target, created.error};

  std::optional<FileError> error = created.file->Write(bytes);
  if (!error) error = created.file->Flush();
  created.file.reset();  // closed: a file still open cannot be renamed
  if (!error) error = layer.Replace(created.path, target);
  if (!error) return std::nullopt;

  layer.Remove(created.path);
  return FileProblem{target, *error};
}

}  // namespace zelvar
