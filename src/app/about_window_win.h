#pragma once
// The About window: the program's emblem, initials, name and version, the maker,
// and five links that open web pages. Shown without being modal; while it shows it
// stays the active window of the program; "Ok" only hides it.
#include <string_view>

#include "lang/language_texts.h"
#include "widgets/picture_win.h"
#include "widgets/table_form_win.h"

namespace zelvar {

class AboutWindow final : public TableForm {
 public:
  AboutWindow();

  // Hidden until the user asks for it.
  bool CreateWindowAndControls();

  // Shows the window, or brings it forward when it shows already.
  void ShowAbout();
  // The Help menu's "[-=Velden=-]": the maker's home page, without the window.
  void OpenHomePage();
  // The title and the two link captions a language sets.
  void ApplyLanguage(const LanguageTexts& texts);

 protected:
  void Command(UINT id) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void HideAbout();
  void OnDeactivated(HWND activated);

  ScaledPicture emblem_;
};

}  // namespace zelvar
