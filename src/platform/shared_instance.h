#pragma once
// One object of a kind shared by everyone who holds it: made by the first Acquire and
// destroyed when the last holder lets go (or at program end).
#include <memory>

namespace zelvar {

template <typename T>
class SharedInstance {
 public:
  static std::shared_ptr<T> Acquire() {
    std::shared_ptr<T> shared = Slot().lock();
    if (!shared) {
      shared = std::make_shared<T>();
      Slot() = shared;
    }
    return shared;
  }

  // The object while anyone holds it, otherwise none.
  static std::shared_ptr<T> Current() { return Slot().lock(); }

 private:
  static std::weak_ptr<T>& Slot() {
    static std::weak_ptr<T> slot;
    return slot;
  }
};

}  // namespace zelvar
