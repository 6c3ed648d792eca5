// Qt's own file dialog in the interface's language throughout. Its model formats sizes and
// dates with the system locale, which follows the environment (LANG) and not the program's
// language, and Qt's translations have no word for a folder's kind in that place: "Folder",
// "100 bytes" and "18 Dec 2026" even in a French program. The dialog's view is given these
// three in the interface's language. (A native dialog, where the platform has one, speaks the
// desktop's language.)
#pragma once

class QFileDialog;

namespace velorine {

// Call before the dialog is shown. Also gives it a size at which its columns can be read.
void SpeakInterfaceLanguage(QFileDialog& dialog);

}  // namespace velorine
