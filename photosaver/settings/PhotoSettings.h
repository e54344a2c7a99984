#pragma once
// The photo saver's values under its build's registry key: each with one name, one
// default, one read and one write.
#include <string>
#include <string_view>

namespace photosaver {

// The transition between two photos (the Effect value): 0..22 a reveal, 23 the blend,
// 24 a random reveal per change.
inline constexpr const char* kEffectValue = "Effect";
inline constexpr int kDefaultEffect = 23;
// The settings dialog's page (1-based) when it was left on another page than Tips.
inline constexpr const char* kActiveTabSheetValue = "ActiveTabSheet";

class TPhotoSettings {
public:
  explicit TPhotoSettings(std::string_view productKey) : FKey(productKey) {}

  // kDefaultEffect when the key cannot be opened or holds no value; a value of another
  // type raises the registry's error.
  int ReadEffect() const;
  // A key that cannot be opened raises the registry's error and stores nothing.
  void WriteEffect(int effect) const;
  void WriteActiveTabSheet(int pageNumber) const;

private:
  void WriteInteger(const char* name, int value) const;
  std::string FKey;
};

} // namespace photosaver
