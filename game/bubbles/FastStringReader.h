// A line reader over one in-memory UTF-16 string. Reads on a closed reader fail with
// ObjectDisposedError; bad arguments of Read(buffer, ...) fail with the standard errors.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pa {

/// A read on a closed reader.
class ObjectDisposedError : public std::logic_error {
 public:
  ObjectDisposedError(std::string objectName, const std::string& message)
      : std::logic_error(message), objectName(std::move(objectName)) {}
  std::string objectName;
};

/// A required argument was missing.
class ArgumentNullError : public std::invalid_argument {
 public:
  explicit ArgumentNullError(std::string paramName)
      : std::invalid_argument("Value cannot be null: " + paramName), paramName(paramName) {}
  std::string paramName;
};

class FastStringReader {
 public:
  explicit FastStringReader(std::u16string s);

  /// The next character's code without advancing; -1 at the end.
  int Peek() const;
  /// The next character's code, advancing; -1 at the end.
  int Read();
  /// Copies up to `count` characters into `buffer` from `index`; the number copied.
  int Read(std::vector<char16_t>* buffer, int index, int count);
  /// The next line without its end ("\n", "\r\n" or a lone "\r"); none at the end of the text.
  std::optional<std::u16string> ReadLine();
  /// The rest of the text.
  std::u16string ReadToEnd();
  /// Further reads fail.
  void Close() { source.reset(); }

  /// The line-end characters a line search looks for.
  static const std::array<char16_t, 2>& cr_lf();

 private:
  const std::u16string& open_source() const;

  std::optional<std::u16string> source;
  int nextChar = 0;
  int sourceLength = 0;
};

}  // namespace pa
