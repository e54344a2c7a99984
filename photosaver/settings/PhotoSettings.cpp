#include "PhotoSettings.h"

#include "Registry.h"

namespace photosaver {

int TPhotoSettings::ReadEffect() const {
  winui::TRegistry reg;
  reg.RootKey = HKEY_CURRENT_USER;
  // Opened for writing, as the dialog does: the key is made on first use.
  if (!reg.OpenKey(FKey, true) || !reg.ValueExists(kEffectValue)) return kDefaultEffect;
  return reg.ReadInteger(kEffectValue);
}

void TPhotoSettings::WriteEffect(int effect) const { WriteInteger(kEffectValue, effect); }

void TPhotoSettings::WriteActiveTabSheet(int pageNumber) const { WriteInteger(kActiveTabSheetValue, pageNumber); }

void TPhotoSettings::WriteInteger(const char* name, int value) const {
  winui::TRegistry reg;
  reg.RootKey = HKEY_CURRENT_USER;
  // A key that could not be opened takes no value (nothing lands under the root).
  if (!reg.OpenKey(FKey, true))
    throw winui::ERegistryException(winui::FormatText(winui::Texts().RegSetDataFailed, name));
  reg.WriteInteger(name, value);
}

} // namespace photosaver
