// Multicast events: per-object events are members, static events are static
// members; both start with no handler. Handlers added during a raise are not
// called by that raise; handlers removed during it are not called after.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

template <class... Args>
class Event {
 public:
  EventToken add(std::function<void(Args...)> handler) {
    EventToken t = ++next_;
    handlers_.push_back({t, std::make_shared<std::function<void(Args...)>>(std::move(handler))});
    return t;
  }
  void remove(EventToken token) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
      if (it->token == token) {
        handlers_.erase(it);
        return;
      }
  }
  void clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }
  std::size_t size() const { return handlers_.size(); }

  void raise(Args... args) const {
    auto snapshot = handlers_;
    for (const auto& h : snapshot) {
      bool still = false;
      for (const auto& cur : handlers_) still |= cur.token == h.token;
      if (still) (*h.fn)(args...);
    }
  }
  void operator()(Args... args) const { raise(args...); }

  // Events are not copied with the object that holds them: a copy starts empty.
  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

 private:
  struct Entry {
    EventToken token;
    std::shared_ptr<std::function<void(Args...)>> fn;
  };
  std::vector<Entry> handlers_;
  EventToken next_ = 0;
};

}  // namespace engine
