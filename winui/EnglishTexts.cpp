// The class library's errors in English: Calderra, Brenlow and Mirandel.
#include "ClassLibTexts.h"

namespace winui {

// The designated initialisers follow the struct's field order and set all fourteen fields, so none
// is left null. Each "%s" marks where FormatText puts the subject. JpegUnreadable, InvalidBitmap
// and ErrorCaption carry none.
const TClassLibTexts EnglishTexts{
    .FileOpenError = "Cannot open file %s",
    .FileCreateError = "Cannot create file %s",
    .FileWriteError = "Error writing to %s",
    .RegGetDataFailed = "Failed to get data for '%s'",
    .RegSetDataFailed = "Failed to set data for '%s'",
    .InvalidRegType = "Invalid data type for '%s'",
    .ResourceNotFound = "Resource %s not found",
    .JpegResourceError = "JPEG error in resource %s",
    .JpegUnreadable = "JPEG error: the image cannot be read",
    .InvalidBitmap = "Bitmap image is not valid",
    .WindowClassError = "Cannot create window class %s",
    .WindowCreateError = "Cannot create window %s",
    .InvalidInteger = "'%s' is not a valid integer value",
    .ErrorCaption = "Error",
};

} // namespace winui
