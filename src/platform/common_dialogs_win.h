#pragma once
// The system's common dialogs (comdlg32), loaded from the system folder the first time
// one opens rather than with the program. comdlg32 brings the printing system with it
// (winspool, and under Wine the CUPS client with its TLS and Kerberos libraries): some
// megabytes, and time, that every start would spend for dialogs most sessions never
// open.
#include <windows.h>
#include <commdlg.h>

namespace zelvar {

// As ChooseColorW, GetOpenFileNameW and GetSaveFileNameW; FALSE, as for a dialog that
// failed, when the system's common dialogs cannot be loaded.
BOOL ChooseColourDialog(CHOOSECOLORW* chooser);
BOOL OpenFileDialog(OPENFILENAMEW* dialog);
BOOL SaveFileDialog(OPENFILENAMEW* dialog);

}  // namespace zelvar
