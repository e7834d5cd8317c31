// A value or the user-facing message that says why there is none, with the
// kind of failure it is.
//
// Core never throws across its boundary: an operation that can fail returns
// Expected<T>, and the caller shows error() to the user as it stands. A
// caller that reacts to one failure and not another asks errorKind(), never
// the message, whose words may change:
//
//   Expected<DateValue> d = parseDate("31.02.2000");
//   if (!d) show(d.error());  // "'31.02.2000' is not a valid date"
//   d.errorKind();            // ErrorKind::InvalidDate
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace zentarile {

// What went wrong, for the callers that tell failures apart: the readers of
// birth texts and the road from a typed birth to its chart give every
// failure its kind; anything else is Other.
enum class ErrorKind {
  Other,             // a file, the card file, a setting: nothing a caller tells apart
  InvalidDate,       // a text that is no date of its calendar ("31.02.2000")
  InvalidTime,       // a text that is no time of day ("24:00")
  OldStyleTooEarly,  // an old-style mark on a date before 05.10.1582 (OldStyle.h)
  OldStyleTooLate,   // an old-style mark on a date after 31.01.1918
  UnknownZone,       // a place of birth the time-zone database does not have
  SkippedTime,       // a time the clocks skipped at the place of birth
  NoZones,           // a place of birth given to a program that reads no time zones
};

struct Error {
  std::string message;
  ErrorKind kind = ErrorKind::Other;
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
  ErrorKind errorKind() const { return std::get<Error>(state_).kind; }
  // The whole error, to hand on as it is.
  const Error& failure() const { return std::get<Error>(state_); }

 private:
  std::variant<T, Error> state_;
};

}  // namespace zentarile
