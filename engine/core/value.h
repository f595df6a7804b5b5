// The one argument a method called by name may take: a button's bound value,
// an animation event's parameter, a message's argument.
#pragma once

#include <string>
#include <type_traits>
#include <variant>

namespace engine {

class Value {
 public:
  Value() = default;
  Value(bool v) : v_(v) {}
  Value(int v) : v_(v) {}
  Value(float v) : v_(v) {}
  Value(double v) : v_(static_cast<float>(v)) {}
  Value(const char* v) : v_(std::string(v)) {}
  Value(std::string v) : v_(std::move(v)) {}

  bool empty() const { return std::holds_alternative<std::monostate>(v_); }

  // Converts to the parameter type a method asks for; numbers convert to each
  // other, anything else that does not fit gives the type's default.
  template <class T>
  T as() const {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, std::string>) {
      if (auto* s = std::get_if<std::string>(&v_)) return *s;
      return {};
    } else if constexpr (std::is_same_v<U, bool>) {
      if (auto* b = std::get_if<bool>(&v_)) return *b;
      if (auto* i = std::get_if<int>(&v_)) return *i != 0;
      return false;
    } else if constexpr (std::is_arithmetic_v<U>) {
      if (auto* i = std::get_if<int>(&v_)) return static_cast<U>(*i);
      if (auto* f = std::get_if<float>(&v_)) return static_cast<U>(*f);
      if (auto* b = std::get_if<bool>(&v_)) return static_cast<U>(*b);
      return U{};
    } else if constexpr (std::is_enum_v<U>) {
      return static_cast<U>(as<int>());
    } else {
      static_assert(sizeof(U) == 0, "unsupported by-name argument type");
    }
  }

 private:
  std::variant<std::monostate, bool, int, float, std::string> v_;
};

}  // namespace engine
