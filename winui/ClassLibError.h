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
