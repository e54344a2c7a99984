#pragma once
// The error that the class library raises; an event handler that lets it escape has
// it shown by the application object, and the program goes on.
#include <stdexcept>
#include <string>

namespace winui {
class EClassLibError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
class ERegistryException : public EClassLibError {
public:
  using EClassLibError::EClassLibError;
};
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
