// Release builds of the shipped programs: the C++ library's own errors (a container asked
// for more than it can hold, an index out of range) are raised from here instead of from
// the library's object that raises them all. That object constructs the standard error
// classes, whose messages are copy-on-write strings, and with them a second string
// implementation would be linked into every program. The errors keep their texts and are
// caught and shown like any other std::exception; only their type is less specific.
#include <cstdarg>
#include <cstddef>
#include <exception>
#include <new>

namespace {

class LibraryError : public std::exception {
public:
  explicit LibraryError(const char* text) { Append(text); }
  // The library's formats use %s, %zu and %% only.
  LibraryError(const char* format, std::va_list args) {
    for (const char* p = format; *p; ++p) {
      if (p[0] == '%' && p[1] == 's') {
        Append(va_arg(args, const char*));
        ++p;
      } else if (p[0] == '%' && p[1] == 'z' && p[2] == 'u') {
        AppendNumber(va_arg(args, std::size_t));
        p += 2;
      } else if (p[0] == '%' && p[1] == '%') {
        Put('%');
        ++p;
      } else {
        Put(*p);
      }
    }
  }
  const char* what() const noexcept override { return text_; }

private:
  void Put(char c) {
    if (length_ + 1 < sizeof text_) text_[length_++] = c;
    text_[length_] = '\0';
  }
  void Append(const char* s) {
    while (s && *s) Put(*s++);
  }
  void AppendNumber(std::size_t n) {
    char digits[24];
    int count = 0;
    do digits[count++] = static_cast<char>('0' + n % 10);
    while ((n /= 10) != 0);
    while (count > 0) Put(digits[--count]);
  }
  char text_[256] = {};
  std::size_t length_ = 0;
};

} // namespace

namespace std {
void __throw_bad_alloc() { throw bad_alloc(); }
void __throw_bad_array_new_length() { throw bad_array_new_length(); }
void __throw_length_error(const char* text) { throw LibraryError(text); }
void __throw_logic_error(const char* text) { throw LibraryError(text); }
void __throw_invalid_argument(const char* text) { throw LibraryError(text); }
void __throw_out_of_range(const char* text) { throw LibraryError(text); }
void __throw_out_of_range_fmt(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  LibraryError error(format, args);
  va_end(args);
  throw error;
}
} // namespace std
