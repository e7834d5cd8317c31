// A value or the user-facing message that says why there is none.
//
// Core never throws across its boundary: an operation that can fail returns
// Expected<T>, and the caller shows error() to the user as it stands.
//
//   Expected<DateValue> d = parseDate("31.02.2000");
//   if (!d) show(d.error());  // "'31.02.2000' is not a valid date"
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace zentarile {

struct Error {
  std::string message;
};

template <class T>
class Expected {
 public:
  Expected(T value) : state_(std::move(value)) {}      // NOLINT: implicit by design
  Expected(Error error) : state_(std::move(error)) {}  // NOLINT: implicit by design

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }

  const T& value() const& { return std::get<T>(state_); }
  T& value() & { return std::get<T>(state_); }
  const T& operator*() const& { return value(); }
  const T* operator->() const { return &value(); }

  const std::string& error() const { return std::get<Error>(state_).message; }

 private:
  std::variant<T, Error> state_;
};

}  // namespace zentarile
