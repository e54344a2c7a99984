// The class library's errors in German: Sunmere.
#include "ClassLibTexts.h"

namespace winui {

// Each %s is filled with one argument, such as a file, resource or window class name (CreateWnd in
// Form.cpp passes the form's class name into WindowCreateError); designated initializers must
// follow the member order of TClassLibTexts.
const TClassLibTexts GermanTexts{
    .FileOpenError = "Datei %s kann nicht geöffnet werden",
    .FileCreateError = "Datei %s kann nicht erstellt werden",
    .FileWriteError = "Fehler beim Schreiben in %s",
    .RegGetDataFailed = "Fehler beim Holen der Daten für '%s'",
    .RegSetDataFailed = "Fehler beim Setzen der Daten für '%s'",
    .InvalidRegType = "Ungültiger Datentyp für '%s'",
    .ResourceNotFound = "Ressource %s wurde nicht gefunden",
    .JpegResourceError = "JPEG-Fehler in Ressource %s",
    .JpegUnreadable = "JPEG-Fehler: das Bild kann nicht gelesen werden",
    .InvalidBitmap = "Bitmap-Bild ist ungültig",
    .WindowClassError = "Fensterklasse %s kann nicht erzeugt werden",
    .WindowCreateError = "Fenster %s kann nicht erzeugt werden",
    .InvalidInteger = "'%s' ist kein gültiger Integerwert",
    .ErrorCaption = "Fehler",
};

} // namespace winui
