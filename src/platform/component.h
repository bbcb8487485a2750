#pragma once
// The base of every component: an owner (the window that holds it and ends its life),
// a name, and a "loaded" notification once the owner has set all its properties.
// Components report to the program through events bound to the owner's handlers.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zelvar {

class Component;
using NotifyEvent = std::function<void(Component& sender)>;

class Component {
 public:
  Component(Component* owner, std::string name) : owner_(owner), name_(std::move(name)) {
    if (owner_) owner_->owned_.push_back(this);
  }
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() {
    if (owner_) std::erase(owner_->owned_, this);
    for (Component* child : owned_) child->owner_ = nullptr;
  }

  Component* Owner() const noexcept { return owner_; }
  const std::string& Name() const noexcept { return name_; }

  // Tells this component and, first, every component it owns that loading is done.
  void NotifyLoaded() {
    for (Component* child : std::vector<Component*>(owned_)) child->NotifyLoaded();
    Loaded();
  }

 protected:
  virtual void Loaded() {}

 private:
  Component* owner_;
  std::string name_;
  std::vector<Component*> owned_;
};

// Raises an event when a handler is bound; unbound events are simply not raised.
template <typename Event, typename... Args>
void Raise(const Event& event, Args&&... args) {
  if (event) event(std::forward<Args>(args)...);
}

}  // namespace zelvar
