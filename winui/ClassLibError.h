#pragma once
// The error that the class library raises; an event handler that lets it escape has
// it shown by the application object, and the program goes on.
#include "ClassLibTexts.h"

#include <exception>
#include <string>

namespace winui {
// Its own message rather than std::runtime_error's: that one's copy-on-write string
// brings a second string implementation into every program.
class EClassLibError : public std::exception {
public:
  explicit EClassLibError(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

private:
  std::string message_;
};
class ERegistryException : public EClassLibError {
public:
  using EClassLibError::EClassLibError;
};
} // namespace winui

namespace winui {
// The texts of the errors in the language that the program chose (TApplication::Texts).
const TClassLibTexts& Texts();
} // namespace winui

namespace winui {
// A file that cannot be opened for reading, or created for writing.
class EFOpenError : public EClassLibError {
public:
  using EClassLibError::EClassLibError;
};
class EFCreateError : public EClassLibError {
public:
  using EClassLibError::EClassLibError;
};
} // namespace winui
