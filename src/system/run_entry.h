#pragma once
// "Start when Windows start": a value in a "Run" key of the registry names the program,
// and Windows starts it at logon. The machine's key starts it for every user but needs
// an administrator to write; the user's own key is the fall-back, so a normal user can
// have it too. The item shows the value when it is in either key.
#include <optional>
#include <string>

namespace zelvar {

enum class RunHive { Machine, User };

// What the logic needs of the registry; Windows implements it, tests stand in.
class RunKeys {
 public:
  virtual ~RunKeys() = default;
  // Whether the value exists in the hive's Run key; a missing key holds none.
  virtual bool HasValue(RunHive hive, const std::wstring& name) = 0;
  // The system's reason when it refuses; nothing on success.
  virtual std::optional<std::wstring> Write(RunHive hive, const std::wstring& name, const std::wstring& data) = 0;
  virtual std::optional<std::wstring> Delete(RunHive hive, const std::wstring& name) = 0;
};

struct RunEntryResult {
  bool registered = false;            // what the registry holds now: the item shows this
  std::optional<std::wstring> error;  // why the change asked for did not happen
};

class RunEntry {
 public:
  // `name` the value's name ("Zelvar"); the keys must outlive the entry.
  RunEntry(RunKeys& keys, std::wstring name) : keys_(keys), name_(std::move(name)) {}

  // A value of that name counts, wherever it points.
  bool Registered();
  // Writes the quoted program path into the machine's key, or the user's when the
  // machine's is refused; nothing when the value is there already.
  RunEntryResult Register(const std::wstring& programPath);
  // Deletes the value from every key that holds it.
  RunEntryResult Unregister();

 private:
  RunKeys& keys_;
  std::wstring name_;
};

}  // namespace zelvar
